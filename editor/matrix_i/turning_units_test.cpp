// The turning unit dialogs 30 to 37, scripted.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class TurningUnitTest : public edtest::LineCaseTest {};

const std::string kWelleTitle =
    Cols({{0, "ENr."}, {8, "EINH"}, {17, "ABSCH."}, {34, "CPT-X"}, {44, "CPT-Z"}, {54, "FIN-X"}, {64, "FIN-Z"}});
// Columns 0 to 5 and from 74 on are no field of WELLE.
const std::string kWelle = Cols({{0, "1"}, {6, "WELLE"}, {17, "AUS"}, {24, "3."}, {34, "60."}, {44, "0."},
                                 {54, "0.2"}, {64, "0.1"}, {74, "FREI 74"}, {125, "ENDE"}});

TEST_F(TurningUnitTest, WelleSideAndFields) {
  const LineCase cases[] = {
      {"opens with its labels, the name disabled and the side selected; OK keeps the line", kWelleTitle, kWelle,
       [](Driver& d) {
         d.ExpectCaption("Welle Einheit").ExpectText(3242, "EINH").ExpectText(3244, "ABSCH.").ExpectText(3246, "")
             .ExpectText(3248, "CPT-X").ExpectText(3243, "WELLE").ExpectEnabled(3243, false)
             .ExpectSelection(3245, 0).ExpectFocus(3245).Ok();
       },
       kWelle},
      {"a value with blanks around is written from its first column", kWelleTitle, With(kWelle, {{34, "  60.  "}}),
       [](Driver& d) { d.ExpectText(3249, "60.").Ok(); }, kWelle},
      {"selecting IN writes it and blanks the rest of the side", kWelleTitle, kWelle,
       [](Driver& d) { d.Select(3245, "IN").Ok(); }, With(kWelle, {{17, "IN "}})},
      {"a side no word begins with shows none and stays", kWelleTitle, With(kWelle, {{17, "AUSi"}}),
       [](Driver& d) { d.ExpectSelection(3245, -1).ExpectText(3245, "").Ok(); }, With(kWelle, {{17, "AUSi"}})},
      {"HNT stays too", kWelleTitle, With(kWelle, {{17, "HNT"}}), [](Driver& d) { d.ExpectSelection(3245, -1).Ok(); },
       With(kWelle, {{17, "HNT"}})},
      {"I shows IN but stays I", kWelleTitle, With(kWelle, {{17, "I  "}}),
       [](Driver& d) { d.ExpectSelection(3245, 1).Ok(); }, With(kWelle, {{17, "I  "}})},
      {"ini shows INi but stays ini", kWelleTitle, With(kWelle, {{17, "ini"}}),
       [](Driver& d) { d.ExpectSelection(3245, 3).Ok(); }, With(kWelle, {{17, "ini"}})},
      {"a side \"*\" is disabled and written back", kWelleTitle, With(kWelle, {{17, "*  "}}),
       [](Driver& d) { d.ExpectEnabled(3245, false).ExpectText(3245, "").ExpectFocus(3247).Ok(); },
       With(kWelle, {{17, "*  "}})},
      {"a field \"*\" is disabled and written back", kWelleTitle, With(kWelle, {{24, "*  "}}),
       [](Driver& d) { d.ExpectEnabled(3247, false).ExpectText(3247, "*").Ok(); }, With(kWelle, {{24, "*  "}})},
      {"an emptied field is left blank", kWelleTitle, kWelle, [](Driver& d) { d.SetText(3255, "").Ok(); },
       With(kWelle, {{64, "   "}})},
      {"Cancel keeps the line", kWelleTitle, kWelle,
       [](Driver& d) { d.Select(3245, "PLA").SetText(3253, "9").Key(3253, ui::VK_ESCAPE).Cancel(); }, kWelle},
  };
  RunCases("3000", 3021, cases);
}

const std::string kKopieren = Cols({{0, "2"}, {6, "KOPIEREN"}, {17, "IN"}, {24, "0"}, {34, "20."}, {44, "2."},
                                    {54, "1.5"}, {64, "1.5"}, {74, "0.2"}, {84, "0.1"}, {94, "FREI 94"}});
