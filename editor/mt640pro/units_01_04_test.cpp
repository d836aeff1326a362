// The common and end unit dialogs, scripted in this program.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class Mt640ProUnitTest : public edtest::LineCaseTest {
 protected:
  Mt640ProUnitTest() { StartEditorLibrary(Mt640ProFrame()); }
};

const std::string kCommonTitle =
    PadToTextColumns("Enr.    MAT.      MAX-AD    MIN-ID    LAENGE    PLANAUF   DRBE      TR2 DIA.");
// Columns 0 to 5, 16, 17 and from 78 on belong to no field.
const std::string kCommon = Cols({{0, "0"}, {6, "GG25"}, {16, "XY"}, {18, "120."}, {28, "80."}, {38, "40."}, {48, "60."},
                                  {58, "3000"}, {68, "1.5"}, {78, "REST"}});

TEST_F(Mt640ProUnitTest, CommonUnit) {
  const std::string star = With(kCommon, {{58, "*   "}});
  const LineCase cases[] = {
      {"headings from the title row; the material list fills the field", kCommonTitle, kCommon,
       [](Driver& d) {
         d.ExpectCaption("Allg. Einheit").ExpectText(3005, "MAT.").ExpectText(3011, "TR2 DIA.").ExpectFocus(ui::IDOK)
             .Focus(3013).Expect(3002).ExpectCaption("WertlisteMAT").Select(3014, "C45").Ok().ExpectText(3013, "C45")
             .Ok();
       },
       With(kCommon, {{6, "C45 "}})},
      {"Cancel in the material list keeps the material", kCommonTitle, kCommon,
       [](Driver& d) { d.Focus(3013).Expect(3002).Cancel().ExpectText(3013, "GG25").Ok(); }, kCommon},
      {"a \"*\" field is disabled and written back", kCommonTitle, star,
       [](Driver& d) { d.ExpectEnabled(3018, false).Ok(); }, star},
      {"whole number at 58, decimal at 18 and 68", kCommonTitle, kCommon,
       [](Driver& d) {
         d.SetText(3018, "").Type(3018, "-1.5").SetText(3014, "").Type(3014, "2,5").SetText(3019, "").Type(3019, "-0,5")
             .Ok();
       },
       With(kCommon, {{18, "2.5 "}, {58, "15  "}, {68, "-0.5"}})},
  };
  RunCases("0100", 3001, cases);
}

const std::string kEndTitle =
    PadToTextColumns("ENr.    EINH     ZAEHLEN   FESTE POS TNr.      KONTI.    A.S.      KORR.");
// The name at 8 to 16 is never written; columns from 77 on belong to no field.
const std::string kEnd = Cols({{0, "9"}, {8, "ENDE"}, {17, "0"}, {27, "2"}, {37, "5"}, {47, "0"}, {57, "12"},
                               {67, "0.5"}, {77, "REST"}});

TEST_F(Mt640ProUnitTest, EndUnit) {
  const LineCase cases[] = {
      {"headings and choices from the line", kEndTitle, kEnd,
       [](Driver& d) {
         d.ExpectCaption("Ende Einheit").ExpectText(3030, "EINH").ExpectText(3036, "KORR.").ExpectText(3022, "ENDE")
             .ExpectEnabled(3022, false).ExpectSelection(3023, 0).ExpectSelection(3027, 2).ExpectSelection(3026, 0)
             .Ok();
       },
       kEnd},
      {"picking 1 at 47 marks 37 unused", kEndTitle, kEnd,
       [](Driver& d) { d.Select(3026, "1").ExpectEnabled(3025, false).ExpectText(3025, "*").Ok(); },
       With(kEnd, {{37, "*"}, {47, "1"}})},
      {"picking 0 afterwards enables 37, empty", kEndTitle, kEnd,
       [](Driver& d) { d.Select(3026, "1").Select(3026, "0").ExpectEnabled(3025).ExpectText(3025, "").Ok(); },
       With(kEnd, {{37, " "}})},
      {"a value no entry begins with selects nothing and is written back", kEndTitle, With(kEnd, {{27, "*"}}),
       [](Driver& d) { d.ExpectSelection(3027, -1).Ok(); }, With(kEnd, {{27, "*"}})},
      {"whole numbers at 37 and 57, a decimal at 67; Tab passes", kEndTitle, kEnd,
       [](Driver& d) {
         d.SetText(3025, "").Type(3025, "-3.1").SetText(3024, "").Type(3024, "4,2").SetText(3028, "").Type(3028, "-,5")
             .Key(3028, ui::VK_TAB).ExpectFocus(ui::IDOK).Ok();
       },
       With(kEnd, {{37, "31"}, {57, "42"}, {67, "-.5"}})},
  };
  RunCases("0400", 3003, cases);
}

}  // namespace
}  // namespace editor
