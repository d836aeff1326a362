// camhost end to end: the probe add-in prints what the host answers it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <regex>

#include "platform/testing/process.h"
#include "host/testing/insert_drawings.h"
#include "platform/testing/temp_root.h"

namespace {

std::string Quote(const std::string& s) { return "'" + s + "'"; }

class Camhost : public ::testing::Test {
 protected:
  orvtest::CommandRun Run(const std::string& ask, const std::string& picks, const std::string& more = "",
                          const char* model = "samples/cam/welle.dxf") {
    return orvtest::RunCommand(Line(ask, picks, more, model) + " </dev/null");
  }
  // The command line of such a run, its pick script written.
  std::string Line(const std::string& ask, const std::string& picks, const std::string& more = "",
                   const char* model = "samples/cam/welle.dxf") {
    root_.Write("picks.txt", picks);
    return shellBefore_ + "PROBE_ASK=" + ask + " " + Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") + " " +
           Quote(HOST_PROBE_ADDIN) + " --model " + Quote(Model(model)) + " --picks " + Quote(root_ / "picks.txt") +
           " --script " + Quote(orvtest::SourcePath("host/testdata/no_dialogs.script")) + " " + more;
  }
  // A source path, or a file of the test's own.
  static std::string Model(const std::string& model) {
    return model.front() == '/' ? model : orvtest::SourcePath(model);
  }
  orvtest::TempRoot root_;
  std::string shellBefore_;  // shell words before the command
};

TEST_F(Camhost, AnswersContoursPointsAndAZeroPointFromThePickScript) {
  orvtest::CommandRun r = Run("cpz",
                              "contours\n  chain 106\n  elements -10B\nend\n"
                              "view 5\npoints 10C 103\nzero 1 2 3\n",
                              "--transcript");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "contours 0 [100+ 101+ 102+ 103- 104+ 105+ 106+ 107+ 108+ 109+ 10A+ 10B+] [10B-]\n"
            "view 1\n"
            "points 0 [10C+ 103+]\n"
            "view 5\n"
            "zero 1 1.000 2.000 3.000\n"
            "view 5\n"
            "m_version(1600) = 1600\n"
            "picker probe_select (flag 1)\n"
            "contours \"Konturen wählen\": 2 chains (12, 1 elements)\n"
            "picker probe_select (flag 1)\n"
            "view 5\n"
            "points \"Punkte wählen\": 2 points\n"
            "picker probe_select (flag 1)\n"
            "zero point \"Nullpunkt wählen\": 1.000 2.000 3.000\n"
            "m_main(0) = 0x80000000\n");
}

TEST_F(Camhost, CancelsAndReportsPicksThatDoNotFitTheScript) {
  struct Case {
    const char* ask;
    const char* picks;
    int code;
    const char* out;
    const char* err;
  } cases[] = {
      {"cc", "cancel\ncontours\nend\n", 0, "contours 1\nview 1\ncontours 0\nview 1\n", ""},
      {"p", "contours\nend\n", 1, "points 1\nview 1\n",
       "line 1: the add-in asks for points (\"Punkte wählen\"), the script answers contours"},
      {"cz", "contours\nend\n", 1, "contours 0\nview 1\nzero 0 0.000 0.000 0.000\nview 1\n",
       "end of script: the add-in asks for a zero point (\"Nullpunkt wählen\")"},
      {"", "zero 1 2 3\n", 1, "", "line 1: never reached (zero)"},
      {"", "zero 1 2 3\ncancel\ncancel\n", 1, "", "picks.txt: line 1: never reached (zero)\ncamhost: "},
      {"", "zero 1 2 3\ncancel\ncancel\n", 1, "", "picks.txt: and 2 more\n"},
  };
  for (const Case& c : cases) {
    orvtest::CommandRun r = Run(c.ask, c.picks);
    EXPECT_EQ(r.code, c.code) << c.picks << r.err;
    EXPECT_EQ(r.out, c.out) << c.picks;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.picks << r.err;
  }
}

