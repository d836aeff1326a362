// The block dialog, answered by scripts: blocks from the block library and
// from macro files, the options by unit, the editor, and OK with its files.
#include "camlink/engine/dlg_bau_laden.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "camlink/engine/addin_state.h"
#include "camlink/testing/addin_fixture.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camtest::Line;
using camtest::UnitBlock;

constexpr int kIdd = 19000;
constexpr int kTransitions = 1005, kXy = 1006, kNew = 19005, kLoad = 19006, kEdit = 19010;

std::string Sep() { return Line(edtest::Separator(), "0000"); }

class BlockDialog : public camtest::AddInTest {
 protected:
  struct Run {
    int result;
    int unit;
    std::string blockText;
  };
  Run RunDialog(ui::script::Driver& driver) {
    camlink::DLG_BauLaden dialog;
    int result = dialog.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return {result, dialog.m_unitNumber, dialog.m_blockText};
  }
};

TEST_F(BlockDialog, ANewBlockIsTakenUpToItsShapeRows) {
  InstallBlocks();
  struct Case {
    const char* code;
    const char* plane;
    bool transitionsShown, xyShown;
    const char* keyword;
  } cases[] = {
      {"1000", "AUS", true, false, "DREHEN"}, {"1000", "INN", false, false, "DREHEN"},
      {"2000", "pla", false, true, "PT-XY"},  {"2400", "PLA", false, true, "KT-XC"},
      {"2800", "AUS", false, false, "PT-ZC"}, {"2300", "PLA", false, false, "FET-XC"},
      {"1400", "AUS", false, false, "GEW"},
  };
  for (const Case& c : cases) {
    NextBlock("*\n" + UnitBlock(c.code, c.plane) + "*\n");
    std::string taken = Sep() + Line("ENr.  EINH  WERKST", "0000") + Line(std::string("1         ") + c.plane, c.code) +
                        Line("FNr.  FORM  SPT-X      SPT-Z", "0000");
    ui::script::Driver driver;
    driver.Expect(kIdd)
        .ExpectCaption("Baustein erzeugen")
        .ExpectEnabled(kEdit, false)
        .Click(kNew)
        .ExpectCount(19000, 4)
        .ExpectCount(19001, 4)
        .ExpectRow(19001, 2, c.code)
        .ExpectVisible(kTransitions, c.transitionsShown)
        .ExpectVisible(kXy, c.xyShown)
        .ExpectEnabled(kEdit, true)
        .Ok();
    Run run = RunDialog(driver);
    EXPECT_EQ(run.result, ui::IDOK) << c.code;
    EXPECT_EQ(run.blockText, taken);
    EXPECT_EQ(camlink::State().blockPlane, c.plane);
    EXPECT_EQ(root.Read("TMP/Anfrage.tba"), c.keyword);
    EXPECT_EQ(root.Read("TMP/chook.tba"), platform::ToTextMode(taken)) << c.code;
  }
  EXPECT_EQ(root.Read("TMP/modes"), "0 0 0 0 0 0 0 ");
}

TEST_F(BlockDialog, TheLastUnitRowDecides) {
  InstallBlocks();
  NextBlock(UnitBlock("1000", "AUS") + UnitBlock("2000", "PLA", "6000"));
  ui::script::Driver driver;
  driver.Expect(kIdd).Click(kNew).Ok();
  // Reading stops at the first shape row: only the turning unit is taken.
  EXPECT_EQ(RunDialog(driver).unit, 0x10);

  NextBlock(Sep() + Line("1", "1000") + Line("2         pla", "2000") + Line("3", "1800"));
  root.Write("TMP/Anfrage.tba", "DREHEN");
  driver.Expect(kIdd).Click(kNew).Ok();
  EXPECT_EQ(RunDialog(driver).unit, 0x20);
  EXPECT_EQ(root.Read("TMP/Anfrage.tba"), "PT-XY");
}

