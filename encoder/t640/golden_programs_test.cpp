// Whole programs for the rules that span lines: the layout list that the
// common unit starts and the tool-carrying units fill, the unit's side in the
// FET shapes after it, and a second common unit. Each testdata/<name>.txt
// gives testdata/<name>.t6m.hex: the header, the setup block, one line per
// record and one per layout entry, in hex.
#include <gtest/gtest.h>

#include "encoder/core/testing/golden_programs.h"
#include "encoder/t640/t640_format.h"

namespace {

TEST(GoldenPrograms, MatchTheirFiles) {
  encodertest::ExpectGoldenPrograms(
      "encoder/t640/testdata", {"turning_program", "milling_program", "second_common_unit"},
      {[](const std::string& text, const std::string& out) { t640::EncodeProgram(text, "BRONTAVELL", out); }, "T6M",
       [](std::string_view file) { return encodertest::LayoutFileHexLines(file, 250, 50, 16); }});
}

}  // namespace
