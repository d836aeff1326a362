// The command line frame: help, the root, and one-line errors with code 2.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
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
      // An empty DIR (an unset variable) would silently mean another root.
      {"--root '' info", 2, "orv: --root: an empty folder name"},
      // A mistyped root is not one this user lacks the rights for.
      {"--root /nonexistent cam --model x.dxf", 2, "orv: the ORV root /nonexistent: No such file or directory; set ORV_ROOT"},
      {"--root /dev/null cam --model x.dxf", 2, "orv: the ORV root /dev/null is no folder; set ORV_ROOT"},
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

// Every subcommand takes each of a control's names in any case, and an
// unknown one, or a control the subcommand has nothing for, is refused with
// the names it takes.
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
      {"edit TPlus " + missing, 2, "orv: cannot read input file " + missing},
      {"edit 640_mtp " + missing, 2, "orv: cannot read input file " + missing},
      {"edit 640_M " + missing, 2, "orv: cannot read input file " + missing},
      {"encode M32 " + missing, 2, "orv: cannot read input file " + missing},
      {"encode 640_MTP " + missing, 2, "orv: cannot read input file " + missing},
      {"encode 640_t " + missing, 2, "orv: cannot read input file " + missing},
      {"blocks mt640blocks 7", 1, "no block written: mode 7 of Baustein in Mt640Blocks writes nothing"},
      {"blocks 640_mt 7", 1, "no block written: mode 7 of Baustein in Mt640Blocks writes nothing"},
      {"blocks MT640 7", 1, "no block written: mode 7 of Baustein in Mt640Blocks writes nothing"},
      {"convert m32 " + missing, 2, "cannot load library"},
      {"convert T_PLUS " + missing, 2, "cannot load library"},
      {"convert m_plus " + missing, 2, "cannot load library"},
      {"cam MATRIX_I --model " + missing, 2, "orv: camhost: "},
      {"cam t_plus --model " + missing, 2, "orv: camhost: "},
      {"cam MT640PRO --model " + missing, 2, "orv: camhost: "},
      {"cam m640 --model " + missing, 2, "orv: camhost: "},
      {"edit matrix " + missing, 2,
       "orv: unknown control matrix (known: matrix_i, t_plus/Tplus, mt640pro/640_MTP, smart_m, t2, m640/640_M, t32)\n"},
      {"edit m32 " + missing, 2,
       "orv: edit has nothing for M32 (known: matrix_i, t_plus/Tplus, mt640pro/640_MTP, smart_m, t2, m640/640_M, "
       "t32)\n"},
      {"encode m33 " + missing, 2,
       "orv: unknown control m33 (known: matrix_i, m32, mt640pro/640_MTP, matrix_t, t640/640_T)\n"},
      {"encode t_plus " + missing, 2, "orv: encode has nothing for T Plus (known: matrix_i, m32, "},
      {"blocks Mt64 1", 2, "orv: unknown control Mt64 (known: mt640pro/640_MTP, mt640/640_MT)\n"},
      {"blocks matrix_i 1", 2, "orv: blocks has nothing for Matrix I (known: mt640pro/640_MTP, mt640/640_MT)\n"},
      {"convert m3 " + missing, 2, "orv: unknown control m3 (known: m_plus/Mplus, m32, t_plus/Tplus, t32, t2)\n"},
      {"convert matrix_i " + missing, 2, "orv: convert has nothing for Matrix I (known: m_plus/Mplus, m32, "},
      {"cam foo --model x.dxf", 2,
       "orv: unknown control foo (known: smart_m, matrix_m, m640/640_M, m_plus/Mplus, m32, smart_t, matrix_t, "
       "t640/640_T, t_plus/Tplus, t32, t2, matrix_i, mt640pro/640_MTP, mt640/640_MT)\n"},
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

// `orv --help` ends with one table of the controls: every one of the
// fourteen, its names, and what each subcommand has for it.
TEST(OrvCli, HelpShowsOneTableOfTheControls) {
  orvtest::CommandRun run = orvtest::RunOrv("--help");
  ASSERT_EQ(run.code, 0) << run.err;
  std::size_t table = run.out.find("Controls, and what each subcommand offers for them:\n");
  ASSERT_NE(table, std::string::npos) << run.out;
  // Each line of the table, cut into its cells (two blanks apart).
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(run.out.substr(table));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line) && !line.empty()) {
    std::vector<std::string> cells;
    for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos; at = line.find_first_not_of(' ', at)) {
      std::size_t end = line.find("  ", at);
      cells.push_back(line.substr(at, end - at));
      at = end;
    }
    rows.push_back(cells);
  }
  ASSERT_EQ(rows.size(), 1u + 14u) << run.out;  // the column names, a row per control
  EXPECT_EQ(rows[0], (std::vector<std::string>{"control", "names (any case)", "edit", "blocks", "encode", "cam", "convert"}));
  std::vector<std::vector<std::string>> want = {
      {"Matrix I", "matrix_i", "MatrixIEditor", "-", ".PBF", "MatrixICamLink", "-"},
      {"640MT Pro", "mt640pro/640_MTP", "Mt640ProEditor", "Mt640ProBlocks", ".PBB", "Mt640ProCamLink", "-"},
      {"640MT", "mt640/640_MT", "-", "Mt640Blocks", "-", "Mt640CamLink", "-"},
      {"T Plus", "t_plus/Tplus", "TPlusEditor", "-", "-", "TPlusCamLink", ".TPM"},
      {"M32", "m32", "-", "-", ".M3M", "M32CamLink", ".M3M"},
  };
  for (const auto& w : want)
    EXPECT_NE(std::find(rows.begin(), rows.end(), w), rows.end()) << w[0] << "\n" << run.out.substr(table);
}

