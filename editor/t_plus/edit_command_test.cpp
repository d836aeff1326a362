// orv edit t_plus: the T Plus editor end to end, from a block file.
#include <gtest/gtest.h>

#include "editor/core/testing/block_builder.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

TEST(TPlusEditCommand, SequenceInsertIsWrittenBack) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/TPlusEditor.so");
  std::string block = edtest::BlockOf({{"ENr.    EINH", "0000"}, {"1       FNL", "2700"}, {edtest::Separator(), "0000"}});
  std::string onDisk;  // CR LF lines
  for (char c : block) onDisk += c == '\n' ? std::string("\r\n") : std::string(1, c);
  root.Write("block.txt", onDisk);
  root.Write("edit.script", "dialog 3000\nclick 3039\nok\n");
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit t_plus " + (root / "block.txt") +
                                            " --script " + (root / "edit.script"));
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  std::string after = root.Read("block.txt");
  std::string expected = edtest::BlockOf(
      {{"ENr.    EINH", "0000"}, {"1       FNL", "2700"},
       {"SEQ   G       DATEN-1    DATEN-2    DATEN-3    RADIUS              UPM       VORSCHUB  M         KOR", "0000"},
       {" 1", "6300"}, {edtest::Separator(), "0000"}});
  std::string expectedOnDisk;
  for (char c : expected) expectedOnDisk += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(after, expectedOnDisk);
}

}  // namespace
