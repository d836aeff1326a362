// The Smart M editor library through its exports and through orv edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/block_text.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "platform/columns.h"
#include "platform/diagnostic_lines.h"
#include "platform/testing/process.h"
#include "ui/script/driver.h"
#include "ui/windows_codes.h"

namespace {

using edtest::BlockOf;
const std::string kSep = edtest::Separator();
constexpr edtest::EditorModule kSmartM{"Edit/SmartMEditor.so", "C:\\ORV\\Edit\\SmartMEditor.dll", "EditSmartMStart",
                                       "EditSmartZava"};

// Controls of the main block dialog.
constexpr int kDialog = 11000, kList = 11000, kMatImport = 11011, kMatReset = 11012, kSeqDelete = 11013,
              kSeqInsert = 11014, kGraphics = 3, kDeleteMode = 11003, kInsertMode = 11004;

const std::string kSubProgram = BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"}, {"1     UNTER PR   12", "0500"},
                                         {"SNr.   ARGM  1", "0000"}, {" 1     X  5", "A500"}, {" 2     Y  6", "A500"},
                                         {kSep, "0000"}});
// Point shapes under two units, among other rows.
const std::string kTwoUnits = BlockOf({{"ENr.  EINH", "0000"}, {"1     BOHREN", "2000"}, {"FRM", "0000"},
                                       {" 1   P1", "C000"}, {"2     BOHREN", "2000"}, {" 2   P2", "C000"},
                                       {" 3   L1", "C100"}});

class SmartMEditorTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text, ui::script::Driver& driver, bool camCall = false) {
    if (!library) library = std::make_unique<edtest::EditorLibrary>(root, kSmartM);
    std::string out = library->Edit(text, camCall);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
  orvtest::TempRoot root;
  std::unique_ptr<edtest::EditorLibrary> library;
};

TEST_F(SmartMEditorTest, StartAndCamEntriesOpenTheBlockDialog) {
  ui::script::Driver empty;
  empty.Expect(kDialog)
      .ExpectCaption("Baustein")
      .ExpectCount(kList, 0)
      .ExpectVisible(kSeqDelete, false)
      .ExpectVisible(kSeqInsert, false)
      .ExpectVisible(kGraphics)
      .ExpectText(kGraphics, "Grafik")
      .ExpectEnabled(kMatImport)
      .Cancel();
  EXPECT_EQ(Run("", empty), "");

  ui::script::Driver cam;
  cam.Expect(kDialog).ExpectEnabled(kMatImport, false).ExpectEnabled(kMatReset, false).ExpectVisible(kGraphics, false).Ok();
  EXPECT_EQ(Run(kSubProgram, cam, true), kSubProgram);
}

TEST_F(SmartMEditorTest, SequenceButtonsOfASubProgram) {
  ui::script::Driver driver;
  driver.Expect(kDialog)
      .ExpectEnabled(kSeqDelete)
      .ExpectEnabled(kSeqInsert, false)
      .Click(kSeqDelete)
      .ExpectCount(kList, 4)
      .ExpectEnabled(kSeqDelete, false)
      .ExpectEnabled(kSeqInsert)
      .Click(kSeqInsert)
      .Ok();
  std::string heading(
      "SNr.   ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6");
  EXPECT_EQ(Run(kSubProgram, driver), BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"},
                                               {"1     UNTER PR   12", "0500"}, {heading, "0000"}, {" 1", "A500"},
                                               {kSep, "0000"}}));
}

TEST_F(SmartMEditorTest, SequenceRowsA3ToA8CountForDeleteInsertAndNumbers) {
  std::string block = BlockOf({{"ENr.", "0000"}, {"1     UNTER PR", "0500"}, {"SNr.", "0000"}, {" 7   a", "A300"},
                               {" 9   b", "A800"}});
  ui::script::Driver driver;
  driver.Expect(kDialog)
      .Select(kList, 3)  // change mode: no dialog for A300
      .Click(kInsertMode)
      .Select(kList, 4)
      .ExpectCount(kList, 6)
      .Click(kDeleteMode)
      .Select(kList, 3)
      .Ok();
  EXPECT_EQ(Run(block, driver),
            BlockOf({{"ENr.", "0000"}, {"1     UNTER PR", "0500"}, {"SNr.", "0000"}, {" 1   b", "A800"}, {" 2", "A800"}}));
}

