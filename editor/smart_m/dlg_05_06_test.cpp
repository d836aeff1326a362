// The sub-program and conventional program dialogs.
#include <gtest/gtest.h>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/core/tool_data.h"
#include "editor/smart_m/testing/frame_under_test.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

class SmartMProgramDialogTest : public edtest::EditorTest {
 protected:
  SmartMProgramDialogTest() : edtest::EditorTest(edtest::MillingFrameUnderTest()) {}
};

std::string LineWith(std::initializer_list<std::pair<std::size_t, std::string_view>> values) {
  std::string line(kTextColumns, ' ');
  for (auto [column, value] : values) platform::OverwriteField(line, column, value);
  return line;
}

std::string Entry(std::initializer_list<std::string_view> cells) {
  std::string entry;
  for (std::string_view cell : cells) AppendToolCell(entry, cell);
  return entry;
}

TEST_F(SmartMProgramDialogTest, SubProgramUnitKeepsTheColumnsBetween) {
  ui::script::Driver driver;
  driver.Expect(11047).ExpectCaption("U-Prog Einheit").SetText(21505, "3").Ok();
  std::string data = LineWith({{0, "1"}, {6, "UNTER PR"}, {17, "12"}, {27, "between"}, {37, "99999"}});
  EXPECT_EQ(RunLine("0500", data, data, driver).line,
            LineWith({{0, "1"}, {6, "UNTER PR"}, {17, "12"}, {27, "between"}, {37, "3"}}));
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

TEST_F(SmartMProgramDialogTest, ArgumentWords) {
  for (int k = 1; k <= 6; ++k) {
    std::size_t at = 7 + 16 * (k - 1);
    ui::script::Driver driver;
    int letter = 21512 + 2 * (k - 1), number = letter + 1;
    driver.Expect(11048)
        .Focus(number)
        .ExpectText(21524, "Daten " + std::to_string(k))
        .Select(letter, "A")
        .SetText(number, "5")
        .Ok();
    std::string title = Text2(16042).substr(0, kTextColumns);
    std::string data = LineWith({{1, "1"}, {at, "X"}, {at + 1, "ab"}, {at + 3, "123456789"}, {100, "rest"}});
    EXPECT_EQ(RunLine("A500", title, data, driver).line,
              LineWith({{1, "1"}, {at, "A"}, {at + 1, "ab"}, {at + 3, "5"}, {100, "rest"}}))
        << k;
    EXPECT_TRUE(driver.Finished()) << k << driver.Report();
  }
}

TEST_F(SmartMProgramDialogTest, ConventionalUnitToolFromTheList) {
  g_toolList = {Entry({"BOHRER", "5.", "C"}), Entry({"ZE.BOH.", "0.", "", "90"}), Entry({"GEW.BOHR", "M 10.", ""})};
  std::string data = LineWith({{0, "1"}, {6, "KONVENT"}, {15, "OLD"}, {26, "1."}, {35, "A"}, {36, "cell5"}, {46, "keep"}});

  ui::script::Driver pick;
  pick.Expect(11045)
      .ExpectText(21636, "WKZ-Liste")
      .ExpectEnabled(21605)
      .Select(22232, Entry({"BOHRER", "5.", "C"}))
      .ExpectText(21605, "BOHRER")
      .Focus(21606)  // not a tap: no picker
      .Ok();
  EXPECT_EQ(RunLine("0600", data, data, pick).line,
            LineWith({{0, "1"}, {6, "KONVENT"}, {15, "BOHRER"}, {26, "5."}, {35, "C"}, {46, "keep"}}));
  EXPECT_TRUE(pick.Finished()) << pick.Report();

  ui::script::Driver tap;
  tap.Expect(11045)
      .Select(22232, Entry({"GEW.BOHR", "M 10.", ""}))
      .Focus(21606)
      .Expect(31000)  // the thread picker
      .Cancel()
      .Expect(11045)
      .Ok();
  EXPECT_EQ(RunLine("0600", data, data, tap).line,
            LineWith({{0, "1"}, {6, "KONVENT"}, {15, "GEW.BOHR"}, {26, "M 10."}, {46, "keep"}}));
  EXPECT_TRUE(tap.Finished()) << tap.Report();
}

// The editor's own thread picker; its OK keeps what was typed into the other
// cells before the nominal size got the focus.
TEST_F(SmartMProgramDialogTest, ConventionalUnitThreadPickerKeepsTypedText) {
  g_toolList = {Entry({"GEW.BOHR", "M 10.", ""})};
  std::string data = LineWith({{0, "1"}, {6, "KONVENT"}, {46, "keep"}});
  const ThreadPickerResource& picker = edtest::MillingFrameUnderTest().dialogs.threadPicker;
  ui::script::Driver driver;
  driver.Expect(11045)
      .Select(22232, Entry({"GEW.BOHR", "M 10.", ""}))
      .Type(21608, "7.5")
      .Focus(21606)
      .Expect(31000)
      .ExpectCaption("Auswahl Gewindetyp")
      .ExpectText(picker.kindGroup, "Gewindearten")
      .ExpectText(picker.resultLabel, "Ergebnis:")
      .ExpectText(33000, "M 10.")
      .ExpectChecked(33001)
      .Click(33002)  // the fractions in their given order
      .ExpectRow(33009, 0, "1/2")
      .ExpectRow(33009, 3, "1/16")
      .Click(33001)
      .Type(33010, "12")
      .Click(33014)
      .ExpectText(33000, "M 12")
      .Ok()
      .Expect(11045)
      .ExpectText(21606, "M 12")
      .ExpectText(21608, "7.5")
      .Ok();
  EXPECT_EQ(RunLine("0600", data, data, driver).line,
            LineWith({{0, "1"}, {6, "KONVENT"}, {15, "GEW.BOHR"}, {26, "M 12"}, {36, "7.5"}, {46, "keep"}}));
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

TEST_F(SmartMProgramDialogTest, ConventionalSequenceChoices) {
  std::string title = Text2(16044).substr(0, kTextColumns);
  std::string data = LineWith({{1, "1"}, {8, "4"}, {13, "1"}, {18, "X"}, {20, "10."}, {19, "|"}, {90, "1200"},
                               {97, "M"}, {98, "8"}, {102, "rest"}});
  ui::script::Driver driver;
  driver.Expect(11046)
      .ExpectCaption("Konven Sequenz")
      .ExpectText(21608, "G1")
      .ExpectSelection(21618, 5)  // "4" shows "40"
      .Select(21619, 0)           // the empty entry clears G2
      .Focus(21632)
      .ExpectText(21635, "Spindel Drehzahl")
      .Focus(21633)
      .ExpectText(21635, "M oder B")
      .Select(21633, "B")
      .Ok();
  EXPECT_EQ(RunLine("A100", title, data, driver).line,
            LineWith({{1, "1"}, {8, "4"}, {18, "X"}, {19, "|"}, {20, "10."}, {90, "1200"}, {97, "B"}, {98, "8"},
                      {102, "rest"}}));
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

}  // namespace
}  // namespace editor
