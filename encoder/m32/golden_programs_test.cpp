// Whole programs for the rules that span lines: the unit's kind in the tool
// lines after it, the G94 mark across conventional sequences, skipped codes,
// the text after the last line end, and a second common unit. Each
// testdata/<name>.txt gives testdata/<name>.m3m.hex: the header, then one
// line per record, in hex.
#include <gtest/gtest.h>

#include "encoder/core/program_file.h"
#include "encoder/core/testing/golden_programs.h"
#include "encoder/m32/m32_format.h"
#include "encoder/m32/record_test_support.h"

namespace {

TEST(GoldenPrograms, MatchTheirFiles) {
  m32_test::StartOnce();
  encodertest::ExpectGoldenPrograms(
      "encoder/m32/testdata", {"milling_program", "second_common_unit"},
      {[](const std::string& text, const std::string& out) {
         encoder::ControlFormat format = m32::M32Format(1);
         m32::M32Context context(format);
         encoder::RunEncoderExport(context, m32::M32Dispatch(), text, "BRONTAVELL", out, nullptr);
       },
       "M3M", [](std::string_view file) { return encodertest::ProgramFileHexLines(file, 250, 50); }});
}

}  // namespace
