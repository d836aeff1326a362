#include "encoder/core/testing/golden_programs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/record_case.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace encodertest {

std::string ProgramFileHexLines(std::string_view file, std::size_t headerSize, std::size_t recordSize) {
  std::string out = "header " + Hex(file.substr(0, headerSize)) + "\n";
  for (std::size_t at = headerSize, n = 1; at < file.size(); at += recordSize, ++n)
    out += "record " + std::to_string(n) + " " + Hex(file.substr(at, recordSize)) + "\n";
  return out;
}

std::string LayoutFileHexLines(std::string_view file, std::size_t setupSize, std::size_t recordSize,
                               std::size_t layoutSize) {
  std::size_t start = 250 + setupSize;
  if (file.size() < start) return "short file of " + std::to_string(file.size()) + " bytes\n";
  std::string out = "header " + Hex(file.substr(0, 250)) + "\nsetup " + Hex(file.substr(250, setupSize)) + "\n";
  std::size_t records = static_cast<unsigned char>(file[164]) | static_cast<unsigned char>(file[165]) << 8;
  std::size_t at = start;
  for (std::size_t n = 1; at < start + records && at < file.size(); at += recordSize, ++n)
    out += "record " + std::to_string(n) + " " + Hex(file.substr(at, recordSize)) + "\n";
  for (std::size_t n = 1; at < file.size(); at += layoutSize, ++n)
    out += "layout " + std::to_string(n) + " " + Hex(file.substr(at, layoutSize)) + "\n";
  return out;
}

void ExpectGoldenPrograms(const std::string& folder, std::initializer_list<const char*> names,
                          const GoldenEncoder& encoder) {
  std::string lower = encoder.extension;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  orvtest::TempRoot root;
  for (const char* name : names) {
    std::string base = orvtest::SourcePath(folder + "/" + name);
    std::optional<std::string> text = platform::ReadTextFile(base + ".txt", platform::FileKind::kProgramText);
    ASSERT_TRUE(text) << name;
    std::string out = root / (std::string(name) + "." + lower);
    encoder.encode(*text, out);
    std::string file = orvtest::ReadBytes(encoder::ProgramFilePath(out, encoder.extension));
    EXPECT_EQ(encoder.hexLines(file), orvtest::ReadBytes(base + "." + lower + ".hex")) << name;
  }
}

}  // namespace encodertest
