#include "platform/testing/process.h"

#include <gtest/gtest.h>

namespace {

// Command lines name the build's and the clone's files, which may lie in a
// folder such as "/home/j doe/it's $HOME": each stays one word, as written.
TEST(ShellQuote, EachWordReachesTheCommandAsItIs) {
  for (const char* word : {"plain", "a b", "$HOME", "it's", "\"q\"", "back\\slash", "''", ""}) {
    orvtest::CommandRun run = orvtest::RunCommand("printf '%s|' " + orvtest::ShellQuote(word));
    EXPECT_EQ(run.out, std::string(word) + "|") << word << "\n" << run.err;
  }
}

}  // namespace
