// The command line frame: help, the root, and one-line errors with code 2.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

TEST(OrvCli, FrameAndErrors) {
  orvtest::TempRoot root;
  root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\nSpec|INCH\r\n[Ende]\r\n");
  struct Case {
    std::string args;
    int code;
    std::string says;  // in standard output, or in standard error for code 2
  };
  std::vector<Case> cases = {
      {"--help", 0, "info"},
      {"--root", 0, root.path()},
      {"--root /elsewhere --root", 0, "/elsewhere"},
      {"info", 0, "Spec:         INCH"},
      {"--root /nonexistent info", 0, "/nonexistent/ORV.cfg (missing)"},
      {"no-such-command", 2, "orv: "},
      {"info --bad-option", 2, "orv: "},
  };
  root.Write("other/ORV.cfg/x", "");
  cases.push_back({"--root " + (root / "other") + " info", 0, "/other/ORV.cfg (cannot be read: a folder)"});
  for (const Case& c : cases) {
    orvtest::CommandRun run = orvtest::RunOrv(c.args);
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out << run.err;
    const std::string& text = c.code == 2 ? run.err : run.out;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.args << "\n" << run.out << run.err;
  }
}

}  // namespace
