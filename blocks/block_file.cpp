#include "blocks/block_file.h"

#include "platform/diagnostic.h"
#include "platform/files.h"

namespace blocks {
namespace {

std::string BlankLine(std::string_view code) {
  std::string line(kTextColumns, ' ');
  line[1] = '1';
  return line + std::string(code);
}

}  // namespace

std::string SeparatorLine() { return std::string(kTextColumns, '-') + "0000"; }

std::string EmptySectionLine(std::string_view code) { return BlankLine(code); }

std::string ContourLine(std::string_view code) { return BlankLine(code).replace(7, 5, "LINIE"); }

std::string BlockFileBytes(std::span<const std::string> lines) {
  std::string bytes;
  bytes.reserve((lines.size() + 1) * (kLineLength + 2));
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes + "*\r\n";
}

bool WriteBlockFile(std::span<const std::string> lines, std::string_view file) {
  std::string why;
  if (platform::WriteFileWhole(file, BlockFileBytes(lines), &why)) return true;
  // The export's result says only that nothing was written.
  platform::Diagnostic("block library: cannot write " + std::string(file) + ": " + why);
  return false;
}

}  // namespace blocks