TEST_F(BlockDialog, AUnitWithoutRequestLeavesTheRequestFile) {
  InstallBlocks();
  root.Write("TMP/Anfrage.tba", "DREHEN");
  for (const char* code : {"1800", "2700"}) {
    NextBlock(Sep() + Line("1         PLA", code) + Sep());
    ui::script::Driver driver;
    driver.Expect(kIdd).Click(kNew).Ok();
    Run run = RunDialog(driver);
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(run.unit, 0);
    EXPECT_EQ(root.Read("TMP/Anfrage.tba"), "DREHEN");
    EXPECT_EQ(ReadText("TMP/chook.tba"), run.blockText);
  }
}

TEST_F(BlockDialog, NothingWrittenByTheLibraryChangesNothing) {
  InstallBlocks();
  NextBlock(UnitBlock("1000", "AUS"));
  ui::script::Driver driver;
  driver.Expect(kIdd).Click(kNew).ExpectCount(19000, 4).Do([this](ui::script::Screen&) {
    std::remove((root / "TMP/next_block").c_str());  // the library writes nothing now
  });
  driver.Click(kNew).ExpectCount(19000, 4).ExpectVisible(kTransitions).Cancel();
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
}

TEST_F(BlockDialog, AMissingLibraryIsReportedAndTheDialogGoesOn) {
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kNew)
      .MessageBox(ui::IDOK, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\Edit\\TPlusBlocks.dll")
      .ExpectCount(19000, 0)
      .Cancel();
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);

  // A library without the export.
  root.LinkFromBuild("Edit/TPlusEditor.so");
  root.Write("Edit/TPlusBlocks.so", root.Read("Edit/TPlusEditor.so"));
  driver.Expect(kIdd)
      .Click(kNew)
      .MessageBox(ui::IDOK, "Fehler: GetProcAddress - Funktion nicht gefunden -> C:\\ORV\\Edit\\TPlusBlocks.dll")
      .Cancel();
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
}

TEST_F(BlockDialog, MacroFiles) {
  std::string macro = UnitBlock("1100", "AUS") + "*\n";
  WriteText("Tplus/Kopie.tba", macro);
  WriteText("Tplus/short.tba", std::string(134, 'x') + "\n" + macro);
  WriteText("Tplus/star.tba", "*" + std::string(130, ' ') + "1000\n" + macro);
  WriteText("Tplus/empty.tba", "");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad)
      .File("Kopie.tba")
      .ExpectCount(19000, 4)
      .ExpectEnabled(kEdit)
      .ExpectVisible(kTransitions, false)
      .Click(kLoad)
      .File("short.tba")
      .MessageBox(ui::IDOK)
      .ExpectCount(19000, 4)
      .Click(kLoad)
      .File("empty.tba")
      .MessageBox(ui::IDOK)
      .Click(kLoad)
      .FileCancel()
      .ExpectCount(19000, 4)
      .Click(kLoad)
      .File("star.tba")
      .ExpectCount(19000, 5)
      .ExpectRow(19000, 0, "*" + std::string(130, ' '))
      .Cancel();
  RunDialog(driver);
  ASSERT_GE(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].substr(0, driver.Messages()[0].find('\n')),
            "Der gew\xE4hlte Baustein ist im falschen Format!");
  ASSERT_EQ(driver.FileRequests().size(), 5u);
  EXPECT_EQ(driver.FileRequests()[0].initialFolder, "C:\\ORV\\Tplus\\");
  ASSERT_EQ(driver.FileRequests()[0].filters.size(), 1u);
  EXPECT_EQ(driver.FileRequests()[0].filters[0].pattern, "*.tba");
}