const std::string kFase = Cols({{0, "3"}, {6, "FASE"}, {17, "PLA"}, {24, "1."}, {34, "KEEP34"}, {44, "KEEP44"},
                                {54, "0.1"}, {64, "0.2"}, {74, "KEEP74"}});
const std::string kSchnitt =
    Cols({{0, "4"}, {6, "SCHNITT"}, {17, "PLAi"}, {24, "2."}, {34, "K34"}, {44, "K44"}, {54, "K54"}, {64, "0.1"}});

TEST_F(TurningUnitTest, KopierenFaseSchnittWriteOnlyTheirColumns) {
  const LineCase kopieren[] = {
      {"every field is written; the field at 84 comes after OK and Cancel", "", kKopieren,
       [](Driver& d) {
         d.ExpectCaption("Kopie Einheit").SetText(3271, "0.3").Focus(3269).Key(0, ui::VK_TAB).ExpectFocus(ui::IDOK)
             .Key(0, ui::VK_TAB).ExpectFocus(ui::IDCANCEL).Key(0, ui::VK_TAB).ExpectFocus(3271).Ok();
       },
       With(kKopieren, {{84, "0.3"}})},
  };
  RunCases("3100", 3022, kopieren);
  const LineCase fase[] = {
      {"the columns 34 to 53 and from 74 on are kept", "", kFase,
       [](Driver& d) { d.ExpectCaption("Fase Einheit").SetText(3275, "0.4").Ok(); }, With(kFase, {{54, "0.4"}})},
  };
  RunCases("3200", 3023, fase);
  const LineCase schnitt[] = {
      {"the columns 34 to 63 are kept", "", kSchnitt,
       [](Driver& d) { d.ExpectCaption("Schnitt Einheit").SetText(3282, "").Select(3280, "AUS").Ok(); },
       With(kSchnitt, {{17, "AUS "}, {64, "   "}})},
  };
  RunCases("3300", 3024, schnitt);
}

const std::string kGewinde = Cols({{0, "5"}, {6, "GEWINDE"}, {17, "AUS"}, {24, "0"}, {34, "1"}, {44, "1.5"},
                                   {54, "60"}, {64, "1"}, {74, "0.92"}, {84, "FREI"}});
const std::string kEinstich = Cols({{0, "6"}, {6, "EINSTICH"}, {17, "AUS"}, {24, "*"}, {34, "4"}, {44, "2"},
                                    {54, "5."}, {64, "3."}, {74, "0.5"}});

TEST_F(TurningUnitTest, GewindeAndEinstichChoicesAndKeys) {
  const LineCase gewinde[] = {
      {"a choice 3 shows none and stays", "", With(kGewinde, {{34, "3"}}),
       [](Driver& d) { d.ExpectCaption("Gewinde Einheit").ExpectSelection(3287, -1).ExpectCount(3287, 3).Ok(); },
       With(kGewinde, {{34, "3"}})},
      {"whole numbers at 54 and 64, a decimal at 44", "", kGewinde,
       [](Driver& d) { d.Type(3293, "55.5").Type(3294, "-2").Type(3291, "1,25").Ok(); },
       With(kGewinde, {{44, "1.25"}, {54, "555"}, {64, "2"}})},
  };
  RunCases("3400", 3025, gewinde);
  const LineCase einstich[] = {
      {"selecting 4 writes it with nine blanks after", "", With(kEinstich, {{34, "0"}}),
       [](Driver& d) { d.ExpectCaption("Einstich Einheit").ExpectCount(3309, 6).Select(3309, "4").Ok(); },
       kEinstich},
      {"the field at 44 drops period, comma and minus; 54 to 74 take them", "", kEinstich,
       [](Driver& d) { d.Type(3304, "1.,-2").Type(3306, "-1,5").Type(3308, "2.5").Type(3310, "-.1").Ok(); },
       With(kEinstich, {{44, "12"}, {54, "-1.5"}, {64, "2.5"}, {74, "-.1"}})},
  };
  RunCases("3500", 3026, einstich);
}

const std::string kTBohren = Cols({{0, "7"}, {6, "T.BOHREN"}, {17, "PLA"}, {24, "*"}, {34, "12."}, {44, "FREI"}});
const std::string kTGbo = Cols({{0, "8"}, {6, "T.GBO"}, {17, "PLA"}, {24, "1."}, {34, "M 10."}, {44, "5."},
                                {54, "FREI"}});

