// The line and chamfer milling unit dialogs of this editor, scripted: their
// columns, the plane rule, and the plane words the frame compares.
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

class Mt640ProMillingUnitTest : public edtest::LineCaseTest {
 protected:
  Mt640ProMillingUnitTest() { StartEditorLibrary(Mt640ProFrame()); }
};

TEST_F(Mt640ProMillingUnitTest, EachUnitWritesItsColumnsOnly) {
  // Every column from 24 on carries a mark: the unit's fields get "1", the rest must survive.
  const std::string marks = Cols({{0, "7"}, {6, "NAME"}, {17, "XY"}, {24, "K24"}, {34, "K34"}, {44, "K44"},
                                  {54, "K54"}, {64, "K64"}, {74, "K74"}, {84, "K84"}, {94, "K94"}, {104, "K104"},
                                  {114, "K114"}, {124, "K124"}});
  // The grade at 64 takes a pick.
  auto Grade = [](int id) {
    return [id](Driver& d, std::string& expect) {
      d.Select(id, "3");
      expect.replace(64, 10, "3         ");
    };
  };
  const edtest::ColumnCase cases[] = {
      {"4000", 11200, "Linie Mt Einheit", 425, {23514, 23510, 23511, 23517, 23513}, {24, 34, 44, 54, 74},
       Grade(23512)},
      {"4100", 11201, "Linie Re Einheit", 475, {3701, 3696, 3697, 3698, 3700, 3702}, {24, 34, 44, 54, 74, 84},
       Grade(3699)},
      {"4200", 11202, "Linie Li Einheit", 475, {3722, 3710, 3711, 3714, 3718, 3719}, {24, 34, 44, 54, 74, 84},
       Grade(3715)},
      {"4300", 11203, "Linie Au Einheit", 475, {3746, 3734, 3736, 3738, 3742, 3744}, {24, 34, 44, 54, 74, 84},
       Grade(3740)},
      {"4400", 11204, "Linie In Einheit", 475, {3766, 3754, 3756, 3758, 3762, 3764}, {24, 34, 44, 54, 74, 84},
       Grade(3760)},
      {"5000", 11205, "Fase Re Einheit", 375, {3781, 3774, 3776, 3825, 3780}, {24, 34, 44, 54, 64}},
      {"5100", 11206, "Fase Li Einheit", 375, {3798, 3790, 3792, 3794, 3796}, {24, 34, 44, 54, 64}},
  };
  RunColumnCases(marks, cases);
  EXPECT_EQ(g_planeNew, "XY");
}

const std::string kTitle = PadToTextColumns(
    "ENr.    EINH     MODE   POS-B     POS-C     AUF-A     AUF-R     RT        FIN-A     FIN-R");
// The block template's unit line, with text behind its last field.
const std::string kSide = With(PadToTextColumns("1     LINIE R    XC     *         *         5.        5.        3         "
                                                "0.6       0.6"),
                               {{94, "REST"}});
constexpr int kPlane = 3695, kPosB = 3701, kPosC = 3696, kGrade = 3699;

TEST_F(Mt640ProMillingUnitTest, PlaneRuleAndValues) {
  const LineCase cases[] = {
      {"opens with its headings, the plane selected and the positions greyed; OK keeps the line", kTitle, kSide,
       [](Driver& d) {
         d.ExpectText(3686, "MODE").ExpectText(3692, "FIN-R").ExpectText(3694, "LINIE R").ExpectEnabled(3694, false)
             .ExpectSelection(kPlane, 1).ExpectFocus(kPlane).ExpectEnabled(kPosB, false).ExpectEnabled(kPosC, false)
             .ExpectSelection(kGrade, 2).Ok();
       },
       kSide},
      {"XC to XY: POS-B stays \"*\", POS-C is emptied and enabled", kTitle, kSide,
       [](Driver& d) {
         d.Select(kPlane, "XY").ExpectEnabled(kPosB, false).ExpectEnabled(kPosC).ExpectText(kPosC, "").Ok();
       },
       With(kSide, {{17, "XY"}, {34, " "}})},
      {"/Y empties both", kTitle, kSide, [](Driver& d) { d.Select(kPlane, "/Y").Type(kPosB, "-5").Ok(); },
       With(kSide, {{17, "/Y"}, {24, "-5"}, {34, " "}})},
      {"a value typed before a plane pick is lost, one typed after it kept", kTitle, kSide,
       [](Driver& d) { d.SetText(3697, "9.").Select(kPlane, "ZC").SetText(3698, "8.").Ok(); },
       With(kSide, {{17, "ZC"}, {54, "8."}})},
      {"a plane word no item begins with shows none and stays; \"X\" shows XC and stays", kTitle,
       With(kSide, {{17, "/C"}}), [](Driver& d) { d.ExpectSelection(kPlane, -1).Ok(); }, With(kSide, {{17, "/C"}})},
      {"", kTitle, With(kSide, {{17, "X "}}), [](Driver& d) { d.ExpectSelection(kPlane, 1).Ok(); },
       With(kSide, {{17, "X "}})},
      {"a grade \"*\" is greyed; \"10\" shows none; both written back", kTitle, With(kSide, {{64, "10"}}),
       [](Driver& d) { d.ExpectSelection(kGrade, -1).Ok(); }, With(kSide, {{64, "10"}})},
      {"", kTitle, With(kSide, {{64, "* "}}), [](Driver& d) { d.ExpectEnabled(kGrade, false).Ok(); },
       With(kSide, {{64, "* "}})},
      {"the plane box takes no keys; the value boxes numbers only", kTitle, kSide,
       [](Driver& d) { d.Type(kPlane, "1.-a").ExpectText(kPlane, "1").SetText(3700, "").Type(3700, "-1,5a").Ok(); },
       With(kSide, {{74, "-1.5"}})},
  };
  RunCases("4100", 11201, cases);

  // The plane words the frame compares: both the line's plane on opening,
  // the picked one after OK; Cancel leaves them equal.
  struct Plane {
    const char* pick;
    bool ok;
    const char* planeNew;
  } planes[] = {{"XCi", true, "XCi"}, {"ZY", false, "XC"}, {"ZY", true, "ZY"}};
  for (const Plane& p : planes) {
    Driver driver;
    driver.Expect(11201).Select(kPlane, p.pick);
    if (p.ok) driver.Ok();
    else driver.Cancel();
    RunLine("4100", kTitle, kSide, driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(g_planeOld, "XC") << p.pick;
    EXPECT_EQ(g_planeNew, p.planeNew) << p.pick;
  }
}

}  // namespace
}  // namespace editor
