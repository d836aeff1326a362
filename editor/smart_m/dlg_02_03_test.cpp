// The work offset and correction unit dialogs.
#include <gtest/gtest.h>

#include "editor/core/block_text.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/smart_m/testing/frame_under_test.h"
#include "platform/columns.h"

namespace editor {
namespace {

class SmartMUnitDialogTest : public edtest::EditorTest {
 protected:
  SmartMUnitDialogTest() : edtest::EditorTest(edtest::MillingFrameUnderTest()) {}
};

std::string LineWith(std::initializer_list<std::pair<std::size_t, std::string_view>> values) {
  std::string line(kTextColumns, ' ');
  for (auto [column, value] : values) platform::OverwriteField(line, column, value);
  return line;
}

TEST_F(SmartMUnitDialogTest, WorkOffsetSystemLeavesTheValuesUnused) {
  const std::string values = LineWith({{0, "2"}, {6, "AGP"}, {17, "1"}, {27, "G54"}, {37, "3"}, {47, "4"}, {57, "5"},
                                       {67, "6"}, {77, "7"}, {87, "8"}, {97, "rest"}});
  struct Case {
    const char* name;
    std::string data;
    const char* pick;
    bool enabled;  // cells 4 to 9
    std::string after;
  } cases[] = {
      // The "*" state comes from a choice only, not from the start.
      {"G54 at start keeps the values", values, nullptr, true, values},
      {"G55 fills the cells with *", values, "G55", false,
       LineWith({{0, "2"}, {6, "AGP"}, {17, "1"}, {27, "G55"}, {37, "*"}, {47, "*"}, {57, "*"}, {67, "*"}, {77, "*"},
                 {87, "*"}, {97, "rest"}})},
      {"the empty entry empties them", values, "", true, LineWith({{0, "2"}, {6, "AGP"}, {17, "1"}, {97, "rest"}})},
      {"G5 stays as read", LineWith({{27, "G5"}}), nullptr, true, LineWith({{27, "G5"}})},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(11042).ExpectCaption("AGP Einheit");
    if (c.pick) driver.Select(21211, c.pick);
    driver.ExpectEnabled(21212, c.enabled).ExpectEnabled(21217, c.enabled).ExpectEnabled(21209, false).Ok();
    LineRun run = RunLine("0200", c.data, c.data, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << driver.Report();
    EXPECT_EQ(run.line, c.after) << c.name;
  }
}

TEST_F(SmartMUnitDialogTest, CorrectionUnitWritesItsFourCells) {
  ui::script::Driver driver;
  driver.Expect(11041).ExpectCaption("Korrektur Einheit").ExpectText(21305, "KORREKT").SetText(21308, "12,5").Ok();
  std::string data = LineWith({{0, "3"}, {6, "KORREKT"}, {17, "1"}, {27, "2"}, {37, "123456789"}, {57, "keep"}});
  LineRun run = RunLine("0300", data, data, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(run.line, LineWith({{0, "3"}, {6, "KORREKT"}, {17, "1"}, {27, "2"}, {37, "12.5"}, {57, "keep"}}));
}

}  // namespace
}  // namespace editor
