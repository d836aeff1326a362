// The turning unit dialogs 30 to 37 of this editor, scripted: the lines have
// no field at 24, and the T.GBO picker keeps what was typed elsewhere.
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

class Mt640ProTurningUnitTest : public edtest::LineCaseTest {
 protected:
  Mt640ProTurningUnitTest() { StartEditorLibrary(Mt640ProFrame()); }
};

// The block templates' heading and unit line, with a Matrix I field at 24.
const std::string kWelleTitle = PadToTextColumns(
    "ENr.    EINH     ABSCH.           CPT-X     CPT-Z     FIN-X     FIN-Z");
const std::string kWelle = Cols({{0, "1"}, {6, "WELLE"}, {17, "AUS"}, {24, "M24"}, {34, "100."}, {44, "5."},
                                 {54, "0.1"}, {64, "0.1"}, {74, "FREI"}});

TEST_F(Mt640ProTurningUnitTest, WelleKeepsColumn24AndTheSideRules) {
  const LineCase cases[] = {
      {"headings and values from 34 on; the field at 24 is neither shown nor changed", kWelleTitle, kWelle,
       [](Driver& d) {
         d.ExpectCaption("Welle Einheit").ExpectText(3242, "EINH").ExpectText(3246, "CPT-X").ExpectText(3247, "100.")
             .ExpectText(3252, "FIN-Z").ExpectText(3253, "0.1").ExpectText(3243, "WELLE").ExpectEnabled(3243, false)
             .ExpectSelection(3245, 0).ExpectFocus(3245).SetText(3247, "80.").Ok();
       },
       With(kWelle, {{34, "80. "}})},
      {"a side no item begins with shows none and stays", kWelleTitle, With(kWelle, {{17, "AUSi"}}),
       [](Driver& d) { d.ExpectSelection(3245, -1).Ok(); }, With(kWelle, {{17, "AUSi"}})},
      {"\"in\" selects IN but is written back as read", kWelleTitle, With(kWelle, {{17, "in "}}),
       [](Driver& d) { d.ExpectSelection(3245, 1).Ok(); }, With(kWelle, {{17, "in "}})},
      {"picking a side writes it", kWelleTitle, kWelle, [](Driver& d) { d.Select(3245, "PLAi").Ok(); },
       With(kWelle, {{17, "PLAi"}})},
      {"a side \"*\" is greyed without selection, a field \"*\" greyed; both written back", kWelleTitle,
       With(kWelle, {{17, "*  "}, {54, "*  "}}),
       [](Driver& d) {
         d.ExpectEnabled(3245, false).ExpectSelection(3245, -1).ExpectEnabled(3251, false).ExpectFocus(3247).Ok();
       },
       With(kWelle, {{17, "*  "}, {54, "*  "}})},
      {"Cancel keeps the line", kWelleTitle, kWelle, [](Driver& d) { d.SetText(3249, "9").Cancel(); }, kWelle},
  };
  RunCases("3000", 3021, cases);
}

TEST_F(Mt640ProTurningUnitTest, EachUnitWritesItsColumnsOnly) {
  // Every column outside a unit's fields carries a mark that must survive.
  const std::string marks = Cols({{0, "7"}, {6, "NAME"}, {24, "K24"}, {34, "K34"}, {44, "K44"}, {54, "K54"},
                                  {64, "K64"}, {74, "K74"}, {84, "K84"}, {94, "K94"}});
  const edtest::ColumnCase cases[] = {
      {"3000", 3021, "Welle Einheit", 325, {3247, 3249, 3251, 3253}, {34, 44, 54, 64}},
      {"3100", 3022, "Kopie Einheit", 425, {3264, 3265, 3266, 3267, 3268, 3269}, {34, 44, 54, 64, 74, 84}},
      {"3200", 3023, "Fase Einheit", 225, {3273, 3275}, {54, 64}},
      {"3300", 3024, "Schnitt Einheit", 175, {3281}, {64}},
      {"3400", 3025, "Gewinde Einheit", 375, {3289, 3291, 3293, 3294}, {44, 54, 64, 74}},
      {"3500", 3026, "Einstich Einheit", 375, {3302, 3304, 3306, 3308}, {44, 54, 64, 74}},
      {"3600", 3027, "T.Bohren Einheit", 175, {3314}, {34}},
      {"3700", 3028, "T.Gewindebohren Einheit", 225, {3320, 3322}, {34, 44}},
  };
  // The unit name is shown, never written; the side is written as read.
  RunColumnCases(marks, cases);
}