TEST_F(SmartMEditorTest, GraphicsButtonHandsOverTheShapeRows) {
  // No library: the message names it, and the dialog goes on.
  ui::script::Driver missing;
  missing.Expect(kDialog)
      .ExpectVisible(kGraphics)
      .Click(kGraphics)
      .MessageBox(ui::IDOK, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\Grafik\\GraphicsM.dll")
      .Expect(kDialog)
      .Ok();
  EXPECT_EQ(Run(kTwoUnits, missing), kTwoUnits);

  // With the library: both arguments hold the three shape rows.
  root.LinkFromBuild("Grafik/GraphicsM.so");
  platform::DiagnosticLines said;
  ui::script::Driver shown;
  shown.Expect(kDialog).Click(kGraphics).Ok();
  Run(kTwoUnits, shown);
  std::string bytes = std::to_string(3 * editor::kLineLength + 3);
  EXPECT_EQ(said.lines, std::vector<std::string>{"GraphicsM: " + bytes + " and " + bytes + " bytes, the same text"});
}

TEST_F(SmartMEditorTest, GraphicsButtonHiddenWithoutShapeRows) {
  ui::script::Driver driver;
  driver.Expect(kDialog).ExpectVisible(kGraphics, false).Ok();
  Run(kSubProgram, driver);
}

// A script written to this editor's ids meets its main dialog, the import
// picker (machines sorted), the value list and the thread picker.
TEST_F(SmartMEditorTest, FrameDialogsByTheirIds) {
  root.Write("chook.msm", "[Maschinen]\r\nZeta|C:\\ORV\\Z\\\r\nAlpha|C:\\ORV\\A\\\r\n[Ende]\r\n");
  std::string common = editor::PadToTextColumns("1     GG25");
  platform::OverwriteField(common, 44, "AUS");
  std::string conventional = editor::PadToTextColumns("2     KONVENT  GEW.BOHR   M 10.");
  std::string block = BlockOf({{"ENr.", "0000"}, {common, "0100"}, {conventional, "0600"}});
  ui::script::Driver driver;
  driver.Expect(11000)
      .ExpectText(33000, "Zeilenmodus")
      .ExpectText(11002, "\xE4mdern")
      .Click(11011)
      .Expect(11016)
      .ExpectCaption("Import")
      .ExpectRow(11008, 0, "Alpha")
      .ExpectSelection(11008, 0)
      .ExpectText(11007, "C:\\ORV\\A\\Cutcnd.dbg")
      .Cancel()
      .Expect(11000)
      .Click(11009)
      .Expect(11016)
      .Select(11008, "Zeta")
      .ExpectText(11007, "C:\\ORV\\Z\\Tooldata.dbg")
      .Cancel()
      .Expect(11000)
      .Select(11000, 1)
      .Expect(11052)
      .Focus(21107)
      .Expect(11015)
      .ExpectText(33004, "Manuell")
      .ExpectCount(11006, 8)
      .Cancel()
      .Expect(11052)
      .Cancel()
      .Expect(11000)
      .Select(11000, 2)
      .Expect(11045)
      .Focus(21606)
      .Expect(31000)
      .ExpectText(33000, "M 10.")
      .Cancel()
      .Expect(11045)
      .Cancel()
      .Expect(11000)
      .Ok();
  EXPECT_EQ(Run(block, driver), block);
}

TEST(SmartMEditCommand, EditsABlockFile) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/SmartMEditor.so");
  root.Write("block.txt", "ENr.\r\n" + editor::PadToTextColumns("WKZ") + "0000\r\n" + editor::PadToTextColumns(" 1   T1") +
                              "B000\r\n");
  root.Write("edit.script", "dialog 11000\nclick 11004\nselect 11000 2\nok\n");
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit smart_m " + (root / "block.txt") +
                                            " --script " + (root / "edit.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::string after = root.Read("block.txt");
  EXPECT_NE(after.find(" 2  " + std::string(127, ' ') + "B000\r\n"), std::string::npos) << after;
}

}  // namespace

namespace {

// The common unit's mode keeps the offset sequence ("KORREKT") or drops it.
TEST_F(SmartMEditorTest, CommonUnitModeKeepsOrDropsTheOffsetSequence) {
  std::string unit = editor::PadToTextColumns("1     GG25");
  auto withMode = [&](std::string_view mode) {
    std::string line = unit;
    platform::OverwriteField(line, 44, mode);
    // Modes other than "5*2" leave the three cells after the mode unused.
    if (mode != "5*2")
      for (std::size_t column : {60, 73, 83}) platform::OverwriteField(line, column, "*");
    return line;
  };
  std::string block = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {withMode("AUS"), "0100"}, {kSep, "0000"}});
  std::string heading = "OFS              X         Y         WINKEL    Z";
  ui::script::Driver driver;
  driver.Expect(kDialog)
      .Select(kList, 2)
      .Expect(11052)
      .Select(21110, "KORREKT")
      .Ok()
      .Expect(kDialog)
      .ExpectCount(kList, 6)
      .Select(kList, 2)
      .Expect(11052)
      .Ok()  // KORREKT again: nothing more
      .Expect(kDialog)
      .ExpectCount(kList, 6)
      .Select(kList, 2)
      .Expect(11052)
      .Cancel()
      .Expect(kDialog)
      .Ok();
  EXPECT_EQ(Run(block, driver), BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {withMode("KORREKT"), "0100"},
                                         {heading, "0000"}, {" 1", "A000"}, {kSep, "0000"}}));

  ui::script::Driver drop;
  drop.Expect(kDialog).Select(kList, 2).Expect(11052).Select(21110, "AUS").Ok().Expect(kDialog).ExpectCount(kList, 4).Ok();
  std::string kept = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {withMode("KORREKT"), "0100"}, {heading, "0000"},
                              {" 1", "A000"}, {kSep, "0000"}});
  std::string dropped = Run(kept, drop);
  EXPECT_EQ(dropped.substr(2 * editor::kLineLength + 2 + 44, 3), "AUS");
  EXPECT_EQ(dropped.size(), 4 * (editor::kLineLength + 1));
}

}  // namespace
