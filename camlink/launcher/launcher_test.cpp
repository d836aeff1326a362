// The launcher through its exports, loaded as the host loads it: the control
// dialog, the data folders and machine lists it makes, and the add-ins it
// runs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <thread>

#include "camlink/launcher/launcher_controls.h"
#include "camlink/testing/other_run.h"
#include "platform/cam_run_lock.h"
#include "platform/diagnostic.h"
#include "platform/diagnostic_lines.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"
#include "ui/script/driver.h"

namespace {

constexpr int kMainResult = static_cast<int>(0x80000000u);
constexpr int kIdd = 18007;
constexpr const char* kDefaultList = "[Maschinen]\r\nMCNC01|c:\\orv\\\r\nMCNC02|c:\\orv\\\r\n[Ende]\r\n";
constexpr const char* kFolders[] = {"Tmp", "Smart_M",  "Matrix_M", "640_M",   "Mplus", "M32",     "Smart_T", "Matrix_T",
                                    "640_T", "Tplus", "T32",      "T2",      "Matrix_I", "640_MTP", "640_MT"};

class Launcher : public ::testing::Test {
 protected:
  Launcher() {
    root.LinkFromBuild("Zava/X7/CamLinkLauncher.so");
    std::string why;
    library_ = platform::Library::Load("C:\\ORV\\Zava\\X7\\CamLinkLauncher.dll", &why);
    EXPECT_TRUE(library_) << why;
  }
  int Call(const char* name, ui::script::Driver& driver) {
    int result = std::string(name) == "m_main" || std::string(name) == "CamExport"
                     ? library_->ExportAs<int (*)(int)>(name)(0)
                     : library_->ExportAs<int (*)()>(name)();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return result;
  }
  // By their system paths, whose names are matched without regard to case.
  void ExpectFolders() {
    for (const char* folder : kFolders) EXPECT_TRUE(platform::IsFolder(std::string("C:\\ORV\\") + folder)) << folder;
  }
  std::string CannotLoad(const char* library) {
    return std::string("Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\ORV\\Zava\\X7\\") + library + ".dll";
  }
  orvtest::TempRoot root;
  std::unique_ptr<platform::Library> library_;
};

// While another run holds the root's TMP folder, neither the dialog nor a
// control's export starts: no dialog, no folder, no machine list.
TEST_F(Launcher, ASecondRunInTheRootIsRefusedAtOnce) {
  root.Write("TMP/.keep", "");
  std::map<std::string, std::string> before = root.Snapshot();
  camtest::OtherRun other(root / "TMP");
  for (const char* entry : {"m_main", "Tplus"}) {
    SCOPED_TRACE(entry);
    platform::DiagnosticLines said;
    ui::script::Driver driver;  // no dialog may open
    EXPECT_EQ(Call(entry, driver), kMainResult);
    EXPECT_EQ(said.lines, (std::vector<std::string>{"CAM link launcher: C:\\ORV\\TMP is in use by another CAM run; try "
                                              "again when it has ended"}));
    EXPECT_EQ(root.Snapshot(), before);
  }
}

// In a root without a TMP folder the launcher makes it before it takes the
// lock, so that the folder is held while the run goes on.
TEST_F(Launcher, MakesTheTmpFolderAndHoldsItForTheWholeRun) {
  bool busy = false;
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Do([&](ui::script::Screen&) {
        std::string folder = platform::MapPath(platform::kCamRunFolder);
        std::thread([&] { busy = platform::FolderLock(folder, platform::FolderLock::Wait::kNo).Busy(); }).join();
      })
      .Cancel();
  EXPECT_EQ(Call("m_main", driver), kMainResult);
  EXPECT_TRUE(busy) << "another run could have taken the TMP folder";
}

TEST_F(Launcher, TheDialogOnAnEmptyRootMakesTheFoldersOnly) {
  for (const char* entry : {"m_main", "CamExport"}) {
    ui::script::Driver driver;
    // Enter presses the default button, Cancel.
    driver.Expect(kIdd)
        .ExpectCaption("Velmora V2.1 Steuerungsauswahl")
        .ExpectText(1000, "Fraesen")
        .ExpectText(1003, "Integrex-e")
        .ExpectEnabled(18008, false)
        .ExpectEnabled(18009, false)
        .Key(0, ui::VK_RETURN);
    EXPECT_EQ(Call(entry, driver), kMainResult);
    ExpectFolders();
    EXPECT_FALSE(root.Has("chook.TP0"));
  }
  EXPECT_EQ(library_->ExportAs<int (*)(int)>("m_version")(1650), 1650);
  EXPECT_EQ(library_->ExportAs<int (*)(int)>("m_version")(1700), 1600);
}

TEST_F(Launcher, AChosenControlGetsItsMachineListAndItsAddIn) {
  root.LinkFromBuild("Zava/X7/TPlusCamLink.so");
  ui::script::Driver driver;
  driver.Expect(kIdd).Click(18013).Expect(19000).ExpectCaption("Baustein erzeugen").Cancel();
  EXPECT_EQ(Call("m_main", driver), kMainResult);
  EXPECT_EQ(root.Read("chook.TP0"), kDefaultList);
  ExpectFolders();

  // An existing list is never replaced, also an empty one.
  root.Write("chook.TP0", "");
  driver.Expect(19000).Cancel();
  EXPECT_EQ(Call("Tplus", driver), kMainResult);
  EXPECT_EQ(root.Read("chook.TP0"), "");
}

TEST_F(Launcher, EachControlExportRunsItsRow) {
  for (const camlink::LauncherControl& control : camlink::LauncherControls()) {
    ui::script::Driver driver;
    driver.MessageBox(ui::IDOK, CannotLoad(control.library));
    EXPECT_EQ(Call(control.exportName, driver), kMainResult) << control.name;
    // The tag as the table gives it: "T2" for T2, whose library is T2CamLink.
    EXPECT_EQ(root.Read(std::string("chook.") + control.tag), kDefaultList) << control.name;
  }
  // Each button too.
  for (const camlink::LauncherControl& control : camlink::LauncherControls()) {
    ui::script::Driver driver;
    driver.Expect(kIdd).Click(control.button).MessageBox(ui::IDOK, CannotLoad(control.library));
    Call("m_main", driver);
  }
}

TEST_F(Launcher, AnAddInWithoutMainAndAStandIn) {
  root.Write("Zava/X7/T32CamLink.so", orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Fehler: GetProcAddress - Funktion nicht gefunden -> C:\\ORV\\Zava\\X7\\T32CamLink.dll");
  Call("T32", driver);

  root.LinkFromBuild("Zava/X7/T2CamLink.so");
  Call("T2", driver);
  EXPECT_TRUE(driver.Messages().size() == 1) << driver.Report();
}

TEST_F(Launcher, WithoutTheRootNothingIsMade) {
  std::string missing = root / "gone";
  // The TMP folder cannot be made there, so the run cannot be locked.
  std::vector<std::string> said;
  {
    orvtest::ScopedEnv gone("ORV_ROOT", missing.c_str());
    platform::DiagnosticLines diagnostics;
    ui::script::Driver driver;  // no dialog, no message box
    Call("Tplus", driver);
    said = diagnostics.lines;
  }
  EXPECT_FALSE(platform::Exists(missing));
  EXPECT_EQ(said, (std::vector<std::string>{"CAM link launcher: cannot lock C:\\ORV\\TMP: missing; nothing done"}));
}

TEST_F(Launcher, TextsFromTheLanguageFile) {
  root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  root.Write("Common/LangEnglish.lng", "1001\tControl choice\r\n1003\tTurning\r\n");
  ui::script::Driver driver;
  driver.Expect(kIdd).ExpectCaption("Control choice").ExpectText(1001, "Turning").ExpectText(1000, "Fraesen").Cancel();
  Call("m_main", driver);
}

}  // namespace
