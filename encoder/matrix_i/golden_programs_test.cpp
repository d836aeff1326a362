// Whole programs for the rules that span lines: the unit's kind and side in
// the tool lines after it, the "B200" layouts chosen by the unit, and a
// second common unit. Each testdata/<name>.txt gives testdata/<name>.pbf.hex:
// the header, then one line per record, in hex.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/record_case.h"
#include "encoder/matrix_i/matrix_i_format.h"
#include "platform/text_file.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Hex;

std::string AsHexLines(std::string_view file) {
  std::string out = "header " + Hex(file.substr(0, 252)) + "\n";
  for (std::size_t at = 252, n = 1; at < file.size(); at += 100, ++n)
    out += "record " + std::to_string(n) + " " + Hex(file.substr(at, 100)) + "\n";
  return out;
}

TEST(GoldenPrograms, MatchTheirFiles) {
  orvtest::TempRoot root;
  for (const char* name : {"unit_context", "b200_routing", "second_common_unit", "turning_program", "milling_program"}) {
    std::string base = orvtest::SourcePath(std::string("encoder/matrix_i/testdata/") + name);
    std::optional<std::string> text = platform::ReadTextFile(base + ".txt");
    ASSERT_TRUE(text) << name;
    std::string out = root / (std::string(name) + ".pbf");
    encoder::RunEncoderExport(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), *text, "BRONTAVELL", out);
    std::string file = orvtest::ReadBytes(encoder::ProgramFilePath(out, "PBF"));
    EXPECT_EQ(AsHexLines(file), orvtest::ReadBytes(base + ".pbf.hex")) << name;
  }
}

}  // namespace
