// The output dialog, answered by scripts: the machine list, the program
// number and the path of the program file.
#include "camlink/engine/dlg_datei_schreiben.h"

#include <gtest/gtest.h>

#include "camlink/testing/addin_fixture.h"
#include "ui/script/driver.h"

namespace {

constexpr int kIdd = 19007;
constexpr int kMachines = 19013, kNumber = 19027, kFolder = 19029;

class OutputDialog : public camtest::AddInTest {
 protected:
  struct Run {
    int result;
    std::string outputPath;
  };
  Run RunDialog(ui::script::Driver& driver) {
    camlink::DLG_DateiSchreiben dialog;
    int result = dialog.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return {result, dialog.m_outputPath};
  }
};

TEST_F(OutputDialog, ThePathOfTheProgramFile) {
  root.Write("out/.keep", "");
  struct Case {
    const char* name;
    const char* list;
    int machine;  // chosen row, -1 the first as preset
    const char* number;
    const char* folderShown;
    const char* path;
  } cases[] = {
      {"typed number upper-cased", "[Maschinen]\nMCNC01|c:\\orv\\\nMCNC02|c:\\orv\\\n[Ende]\n", -1, "ab12",
       "c:\\orv\\", "c:\\orv\\AB12.tpm"},
      {"no separator inserted", "[Maschinen]\nM1|c:\\orv\\out\n[Ende]\n", -1, nullptr, "c:\\orv\\out",
       "c:\\orv\\out4711.tpm"},
      {"the later machine of a name", "[Maschinen]\nM|c:\\orv\\\nM|c:\\orv\\out\\\n[Ende]\n", 1, "7", "c:\\orv\\out\\",
       "c:\\orv\\out\\7.tpm"},
      {"lines outside a section", "x|c:\\nope\\\n[Maschinen]\nM|c:\\orv\\\n[Ende]\nY|c:\\nope\\\n", -1, "A_1-b",
       "c:\\orv\\", "c:\\orv\\A_1-B.tpm"},
  };
  for (const Case& c : cases) {
    WriteText("chook.tp0", c.list);
    ui::script::Driver driver;
    driver.Expect(kIdd).ExpectCaption("Zielpfad").ExpectSelection(kMachines, 0).ExpectText(kNumber, "4711");
    if (c.machine >= 0) driver.Select(kMachines, c.machine);
    driver.ExpectText(kFolder, c.folderShown).ExpectEnabled(kFolder, false);
    if (c.number != nullptr) driver.SetText(kNumber, c.number);
    driver.Ok();
    Run run = RunDialog(driver);
    EXPECT_EQ(run.result, ui::IDOK) << c.name;
    EXPECT_EQ(run.outputPath, c.path) << c.name;
  }
  EXPECT_EQ(camlink::State().programExtension, ".tpm");
}

// A second section stores its machines from entry 0 again while the list
// shows the names of both.
TEST(MachineList, ASecondSectionStartsAtTheFirstEntry) {
  std::vector<std::string> shown;
  std::vector<camlink::Machine> table =
      camlink::ReadMachineList({"[Maschinen]", "A|1", "B|2", "[Ende]", "[Maschinen]", "C|3", "no bar", "[Ende]"}, &shown);
  EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", ""}));
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].name, "C");
  EXPECT_EQ(table[1].name, "");
  EXPECT_EQ(table[1].folder, "no bar");
}

TEST_F(OutputDialog, AMissingFolderCancels) {
  const char* missing = "Das in der Konfigurationsdatei c:\\orv\\chook.tp0 angegebene Verzeichnis c:\\orv\\gone\\ "
                        "existiert nicht! Abbruch!";
  WriteText("chook.tp0", "[Maschinen]\nM|c:\\orv\\gone\\\n[Ende]\n");
  ui::script::Driver driver;
  driver.Expect(kIdd).Ok().MessageBox(ui::IDOK, missing);
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);

  // Without a machine list the folder is empty, which is no folder.
  std::remove((root / "chook.tp0").c_str());
  driver.Expect(kIdd)
      .ExpectCount(kMachines, 0)
      .ExpectText(kFolder, "")
      .ExpectText(kNumber, "4711")
      .Ok()
      .MessageBox(ui::IDOK, "Das in der Konfigurationsdatei c:\\orv\\chook.tp0 angegebene Verzeichnis  existiert nicht! "
                            "Abbruch!");
  EXPECT_EQ(RunDialog(driver).result, ui::IDCANCEL);
}

TEST_F(OutputDialog, AProgramNumberMustBeAPlainName) {
  WriteText("chook.tp0", "[Maschinen]\nM|c:\\orv\\\n[Ende]\n");
  ui::script::Driver driver;
  driver.Expect(kIdd);
  for (const char* bad : {"..\\X", "A B", "", "a/b", "\xC4" "1"}) {
    driver.SetText(kNumber, bad).Ok().MessageBox(ui::IDOK).Expect(kIdd);
  }
  driver.SetText(kNumber, "ok").Ok();
  Run run = RunDialog(driver);
  EXPECT_EQ(run.result, ui::IDOK);
  EXPECT_EQ(run.outputPath, "c:\\orv\\OK.tpm");
  ASSERT_EQ(driver.Messages().size(), 5u);
  EXPECT_EQ(driver.Messages()[1], "Programmnummer A B ung\xFCltig: nur Buchstaben, Ziffern, _ und -");
}

}  // namespace
