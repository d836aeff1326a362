// Whole programs for the rules that span lines: the layout list that the
// common unit starts and the tool-carrying units fill, the unit's side in the
// FET shapes after it, and a second common unit. Each testdata/<name>.txt
// gives testdata/<name>.t6m.hex: the header, the setup block, one line per
// record and one per layout entry, in hex.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/record_case.h"
#include "encoder/t640/t640_format.h"
#include "platform/text_file.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Hex;

std::string AsHexLines(std::string_view file) {
  if (file.size() < 500) return "short file " + Hex(file) + "\n";
  std::string out = "header " + Hex(file.substr(0, 250)) + "\nsetup " + Hex(file.substr(250, 250)) + "\n";
  std::size_t records = static_cast<unsigned char>(file[164]) | static_cast<unsigned char>(file[165]) << 8;
  std::size_t at = 500;
  for (std::size_t n = 1; at < 500 + records && at < file.size(); at += 50, ++n)
    out += "record " + std::to_string(n) + " " + Hex(file.substr(at, 50)) + "\n";
  for (std::size_t n = 1; at < file.size(); at += 16, ++n)
    out += "layout " + std::to_string(n) + " " + Hex(file.substr(at, 16)) + "\n";
  return out;
}

TEST(GoldenPrograms, MatchTheirFiles) {
  orvtest::TempRoot root;
  for (const char* name : {"turning_program", "milling_program", "second_common_unit"}) {
    std::string base = orvtest::SourcePath(std::string("encoder/t640/testdata/") + name);
    std::optional<std::string> text = platform::ReadTextFile(base + ".txt");
    ASSERT_TRUE(text) << name;
    std::string out = root / (std::string(name) + ".t6m");
    t640::EncodeProgram(*text, "BRONTAVELL", out);
    std::string file = orvtest::ReadBytes(encoder::ProgramFilePath(out, "T6M"));
    EXPECT_EQ(AsHexLines(file), orvtest::ReadBytes(base + ".t6m.hex")) << name;
  }
}

}  // namespace