// Which root orv uses, and why: the environment, the root installed with the
// program, a suite in the user's data folder, else the data folder with a
// warning. Every case sets or clears the variables the rules read.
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
  const std::string env = "cd " + scratch.path() + " && env -u ORV_ROOT -u XDG_DATA_HOME HOME=" + (scratch / "home") + " ";
  const std::string built = "'" + std::string(ORV_BINARY_DIR) + "/bin/orv' info";
  const std::string data = "XDG_DATA_HOME=" + (scratch / "data") + " ";
  const std::string installed = scratch / "installed/bin/orv info", bare = scratch / "bare/bin/orv info";
  // Without HOME the home is the user database's, never "/".
  const struct passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const std::string userData = std::string(user->pw_dir) + "/.local/share/orv";
  enum Warns { kNo, kYes, kEither };
  struct Case {
    std::string command;
    std::string root, rule;
    Warns warns;
  } cases[] = {
      {"ORV_ROOT=" + (scratch / "empty") + " " + built, scratch / "empty", "$ORV_ROOT", kYes},
      // The same rule for one call, without the environment variable.
      {env + "'" + std::string(ORV_BINARY_DIR) + "/bin/orv' --root " + (scratch / "empty") + " info", scratch / "empty",
       "--root DIR", kYes},
      // The build's orv runs the build's libraries, a suite in the data
      // folder or not; so does an installed one with its own.
      {env + data + built, ORV_BUILD_ROOT, "the root installed with this program", kNo},
      {env + "XDG_DATA_HOME=" + (scratch / "empty") + " " + built, ORV_BUILD_ROOT,
       "the root installed with this program", kNo},
      {env + data + installed, scratch / "installed/share/orv", "the root installed with this program", kNo},
      {env + installed, scratch / "installed/share/orv", "the root installed with this program", kNo},
      {env + data + bare, scratch / "data/orv", "holds the suite", kNo},
      {env + bare, scratch / "home/.local/share/orv", "no root with the suite found", kYes},
      // A relative XDG_DATA_HOME is ignored, though it names a suite from here.
      {env + "XDG_DATA_HOME=data " + bare, scratch / "home/.local/share/orv", "no root with the suite found", kYes},
      {"cd " + scratch.path() + " && env -u ORV_ROOT -u XDG_DATA_HOME -u HOME " + bare, userData, "XDG_DATA_HOME",
       kEither},
      {"cd " + scratch.path() + " && env -u ORV_ROOT -u XDG_DATA_HOME HOME=home " + bare, userData, "XDG_DATA_HOME",
       kEither},
      {"cd " + scratch.path() + " && env -u ORV_ROOT -u XDG_DATA_HOME HOME=/ " + bare, userData, "XDG_DATA_HOME",
       kEither},
      // A program of the root's own, as the editor programs in ROOT/Edit.
      {env + (scratch / "own/Edit/orv") + " info", scratch / "own", "the root installed with this program", kNo},
  };
  for (const Case& c : cases) {
    orvtest::CommandRun run = orvtest::RunCommand(c.command);
    EXPECT_EQ(run.code, 0) << c.command << "\n" << run.err;
    EXPECT_NE(run.out.find("ORV root:     " + c.root + "\n"), std::string::npos) << c.command << "\n" << run.out;
    EXPECT_NE(run.out.find("chosen by:    "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.rule), std::string::npos) << c.command << "\n" << run.out;
    if (c.warns != kEither) {
      EXPECT_EQ(run.err.find("holds none of the suite's libraries") != std::string::npos, c.warns == kYes)
          << c.command << "\n" << run.err;
    }
    EXPECT_EQ(run.err.find("not writable"), std::string::npos) << c.command << "\n" << run.err;
  }
}

