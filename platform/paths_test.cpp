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

TEST(RootFolder, FallsBackToXdgThenHome) {
  orvtest::TempRoot root;
  EXPECT_EQ(platform::RootFolder(), root.path());
  ::unsetenv("ORV_ROOT");
  ::setenv("XDG_DATA_HOME", "/data/", 1);
  EXPECT_EQ(platform::RootFolder(), "/data//orv");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/u", 1);
  EXPECT_EQ(platform::RootFolder(), "/home/u/.local/share/orv");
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
