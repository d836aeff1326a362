// Whole programs for the rules that span lines: unit kind, number and side
// carried into the tool lines and their layout entries, the Matrix I shape
// and figure lines among the control's own. Each testdata/<name>.txt gives
// testdata/<name>.pbb.hex: header, setup block, one line per record and
// per layout entry, in hex.
#include <gtest/gtest.h>

#include "encoder/core/testing/golden_programs.h"
#include "encoder/mt640pro/driver.h"
#include "encoder/mt640pro/mt640pro_format.h"

namespace {

TEST(Mt640ProGoldenPrograms, MatchTheirFiles) {
  encodertest::ExpectGoldenPrograms(
      "encoder/mt640pro/testdata", {"mill_turn_program"},
      {[](const std::string& text, const std::string& out) {
         mt640pro::RunLayoutEncoderExport(mt640pro::Mt640ProFormat(), mt640pro::Mt640ProDispatch(), text,
                                          "BRONTAVELL", out);
       },
       "PBB", [](std::string_view file) { return encodertest::LayoutFileHexLines(file, 500, 100, 24); }});
}

}  // namespace
