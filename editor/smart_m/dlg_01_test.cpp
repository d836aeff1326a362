// The common unit and offset sequence dialogs, and the offset sequence that
// the common unit's mode keeps or drops.
#include <gtest/gtest.h>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/smart_m/testing/frame_under_test.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

class SmartMDialogTest : public edtest::EditorTest {
 protected:
  SmartMDialogTest() : edtest::EditorTest(edtest::MillingFrameUnderTest()) {}
};

// A line with the values at their columns.
std::string LineWith(std::initializer_list<std::pair<std::size_t, std::string_view>> values) {
  std::string line(kTextColumns, ' ');
  for (auto [column, value] : values) platform::OverwriteField(line, column, value);
  return line;
}

const std::string kTitle = LineWith({{0, "ENr."}, {6, "MAT"}, {44, "MODUS"}});

TEST_F(SmartMDialogTest, CommonUnitModeUsesItsCells) {
  struct Case {
    const char* name;
    std::string mode;
    const char* pick;  // nullptr: none
    bool cellsEnabled;
    std::string after;
  } cases[] = {
      {"5*2 opens with the cells", "5*2", nullptr, true, LineWith({{0, "1"}, {44, "5*2"}, {60, "7"}, {73, "8"}, {83, "9"}})},
      {"AUS blanks them with *", "5*2", "AUS", false,
       LineWith({{0, "1"}, {44, "AUS"}, {60, "*"}, {73, "*"}, {83, "*"}})},
      {"5*2 again empties them", "KORREKT", "5*2", true, LineWith({{0, "1"}, {44, "5*2"}})},
  };
  for (const Case& c : cases) {
    std::string cells = c.mode == "5*2" ? "7" : "*";
    std::string data = LineWith({{0, "1"}, {44, c.mode}, {60, cells}, {73, c.mode == "5*2" ? "8" : "*"},
                                 {83, c.mode == "5*2" ? "9" : "*"}});
    ui::script::Driver driver;
    driver.Expect(11052).ExpectCaption("Allg. Einheit").ExpectText(21103, "MODUS");
    if (c.pick) driver.Select(21110, c.pick);
    driver.ExpectEnabled(21111, c.cellsEnabled).ExpectEnabled(21113, c.cellsEnabled).Ok();
    LineRun run = RunLine("0100", kTitle, data, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << driver.Report();
    EXPECT_EQ(run.line, c.after) << c.name;
  }
}

TEST_F(SmartMDialogTest, MaterialComesFromTheValueList) {
  ui::script::Driver driver;
  driver.Expect(11052)
      .Focus(21107)
      .Expect(11015)
      .ExpectCaption("Wertliste MAT")
      .ExpectVisible(edtest::MillingFrameUnderTest().dialogs.valueList.manualLabel, false)
      .Select(11006, "C45")
      .Ok()
      .Expect(11052)
      .ExpectText(21107, "C45")
      .Key(21108, ui::VK_TAB)  // Tab moves nothing
      .Ok();
  LineRun run = RunLine("0100", kTitle, LineWith({{0, "1"}, {6, "GG25"}, {44, "AUS"}}), driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.line, LineWith({{0, "1"}, {6, "C45"}, {44, "AUS"}}));
}

TEST_F(SmartMDialogTest, OffsetSequenceShowsHints) {
  ui::script::Driver driver;
  driver.Expect(11051)
      .ExpectCaption("Allg. Sequenz")
      .Focus(21119)
      .ExpectText(21122, "Y-Koordinate")
      .Type(21119, "-2,5")
      .Focus(21121)
      .ExpectText(21122, "Z-Koordinate")
      .Ok();
  std::string title = Text2(16040).substr(0, kTextColumns);
  LineRun run = RunLine("A000", title, LineWith({{1, "1"}, {17, "5"}, {57, "rest"}}), driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.line, LineWith({{1, "1"}, {17, "5"}, {27, "-2.5"}, {57, "rest"}}));
}

// Every line dialog opens with the focus on OK: no cell's focus rule runs
// (no name set, no hint, no picker), so the key filter by focused field
// judges by the name the dialog before left.
TEST_F(SmartMDialogTest, EveryLineDialogOpensWithTheFocusOnOk) {
  for (const RecordEntry& entry : Frame().catalogue) {
    g_focusField = "Marke";
    ui::script::Driver driver;
    std::string seen;
    driver.Expect(entry.idd).ExpectFocus(ui::IDOK).Do([&seen](auto&) { seen = g_focusField; }).Ok();
    RunLine(entry.code, kTitle, LineWith({{0, "1"}, {6, "X"}}), driver);
    EXPECT_TRUE(driver.Finished()) << entry.dialogClass << driver.Report();
    EXPECT_EQ(seen, "Marke") << entry.dialogClass;
  }
}

TEST_F(SmartMDialogTest, OpenAndOkGiveTheSameLine) {
  const std::pair<const char*, std::string> lines[] = {
      {"0100", LineWith({{0, "1"}, {6, "ST50"}, {17, "100."}, {31, "1"}, {44, "5*2"}, {60, "3"}, {73, "4"}, {83, "5"}})},
      {"0100", LineWith({{0, "1"}, {6, "AlMg2.5"}, {31, "7"}, {44, "KORREKT"}, {60, "*"}, {73, "*"}, {83, "*"}})},
      {"A000", LineWith({{1, "12"}, {17, "-1.5"}, {27, "2."}, {37, "90."}, {47, "0."}})},
  };
  for (const auto& [code, line] : lines) {
    ui::script::Driver driver;
    driver.Ok();
    EXPECT_EQ(RunLine(code, kTitle, line, driver).line, line) << line;
  }
}

}  // namespace
}  // namespace editor
