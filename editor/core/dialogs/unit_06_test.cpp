// The conventional unit dialog, scripted; and the road from a machine's tool
// file through the import to the unit's tool cells.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

class ConventionalUnitTest : public edtest::LineCaseTest {
 protected:
  ConventionalUnitTest() {
    g_toolList = {ToolEntry("GEW.BOHR", "IN", "M 10", "J"), ToolEntry("BOHRER", "AUS", "12."), "TASTER"};
  }
};

const std::string kTitle = Cols({{0, "ENr."}, {6, "EINH"}, {15, "WKZ"}, {27, "RI"}, {31, "NENN"}, {41, "NR.SPRI"},
                                 {51, "Z-POS"}, {61, "RUECKKEHR"}});
// Columns 0 to 14, 25, 26 and from 81 on are never written.
const std::string kUnit = Cols({{0, "3"}, {6, "KONVENT"}, {15, "BOHRER"}, {25, "ab"}, {27, "AUS"}, {31, "10."},
                                {40, "A"}, {41, "5"}, {51, "100."}, {61, "ZURUECK"}, {81, "FREI 81"}});
const std::string kTap = With(kUnit, {{15, "GEW.BOHR"}, {31, "M 8"}});

TEST_F(ConventionalUnitTest, ToolListAndFields) {
  const LineCase cases[] = {
      {"opens on the direction; a picked tool fills its cells and empties the field at 41", kTitle, kUnit,
       [](Driver& d) {
         d.ExpectCaption("Konven Einheit").ExpectText(3045, "EINH").ExpectText(3048, "NR.")
             .ExpectText(3056, "RUECKKEHR").ExpectFocus(3059).ExpectText(3059, "AUS").ExpectCount(3054, 3)
             .ExpectSelection(3054, -1).SetText(3058, "7.5").Select(3054, ToolEntry("GEW.BOHR", "IN", "M 10", "J"))
             .ExpectText(3050, "GEW.BOHR").ExpectText(3059, "IN").ExpectText(3052, "M 10").ExpectText(3053, "J")
             .ExpectText(3055, "").ExpectText(3058, "7.5").Ok();
       },
       With(kUnit, {{15, "GEW.BOHR"}, {27, "IN "}, {31, "M 10"}, {40, "J"}, {41, " "}, {51, "7.5 "}})},
      {"an entry without direction shows none; OK blanks the direction", kTitle, kUnit,
       [](Driver& d) { d.Select(3054, "TASTER").ExpectText(3059, "").ExpectText(3052, "").Ok(); },
       With(kUnit, {{15, "TASTER"}, {27, "   "}, {31, "   "}, {40, " "}, {41, " "}})},
      {"a pick into a \"*\" field keeps it disabled", kTitle, With(kUnit, {{41, "*"}}),
       [](Driver& d) {
         d.Select(3054, ToolEntry("BOHRER", "AUS", "12.")).ExpectEnabled(3055, false).ExpectText(3055, "").Ok();
       },
       With(kUnit, {{31, "12."}, {40, " "}, {41, " "}})},
      {"the tap's nominal size is built in the thread picker", kTitle, kTap,
       [](Driver& d) {
         d.Focus(3052).Expect(3008).ExpectText(3103, "M 8").Type(3095, "12").Click(3102).Ok().ExpectText(3052, "M 12")
             .Ok();
       },
       With(kTap, {{31, "M 12"}})},
      {"Cancel in the thread picker keeps the size and the typed text", kTitle, kTap,
       [](Driver& d) { d.SetText(3058, "9").Focus(3052).Expect(3008).Cancel().ExpectText(3058, "9").Ok(); },
       With(kTap, {{51, "9   "}})},
      {"OK in the thread picker shows the stored values again", kTitle, kTap,
       [](Driver& d) {
         d.SetText(3058, "9").Focus(3052).Expect(3008).Type(3095, "8").Click(3102).Ok().ExpectText(3058, "100.").Ok();
       },
       kTap},
      {"an incomplete designation is refused with the picker's message",
       kTitle,
       kTap,
       [](Driver& d) {
         d.Focus(3052).Expect(3008).SetText(3095, "").Click(3102).MessageBox(ui::IDOK).ExpectText(3103, "M 8").Ok()
             .Ok();
       },
       kTap,
       {"Gewinde-M Daten unvollst\xE4ndig"}},
      {"no picker for another tool, nor for the word in lower case", kTitle, With(kTap, {{15, "gew.bohr"}}),
       [](Driver& d) { d.Focus(3052).ExpectFocus(3052).SetText(3052, "5").Ok(); },
       With(kTap, {{15, "gew.bohr"}, {31, "5  "}})},
      {"a \"*\" nominal size cannot open the picker", kTitle, With(kTap, {{31, "*  "}}),
       [](Driver& d) { d.ExpectEnabled(3052, false).Ok(); }, With(kTap, {{31, "*  "}})},
      {"the suffix takes letters only and is written in upper case; 41 takes digits only", kTitle, kUnit,
       [](Driver& d) {
         d.SetText(3053, "1").ExpectText(3053, "A").SetText(3053, "b").SetText(3055, "-1.5").SetText(3052, "2,5x").Ok();
       },
       With(kUnit, {{40, "B"}, {41, "15"}, {31, "2.5"}})},
      {"the return mode is written with up to 20 columns", kTitle, kUnit,
       [](Driver& d) { d.Select(3057, "NICHT ZURUECK").Ok(); }, With(kUnit, {{61, "NICHT ZURUECK"}})},
  };
  RunCases("0600", 3006, cases);
}

