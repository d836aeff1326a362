// Tapping unit dialogs GEW.BOH. and SGEW.BOH, scripted: the thread field
// opens the thread designation picker (3008) on every focus.
#include <gtest/gtest.h>

#include "editor/core/editor_state.h"
#include "editor/matrix_i/point_unit_cases.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;
using ui::script::Driver;

class TappingUnitsTest : public edtest::LineCaseTest {};

constexpr int kPicker = 3008, kMetricSize = 3095, kTake = 3102, kResult = 3103;
constexpr int kThread = 3502, kAt34 = 3500, kAt54 = 3504;

const std::string kTitle =
    edtest::PointTitle({{44, "NOM"}, {54, "DURCH"}, {64, "ABST"}, {74, "GEW-TIE"}, {84, "FASE"}});
// From 94 on the line belongs to no field.
const std::string kLine = Cols({{0, "2"}, {6, "GEW.BOH."}, {17, "ZC"}, {24, "0."}, {34, "0."}, {44, "M 8"}, {54, "8."},
                                {64, "3."}, {74, "16."}, {84, "0.5"}, {94, "tail"}});

TEST_F(TappingUnitsTest, GewBoh) {
  const std::string& t = kTitle;
  const std::string& l = kLine;
  const std::string star = Written(l, {{44, 10, "*"}});
  const LineCase cases[] = {
      {"Tab from the field at 34 opens the picker on the designation; Cancel keeps it and does not reopen", t, l,
       [](Driver& d) {
         d.ExpectCaption("Gew.Boh Einheit").ExpectText(3501, "NOM").Key(kAt34, ui::VK_TAB).Expect(kPicker)
             .ExpectText(kResult, "M 8").Cancel().ExpectText(kThread, "M 8").ExpectFocus(0)
             .Do([](auto&) { EXPECT_EQ(g_focusField, "Wert5"); })
             .Ok();
       },
       l},
      {"a designation taken in the picker is shown and written at 44", t, l,
       [](Driver& d) {
         d.Focus(kThread).Expect(kPicker).Type(kMetricSize, "10").Click(kTake).Ok().ExpectText(kThread, "M 10").Ok();
       },
       Written(l, {{44, 10, "M 10"}})},
      {"OK in the picker gives text typed elsewhere back its line value", t, l,
       [](Driver& d) {
         d.SetText(kAt54, "99").Focus(kThread).Expect(kPicker).Type(kMetricSize, "6").Click(kTake).Ok()
             .ExpectText(kAt54, "8.").Ok();
       },
       Written(l, {{44, 10, "M 6"}})},
      {"Cancel in the picker keeps text typed elsewhere", t, l,
       [](Driver& d) { d.SetText(kAt54, "99").Focus(kThread).Expect(kPicker).Cancel().ExpectText(kAt54, "99").Ok(); },
       Written(l, {{54, 10, "99"}})},
      {"a second click into the field opens the picker again", t, l,
       [](Driver& d) {
         d.Click(kThread).Expect(kPicker).Cancel().Click(kThread).Expect(kPicker).Type(kMetricSize, "12").Click(kTake)
             .Ok().Ok();
       },
       Written(l, {{44, 10, "M 12"}})},
      {"a \"*\" designation: the field is disabled, no picker, \"*\" written back", t, star,
       [](Driver& d) { d.ExpectEnabled(kThread, false).Key(kAt34, ui::VK_TAB).ExpectFocus(kAt54).Ok(); }, star},
  };
  RunCases("2400", 3040, cases);
}

// The picker opens before the unit dialog waits for any input.
TEST_F(TappingUnitsTest, ThreadFieldFirstInTabOrderOpensThePickerAtOnce) {
  const std::string line = Written(kLine, {{17, 7, "*"}, {24, 10, "*"}, {34, 10, "*"}});
  Driver driver;
  driver.Expect(kPicker).ExpectText(kResult, "M 8").Type(kMetricSize, "5").Click(kTake).Ok()
      .Expect(3040).ExpectText(kThread, "M 5").ExpectFocus(0).Ok();
  LineRun run = RunLine("2400", kTitle, line, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.line, Written(line, {{44, 10, "M 5"}}));
}

TEST_F(TappingUnitsTest, SgewBoh) {
  const std::string t = edtest::With(kTitle, {{94, "FS-DIA"}, {104, "FS-DEP"}, {114, "FASE"}, {124, "GRT"}});
  const std::string l = Cols({{0, "3"}, {6, "SGEW.BOH"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "UN 3-24"}, {54, "8."},
                              {64, "3."}, {74, "16."}, {84, "0.5"}, {94, "10."}, {104, "1."}, {114, "0.2"}, {124, "*"}});
  const std::string choice = Written(l, {{124, 7, "1"}});
  const LineCase cases[] = {
      {"a \"*\" choice at 124 opens disabled and empty and is written back", t, l,
       [](Driver& d) {
         d.ExpectCaption("Sgew.Boh Einheit").ExpectText(3574, "GRT").ExpectEnabled(3575, false).ExpectText(3575, "")
             .Ok();
       },
       l},
      {"picking 3 at 124 writes it and six blanks", t, choice, [](Driver& d) { d.Select(3575, "3").Ok(); },
       Written(l, {{124, 7, "3"}})},
      {"its thread field opens the picker too", t, l,
       [](Driver& d) {
         d.Focus(3559).Expect(kPicker).ExpectText(kResult, "UN 3-24").Type(kMetricSize, "4").Click(kTake).Ok().Ok();
       },
       Written(l, {{44, 10, "M 4"}})},
      {"the fields from 94 on", t, l, [](Driver& d) { d.SetText(3571, "").SetText(3573, "5").Ok(); },
       Written(l, {{94, 10, ""}, {114, 10, "5"}})},
  };
  RunCases("2700", 3043, cases);
}

}  // namespace
}  // namespace editor
