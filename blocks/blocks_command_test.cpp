// orv blocks: the answer of Baustein becomes the block file's place, or
// "no block written" with exit code 1.
#include <gtest/gtest.h>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

TEST(BlocksCommand, SaysWhereTheBlockWent) {
  struct Case {
    const char* name;
    const char* args;
    const char* script;  // nullptr: no --script
    int code;
    const char* says;
    bool written;
  } cases[] = {
      {"button", "Mt640ProBlocks 0", "dialog 30000\nclick 30040\n", 0, "block written to ", true},
      {"cancel", "Mt640Blocks 0", "dialog 30000\ncancel\n", 1, "no block written", false},
      {"common unit needs no front end", "Mt640Blocks 1", nullptr, 0, "block written to ", true},
      {"a mode that writes nothing", "Mt640ProBlocks 4", nullptr, 1, "no block written", false},
      {"dialog without a front end", "Mt640Blocks 0", nullptr, 2, "cannot show dialogs", false},
      {"unknown library", "Mt640 1", nullptr, 2, "unknown block library Mt640", false},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    root.LinkFromBuild("Edit/Mt640ProBlocks.so");
    root.LinkFromBuild("Edit/Mt640Blocks.so");
    root.Write("TMP/other", "");
    std::string args = "--root " + root.path() + " blocks " + c.args;
    if (c.script != nullptr) {
      root.Write("b.script", c.script);
      args += " --script " + (root / "b.script");
    }
    orvtest::CommandRun run = orvtest::RunOrv(args);
    EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
    EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.name << "\n" << run.out << run.err;
    EXPECT_EQ(root.Has("TMP/BAU.IBA"), c.written) << c.name;
  }
}

}  // namespace