TEST_F(BlockDialog, EditButtonNeedsTwoRows) {
  WriteText("Tplus/one.tba", Line("1         AUS", "1000") + "*\n");
  WriteText("Tplus/two.tba", Line("ENr.", "0000") + Line("1         AUS", "1000") + "*\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad).File("one.tba").ExpectCount(19000, 1).ExpectEnabled(kEdit, false)
      .Click(kLoad).File("two.tba").ExpectCount(19000, 2).ExpectEnabled(kEdit, true)
      .Cancel();
  RunDialog(driver);
}

TEST_F(BlockDialog, TheEditorsTextReplacesTheRows) {
  WriteText("Tplus/Welle.tba", UnitBlock("1000", "AUS") + "*\n");
  // The piece after the last line end is dropped.
  InstallTestEditor(Line("ENr.", "0000") + Line("2         INN", "1000") + "tail");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad).File("Welle.tba")
      .ExpectVisible(kTransitions)
      .Click(kEdit)
      .ExpectCount(19000, 2)
      .ExpectRow(19001, 1, "1000")
      // The options stay as the loaded block set them.
      .ExpectVisible(kTransitions)
      .Ok();
  Run run = RunDialog(driver);
  EXPECT_EQ(run.blockText, Line("ENr.", "0000") + Line("2         INN", "1000"));
  EXPECT_EQ(camlink::State().blockPlane, "INN");
}

TEST_F(BlockDialog, TheTPlusEditorEditsTheBlock) {
  InstallEditor();
  WriteText("Tplus/Welle.tba", UnitBlock("1000", "AUS") + "*\n");
  ui::script::Driver driver;
  driver.Expect(kIdd).Click(kLoad).File("Welle.tba").Click(kEdit).Expect(3000).Ok().Expect(kIdd).ExpectCount(19000, 4).Cancel();
  RunDialog(driver);
}

TEST_F(BlockDialog, AMissingEditorKeepsTheBlock) {
  WriteText("Tplus/Welle.tba", UnitBlock("1000", "AUS") + "*\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad).File("Welle.tba")
      .Click(kEdit)
      .MessageBox(ui::IDOK, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\Edit\\TPlusEditor.dll")
      .ExpectCount(19000, 4)
      .Cancel();
  RunDialog(driver);
}

TEST_F(BlockDialog, OptionFlags) {
  WriteText("Tplus/aus.tba", UnitBlock("1000", "AUS") + "*\n");
  WriteText("Tplus/inn.tba", UnitBlock("1000", "INN") + "*\n");
  WriteText("Tplus/pla.tba", UnitBlock("2400", "PLA", "6200") + "*\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad).File("aus.tba")
      .Check(kTransitions)
      .Do([](ui::script::Screen&) { EXPECT_TRUE(camlink::State().transitions); })
      .Click(kLoad).File("inn.tba")
      .Do([](ui::script::Screen&) { EXPECT_FALSE(camlink::State().transitions); })
      // Shown again, the box does not claim the option that was cleared.
      .Click(kLoad).File("aus.tba")
      .ExpectChecked(kTransitions, false)
      .Click(kLoad).File("pla.tba")
      .ExpectVisible(kXy)
      .Check(kXy)
      .Do([](ui::script::Screen&) { EXPECT_TRUE(camlink::State().xyOutput); })
      .Check(kXy, false)
      .Do([](ui::script::Screen&) { EXPECT_FALSE(camlink::State().xyOutput); })
      .Cancel();
  RunDialog(driver);
}

TEST_F(BlockDialog, OkOnAnEmptyBlockAsksForOne) {
  ui::script::Driver driver;
  driver.Expect(kIdd).Ok().MessageBox(ui::IDOK, "Bitte ein Makro ausw\xE4hlen").Cancel();
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
  EXPECT_FALSE(root.Has("TMP/chook.tba"));
}

TEST_F(BlockDialog, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
  WriteText("Tplus/Welle.tba", UnitBlock("1000", "AUS") + "*\n");
  root.Write("TMP/Anfrage.tba/blocked", "");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad).File("Welle.tba")
      .Ok()
      .MessageBox(ui::IDOK, "konnte Anfrage nicht schreiben!")
      .ExpectCount(19000, 4)
      .Cancel();
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
  EXPECT_FALSE(root.Has("TMP/chook.tba"));

  WriteText("Tplus/Spot.tba", Line("1         PLA", "1800") + "*\n");
  root.Write("TMP/chook.tba/blocked", "");
  driver.Expect(kIdd)
      .Click(kLoad).File("Spot.tba")
      .Ok()
      .MessageBox(ui::IDOK, "Datei konnte nicht geschrieben werden -> c:\\orv\\tmp\\chook.tba")
      .Cancel();
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
}

}  // namespace