TEST_F(ConventionalUnitTest, ToolBoxAndListKeepTheLastFocusName) {
  Driver driver;
  driver.Expect(3006).Focus(3053).Focus(3050).Focus(3054).Type(3054, "1")
      .Do([](auto&) { EXPECT_EQ(g_focusField, "Wert5"); }).Cancel();
  RunLine("0600", kTitle, kUnit, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

// A tool data file: header with the lengths of two blocks, the blocks, then
// 256-byte records.
std::string ToolFile(std::initializer_list<std::string> records) {
  std::string file(252, '\0');
  file[160] = 3;
  file[164] = 2;
  file +=
      "abc"
      "de";
  for (const std::string& record : records) file += record;
  return file;
}
std::string ToolRecord(unsigned char kind, unsigned char direction, unsigned char suffix,
                       std::initializer_list<unsigned char> size) {
  std::string record(256, '\0');
  record[0] = 1;
  record[8] = static_cast<char>(kind);
  record[9] = static_cast<char>(direction);
  record[10] = static_cast<char>(suffix);
  std::size_t at = 20;
  for (unsigned char byte : size) record[at++] = static_cast<char>(byte);
  return record;
}

// Import tools from a machine, open the conventional unit, pick a tool, OK:
// the line's tool cells are those of the file's record.
TEST_F(ConventionalUnitTest, ImportedToolReachesTheLine) {
  edtest::EditorLibrary library(root);
  std::string empty(256, '\0');
  // A UN tap 1H-13 going in with suffix J, an empty slot, a 20 mm drill.
  root.Write("m1/Tooldata.dbd", ToolFile({ToolRecord(0x04, 2, 9, {3, 1, 1, 13}), empty,
                                          ToolRecord(0x02, 1, 0, {0x00, 0x2D, 0x31, 0x01})}));
  root.Write("chook.ima", "[Maschinen]\r\nMCNC01|" + (root / "m1/") + "\r\n[Ende]\r\n");
  root.Write("Matrix_I/.keep", "");
  const std::string sep = edtest::Separator();
  std::string block = edtest::BlockOf({{sep, "0000"}, {kTitle, "0000"}, {kUnit, "0600"}, {sep, "0000"}});
  Driver driver;
  driver.Expect(3000).Click(3683).Expect(11002).ExpectRow(21007, 0, "MCNC01").Ok().Expect(3000).Select(3000, 2)
      .Expect(3006).ExpectCount(3054, 2).ExpectRow(3054, 0, ToolEntry("BOHRER", "AUS", "20."))
      .Select(3054, ToolEntry("GEW.BOHR", "IN", "UN 1H-13", "J")).Ok().Expect(3000).Ok();
  std::string out = library.Edit(block);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_EQ(root.Read("Matrix_I/Tooldata.dbd"), root.Read("m1/Tooldata.dbd"));
  ASSERT_EQ(out.size(), block.size());
  std::string line = out.substr(2 * 136, 131);
  EXPECT_EQ(platform::Field(line, 15, 10), "GEW.BOHR");
  EXPECT_EQ(platform::Field(line, 27, 4), "IN");
  EXPECT_EQ(platform::Field(line, 31, 9), "UN 1H-13");
  EXPECT_EQ(platform::Field(line, 40, 1), "J");
  EXPECT_EQ(platform::Field(line, 41, 10), "");
  EXPECT_EQ(line, With(kUnit, {{15, "GEW.BOHR"}, {27, "IN "}, {31, "UN 1H-13"}, {40, "J"}, {41, " "}}));
  EXPECT_EQ(out.substr(2 * 136 + 131, 5), "0600\n");
}

}  // namespace
}  // namespace editor
