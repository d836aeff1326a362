// The files a run wrote, replaced or deleted, from two snapshots of a tree.
#include "tools/orv/root_changes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/testing/temp_root.h"

namespace {

TEST(RootChanges, NamesEachFileWrittenReplacedOrDeleted) {
  orvtest::TempRoot root;
  root.Write("4711.MZK", "old");
  root.Write("TMP/Anfrage.tba", "DREHEN");
  root.Write("TMP/chook.tba", "block");
  root.Write("Tplus/Welle.tba", "macro");
  root.LinkFromBuild("Zava");
  orv::FileSnapshot before = orv::SnapshotFiles(root.path());
  EXPECT_EQ(before.count(root / "Zava"), 1u) << "a linked folder is one entry";
  EXPECT_EQ(before.count(root / "Zava/X7/CamLinkLauncher.so"), 0u) << "and is not entered";

  // Replaced whole (a new file renamed over the old one), rewritten in
  // place, deleted, new, and one left alone.
  ASSERT_TRUE(platform::WriteFileWhole(root / "4711.MZK", "new"));
  root.Write("TMP/chook.tba", "another block");
  ASSERT_EQ(::unlink((root / "TMP/Anfrage.tba").c_str()), 0);
  root.Write("Tplus/Neu/Bohren.tba", "macro");
  std::vector<std::string> lines = orv::ChangeLines(before, orv::SnapshotFiles(root.path()), root.path());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "replaced C:\\ORV\\4711.MZK (" + (root / "4711.MZK") + ")",
                       "deleted C:\\ORV\\TMP\\Anfrage.tba (" + (root / "TMP/Anfrage.tba") + ")",
                       "replaced C:\\ORV\\TMP\\chook.tba (" + (root / "TMP/chook.tba") + ")",
                       "wrote C:\\ORV\\Tplus\\Neu\\Bohren.tba (" + (root / "Tplus/Neu/Bohren.tba") + ")",
                   }));
  // A tree outside the root is named by its host paths.
  EXPECT_EQ(orv::ChangeLines({}, orv::SnapshotFiles(root / "Tplus/Neu"), "/elsewhere"),
            std::vector<std::string>{"wrote " + (root / "Tplus/Neu/Bohren.tba")});
}

// A machine list may send the program files to a host folder outside the
// root: that folder's files are compared too.
TEST(RootChanges, OutputFoldersFromTheMachineLists) {
  orvtest::TempRoot root;
  orvtest::TempRoot elsewhere;  // its folder only; the root stays the first
  ::setenv("ORV_ROOT", root.path().c_str(), 1);
  elsewhere.Write("nc/.keep", "");
  root.Write("chook.IMA", "[Maschinen]\r\nMCNC01|c:\\orv\\\r\nMCNC02|" + (elsewhere / "nc/") + "\r\n[Ende]\r\n");
  root.Write("CHOOK.tp0", "[Maschinen]\r\nT1|" + (elsewhere / "nc") + "\r\nT2|/no/such/folder/\r\nT3|relative\r\n");
  root.Write("other.txt", "X|" + (elsewhere / "nc"));
  EXPECT_EQ(orv::OutputFolders(root.path()), std::vector<std::string>{elsewhere / "nc"});
}

// A relative folder is the working directory's, where the add-in writes.
TEST(RootChanges, ARelativeOutputFolderIsTheWorkingDirectorys) {
  orvtest::TempRoot root;
  orvtest::TempRoot work;
  ::setenv("ORV_ROOT", root.path().c_str(), 1);
  work.Write("out/nc/.keep", "");
  root.Write("chook.tp0", "[Maschinen]\r\nT1|nc/\r\nT2|./nc/\r\n[Ende]\r\n");
  std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(work / "out");
  std::vector<std::string> folders = orv::OutputFolders(root.path());
  std::filesystem::current_path(previous);
  EXPECT_EQ(folders, std::vector<std::string>{work / "out/nc"});
}

}  // namespace
