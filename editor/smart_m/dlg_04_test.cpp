// The end unit and end sequence dialogs, and the end sequence that the end
// unit's tool-change point keeps or drops.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/smart_m/smart_m_frame.h"
#include "platform/columns.h"

namespace editor {
namespace {

class SmartMEndDialogTest : public edtest::EditorTest {
 protected:
  SmartMEndDialogTest() : edtest::EditorTest(SmartMFrame()) {}
};

std::string LineWith(std::initializer_list<std::pair<std::size_t, std::string_view>> values) {
  std::string line(kTextColumns, ' ');
  for (auto [column, value] : values) platform::OverwriteField(line, column, value);
  return line;
}

TEST_F(SmartMEndDialogTest, EndUnitSwitchAndFreeColumns) {
  std::string data = LineWith({{0, "9"}, {6, "ENDE"}, {17, "0"}, {37, "2"}, {47, "WKZW.PKT"}, {57, "5"}, {67, "free"},
                               {77, "1"}});
  struct Case {
    const char* name;
    const char* pick;
    bool enabled;
    std::string after;
  } cases[] = {
      {"unchanged", nullptr, true, data},
      {"1 leaves cells 4, 6, 7 unused", "1", false,
       LineWith({{0, "9"}, {6, "ENDE"}, {17, "1"}, {37, "*"}, {47, "WKZW.PKT"}, {57, "*"}, {67, "free"}, {77, "*"}})},
      {"0 empties them", "0", true, LineWith({{0, "9"}, {6, "ENDE"}, {17, "0"}, {47, "WKZW.PKT"}, {67, "free"}})},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(11050).ExpectCaption("Ende Einheit");
    if (c.pick) driver.Select(21408, c.pick);
    driver.ExpectEnabled(21410, c.enabled).ExpectEnabled(21413, c.enabled).ExpectEnabled(21411).Ok();
    LineRun run = RunLine("0400", data, data, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << driver.Report();
    EXPECT_EQ(run.line, c.after) << c.name;
  }
}

TEST_F(SmartMEndDialogTest, EndSequenceWords) {
  ui::script::Driver driver;
  driver.Expect(11049)
      .Focus(21440)
      .ExpectText(21441, "Daten 9")
      .Focus(21427)
      .ExpectText(21441, "Adresse 3")
      .Select(21423, "X")
      .SetText(21424, "123456")
      .SetText(21440, "7")
      .Ok();
  std::string title = Text2(16041).substr(0, kTextColumns);
  // Word 2 keeps a letter that is not in the list.
  std::string data = LineWith({{1, "1"}, {7, "Y"}, {8, "1"}, {17, "Q"}, {18, "2"}, {87, "Z"}, {88, "987654321"}, {97, "rest"}});
  LineRun run = RunLine("A600", title, data, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.line, LineWith({{1, "1"}, {7, "X"}, {8, "123456"}, {17, "Q"}, {18, "2"}, {87, "Z"}, {88, "7"}, {97, "rest"}}));
}

// BELI.PKT keeps an end sequence below the end unit; another point drops it.
TEST_F(SmartMEndDialogTest, PointWordKeepsOrDropsTheEndSequence) {
  std::string unit = LineWith({{0, "9"}, {6, "ENDE"}, {47, "WKZW.PKT"}});
  std::string block = edtest::BlockOf({{"ENr.", "0000"}, {unit, "0400"}});
  std::string heading = Text2(16041).substr(0, kTextColumns);
  ui::script::Driver driver;
  driver.Expect(11000)
      .Select(11000, 1)
      .Expect(11050)
      .Select(21411, "BELI.PKT")
      .Ok()
      .Expect(11000)
      .ExpectCount(11000, 4)
      .ExpectRow(11000, 2, heading)
      .Select(11000, 1)
      .Expect(11050)
      .Select(21411, "NULL.PKT")
      .Ok()
      .Expect(11000)
      .ExpectCount(11000, 2)
      .Ok();
  std::string out = RunBlockEditor(block, false);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  std::string unitAfter = unit;
  platform::WriteField(unitAfter, 47, 10, "NULL.PKT");
  EXPECT_EQ(out, edtest::BlockOf({{"ENr.", "0000"}, {unitAfter, "0400"}}));
}

}  // namespace
}  // namespace editor