TEST_F(Camhost, RefusesABadScriptDrawingOrAddIn) {
  orvtest::CommandRun badPicks = Run("c", "contours\n  chain 999\nend\n");
  EXPECT_EQ(badPicks.code, 2);
  EXPECT_NE(badPicks.err.find("picks.txt: line 2: no entity 999 in the drawing"), std::string::npos) << badPicks.err;
  orvtest::CommandRun badModel = Run("c", "", "", "host/testdata/not_dxf.txt");
  EXPECT_EQ(badModel.code, 2);
  EXPECT_NE(badModel.err.find("not a DXF drawing"), std::string::npos) << badModel.err;
  orvtest::CommandRun skipped = Run("", "", "", "samples/cam/spline.dxf");
  EXPECT_EQ(skipped.code, 0);
  EXPECT_NE(skipped.err.find("camhost: "), std::string::npos);
  EXPECT_NE(skipped.err.find("spline.dxf: skipped 1 TEXT (not modelled)"), std::string::npos) << skipped.err;
  root_.Write("empty.script", "");
  orvtest::CommandRun noAddIn = orvtest::RunCommand(Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") +
                                                    " /nonexistent/addin.so --script " + Quote(root_ / "empty.script") +
                                                    " </dev/null");
  EXPECT_EQ(noAddIn.code, 2);
  EXPECT_NE(noAddIn.err.find("camhost: cannot load /nonexistent/addin.so"), std::string::npos) << noAddIn.err;
}

// A TMP folder that a user may write but not read cannot be locked: the run
// is refused before the add-in is called, as one in a busy root is.
TEST_F(Camhost, RefusesARunThatCannotLockTheTmpFolder) {
  ASSERT_EQ(::mkdir((root_ / "TMP").c_str(), 0755), 0);
  ASSERT_EQ(::chmod((root_ / "TMP").c_str(), 0333), 0);
  ASSERT_EQ(::chmod(root_.path().c_str(), 0755), 0);
  std::string whyNot;
  std::optional<orvtest::CommandRun> r = orvtest::RunCommandAsOtherUser(Line("c", "cancel\n"), {root_.path()}, &whyNot);
  ::chmod(root_.path().c_str(), 0700);
  if (!r) GTEST_SKIP() << whyNot;
  EXPECT_EQ(r->code, 2);
  EXPECT_EQ(r->out, "");
  EXPECT_EQ(r->err, "camhost: cannot lock C:\\ORV\\TMP: permission denied; nothing done\n");
}

// A command line camhost cannot take is a run that could not start: exit 2
// and one line, as every refusal before the add-in is called; so is a help
// text lost on a full device.
TEST_F(Camhost, RefusesABadCommandLineWithExitTwo) {
  const std::string camhost = Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost");
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"", "camhost: addin is required\n"},
      {"x.so --bogus", "camhost: The following argument was not expected: --bogus\n"},
      {"x.so --view", "camhost: --view: 1 required VIEW missing\n"},
      {"--help >/dev/full", "camhost: standard output: No space left on device\n"},
      // A name's control bytes never reach the terminal raw.
      {"x.so --picks \"$(printf 'a\\033]2;T\\007')\"", "camhost: cannot read pick script a\\x1B]2;T\\x07: missing\n"},
  };
  for (const Case& c : cases) {
    orvtest::CommandRun r = orvtest::RunCommand(camhost + " " + c.args + " </dev/null");
    EXPECT_EQ(r.code, 2) << c.args;
    EXPECT_EQ(r.err, c.says) << c.args;
  }
  orvtest::CommandRun help = orvtest::RunCommand(camhost + " --help </dev/null");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--model"), std::string::npos);
}

