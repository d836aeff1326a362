// What the fifteen figure dialogs share, scripted: well-formed lines come
// back unchanged through the dispatcher, the caption's plane word, and the
// numeric key filter in every field.
#include "editor/matrix_i/figure_dialog.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class FigureDialogTest : public edtest::LineCaseTest {};

// Every line of the corpora, opened in its section under the section's
// heading and confirmed, comes back byte for byte.
TEST_F(FigureDialogTest, CorpusLinesComeBackUnchanged) {
  std::set<std::string> codes;
  for (const char* corpus : {"point_figures.txt", "fixed_figures.txt", "free_figures.txt"})
    codes.merge(edtest::RoundTripCorpus(std::string("editor/matrix_i/testdata/") + corpus));
  EXPECT_EQ(codes, (std::set<std::string>{"B802", "B902", "BA02", "BB02", "BF02", "C002", "C102", "C202", "C302",
                                          "C702", "C802", "C902", "CA02", "CB02", "CF02"}));
}

// The plane word is the class's own, except in the XC point dialog, which
// names the plane of the unit dialog opened last (none: two blanks).
TEST_F(FigureDialogTest, CaptionNamesThePlane) {
  struct Case {
    const char* code;
    int idd;
    const char* planeNew;
    const char* caption;
  } cases[] = {
      {"B902", 11309, "", "Punkte  FRM Sequenz"},
      {"B902", 11309, "/C", "Punkte /C FRM Sequenz"},
      {"B902", 11309, "XCi", "Punkte XCi FRM Sequenz"},
      {"B802", 11308, "XC", "Punkte ZC FRM Sequenz"},
      {"C702", 11332, "XC", "Feste /Y FRM Sequenz"},
      {"CA02", 11317, "XC", "Beliebige ZY FRM Sequenz"},
  };
  for (const Case& c : cases) {
    g_planeNew = c.planeNew;
    Driver driver;
    driver.Expect(c.idd).ExpectCaption(c.caption).Cancel();
    RunLine(c.code, "", std::string(kTextColumns, ' '), driver);
    EXPECT_TRUE(driver.Finished()) << c.code << " " << c.planeNew << "\n" << driver.Report();
  }
}

// Every field, a combo box's edit part too, takes digits, "." and "-", the
// comma and the keypad decimal as "."; nothing else, whatever field a dialog
// before named in g_focusField. What is typed into a combo box is never taken.
TEST_F(FigureDialogTest, NumericKeysInEveryField) {
  const std::string blank(kTextColumns, ' ');
  const std::string free = Cols({{7, "LINIE"}, {27, "*"}, {87, "LI"}});
  const LineCase cases[] = {
      {"an edit box of a point dialog", "", blank,
       [](Driver& d) {
         d.Type(ValueIdAt(17), "-1,5a +").Key(0, ui::VK_DECIMAL).Type(0, "2").ExpectText(ValueIdAt(17), "-1.5.2").Ok();
       },
       With(blank, {{17, "-1.5.2"}})},
      {"Home and Escape are dropped, Left passes", "", blank,
       [](Driver& d) {
         d.SetText(ValueIdAt(57), "12").Key(0, ui::VK_HOME).Type(0, "3").Key(0, ui::VK_LEFT).Type(0, "4")
             .Key(0, ui::VK_ESCAPE).ExpectText(ValueIdAt(57), "1243").Ok();
       },
       With(blank, {{57, "1243"}})},
      {"a flag's edit part takes a digit, not its letter; the value stays", "", blank,
       [](Driver& d) {
         d.Type(ValueIdAt(16), "x").ExpectText(ValueIdAt(16), "").Type(ValueIdAt(16), "7")
             .ExpectText(ValueIdAt(16), "7").Ok();
       },
       blank},
  };
  g_focusField = "Wert2";
  RunCases("B802", 11308, cases);
  const LineCase freeCases[] = {
      {"the position box's edit part: digits only, never taken", "", free,
       [](Driver& d) {
         d.Type(ValueIdAt(87), "RE").ExpectText(ValueIdAt(87), "LI").Type(ValueIdAt(87), "1.5")
             .ExpectText(ValueIdAt(87), "1.5").SetText(ValueIdAt(117), "0,25").Ok();
       },
       With(free, {{117, "0.25"}})},
  };
  RunCases("CB02", 11319, freeCases);
}

TEST_F(FigureDialogTest, CancelLeavesTheLine) {
  const std::string line = Cols({{1, "1"}, {8, "VIE"}, {17, "*"}, {27, "3."}, {76, "C"}, {77, "1."}});
  Driver driver;
  driver.Expect(11312).SetText(24515, "9").Select(24513, "KRS").Key(0, ui::VK_ESCAPE).Cancel();
  LineRun run = RunLine("C002", "", line, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.result, ui::IDCANCEL);
  EXPECT_EQ(run.line, line);
}

}  // namespace
}  // namespace editor
