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
  orvtest::TempRoot elsewhere;  // its folder only; the root stays the first
  root.Write("4711.MZK", "old");
  root.Write("TMP/Anfrage.tba", "DREHEN");
  root.Write("TMP/chook.tba", "block");
  elsewhere.Write("tplus/Welle.tba", "macro");
  elsewhere.Write("linked.tba", "macro");
  ASSERT_EQ(::symlink((elsewhere / "tplus").c_str(), (root / "Tplus").c_str()), 0);
  ASSERT_EQ(::symlink((elsewhere / "linked.tba").c_str(), (root / "TMP/linked.tba").c_str()), 0);
  ASSERT_EQ(::symlink("..", (root / "TMP/up").c_str()), 0);  // a loop: entered once
  orv::FileSnapshot before = orv::SnapshotFiles(root.path());

  // Replaced whole (a new file renamed over the old one), rewritten in
  // place, deleted, new, and one left alone; written through a linked
  // folder and a linked file; a whole-file write's new file not yet renamed.
  ASSERT_TRUE(platform::WriteFileWhole(root / "4711.MZK", "new"));
  root.Write("TMP/chook.tba", "another block");
  ASSERT_EQ(::unlink((root / "TMP/Anfrage.tba").c_str()), 0);
  root.Write("Tplus/Neu/Bohren.tba", "macro");
  root.Write("Tplus/Welle.tba", "another macro");
  elsewhere.Write("linked.tba", "another macro");
  root.Write("TMP/.orv-0123456789abcdef.tmp", "half a file");
  root.Write("TMP/.orv-notes-of-mine-12.tmp", "a file of the user's");
  std::vector<std::string> lines = orv::ChangeLines(before, orv::SnapshotFiles(root.path()), root.path());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "replaced C:\\ORV\\4711.MZK (" + (root / "4711.MZK") + ")",
                       "wrote C:\\ORV\\TMP\\.orv-notes-of-mine-12.tmp (" + (root / "TMP/.orv-notes-of-mine-12.tmp") + ")",
                       "deleted C:\\ORV\\TMP\\Anfrage.tba (" + (root / "TMP/Anfrage.tba") + ")",
                       "replaced C:\\ORV\\TMP\\chook.tba (" + (root / "TMP/chook.tba") + ")",
                       "replaced C:\\ORV\\TMP\\linked.tba (" + (root / "TMP/linked.tba") + ")",
                       "wrote C:\\ORV\\Tplus\\Neu\\Bohren.tba (" + (root / "Tplus/Neu/Bohren.tba") + ")",
                       "replaced C:\\ORV\\Tplus\\Welle.tba (" + (root / "Tplus/Welle.tba") + ")",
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
  orvtest::ScopedEnv first("ORV_ROOT", root.path().c_str());
  elsewhere.Write("nc/.keep", "");
  elsewhere.Write("unnamed/.keep", "");
  elsewhere.Write("outside/.keep", "");
  root.Write("chook.IMA", "[Maschinen]\r\nMCNC01|c:\\orv\\\r\nMCNC02|" + (elsewhere / "nc/") + "\r\n[Ende]\r\n");
  // A line without "|" is a folder, as the output dialog takes it; lines
  // outside the section are no machines.
  root.Write("CHOOK.tp0", "[Maschinen]\r\nT1|" + (elsewhere / "nc") + "\r\nT2|/no/such/folder/\r\nT3|relative\r\n" +
                              (elsewhere / "unnamed") + "\r\n[Ende]\r\nT4|" + (elsewhere / "outside") + "\r\n");
  root.Write("other.txt", "[Maschinen]\r\nX|" + (elsewhere / "outside"));
  EXPECT_EQ(orv::OutputFolders(root.path()), (std::vector<std::string>{elsewhere / "nc", elsewhere / "unnamed"}));
}

// A relative folder is the working directory's, where the add-in writes.
TEST(RootChanges, ARelativeOutputFolderIsTheWorkingDirectorys) {
  orvtest::TempRoot root;
  orvtest::TempRoot work;
  orvtest::ScopedEnv first("ORV_ROOT", root.path().c_str());
  work.Write("out/nc/.keep", "");
  root.Write("chook.tp0", "[Maschinen]\r\nT1|nc/\r\nT2|./nc/\r\n[Ende]\r\n");
  std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(work / "out");
  std::vector<std::string> folders = orv::OutputFolders(root.path());
  std::filesystem::current_path(previous);
  EXPECT_EQ(folders, std::vector<std::string>{work / "out/nc"});
}

}  // namespace
