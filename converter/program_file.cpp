#include "converter/program_file.h"

#include <algorithm>

namespace converter {
namespace {

constexpr std::size_t kNameStart = 80;
constexpr std::size_t kNameEnd = 112;

std::uint32_t NumberAt(std::string_view header, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;)
    value = (value << 8) | (at + i < header.size() ? static_cast<unsigned char>(header[at + i]) : 0u);
  return value;
}

}  // namespace

ProgramFileFields ReadProgramFile(MzkConversion& conversion, std::string_view file) {
  std::string_view header = file.substr(0, kProgramHeaderSize);
  // Zero bytes before the name are skipped; the first zero after it ends it.
  std::string_view nameArea = header.substr(std::min(kNameStart, header.size()), kNameEnd - kNameStart);
  std::size_t first = nameArea.find_first_not_of('\0');
  if (first != std::string_view::npos) {
    std::string_view name = nameArea.substr(first);
    AppendHex(conversion.MzkNameHex, name.substr(0, name.find('\0')));
  }
  ProgramFileFields fields;
  fields.recordOffset = NumberAt(header, 160);
  fields.recordLength = NumberAt(header, 164);
  fields.tailLength = NumberAt(header, 168);
  fields.data = file.substr(header.size());
  return fields;
}

std::string_view SectionAt(std::string_view data, std::uint64_t offset, std::uint64_t length) {
  if (offset >= data.size()) return {};
  std::string_view rest = data.substr(static_cast<std::size_t>(offset));
  return length < rest.size() ? rest.substr(0, static_cast<std::size_t>(length)) : rest;
}

std::string_view LastBytes(std::string_view data, std::uint64_t length) {
  return length < data.size() ? data.substr(data.size() - static_cast<std::size_t>(length)) : data;
}

}  // namespace converter