TEST_F(Mt640ProTurningUnitTest, ChoicesAndKeyClasses) {
  const std::string gewinde = Cols({{0, "1"}, {6, "GEWINDE"}, {17, "AUS"}, {34, "3"}, {44, "2."}, {54, "55"},
                                    {64, "1"}, {74, "1.299"}});
  const std::string einstich = Cols({{0, "1"}, {6, "EST"}, {17, "AUS"}, {34, "0"}, {44, "1"}, {54, "0."},
                                     {64, "10."}, {74, "0"}});
  const LineCase gewindeCases[] = {
      {"an AUSLF no item begins with shows none and stays; a pick writes the item", "", gewinde,
       [](Driver& d) { d.ExpectSelection(3287, -1).ExpectCount(3287, 3).Select(3287, "2").Ok(); },
       With(gewinde, {{34, "2"}})},
      {"WINKL and GANGE drop \".\" and \"-\"; STEIG turns \",\" into \".\"", "", gewinde,
       [](Driver& d) {
         d.SetText(3291, "").Type(3291, "6.0").SetText(3293, "").Type(3293, "-2").SetText(3289, "").Type(3289, "1,5")
             .Ok();
       },
       With(gewinde, {{44, "1.5"}, {54, "60"}, {64, "2"}})},
  };
  RunCases("3400", 3025, gewindeCases);
  const LineCase einstichCases[] = {
      {"TYP offers 0 to 5; NR. takes whole numbers, the others decimals", "", einstich,
       [](Driver& d) {
         d.ExpectCount(3309, 6).ExpectSelection(3309, 0).Select(3309, "5").SetText(3302, "").Type(3302, "1.,-2")
             .SetText(3304, "").Type(3304, "-1,5").Ok();
       },
       With(einstich, {{34, "5"}, {44, "12"}, {54, "-1.5"}})},
  };
  RunCases("3500", 3026, einstichCases);

  // Focus names follow the table; no field takes letters.
  const edtest::FocusProbe probes[] = {
      {"3000", 3021, 3247, "Wert3", "1.-."}, {"3100", 3022, 3269, "Wert8", "1.-."},
      {"3200", 3023, 3275, "Wert4", "1.-."}, {"3300", 3024, 3281, "Wert3", "1.-."},
      {"3400", 3025, 3291, "Wert5", "1"},    {"3400", 3025, 3293, "Wert6", "1"},
      {"3400", 3025, 3294, "Wert7", "1.-."}, {"3500", 3026, 3302, "Wert4", "1"},
      {"3500", 3026, 3308, "Wert7", "1.-."}, {"3600", 3027, 3314, "Wert3", "1.-."},
      {"3700", 3028, 3322, "Wert4", "1.-."},
  };
  RunProbes(probes);
}

const std::string kTGbo = Cols({{0, "1"}, {6, "T.GBO"}, {17, "PLA"}, {24, "K24"}, {34, "M 10."}, {44, "0.12345"},
                                {54, "FREI"}});

TEST_F(Mt640ProTurningUnitTest, TGboThreadPicker) {
  const LineCase cases[] = {
      {"NOM-D opens the picker on its value; OK there writes the designation, the focus goes to ABSTAND", "", kTGbo,
       [](Driver& d) {
         d.Focus(3320).Expect(3008).ExpectText(3103, "M 10.").Type(3095, "12").Click(3102).Ok().Expect(3028)
             .ExpectText(3320, "M 12").ExpectFocus(3322).Do([](ui::script::Screen&) {
               EXPECT_EQ(g_focusField, "Wert4");
             })
             .Ok();
       },
       With(kTGbo, {{34, "M 12 "}})},
      {"what was typed in ABSTAND survives the picker's OK", "", kTGbo,
       [](Driver& d) {
         d.SetText(3322, "7.5").Focus(3320).Expect(3008).Type(3095, "8").Click(3102).Ok().Expect(3028)
             .ExpectText(3322, "7.5").Ok();
       },
       With(kTGbo, {{34, "M 8  "}, {44, "7.5    "}})},
      {"Cancel in the picker keeps NOM-D; the focus still moves on", "", kTGbo,
       [](Driver& d) { d.Focus(3320).Expect(3008).Cancel().Expect(3028).ExpectFocus(3322).Ok(); }, kTGbo},
      {"another unit name opens no picker, and NOM-D takes no letters", "", With(kTGbo, {{6, "T.GBO2"}}),
       [](Driver& d) { d.Focus(3320).ExpectFocus(3320).SetText(3320, "").Type(3320, "M12").Ok(); },
       With(kTGbo, {{6, "T.GBO2"}, {34, "12   "}})},
  };
  RunCases("3700", 3028, cases);
}

}  // namespace
}  // namespace editor
