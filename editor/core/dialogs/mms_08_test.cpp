// The MMS unit and sequence dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

class MmsTest : public edtest::LineCaseTest {
 protected:
  MmsTest() {
    g_toolList = {ToolEntry("TASTER", "IN", "6.", "B"), ToolEntry("GEW.BOHR"),
                  ToolEntry("LANG", "AUS", "1234567890", "C")};
  }
};

const std::string kUnitTitle =
    Cols({{0, "ENr."}, {6, "EINH"}, {15, "WERKZEUG"}, {31, "NOM-D"}, {41, "#"}, {51, "CHK"}});
// Columns 0 to 5, 25, 26, 44 to 50 and from 61 on are never written.
const std::string kUnit = Cols({{0, "6"}, {6, "MMS"}, {15, "TASTER"}, {25, "ab"}, {27, "AUS"}, {31, "4."}, {40, "A"},
                                {41, "12"}, {44, "FREI 44"}, {51, "0"}, {61, "FREI 61"}});
const std::string kTap = With(kUnit, {{15, "GEW.BOHR"}, {31, "M 8"}});

TEST_F(MmsTest, Unit) {
  const LineCase cases[] = {
      {"opens on the direction box", kUnitTitle, kUnit,
       [](Driver& d) {
         d.ExpectCaption("MMS Einheit").ExpectFocus(3128).Do([](auto&) { EXPECT_EQ(g_focusField, "Wert3"); })
             .ExpectText(3124, "EINH").ExpectText(3126, "WERKZEUG").ExpectText(3132, "#").ExpectText(3135, "0").Ok();
       },
       kUnit},
      {"a picked tool fills its cells and empties the value at 41, also a disabled one", kUnitTitle,
       With(kUnit, {{41, "* "}}),
       [](Driver& d) {
         d.Select(3054, ToolEntry("TASTER", "IN", "6.", "B")).ExpectText(3128, "IN").ExpectText(3133, "")
             .ExpectEnabled(3133, false).Ok();
       },
       With(kUnit, {{27, "IN "}, {31, "6."}, {40, "B"}, {41, "  "}})},
      {"an entry without direction leaves the box empty and the columns blank", kUnitTitle, kUnit,
       [](Driver& d) { d.Select(3054, ToolEntry("GEW.BOHR")).ExpectText(3128, "").Ok(); },
       With(kUnit, {{15, "GEW.BOHR"}, {27, "   "}, {31, "  "}, {40, " "}, {41, "  "}})},
      {"a size longer than its field is cut; suffix and 41 keep their columns", kUnitTitle, kUnit,
       [](Driver& d) { d.Select(3054, ToolEntry("LANG", "AUS", "1234567890", "C")).SetText(3133, "7").Ok(); },
       With(kUnit, {{15, "LANG  "}, {31, "123456789"}, {40, "C"}, {41, "7 "}})},
      {"the suffix is upper-cased and takes no digits or \".\"; 41 takes minus, 2, period, 5 as 25", kUnitTitle, kUnit,
       [](Driver& d) {
         d.SetText(3131, "1").SetText(3131, ".").ExpectText(3131, "A").Type(3131, "c").Type(3133, "-2.5").Ok();
       },
       With(kUnit, {{40, "C"}, {41, "25"}})},
      {"the tap opens the thread picker; its OK drops text typed at 41", kUnitTitle, kTap,
       [](Driver& d) {
         d.SetText(3133, "99").Focus(3130).Expect(3008).Type(3095, "10").Click(3102).Ok().ExpectText(3133, "12")
             .ExpectText(3130, "M 10").Ok();
       },
       With(kTap, {{31, "M 10"}})},
      {"the picker's Cancel keeps the size and the text typed at 41", kUnitTitle, kTap,
       [](Driver& d) { d.SetText(3133, "99").Focus(3130).Expect(3008).Cancel().ExpectText(3133, "99").Ok(); },
       With(kTap, {{41, "99"}})},
      {"no picker for the tap's name in lower case", kUnitTitle, With(kTap, {{15, "gew.bohr"}}),
       [](Driver& d) { d.Focus(3130).ExpectFocus(3130).Ok(); }, With(kTap, {{15, "gew.bohr"}})},
      {"the choice at 51", kUnitTitle, kUnit, [](Driver& d) { d.Select(3135, "1").Ok(); }, With(kUnit, {{51, "1"}})},
  };
  RunCases("0800", 3011, cases);
}

