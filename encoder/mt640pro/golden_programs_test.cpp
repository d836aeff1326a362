// Whole programs for the rules that span lines: unit kind, number and side
// carried into the tool lines and their layout entries, the Matrix I shape
// and figure lines among the control's own. Each testdata/<name>.txt gives
// testdata/<name>.pbb.hex: header, setup block, one line per record and
// per layout entry, in hex.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/record_case.h"
#include "encoder/mt640pro/driver.h"
#include "encoder/mt640pro/mt640pro_format.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace {

using encodertest::Hex;

std::string AsHexLines(std::string_view file) {
  if (file.size() < 750) return "short file of " + std::to_string(file.size()) + " bytes\n";
  std::size_t records = static_cast<unsigned char>(file[164]) | static_cast<unsigned char>(file[165]) << 8;
  std::string out = "header " + Hex(file.substr(0, 250)) + "\nsetup " + Hex(file.substr(250, 500)) + "\n";
  std::size_t n = 1;
  for (std::size_t at = 750; at < 750 + records; at += 100, ++n)
    out += "record " + std::to_string(n) + " " + Hex(file.substr(at, 100)) + "\n";
  n = 1;
  for (std::size_t at = 750 + records; at < file.size(); at += 24, ++n)
    out += "layout " + std::to_string(n) + " " + Hex(file.substr(at, 24)) + "\n";
  return out;
}

TEST(Mt640ProGoldenPrograms, MatchTheirFiles) {
  orvtest::TempRoot root;
  for (const char* name : {"mill_turn_program"}) {
    std::string base = orvtest::SourcePath(std::string("encoder/mt640pro/testdata/") + name);
    std::optional<std::string> text = platform::ReadTextFile(base + ".txt");
    ASSERT_TRUE(text) << name;
    std::string out = root / (std::string(name) + ".pbb");
    mt640pro::RunLayoutEncoderExport(mt640pro::Mt640ProFormat(), mt640pro::Mt640ProDispatch(), *text, "BRONTAVELL",
                                     out);
    std::string file = orvtest::ReadBytes(encoder::ProgramFilePath(out, "PBB"));
    EXPECT_EQ(AsHexLines(file), orvtest::ReadBytes(base + ".pbb.hex")) << name;
  }
}

}  // namespace
