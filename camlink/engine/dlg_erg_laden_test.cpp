// The result dialog, answered by scripts: the handed-over block with the
// merged shape rows, the four ways out, and the macro file.
#include "camlink/engine/dlg_erg_laden.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "camlink/engine/addin_state.h"
#include "camlink/testing/addin_fixture.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camtest::Line;

constexpr int kIdd = 19001;
constexpr int kSaveEnd = 19009, kSaveContinue = 19010, kCancelContinue = 19011, kCancelEnd = 19012;

std::string Block() {
  return Line(edtest::Separator(), "0000") + Line("ENr.  EINH", "0000") + Line("1         AUS", "1000") +
         Line("FNr.  FORM", "0000");
}
std::string ShapeRow() {
  std::string row(131, ' ');
  row.replace(1, 1, "1");
  row.replace(8, 3, "LIN");
  row.replace(47, 6, "20.000");
  row.replace(57, 7, "-15.000");
  return row + "5000\n";
}
std::string Closing() { return Line(edtest::Separator(), "0000"); }

class ResultDialog : public camtest::AddInTest {
 protected:
  ResultDialog() {
    WriteText("TMP/chook.tba", Block());
    WriteText("TMP/Ergebnis.dat", "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -15.000 \n[ENDE KETTE 1]\n");
  }
  struct Run {
    int result;
    int continues;
  };
  Run RunDialog(ui::script::Driver& driver) {
    camlink::DLG_ErgLaden dialog;
    int result = dialog.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return {result, dialog.m_continue};
  }
};

TEST_F(ResultDialog, TheMergedBlockIsSavedAsAMacro) {
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectCaption("Baustein Ergebnis")
      .ExpectText(kSaveEnd, "Ok, Ende")
      .ExpectCount(19000, 6)
      .ExpectRow(19001, 4, "5000")
      .Click(kSaveEnd)
      .File("Welle");
  Run run = RunDialog(driver);
  EXPECT_EQ(run.result, ui::IDOK);
  EXPECT_EQ(run.continues, 0);
  ASSERT_EQ(driver.FileRequests().size(), 1u);
  EXPECT_EQ(driver.FileRequests()[0].fileName, "Welle");
  EXPECT_EQ(driver.FileRequests()[0].initialFolder, "C:\\ORV\\Tplus\\");
  EXPECT_EQ(root.Read("Tplus/Welle.tba"), platform::ToTextMode(Block() + ShapeRow() + Closing() + "*\n"));
}

TEST_F(ResultDialog, TheWaysOut) {
  struct Case {
    int button;
    bool fileAsked;
    int result, continues;
    const char* saved;  // below the root, nullptr none
  } cases[] = {
      {kSaveEnd, true, ui::IDOK, 0, "Tplus/WELLE.TBA.tba"},
      {kSaveContinue, true, ui::IDOK, 1, "Tplus/WELLE.TBA.tba"},
      {kCancelContinue, false, ui::IDOK, 1, nullptr},
      {kCancelEnd, false, ui::IDCANCEL, 0, nullptr},
  };
  for (const Case& c : cases) {
    std::remove((root / "Tplus/WELLE.TBA.tba").c_str());
    ui::script::Driver driver;
    driver.Expect(kIdd).Click(c.button);
    if (c.fileAsked) driver.File("WELLE.TBA");
    Run run = RunDialog(driver);
    EXPECT_EQ(run.result, c.result) << c.button;
    EXPECT_EQ(run.continues, c.continues) << c.button;
    EXPECT_EQ(root.Has("Tplus/WELLE.TBA.tba"), c.saved != nullptr) << c.button;
  }
  // Cancel in the file dialog saves nothing; the button still ends the dialog.
  ui::script::Driver driver;
  driver.Expect(kIdd).Click(kSaveContinue).FileCancel();
  Run run = RunDialog(driver);
  EXPECT_EQ(run.result, ui::IDOK);
  EXPECT_EQ(run.continues, 1);
}

TEST_F(ResultDialog, AMacroThatCannotBeWrittenKeepsTheDialogOpen) {
  root.Write("Tplus/Welle.tba/blocked", "");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kSaveEnd)
      .File("Welle")
      .MessageBox(ui::IDOK, "Datei konnte nicht geschrieben werden -> C:\\ORV\\Tplus\\Welle.tba")
      .ExpectCount(19000, 6)
      .Click(kCancelEnd);
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
}

TEST_F(ResultDialog, MissingFiles) {
  std::remove((root / "TMP/Ergebnis.dat").c_str());
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Ergebnisdatei nicht gefunden")
      .Expect(kIdd)
      .ExpectCount(19000, 4)
      .Click(kCancelEnd);
  RunDialog(driver);

  // Without the hand-over file: only the closing row, and the default name.
  std::remove((root / "TMP/chook.tba").c_str());
  WriteText("TMP/Ergebnis.dat", "[LINIE]\n20.000 0.000 20.000 -15.000 \n");
  driver.Expect(kIdd).ExpectCount(19000, 1).ExpectRow(19000, 0, edtest::Separator()).Click(kSaveEnd).File("x");
  RunDialog(driver);
  EXPECT_EQ(driver.FileRequests().back().fileName, "ORV.tba");
  EXPECT_EQ(root.Read("Tplus/x.tba"), platform::ToTextMode(Closing() + "*\n"));
}

// A result or hand-over file with a NUL byte is refused whole, as a missing
// one is: no row of it reaches the block.
TEST_F(ResultDialog, FilesWithANulByteAreRefused) {
  struct Case {
    const char* file;
    const char* message;
    int rows;
  } cases[] = {
      {"TMP/Ergebnis.dat", "C:\\ORV\\TMP\\Ergebnis.dat: NUL byte at offset 8", 4},
      {"TMP/chook.tba", "C:\\ORV\\TMP\\chook.tba: NUL byte at offset 8", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteText("TMP/chook.tba", Block());
    WriteText("TMP/Ergebnis.dat", "[LINIE]\n20.000 0.000 20.000 -15.000 \n");
    std::string bytes = root.Read(c.file);
    root.Write(c.file, bytes.substr(0, 8) + '\0' + bytes.substr(8));
    ui::script::Driver driver;
    driver.MessageBox(ui::IDOK, std::string("Datei konnte nicht gelesen werden -> ") + c.message)
        .Expect(kIdd)
        .ExpectCount(19000, c.rows)
        .Click(kCancelEnd);
    RunDialog(driver);
  }
}

}  // namespace