TEST_F(TurningUnitTest, TBohrenAndTheThreadPicker) {
  const LineCase bohren[] = {
      {"the columns from 44 on are kept", "", kTBohren,
       [](Driver& d) { d.ExpectCaption("T.Bohren Einheit").SetText(3315, "14.5").Ok(); },
       With(kTBohren, {{34, "14.5"}})},
  };
  RunCases("3600", 3027, bohren);
  const LineCase gbo[] = {
      {"Tab from 24 opens the picker; after Cancel the focus is at 44 and it does not reopen", "", kTGbo,
       [](Driver& d) {
         d.ExpectCaption("T.Gewindebohren Einheit").Focus(3320).Key(0, ui::VK_TAB).Expect(3008)
             .ExpectText(3103, "M 10.").Cancel().ExpectFocus(3323).Ok();
       },
       kTGbo},
      {"a designation taken in the picker is written at 34", "", kTGbo,
       [](Driver& d) {
         d.Focus(3322).Expect(3008).Type(3095, "12").Click(3102).Ok().ExpectText(3322, "M 12").ExpectFocus(3323)
             .Ok();
       },
       With(kTGbo, {{34, "M 12 "}})},
      {"OK in the picker shows the stored values again; Cancel keeps what was typed", "", kTGbo,
       [](Driver& d) {
         d.SetText(3323, "9").Focus(3322).Expect(3008).Type(3095, "8").Click(3102).Ok().ExpectText(3323, "5.")
             .SetText(3323, "7").Focus(3322).Expect(3008).Cancel().ExpectText(3323, "7").Ok();
       },
       With(kTGbo, {{34, "M 8  "}, {44, "7 "}})},
      {"another unit name opens no picker; the field takes a number only", "", With(kTGbo, {{6, "t.gbo"}}),
       [](Driver& d) { d.Focus(3322).ExpectFocus(3322).SetText(3322, "M5.-x").Ok(); },
       With(kTGbo, {{6, "t.gbo"}, {34, "5.-  "}})},
      {"a designation \"*\" is disabled, so no picker can open", "", With(kTGbo, {{34, "*    "}}),
       [](Driver& d) { d.ExpectEnabled(3322, false).Focus(3320).Key(0, ui::VK_TAB).ExpectFocus(3323).Ok(); },
       With(kTGbo, {{34, "*    "}})},
  };
  RunCases("3700", 3028, gbo);

  // With the side and 24 "*" the designation takes the first focus: the
  // picker opens before the unit dialog waits for input.
  const std::string starred = With(kTGbo, {{17, "*  "}, {24, "* "}});
  Driver driver;
  driver.Expect(3008).ExpectText(3103, "M 10.").Cancel().Expect(3028).ExpectFocus(3323).Ok();
  LineRun run = RunLine("3700", "", starred, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.line, starred);
}

// Focus names and key classes: a probe typed into each field shows its class.
TEST_F(TurningUnitTest, FocusNamesAndKeyClasses) {
  const edtest::FocusProbe probes[] = {
      {"3000", 3021, 3245, "Wert2", "1.-."}, {"3000", 3021, 3255, "Wert7", "1.-."},
      {"3100", 3022, 3271, "Wert9", "1.-."}, {"3200", 3023, 3276, "Wert5", "1.-."},
      {"3300", 3024, 3282, "Wert4", "1.-."}, {"3400", 3025, 3287, "Wert4", "1.-."},
      {"3400", 3025, 3291, "Wert5", "1.-."}, {"3400", 3025, 3293, "Wert6", "1"},
      {"3400", 3025, 3294, "Wert7", "1"},    {"3400", 3025, 3295, "Wert8", "1.-."},
      {"3500", 3026, 3304, "Wert5", "1"},    {"3500", 3026, 3306, "Wert6", "1.-."},
      {"3600", 3027, 3315, "Wert4", "1.-."}, {"3700", 3028, 3322, "Wert4", "1.-."},
      {"3700", 3028, 3323, "Wert5", "1.-."},
  };
  RunProbes(probes);
}

}  // namespace
}  // namespace editor
