// Whole programs for the rules that span lines: the unit's kind and side in
// the tool lines after it, the B200 layouts chosen by the unit, a second
// common unit, and the lines this control drops. Each testdata/<name>.txt
// gives testdata/<name>.pbf.hex: the header, then one line per record.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/record_case.h"
#include "encoder/matrix_t/matrix_t_format.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace {

TEST(GoldenPrograms, MatchTheirFiles) {
  orvtest::TempRoot root;
  for (const char* name : {"turning_program", "c_axis_program"}) {
    std::string base = orvtest::SourcePath(std::string("encoder/matrix_t/testdata/") + name);
    std::optional<std::string> text = platform::ReadTextFile(base + ".txt");
    ASSERT_TRUE(text) << name;
    std::string out = root / (std::string(name) + ".pbf");
    encoder::RunEncoderExport(matrix_t::MatrixTFormat(), matrix_t::MatrixTDispatch(), *text, "WELLE", out);
    std::string file = orvtest::ReadBytes(encoder::ProgramFilePath(out, "PBF"));
    EXPECT_EQ(encodertest::ProgramFileHexLines(file, 252, 100), orvtest::ReadBytes(base + ".pbf.hex")) << name;
  }
}

}  // namespace
