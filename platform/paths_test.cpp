#include "platform/paths.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_root.h"

namespace {

TEST(MapPath, MapsSystemPathsOntoTheRoot) {
  orvtest::TempRoot root;
  root.Write("Edit/MatrixIEditor.so", "");
  root.Write("Common/LangGerman.lng", "");
  root.Write("TMP/Ergebnis.dat", "");
  struct Case {
    const char* in;
    std::string want;
  } cases[] = {
      {"C:\\ORV\\Edit\\MatrixIEditor.dll", root / "Edit/MatrixIEditor.so"},
      {"c:\\orv\\EDIT\\matrixieditor.DLL", root / "Edit/MatrixIEditor.so"},
      {"c:\\ORV\\Common\\LANGGERMAN.lng", root / "Common/LangGerman.lng"},
      {"C:\\ORV\\tmp\\ergebnis.dat", root / "TMP/Ergebnis.dat"},
      {"C:/ORV/tmp/ergebnis.dat", root / "TMP/Ergebnis.dat"},
      // Missing entries keep their spelling; existing folders above them match.
      {"C:\\ORV\\tmp\\Neu.txt", root / "TMP/Neu.txt"},
      {"C:\\ORV\\Edit\\ProgEditorI.exe", root / "Edit/ProgEditorI"},
      {"C:\\ORV\\", root.path()},
      // A system path stays inside the root.
      {"C:\\ORV\\..\\..\\etc\\passwd", root / "etc/passwd"},
      {"C:\\ORV\\TMP\\..\\Edit\\.\\MatrixIEditor.dll", root / "Edit/MatrixIEditor.so"},
      // Host paths stand as they are.
      {"/tmp/x.pbf", "/tmp/x.pbf"},
      {"relative\\name.dll", "relative\\name.dll"},
      {"D:\\ORV\\x", "D:\\ORV\\x"},
      {"C:\\ORVX\\x", "C:\\ORVX\\x"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::MapPath(c.in), c.want) << c.in;
}

TEST(MapPath, ExactNameWinsOverCaseVariant) {
  orvtest::TempRoot root;
  root.Write("TMP/a.txt", "1");
  root.Write("TMP/A.txt", "2");
  EXPECT_EQ(platform::MapPath("C:\\ORV\\TMP\\A.txt"), root / "TMP/A.txt");
  EXPECT_EQ(platform::MapPath("C:\\ORV\\TMP\\a.txt"), root / "TMP/a.txt");
}

// The environment, then the root beside the program (this test lies in the
// build's bin folder), before a data folder that holds the suite. The rules
// further down are orv's (tools/orv/orv_cli_test.cpp), run from other folders.
TEST(RootFolder, TakesTheFirstRuleThatHolds) {
  orvtest::TempRoot root;
  EXPECT_EQ(platform::RootFolder(), root.path());
  root.Write("xdg/orv/Edit/MatrixIEditor.so", "");
  root.Write("home/.local/share/orv/Zava/X7/CamLinkLauncher.so", "");
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
  } cases[] = {{"xdg", "home"}, {nullptr, "home"}, {"empty", nullptr}};
  orvtest::ScopedEnv noRoot("ORV_ROOT", nullptr);
  for (const Case& c : cases) {
    orvtest::ScopedEnv xdg("XDG_DATA_HOME", c.xdg ? (root / c.xdg).c_str() : nullptr);
    orvtest::ScopedEnv home("HOME", c.home ? (root / c.home).c_str() : nullptr);
    platform::RootChoice choice = platform::ChooseRoot();
    EXPECT_EQ(choice.folder, ORV_BUILD_ROOT) << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    EXPECT_EQ(choice.rule, platform::RootRule::BesideProgram) << (c.xdg ? c.xdg : "-");
  }
}

TEST(LastComponent, TakesBothSeparators) {
  EXPECT_EQ(platform::LastComponent("C:\\ORV\\Matrix_I\\a.tba"), "a.tba");
  EXPECT_EQ(platform::LastComponent("/tmp/b/c.pbf"), "c.pbf");
  EXPECT_EQ(platform::LastComponent("C:\\x/y\\z"), "z");
  EXPECT_EQ(platform::LastComponent("plain"), "plain");
  EXPECT_EQ(platform::FolderOf("C:\\ORV\\a.txt"), "C:\\ORV");
  EXPECT_EQ(platform::FolderOf("plain"), "");
}

}  // namespace
