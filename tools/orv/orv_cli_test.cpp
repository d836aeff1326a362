// The command line frame: help, the root, and one-line errors with code 2.
#include <gtest/gtest.h>

#include <filesystem>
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
      {"--version", 0, "orv "},
      // Lost, with the reason: a result no caller may take for one.
      {"--version >/dev/full", 2, "orv: standard output: No space left on device\n"},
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

// Every subcommand takes its names in any case, and an unknown one is
// refused with the names there are.
TEST(OrvCli, NamesInAnyCaseAndUnknownOnesListed) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/Mt640Blocks.so");
  struct Case {
    std::string args;
    int code;
    std::string says;  // in standard output, or in standard error for code 2
  };
  const std::string missing = root / "missing.txt";
  std::vector<Case> cases = {
      // Past the name: the file or the mode is what stops them.
      {"edit MATRIX_I " + missing, 2, "orv: cannot read input file " + missing},
      {"encode M32 " + missing, 2, "orv: cannot read input file " + missing},
      {"blocks mt640blocks 7", 1, "no block written: mode 7 of Baustein in Mt640Blocks writes nothing"},
      {"convert m32 " + missing, 2, "cannot load library"},
      {"cam MATRIX_I --model " + missing, 2, "orv: camhost: "},
      {"edit matrix " + missing, 2,
       "orv: unknown editor matrix (known: matrix_i, t_plus, mt640pro, smart_m, t2, m640, t32)\n"},
      {"encode m33 " + missing, 2, "orv: unknown control m33 (known: matrix_i, m32, mt640pro, matrix_t, t640)\n"},
      {"blocks Mt640 1", 2, "orv: unknown block library Mt640 (known: Mt640ProBlocks, Mt640Blocks)\n"},
      {"convert m3 " + missing, 2, "orv: unknown control m3 (known: Mplus, M32, Tplus, T32, T2)\n"},
      {"cam foo --model x.dxf", 2,
       "orv: unknown control foo (known: Smart_M, Matrix_M, 640_M, Mplus, M32, Smart_T, Matrix_T, 640_T, Tplus, "
       "T32, T2, Matrix_I, 640_MTP, 640_MT)\n"},
      {"encdoe m32 x.txt", 2, "orv: unknown subcommand encdoe (known: info, edit, blocks, encode, cam, convert, ui-demo)\n"},
      {"--version", 0, "orv 1."},
  };
  for (const Case& c : cases) {
    orvtest::CommandRun run = orvtest::RunOrv(c.args);
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.out << run.err;
    const std::string& text = c.code == 2 ? run.err : run.out;
    EXPECT_NE(text.find(c.says), std::string::npos) << c.args << "\n" << run.out << run.err;
    for (std::size_t line = 0; line < run.err.size(); line = run.err.find('\n', line) + 1)
      EXPECT_EQ(run.err.compare(line, 5, "orv: "), 0) << c.args << "\n" << run.err;
  }
}

// Which root orv uses, and why: the environment, a suite in the user's data
// folder, the root installed with the program, else the data folder with a
// warning.
TEST(OrvCli, RootRules) {
  orvtest::TempRoot scratch;
  scratch.Write("data/orv/Edit/M32Encoder.so", "");
  scratch.Write("empty/.keep", "");
  // A program outside the build, with an installed root beside it or none.
  namespace fs = std::filesystem;
  for (const char* folder : {"installed/bin", "bare/bin", "own/Edit"}) {
    fs::create_directories(scratch / folder);
    fs::copy_file(std::string(ORV_BINARY_DIR) + "/bin/orv", scratch / (std::string(folder) + "/orv"));
  }
  scratch.Write("installed/share/orv/KONVERT/CimcoConverter.so", "");
  scratch.Write("own/Edit/M32Encoder.so", "");
  const std::string env = "env -u ORV_ROOT HOME=" + (scratch / "home") + " ";
  const std::string built = "'" + std::string(ORV_BINARY_DIR) + "/bin/orv' info";
  struct Case {
    std::string command;
    std::string root, rule;
    bool warns;
  } cases[] = {
      {"ORV_ROOT=" + (scratch / "empty") + " " + built, scratch / "empty", "$ORV_ROOT", true},
      // The same rule for one call, without the environment variable.
      {env + "'" + std::string(ORV_BINARY_DIR) + "/bin/orv' --root " + (scratch / "empty") + " info", scratch / "empty",
       "--root DIR", true},
      {env + "XDG_DATA_HOME=" + (scratch / "data") + " " + built, scratch / "data/orv", "holds the suite", false},
      {env + "XDG_DATA_HOME=" + (scratch / "empty") + " " + built, ORV_BUILD_ROOT,
       "the root installed with this program", false},
      {env + "XDG_DATA_HOME=" + (scratch / "data") + " " + (scratch / "installed/bin/orv") + " info",
       scratch / "data/orv", "holds the suite", false},
      {env + (scratch / "installed/bin/orv") + " info", scratch / "installed/share/orv",
       "the root installed with this program", false},
      {env + (scratch / "bare/bin/orv") + " info", scratch / "home/.local/share/orv", "no root with the suite found",
       true},
      // A program of the root's own, as the editor programs in ROOT/Edit.
      {env + (scratch / "own/Edit/orv") + " info", scratch / "own", "the root installed with this program", false},
  };
  for (const Case& c : cases) {
    orvtest::CommandRun run = orvtest::RunCommand(c.command);
    EXPECT_EQ(run.code, 0) << c.command << "\n" << run.err;
    EXPECT_NE(run.out.find("ORV root:     " + c.root + "\n"), std::string::npos) << c.command << "\n" << run.out;
    EXPECT_NE(run.out.find("chosen by:    "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.rule), std::string::npos) << c.command << "\n" << run.out;
    EXPECT_EQ(run.err.find("holds none of the suite's libraries") != std::string::npos, c.warns)
        << c.command << "\n" << run.err;
  }
}

}  // namespace
