// The macro manager, answered by scripts: the macro list and content,
// deleting, choosing and ordering, and the joined program in the preview,
// through the encoder and converters, and for the editor program.
#include "camlink/engine/dlg_verwalten.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "camlink/engine/addin_state.h"
#include "camlink/testing/addin_fixture.h"
#include "converter/mzk_converters.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camtest::Line;
using camtest::UnitBlock;

constexpr int kIdd = 19003;
constexpr int kMacros = 19011, kContent = 19013, kChosen = 19017;
constexpr int kAdd = 19010, kDelete = 19019, kDeleteAll = 19020, kCombine = 19021, kPreview = 19022;
constexpr int kUp = 19023, kDown = 19024, kEditor = 19026;
constexpr int kOutputIdd = 19007;

std::string Text131(const std::string& line) { return line.substr(0, 131); }

// The macros' blocks as the join gives them: without the first separator,
// the unit row numbered.
std::string Joined(std::string_view number, std::string_view code, std::string_view plane, std::string_view shape) {
  std::string block = UnitBlock(code, plane, shape);
  block.erase(0, 136);
  block.replace(136, 1, number);
  return block;
}

class MacroManager : public camtest::AddInTest {
 protected:
  MacroManager() {
    WriteText("Tplus/A.tba", UnitBlock("1000", "AUS") + "*\n");
    WriteText("Tplus/B.tba", UnitBlock("2400", "PLA", "6200") + "*\n");
    camlink::State().controlName = "Tplus";
  }
  void Run(ui::script::Driver& driver) {
    camlink::DLG_Verwalten manager;
    manager.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
  std::string MacroPath(std::string_view name) const { return "C:\\ORV\\Tplus\\" + std::string(name); }
  // The program of A then B.
  std::string Program() const {
    return camtest::CommonBlock() + Joined("1", "1000", "AUS", "5000") + Joined("2", "2400", "PLA", "6200") +
           camtest::EndBlock("3");
  }
};

TEST_F(MacroManager, ListsTheMacrosAndShowsOne) {
  WriteText("Tplus/Sub.tba/C.tba", UnitBlock("1100", "AUS") + "*\n");
  WriteText("Tplus/other/D.tba", UnitBlock("1100", "AUS") + "*\n");
  WriteText("Tplus/notes.txt", "");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectCaption("Verwalten")
      .ExpectText(kAdd, "\xDC" "bernehmen")
      .ExpectEnabled(kDelete, false)
      .ExpectEnabled(kEditor, false)
      .ExpectEnabled(kUp, false)
      .ExpectEnabled(kDown, false)
      // Only sub-folders whose names match the pattern are searched.
      .ExpectCount(kMacros, 3)
      .ExpectRow(kMacros, 0, MacroPath("A.tba"))
      .ExpectRow(kMacros, 1, MacroPath("B.tba"))
      .ExpectRow(kMacros, 2, MacroPath("Sub.tba\\C.tba"))
      .Select(kMacros, 1)
      .ExpectEnabled(kDelete)
      .ExpectSelection(kMacros, 1)
      .ExpectCount(kContent, 7)
      .ExpectRow(kContent, 2, Text131(Line("1         PLA", "")))
      .ExpectRow(kContent, 6, "*")
      .Ok();
  Run(driver);
  EXPECT_EQ(camlink::State().selectedMacroPath, MacroPath("B.tba"));
}

TEST_F(MacroManager, Deleting) {
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Select(kMacros, 0)
      .Click(kAdd)
      .Click(kDelete)
      .ExpectCount(kMacros, 1)
      .ExpectCount(kContent, 0)
      .ExpectEnabled(kDelete, false)
      // The chosen list keeps the deleted macro.
      .ExpectCount(kChosen, 1)
      .Click(kDeleteAll)
      .ExpectCount(kMacros, 0)
      .Ok();
  Run(driver);
  EXPECT_FALSE(root.Has("Tplus/A.tba"));
  EXPECT_FALSE(root.Has("Tplus/B.tba"));
}

// Folder links below the macro folder are not followed: a "*.tba" link to a
// folder outside the root is neither listed nor emptied by "Alle löschen",
// and a link back up lists nothing twice. Nor is a name holding a backslash
// listed: no system path names it, and its path would lead to another file
// ("C:\ORV\Tplus\..\Smart_T\W.tba" is another control's macro).
TEST_F(MacroManager, FolderLinksAreNotFollowed) {
  root.Write("Outside/Kept.tba", "outside");
  ASSERT_EQ(::symlink((root / "Outside").c_str(), (root / "Tplus/Out.tba").c_str()), 0);
  ASSERT_EQ(::symlink(".", (root / "Tplus/Loop.tba").c_str()), 0);
  root.Write("Smart_T/W.tba", "kept");
  root.Write("Tplus/..\\Smart_T\\W.tba", "odd");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectCount(kMacros, 2)
      .ExpectRow(kMacros, 0, MacroPath("A.tba"))
      .ExpectRow(kMacros, 1, MacroPath("B.tba"))
      .Click(kDeleteAll)
      .ExpectCount(kMacros, 0)
      .Ok();
  Run(driver);
  EXPECT_EQ(root.Read("Outside/Kept.tba"), "outside");
  EXPECT_TRUE(root.Has("Tplus/Out.tba"));
  EXPECT_EQ(root.Read("Smart_T/W.tba"), "kept");
}

// The macro folder itself linked out of the root: its macros are listed,
// but deleting leaves them where they are.
TEST_F(MacroManager, NothingOutsideTheRootIsDeleted) {
  // Beside the root, not in it.
  std::string elsewhere = root.path() + ".elsewhere";
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
  std::string kept = elsewhere + "/Kept.tba";
  ASSERT_TRUE(platform::WriteFileWhole(kept, UnitBlock("1000", "AUS") + "*\n"));
  ASSERT_EQ(::rename((root / "Tplus").c_str(), (root / "TplusOld").c_str()), 0);
  ASSERT_EQ(::symlink(elsewhere.c_str(), (root / "Tplus").c_str()), 0);
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectCount(kMacros, 1)
      .Select(kMacros, 0).Click(kDelete)
      .Click(kDeleteAll)
      .ExpectCount(kMacros, 1)
      .Ok();
  Run(driver);
  EXPECT_TRUE(platform::Exists(kept));
  ::unlink(kept.c_str());
  ::rmdir(elsewhere.c_str());
}

TEST_F(MacroManager, ChoosingAndOrdering) {
  WriteText("Tplus/C.tba", UnitBlock("1100", "AUS") + "*\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kAdd)  // nothing selected yet
      .ExpectCount(kChosen, 0)
      .Select(kMacros, 0).Click(kAdd)
      .Select(kMacros, 1).Click(kAdd)
      .DoubleClick(kMacros, 2)
      .Select(kMacros, 0).Click(kAdd)  // already chosen
      .ExpectCount(kChosen, 3)
      .ClickRow(kChosen, 1)
      .ExpectEnabled(kUp).ExpectEnabled(kDown)
      .Click(kUp)
      .ExpectRow(kChosen, 0, MacroPath("B.tba"))
      .ExpectRow(kChosen, 1, MacroPath("A.tba"))
      .ExpectEnabled(kUp, false).ExpectEnabled(kDown, false)
      .ClickRow(kChosen, 0)
      .ExpectEnabled(kUp, false).ExpectEnabled(kDown)
      .ClickRow(kChosen, 2)
      .ExpectEnabled(kUp).ExpectEnabled(kDown, false)
      .ClickRow(kChosen, 1).Click(kDown)
      .ExpectRow(kChosen, 1, MacroPath("C.tba"))
      .ExpectRow(kChosen, 2, MacroPath("A.tba"))
      // A click beside the entries forgets the entry; the buttons stay.
      .ClickRow(kChosen, 0).ClickRow(kChosen, -1)
      .ExpectEnabled(kDown)
      .Click(kDown)
      .ExpectRow(kChosen, 0, MacroPath("B.tba"))
      .DoubleClick(kChosen, 0)
      .ExpectCount(kChosen, 2)
      .ExpectRow(kChosen, 0, MacroPath("C.tba"))
      .Ok();
  Run(driver);
}

TEST_F(MacroManager, PreviewShowsTheJoinedProgram) {
  CommonAndEndBlocks();
  ui::script::Driver driver;
  driver.Expect(kIdd).Select(kMacros, 0).Click(kAdd).Select(kMacros, 1).Click(kAdd).Click(kPreview);
  std::vector<std::string> lines;
  std::string program = Program();
  for (std::size_t pos = 0; pos < program.size(); pos += 136) lines.push_back(program.substr(pos, 131));
  driver.ExpectCount(kContent, static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) driver.ExpectRow(kContent, static_cast<int>(i), lines[i]);
  // A chosen macro deleted afterwards is passed over.
  driver.Do([this](ui::script::Screen&) { std::remove((root / "Tplus/A.tba").c_str()); })
      .Click(kPreview)
      .ExpectRow(kContent, 4, Text131(Line("1         PLA", "")))
      // A chosen macro that holds a NUL byte ends the join: no program
      // without it.
      .Do([this](ui::script::Screen&) { root.Write("Tplus/B.tba", std::string("abcde\0f", 7)); })
      .Click(kPreview)
      .MessageBox(ui::IDOK, "Datei konnte nicht gelesen werden -> C:\\ORV\\Tplus\\B.tba: NUL byte at offset 5")
      .ExpectCount(kContent, 0)
      .Ok();
  Run(driver);
  EXPECT_EQ(root.Read("TMP/modes"), "1 5 1 5 1 ");
}

TEST_F(MacroManager, CombineEncodesAndConverts) {
  CommonAndEndBlocks();
  InstallOutput();
  WriteText("chook.tp0", "[Maschinen]\nMCNC01|c:\\orv\\\nMCNC02|c:\\orv\\\n[Ende]\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Select(kMacros, 0).Click(kAdd).Select(kMacros, 1).Click(kAdd)
      .Click(kCombine)
      .Expect(kOutputIdd)
      .ExpectCaption("Zielpfad")
      .ExpectText(19027, "4711")
      .ExpectText(19029, "c:\\orv\\")
      .ExpectChecked(15000)
      .SetText(19027, "ab12")
      .Ok();
  Run(driver);
  EXPECT_EQ(camlink::State().programText, Program());
  EXPECT_EQ(camlink::State().outputPath, "c:\\orv\\AB12.tpm");
  EXPECT_EQ(root.Read("TMP/encoded"), "BRONTAVELL|c:\\orv\\AB12.tpm\n");
  // The converter wrote its file beside the program file and deleted it.
  std::string programFile(250, '\0');
  programFile.replace(80, 10, "BRONTAVELL");
  programFile[164] = static_cast<char>(Program().size() & 0xFF);
  programFile[165] = static_cast<char>((Program().size() >> 8) & 0xFF);
  programFile += Program();
  EXPECT_FALSE(root.Has("AB12.tpm"));
  EXPECT_EQ(root.Read("AB12.MZK"), converter::ConvertTplusToMzk("c:\\orv\\AB12.tpm", programFile));

  // "WR (MAD)" hands the file to the MAD converter.
  driver.Expect(kIdd).Select(kMacros, 0).Click(kAdd).Click(kCombine).Expect(kOutputIdd).Check(15001).Ok();
  Run(driver);
  EXPECT_EQ(root.Read("TMP/mad"), "c:\\orv\\4711.tpm|Tplus\n");
  EXPECT_TRUE(root.Has("4711.tpm"));
}

// An encoder reports a program file it cannot write only on the diagnostics
// channel: the previous file of that name, write-protected here, is then
// neither converted into the MZK file nor deleted, and the manager stays open.
TEST_F(MacroManager, AProgramFileTheEncoderCouldNotWriteIsNotConverted) {
  CommonAndEndBlocks();
  InstallOutput();
  WriteText("chook.tp0", "[Maschinen]\nMCNC01|c:\\orv\\\n[Ende]\n");
  const std::string old(300, 'o');
  root.Write("4711.tpm", old);
  ASSERT_EQ(::chmod((root / "4711.tpm").c_str(), 0444), 0);
  ui::script::Driver driver;
  driver.Expect(kIdd).Select(kMacros, 0).Click(kAdd).Click(kCombine).Expect(kOutputIdd).Ok().Expect(kIdd).Ok();
  Run(driver);
  EXPECT_EQ(root.Read("TMP/encoded"), "BRONTAVELL|c:\\orv\\4711.tpm\n");
  EXPECT_EQ(root.Read("4711.tpm"), old);
  EXPECT_FALSE(root.Has("4711.MZK"));
}

// A warning of the encoder's is no failure: the program file it wrote is
// converted, and the manager ends.
TEST_F(MacroManager, AWarningOfTheEncoderDoesNotStopTheConversion) {
  CommonAndEndBlocks();
  InstallOutput();
  WriteText("chook.tp0", "[Maschinen]\nMCNC01|c:\\orv\\\n[Ende]\n");
  root.Write("TMP/encoder_warning", "cannot read the language file; the built-in texts are shown");
  ui::script::Driver driver;
  driver.Expect(kIdd).Select(kMacros, 0).Click(kAdd).Click(kCombine).Expect(kOutputIdd).Ok();
  Run(driver);
  EXPECT_EQ(root.Read("TMP/encoded"), "BRONTAVELL|c:\\orv\\4711.tpm\n");
  EXPECT_FALSE(root.Has("4711.tpm"));
  EXPECT_TRUE(root.Has("4711.MZK"));
}

TEST_F(MacroManager, CancelledOutputKeepsTheManagerOpen) {
  CommonAndEndBlocks();
  InstallOutput();
  ui::script::Driver driver;
  driver.Expect(kIdd).Select(kMacros, 0).Click(kAdd).Click(kCombine).Expect(kOutputIdd).Cancel().Expect(kIdd).Ok();
  Run(driver);
  EXPECT_FALSE(root.Has("TMP/encoded"));
  EXPECT_EQ(camlink::State().outputPath, "C:\\ORV\\4711.TPM");
}

TEST_F(MacroManager, MissingLibrariesAreReportedAndTheManagerStays) {
  InstallBlocks();
  WriteText("chook.tp0", "[Maschinen]\nM|c:\\orv\\\n[Ende]\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kCombine)
      .Expect(kOutputIdd)
      .Ok()
      .MessageBox(ui::IDOK, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\Edit\\TPlusEncoder.dll")
      .Expect(kIdd)
      .Do([this](ui::script::Screen&) {
        root.Write("Edit/TPlusEncoder.so", orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
      })
      .Click(kCombine)
      .Expect(kOutputIdd)
      .Check(15001)
      .Ok()
      .MessageBox(ui::IDOK, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\KONVERT\\MadConverter.dll")
      .Expect(kIdd)
      .Ok();
  Run(driver);
  // The program file that the encoder wrote stays.
  EXPECT_TRUE(root.Has("4711.tpm"));

  std::remove((root / "Edit/TPlusBlocks.so").c_str());
  driver.Expect(kIdd)
      .Click(kPreview)
      .MessageBox(ui::IDOK, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\Edit\\TPlusBlocks.dll")
      .ExpectCount(kContent, 0)
      .Ok();
  Run(driver);
}

TEST_F(MacroManager, EditorGetsTheProgramInItsFile) {
  CommonAndEndBlocks();
  // The stand-in editor program logs the arguments it was started with, one
  // line a start.
  root.LinkFromBuild("Edit/ProgEditorT");
  ui::script::Driver driver;
  driver.Expect(kIdd).ExpectEnabled(kEditor).Select(kMacros, 0).Click(kAdd).Select(kMacros, 1).Click(kAdd).Click(kEditor);
  Run(driver);
  EXPECT_EQ(ReadText("TMP/TMP.TP0"), Program());
  for (int i = 0; i < 500 && !root.Has("TMP/ProgEditorT.log"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // One argument, the file's host path, without quotes.
  EXPECT_EQ(root.Read("TMP/ProgEditorT.log"), root / "TMP/TMP.TP0" + "\r\n");

  // A temp file that cannot be written is reported; the program is not started.
  std::remove((root / "TMP/ProgEditorT.log").c_str());
  std::remove((root / "TMP/TMP.TP0").c_str());
  root.Write("TMP/TMP.TP0/blocked", "");
  driver.Expect(kIdd)
      .Click(kEditor)
      .MessageBox(ui::IDOK, "Datei konnte nicht geschrieben werden -> C:\\ORV\\TMP\\TMP.TP0")
      .Expect(kIdd)
      .Ok();
  Run(driver);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(root.Has("TMP/ProgEditorT.log"));
}

TEST_F(MacroManager, UnitNumbersPast999AreRefused) {
  CommonAndEndBlocks();
  std::string many;
  for (int i = 0; i < 1000; ++i) many += UnitBlock("1000", "AUS");
  WriteText("Tplus/A.tba", many + "*\n");
  InstallOutput();
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Select(kMacros, 0).Click(kAdd)
      .Click(kCombine)
      .MessageBox(ui::IDOK, "Zu viele Einheiten: h\xF6" "chstens 999 in einem Programm")
      .Expect(kIdd)
      .Ok();
  Run(driver);
  EXPECT_FALSE(root.Has("TMP/encoded"));
}

}  // namespace