// A drawing cut short, or one whose counts dxflib would misread, ends the
// run with one line before the add-in is loaded.
TEST_F(Camhost, RefusesADrawingItCannotReadWithOneLine) {
  std::string welle = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/welle.dxf"));
  std::size_t cut = welle.find("LINE", welle.find("ENTITIES")) + 5;
  root_.Write("welle.dxf", welle.substr(0, cut));
  root_.Write("seg.dxf", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n5\nA1\n90\n1073741824x\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n");
  long lines = std::count(welle.begin(), welle.begin() + static_cast<long>(cut), '\n');
  struct Case {
    const char* file;
    std::string err;
  } cases[] = {
      {"welle.dxf", "the drawing ends at line " + std::to_string(lines) + " inside its entity section; nothing read"},
      {"seg.dxf", "line 10: \"1073741824x\" is not a whole number (group 90); nothing read"},
  };
  for (const Case& c : cases) {
    std::string model = root_ / c.file;
    orvtest::CommandRun r = Run("c", "cancel\n", "", model.c_str());
    EXPECT_EQ(r.code, 2) << c.file;
    EXPECT_EQ(r.out, "") << c.file;
    EXPECT_EQ(r.err, "camhost: " + model + ": " + c.err + "\n");
  }
}

// Drawings of 5 to 66 kB whose inserts would place gigabytes, or take
// minutes: refused with one line before anything is placed, under a memory
// limit that the work they ask for would pass. Beyond what the import
// bounds, running out of memory refuses the drawing too.
TEST_F(Camhost, RefusesDrawingsWhoseInsertsWouldFillTheMemory) {
  using namespace hosttest;
  const std::string refused = "inserts would place more than [0-9]+ entities; nothing read";
  std::string points;
  for (int i = 0; i < 300000; ++i) points += "0\nPOINT\n10\n0\n20\n0\n";
  struct Case {
    const char* name;
    std::string text;
    long limitKb;
    int code;
    std::string err;  // a pattern for the whole of standard error
  } cases[] = {
      {"a block of 300 missing blocks, 1000 x 1000", MissingBlocks(300, 1000, 1000), 400000, 2, refused},
      {"a spline of 1000 control points, 300 x 300", SplineArray(1000, 300, 300), 400000, 2, refused},
      {"handles of 1000 characters 62 deep, 1000 x 1000", Nested(62, 1000, 1000, 1000), 400000, 2, refused},
      {"a block of 2000 inserts of itself", SelfInserts(2000), 400000, 0, "block SELF inserts itself; not followed"},
      {"70 nested blocks, 300 x 300", Nested(70, 1, 300, 300), 400000, 2, refused},
      {"300000 points in 100 MB", Dxf("", points), 100000, 2, "too large to read; nothing read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reserves more address space than any limit:
    // the drawings run without one, and the row that must run out of
    // memory is left out.
    if (c.code == 2 && c.err != refused) continue;
    shellBefore_.clear();
#else
    shellBefore_ = "ulimit -v " + std::to_string(c.limitKb) + "; ";
#endif
    root_.Write("hostile.dxf", c.text);
    std::string model = root_ / "hostile.dxf";
    orvtest::CommandRun r = Run("", "", "", model.c_str());
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_TRUE(std::regex_match(r.err, std::regex("camhost: " + model + ": " + c.err + "\n"))) << r.err;
  }
}

// Read within the bounds, a drawing of a million lines in one place has
// more chains than the memory limit allows: the run ends with a line, not
// on a signal.
TEST_F(Camhost, EndsARunThatRunsOutOfMemoryWithALine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
#endif
  using namespace hosttest;
  std::string blocks, inserts;
  for (int i = 0; i < 300; ++i) {
    std::string lines;
    for (int j = 0; j < 10; ++j) lines += hosttest::Line(std::to_string(i) + "_" + std::to_string(j));
    blocks += Block("B" + std::to_string(i), lines);
    inserts += Insert("I" + std::to_string(i), "B" + std::to_string(i), 10, 10);
  }
  root_.Write("lines.dxf", Dxf(blocks, inserts));
  shellBefore_ = "ulimit -v 200000; ";
  std::string model = root_ / "lines.dxf";
  orvtest::CommandRun r = Run("", "contours\n  chain I0:1:1.0_0\nend\n", "", model.c_str());
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_EQ(r.err, "camhost: out of memory; the run was abandoned\n");
}

// A file past its kind's cap is refused with its size and the cap before a
// byte of it is read: camhost ends with exit 2 and one line, not on a signal.
TEST_F(Camhost, RefusesAFileLargerThanItsKindMayHave) {
  root_.Write("big", "");
  std::string big = root_ / "big";
  ASSERT_EQ(::truncate(big.c_str(), std::int64_t{30} << 30), 0);
  root_.Write("picks.txt", "cancel\n");
  const std::string model = orvtest::SourcePath("samples/cam/welle.dxf"), picks = root_ / "picks.txt",
                    script = orvtest::SourcePath("host/testdata/no_dialogs.script");
  struct Case {
    const char* name;
    std::string model, picks, script, err;
  } cases[] = {
      {"drawing", big, picks, script, big + ": 30 GB, more than the 1 GB a drawing may have; nothing read"},
      {"pick script", model, big, script,
       "cannot read pick script " + big + ": 30 GB, more than the 64 MB a script may have"},
      {"UI script", model, picks, big, "cannot read script " + big + ": 30 GB, more than the 64 MB a script may have"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::CommandRun r = orvtest::RunCommand(Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") + " " +
                                                Quote(HOST_PROBE_ADDIN) + " --model " + Quote(c.model) + " --picks " +
                                                Quote(c.picks) + " --script " + Quote(c.script) + " </dev/null");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, "camhost: " + c.err + "\n");
  }
}

}  // namespace
