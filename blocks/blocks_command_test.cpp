// orv blocks: the answer of Baustein (or BauZava) becomes the block file's
// place, or why none was written with exit code 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

struct Case {
  const char* name;
  const char* args;
  const char* script;  // nullptr: no --script
  int code;
  const char* says;
  bool written;
};

orvtest::TempRoot& BlockRoot(orvtest::TempRoot& root) {
  root.LinkFromBuild("Edit/Mt640ProBlocks.so");
  root.LinkFromBuild("Edit/Mt640Blocks.so");
  root.Write("TMP/other", "");
  return root;
}

std::string Args(const orvtest::TempRoot& root, const Case& c) {
  std::string args = "--root " + root.path() + " blocks " + c.args;
  if (c.script != nullptr) {
    root.Write("b.script", c.script);
    args += " --script " + (root / "b.script");
  }
  return args;
}

TEST(BlocksCommand, SaysWhereTheBlockWent) {
  Case cases[] = {
      {"button", "Mt640ProBlocks 0", "dialog 30000\nclick 30040\n", 0, "wrote C:\\ORV\\TMP\\BAU.IBA (", true},
      {"cancel", "Mt640Blocks 0", "dialog 30000\ncancel\n", 1, "no block written: cancelled", false},
      {"common unit needs no front end", "Mt640Blocks 1", nullptr, 0, "wrote C:\\ORV\\TMP\\BAU.IBA (", true},
      {"a mode that writes nothing", "Mt640ProBlocks 4", nullptr, 1,
       "no block written: mode 4 of Baustein in Mt640ProBlocks writes nothing", false},
      {"end block of BauZava", "Mt640ProBlocks 4 --zava", nullptr, 0, "wrote C:\\ORV\\TMP\\BAU.IBA (", true},
      {"end block of the other library", "Mt640Blocks 5 --zava", nullptr, 0, "wrote ", true},
      {"BauZava's dialog", "Mt640Blocks 0 --zava", "dialog 30000\nclick 30040\n", 0, "wrote ", true},
      {"dialog without a front end", "Mt640Blocks 0", nullptr, 2, "cannot show dialogs", false},
      {"unknown library", "Mt64 1", nullptr, 2, "unknown control Mt64 (known: mt640pro/640_MTP, mt640/640_MT)",
       false},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    BlockRoot(root);
    orvtest::CommandRun run = orvtest::RunOrv(Args(root, c));
    EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.name << "\n" << run.out << run.err;
    EXPECT_EQ(root.Has("TMP/BAU.IBA"), c.written) << c.name;
  }
}

// A block file that may not be replaced, is a link, has no folder or does
// not fit the file-size limit: the message says why, and every file is as
// it was (a link stays a link, the file it points to is written).
TEST(BlocksCommand, HostileBlockFiles) {
  struct Hostile {
    const char* name;
    const char* setup;  // "protected", "link", "no TMP", "limit"
    int code;
    const char* says;
  } cases[] = {
      {"write-protected", "protected", 1, "no block written: cannot write C:\\ORV\\TMP\\BAU.IBA ("},
      {"link", "link", 0, "wrote C:\\ORV\\TMP\\BAU.IBA ("},
      {"no TMP folder", "no TMP", 1, "no block written: the folder C:\\ORV\\TMP ("},
      {"file-size limit", "limit", 1, "file too large"},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    BlockRoot(root);
    std::string setup = c.setup;
    root.Write("Data/block.iba", "old");
    if (setup == "protected") {
      root.Write("TMP/BAU.IBA", "old");
      ::chmod((root / "TMP/BAU.IBA").c_str(), 0444);
    }
    if (setup == "link") ::symlink((root / "Data/block.iba").c_str(), (root / "TMP/BAU.IBA").c_str());
    if (setup == "limit") root.Write("TMP/BAU.IBA", "old");
    if (setup == "no TMP") {
      ::unlink((root / "TMP/other").c_str());
      ::rmdir((root / "TMP").c_str());
    }
    std::string args = "--root " + root.path() + " blocks Mt640Blocks 1";
    orvtest::CommandRun run = setup == "limit" ? orvtest::RunOrvUnderFileLimit(args, 100) : orvtest::RunOrv(args);
    EXPECT_EQ(run.code, c.code) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
    if (setup == "protected") {
      EXPECT_NE(run.out.find("permission denied"), std::string::npos) << run.out;
    }
    if (setup == "protected" || setup == "limit") {
      EXPECT_EQ(root.Read("TMP/BAU.IBA"), "old");
    }
    if (setup == "link") {
      struct stat st;
      EXPECT_TRUE(::lstat((root / "TMP/BAU.IBA").c_str(), &st) == 0 && S_ISLNK(st.st_mode));
      EXPECT_NE(root.Read("Data/block.iba"), "old");
    } else {
      EXPECT_EQ(root.Read("Data/block.iba"), "old");
    }
    if (setup == "no TMP") {
      EXPECT_FALSE(root.Has("TMP"));
    } else {
      EXPECT_EQ(orvtest::RunCommand("ls -A " + (root / "TMP")).out.find(".tmp"), std::string::npos);
    }
  }
}

}  // namespace
