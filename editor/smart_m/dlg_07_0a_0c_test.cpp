// The M code, pallet change and index unit dialogs.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/smart_m/smart_m_frame.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

class SmartMIndexDialogTest : public edtest::EditorTest {
 protected:
  SmartMIndexDialogTest() : edtest::EditorTest(SmartMFrame()) {}
};

std::string LineWith(std::initializer_list<std::pair<std::size_t, std::string_view>> values) {
  std::string line(kTextColumns, ' ');
  for (auto [column, value] : values) platform::OverwriteField(line, column, value);
  return line;
}

TEST_F(SmartMIndexDialogTest, MCodeAndPalletTakeDigitsOnly) {
  ui::script::Driver mCode;
  // Typing into a focused cell replaces its selected text.
  mCode.Expect(11040).ExpectCaption("M-Code Einheit").Type(21716, "1.-,2").Ok();
  std::string data = LineWith({{0, "2"}, {6, "M CODE"}, {17, "1"}, {21, "9"}, {53, "gap"}, {91, "gap2"}, {121, "8"}});
  EXPECT_EQ(RunLine("0700", data, data, mCode).line,
            LineWith({{0, "2"}, {6, "M CODE"}, {17, "1"}, {21, "12"}, {53, "gap"}, {91, "gap2"}, {121, "8"}}));
  EXPECT_TRUE(mCode.Finished()) << mCode.Report();

  ui::script::Driver pallet;
  pallet.Expect(11039).ExpectCaption("Palwech Einheit").Type(21903, "7").Ok();
  std::string palletLine = LineWith({{0, "3"}, {6, "PAL-WECH"}, {17, "1"}, {25, "keep"}});
  EXPECT_EQ(RunLine("0A00", palletLine, palletLine, pallet).line,
            LineWith({{0, "3"}, {6, "PAL-WECH"}, {17, "7"}, {25, "keep"}}));
  EXPECT_TRUE(pallet.Finished()) << pallet.Report();
}

TEST_F(SmartMIndexDialogTest, IndexLayouts) {
  std::string all = LineWith({{0, "4"}, {6, "INDEXIER"}, {17, "1"}, {53, "5"}, {65, "6"}, {77, "7"}, {89, "LINKS"}});
  std::string vrxLine = LineWith({{17, "1"}, {53, "5"}, {65, "6"}, {77, "*"}, {89, "*"}});
  struct Case {
    const char* name;
    std::string data;
    int click;  // 0: none
    bool hcn;   // checked at the end
    std::string after;
  } cases[] = {
      {"values everywhere: HCN, the VRX pair written as *", all, 0, true,
       LineWith({{0, "4"}, {6, "INDEXIER"}, {17, "1"}, {53, "*"}, {65, "*"}, {77, "7"}, {89, "LINKS"}})},
      {"* in the HCN pair: VRX", vrxLine, 0, false, vrxLine},
      {"HCN clicked: RECHTS, cell 7 emptied", vrxLine, 22016, true,
       LineWith({{17, "1"}, {53, "*"}, {65, "*"}, {89, "RECHTS"}})},
      {"VRX clicked: its pair emptied", all, 22017, false,
       LineWith({{0, "4"}, {6, "INDEXIER"}, {17, "1"}, {77, "*"}, {89, "*"}})},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(11038).ExpectCaption("Indexier Einheit");
    if (c.click) driver.Click(c.click);
    driver.ExpectChecked(22016, c.hcn).ExpectEnabled(22014, c.hcn).ExpectEnabled(22012, !c.hcn || c.click == 0).Ok();
    LineRun run = RunLine("0C00", c.data, c.data, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << driver.Report();
    EXPECT_EQ(run.line, c.after) << c.name;
  }
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// Every line of a corpus of well-formed blocks, opened through the dispatcher
// with its section's heading and confirmed unchanged, comes back byte for byte.
TEST_F(SmartMIndexDialogTest, CorpusLinesComeBackUnchanged) {
  EXPECT_EQ(edtest::RoundTripCorpus("editor/smart_m/testdata/lines_01_to_0C.txt"),
            (std::set<std::string>{"0100", "A000", "0200", "0300", "0400", "A600", "0500", "A500", "0600", "A100",
                                   "0700", "0A00", "0C00"}));
}

}  // namespace
}  // namespace editor
