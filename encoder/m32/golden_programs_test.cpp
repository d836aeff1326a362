// Whole programs for the rules that span lines: the unit's kind in the tool
// lines after it, the G94 mark across conventional sequences, skipped codes,
// the text after the last line end, and a second common unit. Each
// testdata/<name>.txt gives testdata/<name>.m3m.hex: the header, then one
// line per record, in hex.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/record_case.h"
#include "encoder/m32/m32_format.h"
#include "encoder/m32/record_test_support.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace {

using encodertest::Hex;

std::string AsHexLines(std::string_view file) {
  std::string out = "header " + Hex(file.substr(0, 250)) + "\n";
  for (std::size_t at = 250, n = 1; at < file.size(); at += 50, ++n)
    out += "record " + std::to_string(n) + " " + Hex(file.substr(at, 50)) + "\n";
  return out;
}

TEST(GoldenPrograms, MatchTheirFiles) {
  m32_test::StartOnce();
  orvtest::TempRoot root;
  for (const char* name : {"milling_program", "second_common_unit"}) {
    std::string base = orvtest::SourcePath(std::string("encoder/m32/testdata/") + name);
    std::optional<std::string> text = platform::ReadTextFile(base + ".txt");
    ASSERT_TRUE(text) << name;
    std::string out = root / (std::string(name) + ".m3m");
    encoder::ControlFormat format = m32::M32Format(1);
    m32::M32Context context(format);
    encoder::RunEncoderExport(context, m32::M32Dispatch(), *text, "BRONTAVELL", out, nullptr);
    std::string file = orvtest::ReadBytes(encoder::ProgramFilePath(out, "M3M"));
    EXPECT_EQ(AsHexLines(file), orvtest::ReadBytes(base + ".m3m.hex")) << name;
  }
}

}  // namespace
