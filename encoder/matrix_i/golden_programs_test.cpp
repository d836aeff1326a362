// Whole programs for the rules that span lines: the unit's kind and side in
// the tool lines after it, the "B200" layouts chosen by the unit, and a
// second common unit. Each testdata/<name>.txt gives testdata/<name>.pbf.hex:
// the header, then one line per record, in hex.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/golden_programs.h"
#include "encoder/matrix_i/matrix_i_format.h"

namespace {

TEST(GoldenPrograms, MatchTheirFiles) {
  encodertest::ExpectGoldenPrograms(
      "encoder/matrix_i/testdata",
      {"unit_context", "b200_routing", "second_common_unit", "turning_program", "milling_program"},
      {[](const std::string& text, const std::string& out) {
         encoder::RunEncoderExport(matrix_i::MatrixIFormat(), matrix_i::MatrixIDispatch(), text, "BRONTAVELL", out);
       },
       "PBF", [](std::string_view file) { return encodertest::ProgramFileHexLines(file, 252, 100); }});
}

}  // namespace