const std::string kSeqTitle = Cols({{0, "SNr."}, {6, "PTN"}, {17, "X"}, {27, "Y"}, {37, "Z"}, {47, "C"}, {57, "RICHT."},
                                    {67, "R"}, {77, "D/L"}, {87, "K"}, {97, "RICHT."}});
// Columns 0 to 5, 16 and from 107 on are never written.
const std::string kSeq = Cols({{1, "   1"}, {6, "TAS-C"}, {16, "#"}, {17, "10."}, {27, "*"}, {37, "-5."}, {47, "90."},
                               {57, "REC"}, {67, "2."}, {77, "20."}, {87, "5."}, {97, "1."}, {107, "FREI 107"}});
// Start from the sequence line with its nine fields after the pattern blank.
std::string Presets(std::string_view pattern, std::initializer_list<std::pair<std::size_t, std::string_view>> stars) {
  std::string line = Cols({{6, "          "}, {17, std::string(90, ' ')}}, kSeq);
  line.replace(6, pattern.size(), pattern);
  return With(line, stars);
}

TEST_F(MmsTest, Sequence) {
  const LineCase cases[] = {
      {"opens on the pattern box with its hint", kSeqTitle, kSeq,
       [](Driver& d) {
         d.ExpectCaption("MMS Sequenz").ExpectFocus(3137).ExpectText(3156, "Messart").ExpectText(3137, "TAS-C")
             .ExpectText(3136, "PTN").ExpectText(3146, "RICHT.").ExpectEnabled(3148, false).ExpectText(3151, "REC")
             .Ok();
       },
       kSeq},
      {"FLA-Z: no direction, no diameter or width", kSeqTitle, kSeq,
       [](Driver& d) {
         d.Select(3137, "FLA-Z").ExpectEnabled(3151, false).ExpectText(3151, "").ExpectEnabled(3153, false)
             .ExpectText(3153, "*").ExpectEnabled(3148).ExpectText(3147, "").Ok();
       },
       Presets("FLA-Z", {{57, "*"}, {77, "*"}})},
      {"FLA-C: no Y, no direction", kSeqTitle, kSeq, [](Driver& d) { d.Select(3137, "FLA-C").Ok(); },
       Presets("FLA-C", {{27, "*"}, {57, "*"}})},
      {"TAS-C: no Y; the direction box is empty again", kSeqTitle, With(kSeq, {{6, "FLA-Z"}}),
       [](Driver& d) { d.Select(3137, "TAS-C").ExpectEnabled(3151).ExpectText(3151, "").Ok(); },
       Presets("TAS-C", {{27, "*"}})},
      {"ERHO-C: only the distance unused; values typed after the choice are kept", kSeqTitle, kSeq,
       [](Driver& d) { d.Select(3137, "ERHO-C").SetText(3147, "5").Select(3151, "LNK").Ok(); },
       Presets("ERHO-C", {{67, "*"}, {17, "5"}, {57, "LNK"}})},
      {"a pattern word no choice begins with opens empty and is written back", kSeqTitle, With(kSeq, {{6, "XYZ  "}}),
       [](Driver& d) { d.ExpectText(3137, "").Ok(); }, With(kSeq, {{6, "XYZ  "}})},
      {"\"FLA\" shows FLA-Z and is written back as it was", kSeqTitle, With(kSeq, {{6, "FLA  "}}),
       [](Driver& d) { d.ExpectText(3137, "FLA-Z").Ok(); }, With(kSeq, {{6, "FLA  "}})},
      {"hints and the decimal keys of every field", kSeqTitle, kSeq,
       [](Driver& d) {
         d.Focus(3151).ExpectText(3156, "Mess-Richtung").Focus(3155).ExpectText(3156, "Richtungs-Achse")
             .SetText(3154, "1,5A").ExpectText(3156, "Vorschubabstand").Ok();
       },
       With(kSeq, {{87, "1.5"}})},
  };
  RunCases("A200", 3012, cases);
}

}  // namespace
}  // namespace editor