// A root this user cannot write, or whose TMP folder it cannot: `orv info`
// says so and what writes there, `orv cam` refuses before it starts camhost.
TEST(OrvCli, ARootThatCannotBeWrittenIsNamed) {
  orvtest::TempRoot scratch;
  ::chmod(scratch.path().c_str(), 0755);
  scratch.Write("locked/Edit/M32Encoder.so", "");
  scratch.Write("locked/TMP/.keep", "");
  scratch.Write("tmp_locked/Edit/M32Encoder.so", "");
  scratch.Write("tmp_locked/TMP/.keep", "");
  scratch.Write("open/Edit/M32Encoder.so", "");
  scratch.Write("open/TMP/.keep", "");
  scratch.Write("drawing.dxf", "0\nEOF\n");
  for (const char* folder : {"locked", "tmp_locked/TMP"}) ::chmod((scratch / folder).c_str(), 0555);
  // nobody may write these, as their owner may.
  if (::geteuid() == 0)
    for (const char* folder : {"open", "open/TMP", "tmp_locked"}) ::chmod((scratch / folder).c_str(), 0777);
  // Root may write anywhere: orv runs as another user.
  std::string whyNot;
  if (!orvtest::RunCommandAsOtherUser("true", {scratch.path()}, &whyNot)) GTEST_SKIP() << whyNot;
  auto run = [&](const std::string& line) {
    return orvtest::RunCommandAsOtherUser(line, {scratch.path()}, &whyNot).value_or(orvtest::CommandRun{-1, "", whyNot});
  };
  const std::string orv = std::string("env -u ORV_ROOT -u XDG_DATA_HOME HOME=/nonexistent '") + ORV_BINARY_DIR + "/bin/orv' --root ";
  struct Case {
    const char* root;
    bool writable;
  } cases[] = {{"locked", false}, {"tmp_locked", false}, {"open", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    orvtest::CommandRun info = run(orv + (scratch / c.root) + " info");
    EXPECT_EQ(info.code, 0) << info.err;
    EXPECT_EQ(info.err.find("orv: the ORV root " + (scratch / c.root) + " is not writable by this user: CAM runs") !=
                  std::string::npos,
              !c.writable)
        << info.err;
    orvtest::CommandRun cam = run(orv + (scratch / c.root) + " cam --model " + (scratch / "drawing.dxf"));
    EXPECT_EQ(cam.err.find("is not writable by this user") != std::string::npos, !c.writable) << cam.err;
    if (!c.writable) {
      EXPECT_EQ(cam.code, 2);
      EXPECT_EQ(cam.err.find("orv: ", 5), std::string::npos) << "one line: " << cam.err;
    }
  }
}

// With no root at all (no HOME, a user the user database has no home for,
// no root beside the program) every system path maps to "": each command
// that calls a library says there is no root, instead of loading the
// program itself and finding no export in "".
TEST(OrvCli, WithoutARootEveryLibraryCallSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run orv as a user with no home";
  if (orvtest::RunCommand("command -v setpriv").code != 0) GTEST_SKIP() << "no setpriv";
  uid_t homeless = 61000;
  while (::getpwuid(homeless) != nullptr) ++homeless;
  orvtest::TempRoot scratch;
  namespace fs = std::filesystem;
  fs::create_directories(scratch / "bare/bin");
  fs::copy_file(std::string(ORV_BINARY_DIR) + "/bin/orv", scratch / "bare/bin/orv");
  fs::copy_file(std::string(ORV_SOURCE_DIR) + "/samples/matrix_i/flansch.txt", scratch / "flansch.txt");
  fs::copy_file(std::string(ORV_SOURCE_DIR) + "/samples/cimco/4711.M3M", scratch / "4711.M3M");
  scratch.Write("block.txt", "");
  scratch.Write("empty.script", "");
  for (const char* folder : {"", "/bare", "/bare/bin"}) ::chmod((scratch.path() + folder).c_str(), 0777);
  const std::string orv = "cd " + scratch.path() + " && setpriv --reuid=" + std::to_string(homeless) +
                          " --regid=65534 --clear-groups env -u ORV_ROOT -u XDG_DATA_HOME -u HOME bare/bin/orv ";
  for (const char* args : {"encode matrix_i flansch.txt --out x.pbf", "convert m32 4711.M3M",
                           "edit matrix_i block.txt --script empty.script", "blocks mt640pro 1 --script empty.script",
                           "ui-demo --script empty.script"}) {
    orvtest::CommandRun run = orvtest::RunCommand(orv + args);
    EXPECT_EQ(run.code, 2) << args << "\n" << run.out << run.err;
    EXPECT_NE(run.err.find("orv: there is no ORV root"), std::string::npos) << args << "\n" << run.err;
  }
  EXPECT_TRUE(fs::exists(scratch / "4711.M3M"));
}

}  // namespace
