// Whole programs for the rules that span lines: the unit's kind and side in
// the tool lines after it, the B200 layouts chosen by the unit, a second
// common unit, and the lines this control drops. Each testdata/<name>.txt
// gives testdata/<name>.pbf.hex: the header, then one line per record.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/golden_programs.h"
#include "encoder/matrix_t/matrix_t_format.h"

namespace {

TEST(GoldenPrograms, MatchTheirFiles) {
  encodertest::ExpectGoldenPrograms(
      "encoder/matrix_t/testdata", {"turning_program", "c_axis_program"},
      {[](const std::string& text, const std::string& out) {
         encoder::RunEncoderExport(matrix_t::MatrixTFormat(), matrix_t::MatrixTDispatch(), text, "WELLE", out);
       },
       "PBF", [](std::string_view file) { return encodertest::ProgramFileHexLines(file, 252, 100); }});
}

}  // namespace
