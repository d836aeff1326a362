// The turning shape dialogs A800 to AD00, scripted.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class TurningShapeTest : public edtest::LineCaseTest {};

const std::string kTitle = Cols({{0, "FRM"}, {8, "PTN"}, {17, "S-CNR"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"},
                                 {57, "EPT-Z"}, {67, "E-CNR"}, {77, "R/th"}, {87, "RT"}, {97, "FREI"}});
// Columns 0 to 7 and from 97 on belong to no cell.
const std::string kLin = Cols({{1, " 1"}, {8, "LIN"}, {16, "C"}, {17, "1."}, {27, "*"}, {37, "*"}, {47, "40."},
                               {57, "-10."}, {66, "R"}, {67, "2."}, {77, "*"}, {86, "v"}, {87, "0.1"}, {100, "X"}});
const std::string kCtr = Cols({{1, " 3"}, {8, "CTR"}, {27, "50."}, {37, "-30."}, {47, "54."}, {57, "-32."},
                               {77, "OBEN"}, {87, "RECHTS"}});

constexpr int kElement = 3356, kRadius = 3373, kFeedType = 3374, kFeed = 3377, kCtrStart = 3378, kCtrEnd = 3380;

TEST_F(TurningShapeTest, WelleElementWordAndCtrVariant) {
  const LineCase cases[] = {
      {"opens in the ordinary variant with its labels; OK keeps the line", kTitle, kLin,
       [](Driver& d) {
         d.ExpectCaption("Welle / Kopie FRM Sequenz").ExpectText(3355, "PTN").ExpectText(3360, "S-CNR")
             .ExpectText(3379, "EPT-Z").ExpectText(3371, "R/th").ExpectText(3375, "RT").ExpectVisible(kRadius)
             .ExpectVisible(kCtrStart, false).ExpectVisible(kCtrEnd, false).ExpectSelection(kElement, 0)
             .ExpectSelection(3357, 1).ExpectSelection(3368, 2).ExpectSelection(kFeedType, 1)
             .ExpectEnabled(3364, false).ExpectEnabled(kRadius, false).ExpectFocus(kElement)
             .ExpectText(3369, "Formtyp").Ok();
       },
       kLin},
      {"a blank type cell selects no entry and stays blank; selecting a blank writes one", kTitle,
       With(kLin, {{16, " "}}),
       [](Driver& d) { d.ExpectSelection(3357, -1).Select(3368, " ").Select(kFeedType, "v").Ok(); },
       With(kLin, {{16, " "}, {66, " "}})},
      {"a \"*\" in a type cell disables its combo box", kTitle, With(kLin, {{86, "*"}}),
       [](Driver& d) { d.ExpectEnabled(kFeedType, false).ExpectSelection(kFeedType, -1).Ok(); },
       With(kLin, {{86, "*"}})},
      // The element box's focus handler has taken over the typed text first.
      {"KGL empties the point and radius cells", kTitle, kLin,
       [](Driver& d) {
         d.SetText(3358, "9").Select(kElement, "KGL").ExpectEnabled(3364).ExpectText(3364, "")
             .ExpectText(3358, "9").ExpectEnabled(kRadius).Ok();
       },
       With(kLin, {{8, "KGL"}, {17, "9 "}, {27, " "}, {37, " "}, {47, "   "}, {57, "    "}, {77, " "}})},
      {"an element word that is none of the five keeps the ordinary variant and its cells", kTitle,
       With(kLin, {{8, "XYZ"}}), [](Driver& d) { d.ExpectSelection(kElement, -1).ExpectVisible(kRadius).Ok(); },
       With(kLin, {{8, "XYZ"}})},
      {"a CTR line shows its sides; OK writes them and blanks the feed type", kTitle, With(kCtr, {{86, "v"}}),
       [](Driver& d) {
         d.ExpectVisible(kRadius, false).ExpectVisible(kFeedType, false).ExpectVisible(kFeed, false)
             .ExpectVisible(kCtrStart).ExpectSelection(kCtrStart, 0).ExpectSelection(kCtrEnd, 3)
             .Select(kCtrEnd, "LINKS").ExpectText(3369, "Ende CTR").Ok();
       },
       With(kCtr, {{87, "LINKS "}})},
      {"CTR to LIN: points and radius \"*\", end point emptied, feed cells blank", kTitle, kCtr,
       [](Driver& d) {
         d.Select(kElement, "LIN").ExpectVisible(kCtrStart, false).ExpectVisible(kRadius).ExpectText(kRadius, "*")
             .ExpectEnabled(kRadius, false).ExpectText(kFeed, "").Ok();
       },
       With(kCtr, {{8, "LIN"}, {27, "*  "}, {37, "*   "}, {47, "   "}, {57, "    "}, {77, "*   "}, {87, "      "}})},
      {"LIN to CTR: the sides show no entry; without a selection 77 to 96 are blank", kTitle, kLin,
       [](Driver& d) {
         d.Select(kElement, "CTR").ExpectVisible(kCtrStart).ExpectSelection(kCtrStart, -1)
             .ExpectEnabled(kCtrStart).ExpectVisible(kFeedType, false).Ok();
       },
       With(kLin, {{8, "CTR"}, {27, " "}, {37, " "}, {47, "   "}, {57, "    "}, {77, " "}, {86, "    "}})},
      {"LIN to CTR with sides chosen", kTitle, kLin,
       [](Driver& d) { d.Select(kElement, "CTR").Select(kCtrStart, "UNTEN").Select(kCtrEnd, "OBEN").Ok(); },
       With(kLin, {{8, "CTR"}, {27, " "}, {37, " "}, {47, "   "}, {57, "    "}, {77, "UNTEN"}, {86, " OBEN"}})},
  };
  RunCases("A800", 3030, cases);
}

TEST_F(TurningShapeTest, OtherShapesWriteOnlyTheirCells) {
  // Every cell of the grid holds a word of its own, so a cell written by a
  // dialog that does not have it shows up.
  const std::string grid = Cols({{1, " 2"}, {8, "PTN"}, {16, "C"}, {17, "c17"}, {27, "c27"}, {37, "c37"},
                                 {47, "c47"}, {57, "c57"}, {66, "R"}, {67, "c67"}, {77, "c77"}, {86, "v"},
                                 {87, "c87"}, {97, "FREI"}});
  struct Case {
    const char* code;
    int idd;
    const char* caption;
    std::vector<int> fields;  // each field's text is cleared
    std::vector<std::size_t> columns;
  } cases[] = {
      {"A900", 3031, "Fase FRM Sequenz", {3382, 3383, 3384, 3385, 3387, 3389}, {27, 37, 47, 57, 67, 87}},
      {"AA00", 3032, "Schnitt FRM Sequenz", {3392, 3394, 3396, 3398, 3401}, {27, 37, 47, 57, 87}},
      {"AB00", 3033, "Gewinde FRM Sequenz", {3404, 3406, 3408, 3410}, {27, 37, 47, 57}},
      {"AC00", 3034, "Einstich FRM Sequenz", {3429, 3428, 3427, 3426, 3425, 3423, 3422, 3420},
       {17, 27, 37, 47, 57, 67, 77, 87}},
      {"AD00", 3035, "T.Bohren FRM Sequenz", {3434, 3435}, {37, 57}},
  };
  for (const Case& c : cases) {
    Driver driver;
    driver.Expect(c.idd).ExpectCaption(c.caption);
    for (int id : c.fields) driver.SetText(id, "");
    driver.Ok();
    LineRun run = RunLine(c.code, kTitle, grid, driver);
    EXPECT_TRUE(driver.Finished()) << c.code << "\n" << driver.Report();
    std::string expect = grid;
    for (std::size_t column : c.columns) expect.replace(column, 3, "   ");
    EXPECT_EQ(run.line, expect) << c.code;
  }
}

// Focus names, hints and key classes: a probe typed into each edit box shows
// its class; the finish feed of A800, A900 and AA00 takes no minus.
TEST_F(TurningShapeTest, FocusNamesHintsAndKeys) {
  struct Case {
    const char* code;
    int idd;
    int hintBox;
    int id;
    const char* focusName;
    const char* hint;
    const char* typed;  // "-1,5a" after the filter; nullptr for a combo box
  } cases[] = {
      {"A800", 3030, 3369, kElement, "Wert1", "Formtyp", nullptr},
      {"A800", 3030, 3369, 3357, "Wert2", "Typ Startpunkt", nullptr},
      {"A800", 3030, 3369, 3358, "Wert3", "Bearbeitung Startpunkt", "-1.5"},
      {"A800", 3030, 3369, 3364, "Wert4", "Startpunkt X", "-1.5"},
      {"A800", 3030, 3369, 3365, "Wert5", "Startpunkt Z", "-1.5"},
      {"A800", 3030, 3369, 3366, "Wert6", "Endpunkt X", "-1.5"},
      {"A800", 3030, 3369, 3381, "Wert7", "Endpunkt Z", "-1.5"},
      {"A800", 3030, 3369, 3368, "Wert8", "Typ Endpunkt", nullptr},
      {"A800", 3030, 3369, 3372, "Wert9", "Bearbeitung Endpunkt", "-1.5"},
      {"A800", 3030, 3369, kRadius, "Wert10", "Radius / Kegelwinkel", "-1.5"},
      {"A800", 3030, 3369, kFeedType, "Wert11", "Typ Feinb. Vorschub", nullptr},
      {"A800", 3030, 3369, kFeed, "Wert12", "Feinbearbeitungsvorschub", "1.5"},
      {"A900", 3031, 3390, 3389, "Wert12", "Feinbearbeitungsvorschub", "1.5"},
      {"AA00", 3032, 3402, 3401, "Wert12", "Feinbearbeitungsvorschub", "1.5"},
      {"AB00", 3033, 3411, 3410, "Wert7", "Endpunkt Z", "-1.5"},
      {"AC00", 3034, 3431, 3422, "Wert10", "Kegelwinkel", "-1.5"},
      {"AC00", 3034, 3431, 3420, "Wert12", "Feinbearbeitungsvorschub", "-1.5"},
      {"AD00", 3035, 3436, 3434, "Wert5", "Startpunkt Z", "-1.5"},
      {"AD00", 3035, 3436, 3435, "Wert7", "Endpunkt Z", "-1.5"},
  };
  const std::string blank(kTextColumns, ' ');
  for (const Case& c : cases) {
    Driver driver;
    driver.Expect(c.idd).Focus(c.id).ExpectText(c.hintBox, c.hint).Do([&](ui::script::Screen&) {
      EXPECT_EQ(g_focusField, c.focusName) << c.code << " " << c.id;
    });
    if (c.typed != nullptr) driver.Type(c.id, "-1,5a").ExpectText(c.id, c.typed);
    driver.Cancel();
    RunLine(c.code, "", blank, driver);
    EXPECT_TRUE(driver.Finished()) << c.code << " " << c.id << "\n" << driver.Report();
  }
}

// The CTR sides are the last tab stops, after OK and Cancel.
TEST_F(TurningShapeTest, CtrSidesComeAfterTheButtons) {
  Driver driver;
  driver.Expect(3030).Focus(3372).Key(0, ui::VK_TAB).ExpectFocus(ui::IDOK).Key(0, ui::VK_TAB)
      .ExpectFocus(ui::IDCANCEL).Key(0, ui::VK_TAB).ExpectFocus(kCtrStart).Key(0, ui::VK_TAB).ExpectFocus(kCtrEnd)
      .Cancel();
  RunLine("A800", kTitle, kCtr, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

// The CTR sides stand hidden on the places of the radius and the finish feed;
// the T.BOHREN shape has Cancel below OK.
TEST_F(TurningShapeTest, FormsPlaceTheVariantsAndButtons) {
  auto form = [this](std::string_view code) {
    std::unique_ptr<RecordDialog> dialog = Make(code);
    auto* line = dynamic_cast<LineDialog*>(dialog.get());
    std::vector<ui::ControlTemplate> controls;
    if (line != nullptr) BuildLineTemplate(line->Spec(), controls);
    return controls;
  };
  auto at = [](const std::vector<ui::ControlTemplate>& controls, int id) {
    auto found = std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; });
    return found != controls.end() ? *found : ui::ControlTemplate{0, ui::ControlKind::Static, -1, -1, 0, 0};
  };
  std::vector<ui::ControlTemplate> welle = form("A800");
  for (auto [shown, variant] : {std::pair{kRadius, kCtrStart}, std::pair{kFeed, kCtrEnd}}) {
    EXPECT_EQ(at(welle, variant).x, at(welle, shown).x) << variant;
    EXPECT_EQ(at(welle, variant).y, at(welle, shown).y) << variant;
    EXPECT_NE(at(welle, variant).style & ui::style::kHidden, 0u) << variant;
    EXPECT_EQ(at(welle, shown).style & ui::style::kHidden, 0u) << shown;
  }
  EXPECT_EQ(at(welle, kFeedType).x, at(welle, kRadius).x + 50);
  std::vector<ui::ControlTemplate> bohren = form("AD00");
  EXPECT_EQ(at(bohren, ui::IDOK).x, at(bohren, ui::IDCANCEL).x);
  EXPECT_EQ(at(bohren, ui::IDOK).y, 15);
  EXPECT_EQ(at(bohren, ui::IDCANCEL).y, 30);
}

}  // namespace
}  // namespace editor
