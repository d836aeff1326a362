// Picking in the terminal, end to end: camhost runs the probe add-in in a
// tmux pane; the test chooses as a person would and reads the answers the
// add-in printed.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/terminal/testing/tmux_session.h"

namespace {

using orvtest::TmuxSession;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Each run in a root of its own: one CAM run at a time may use a root.
// `environment`: more variables for camhost ("NAME=value ...").
std::unique_ptr<TmuxSession> Camhost(const orvtest::TempRoot& root, const std::string& ask, const char* model,
                                     int cols = 140, int rows = 40, const std::string& environment = "") {
  auto s = std::make_unique<TmuxSession>(cols, rows);
  EXPECT_TRUE(s->Start("ORV_ROOT=" + Quote(root.path()) + " PROBE_ASK=" + ask + " " + environment + " " + Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") + " " +
                       Quote(HOST_PROBE_ADDIN) + " --model " + Quote(orvtest::SourcePath(model)) + " --script " +
                       Quote(orvtest::SourcePath("host/testdata/no_dialogs.script")) + "; echo camhost ended $?"));
  return s;
}

class CamhostTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!TmuxSession::Available(&why)) GTEST_SKIP() << why;
  }
  orvtest::TempRoot root;
};

TEST_F(CamhostTerminal, ChoosesAChainFromTheListAndAZeroPointUnderTheCursor) {
  auto s = Camhost(root, "cz", "samples/cam/welle.dxf");
  ASSERT_TRUE(s->WaitFor("Konturen wählen   view 1 Top")) << s->Screen();
  ASSERT_TRUE(s->WaitFor("10D point (-20, 10, 0)")) << "the list of entities\n" << s->Screen();
  s->Keys({"Tab", "Down", "Down"});
  ASSERT_TRUE(s->WaitFor("102 line (-2, 20, 0) (-28, 20, 0)  chosen: 0 chains")) << s->Screen();
  s->Keys({"Enter"});
  ASSERT_TRUE(s->WaitFor("chosen: 1 chain (12 elements)")) << s->Screen();
  s->Keys({"r", "d"});
  ASSERT_TRUE(s->WaitFor("Nullpunkt wählen")) << s->Screen();
  // Back to the drawing: the cursor walks left onto the chamfer's corner.
  s->Keys({"Tab", "End"});
  for (int i = 0; i < 3; ++i) s->Keys({"Right"});
  s->Keys({"Tab"});
  s->Keys({"Enter"});
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  std::string screen = s->Screen();
  EXPECT_NE(screen.find("contours 0 [10B- 10A- 109- 108- 107- 106- 105- 104- 103+ 102- 101- 100-]"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("zero 1 "), std::string::npos) << screen;
}

// Space chooses the list's entry, as it selects the caret's row in a
// dialog's list: one key for both lists of a run.
TEST_F(CamhostTerminal, SpaceChoosesTheListsEntryAsInTheDialogs) {
  auto s = Camhost(root, "c", "samples/cam/welle.dxf");
  ASSERT_TRUE(s->WaitFor("10D point (-20, 10, 0)")) << s->Screen();
  s->Keys({"Tab", "Down", "Down"});
  ASSERT_TRUE(s->WaitFor("102 line (-2, 20, 0) (-28, 20, 0)  chosen: 0 chains")) << s->Screen();
  s->Keys({"Space"});
  ASSERT_TRUE(s->WaitFor("chosen: 1 chain (12 elements)")) << s->Screen();
  s->Keys({"d"});
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
}

TEST_F(CamhostTerminal, EscapeCancelsThePick) {
  auto s = Camhost(root, "p", "samples/cam/tasche.dxf");
  ASSERT_TRUE(s->WaitFor("Punkte wählen")) << s->Screen();
  s->Escape();
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  EXPECT_NE(s->Screen().find("points 1"), std::string::npos) << s->Screen();
}

// Ctrl+\ and Ctrl+S are keys while the screen is shown, also when it comes
// back for the next pick: neither ends camhost by SIGQUIT nor freezes the
// screen until Ctrl+Q.
TEST_F(CamhostTerminal, CtrlBackslashAndCtrlSAreKeys) {
  for (const char* key : {"C-\\", "C-s"}) {
    SCOPED_TRACE(key);
    auto s = Camhost(root, "cz", "samples/cam/welle.dxf");
    ASSERT_TRUE(s->WaitFor("10D point (-20, 10, 0)")) << s->Screen();
    s->Keys({key, "Tab", "Down", "Down"});
    ASSERT_TRUE(s->WaitFor("102 line (-2, 20, 0) (-28, 20, 0)  chosen: 0 chains")) << "the screen goes on\n"
                                                                                   << s->Screen();
    s->Keys({"Space", "d"});
    ASSERT_TRUE(s->WaitFor("Nullpunkt wählen")) << s->Screen();
    s->Keys({key});
    s->Escape();
    ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
    EXPECT_TRUE(s->SettingsKept());
  }
}

// Whatever signal ends camhost while its screen is up (Ctrl+C included,
// which ends it as before), the terminal is left as camhost found it: the
// alternate screen, mouse reports and keypad mode off, the cursor shown, the
// stty settings as they were.
TEST_F(CamhostTerminal, ASignalThatEndsCamhostLeavesTheTerminalAsItFoundIt) {
  struct Case {
    int signal;
    const char* key;  // typed instead of sent
  } cases[] = {{SIGHUP, nullptr}, {SIGTERM, nullptr}, {SIGQUIT, nullptr}, {SIGSEGV, nullptr}, {SIGINT, "C-c"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    // A sanitizer's own report of a SIGSEGV would end camhost with the
    // sanitizer's exit code.
    auto s = Camhost(root, "c", "samples/cam/welle.dxf", 140, 40, "ASAN_OPTIONS=handle_segv=0");
    ASSERT_TRUE(s->WaitFor("10D point (-20, 10, 0)")) << s->Screen();
    EXPECT_EQ(s->Modes().rfind("alternate 1 mouse 1 keypad 1", 0), 0u) << "the screen is up: " << s->Modes();
    if (c.key != nullptr) {
      s->Keys({c.key});
    } else {
      std::optional<int> camhost = s->CommandPid();
      ASSERT_TRUE(camhost);
      ::kill(*camhost, c.signal);
    }
    ASSERT_TRUE(s->WaitFor("camhost ended " + std::to_string(128 + c.signal))) << s->Screen();
    EXPECT_EQ(s->Modes(), "alternate 0 mouse 0 keypad 0 cursor keys 0 cursor shown 1");
    EXPECT_TRUE(s->SettingsKept());
  }
}

// A run waiting in a root that had no TMP folder holds the root all the
// same: the folder that the host makes is held, so a second run, which
// would make or find it, is refused and does not share its files.
TEST_F(CamhostTerminal, ARunWaitingInARootWithoutATmpFolderHoldsIt) {
  auto s = Camhost(root, "p", "samples/cam/tasche.dxf");
  ASSERT_TRUE(s->WaitFor("Punkte wählen")) << s->Screen();
  orvtest::CommandRun second = orvtest::RunCommand(
      Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") + " " + Quote(HOST_PROBE_ADDIN) + " --model " +
      Quote(orvtest::SourcePath("samples/cam/tasche.dxf")) + " --script " +
      Quote(orvtest::SourcePath("host/testdata/no_dialogs.script")));
  EXPECT_EQ(second.code, 2) << second.out << second.err;
  EXPECT_NE(second.err.find("C:\\ORV\\TMP is in use by another CAM run; try again when it has ended"),
            std::string::npos)
      << second.err;
  s->Escape();
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
}

// A terminal whose type ncurses does not know, or one that cannot address
// the cursor, cannot show the picks or the dialogs: camhost says so and ends
// before the add-in runs, as orv does.
TEST_F(CamhostTerminal, AnUnknownOrEmptyTerminalTypeEndsTheRun) {
  for (const char* term : {"nonesuch", "", "dumb"}) {
    SCOPED_TRACE(term);
    TmuxSession s(140, 40);
    ASSERT_TRUE(s.Start("ORV_ROOT=" + Quote(root.path()) + " TERM='" + std::string(term) + "' PROBE_ASK=c " +
                        Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") + " " + Quote(HOST_PROBE_ADDIN) +
                        " --model " + Quote(orvtest::SourcePath("samples/cam/welle.dxf")) + "; echo camhost ended $?"));
    ASSERT_TRUE(s.WaitFor("camhost ended 2")) << s.Screen();
    EXPECT_NE(s.Screen().find("cannot use terminal type \"" + std::string(term) + "\""), std::string::npos)
        << s.Screen();
    EXPECT_EQ(s.Screen().find("m_version"), std::string::npos) << s.Screen();
  }
}

// Element by element (each turned to go on from the chain's end, r turning
// the chain), and from one element to another along the contour.
TEST_F(CamhostTerminal, EachChainingModeChoosesWhatItsKeysSay) {
  struct Case {
    std::vector<std::string> modeKeys;
    const char* title;
    std::vector<std::string> keys;
    const char* chosen;
    const char* answer;
  } cases[] = {
      {{"m"}, "view 1 Top   single", {"Tab", "Down", "Down", "Enter", "Down", "Enter", "Down", "Enter", "r"},
       "chosen: 1 chain (3 elements)", "contours 0 [104- 103+ 102-]"},
      {{"m", "m"}, "view 1 Top   partial", {"Tab", "Down", "Down", "Enter", "Down", "Down", "Down", "Enter"},
       "chosen: 1 chain (4 elements)", "contours 0 [102+ 103- 104+ 105+]"},
  };
  for (const Case& c : cases) {
    auto s = Camhost(root, "c", "samples/cam/welle.dxf");
    ASSERT_TRUE(s->WaitFor("Konturen wählen   view 1 Top   chain")) << s->Screen();
    for (const std::string& k : c.modeKeys) s->Keys({k});
    ASSERT_TRUE(s->WaitFor(c.title)) << s->Screen();
    for (const std::string& k : c.keys) s->Keys({k});
    ASSERT_TRUE(s->WaitFor(c.chosen)) << c.title << "\n" << s->Screen();
    s->Keys({"d"});
    ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
    EXPECT_NE(s->Screen().find(c.answer), std::string::npos) << c.title << "\n" << s->Screen();
  }
}

// The slot of the face, element by element as drawn, closes; the status line
// names its start, r turns it, Backspace then takes back the element chosen
// last, and one that does not meet the chain's end is not taken.
TEST_F(CamhostTerminal, SingleElementsCloseTheSlotAndRAndBackspaceShow) {
  auto s = Camhost(root, "c", "samples/cam/stirnseite.dxf");
  ASSERT_TRUE(s->WaitFor("Konturen wählen   view 1 Top   chain")) << s->Screen();
  s->Keys({"5", "m", "Tab"});
  for (int i = 0; i < 9; ++i) s->Keys({"Down"});
  s->Keys({"Enter", "Down", "Enter", "Down", "Down", "Enter"});
  ASSERT_TRUE(s->WaitFor("(10C does not meet the chain's end)")) << s->Screen();
  s->Keys({"Up", "Enter", "Down", "Enter"});
  ASSERT_TRUE(s->WaitFor("starts at 109, 4 elements, closed")) << s->Screen();
  s->Keys({"r"});
  ASSERT_TRUE(s->WaitFor("starts at 10C, 4 elements, closed")) << s->Screen();
  s->Keys({"BSpace"});
  ASSERT_TRUE(s->WaitFor("starts at 10B, 3 elements")) << s->Screen();
  s->Keys({"d"});
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  EXPECT_NE(s->Screen().find("contours 0 [10B- 10A+ 109-]"), std::string::npos) << s->Screen();
}

// The first element of a partial chain is named on the top line until the
// second is chosen.
TEST_F(CamhostTerminal, APartialChainNamesItsFirstElementOnTheTopLine) {
  auto s = Camhost(root, "c", "samples/cam/welle.dxf");
  ASSERT_TRUE(s->WaitFor("Konturen wählen")) << s->Screen();
  s->Keys({"m", "m", "Tab", "Down", "Down", "Enter"});
  ASSERT_TRUE(s->WaitFor("partial from 102: Enter the last element")) << s->Screen();
  s->Escape();
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
}

// The face holes are circles in view 5; after a point picked alone, a window
// over the face takes them and the points, and the view stays the
// construction view.
TEST_F(CamhostTerminal, PointsOneByOneAndByAWindowInTheFaceView) {
  auto s = Camhost(root, "p", "samples/cam/stirnseite.dxf");
  ASSERT_TRUE(s->WaitFor("Punkte wählen   view 1 Top   one by one")) << s->Screen();
  // One point from the list first, then the window.
  s->Keys({"Tab", "Down", "Down", "Down", "Down", "Down", "Down", "Enter", "Tab"});
  ASSERT_TRUE(s->WaitFor("chosen: 1 point")) << s->Screen();
  s->Keys({"5", "w"});
  ASSERT_TRUE(s->WaitFor("view 5 Right   window: Enter a corner")) << s->Screen();
  // Corner to corner of the plot (93 x 37 cells).
  for (int i = 0; i < 12; ++i) s->Keys({"PageUp", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left"});
  s->Keys({"Enter"});
  for (int i = 0; i < 12; ++i) s->Keys({"PageDown", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right"});
  s->Keys({"Enter"});
  ASSERT_TRUE(s->WaitFor("chosen: 10 points")) << s->Screen();
  s->Keys({"d"});
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  std::string screen = s->Screen();
  EXPECT_NE(screen.find("points 0 [106+ 100+ 101+ 102+ 103+ 104+ 105+ 106+ 107+ 108+]\nview 5"), std::string::npos)
      << screen;
}

// Each view key shows its view; the add-in sees it as the construction view
// after the pick, and the next pick starts in it (v goes on from there).
TEST_F(CamhostTerminal, EachViewKeySetsTheConstructionView) {
  struct Case {
    const char* key;
    const char* shown;
  };
  const Case cases[] = {{"2", "view 2 Front"}, {"3", "view 3 Back"},      {"4", "view 4 Bottom"},
                        {"5", "view 5 Right"}, {"6", "view 6 Left"},      {"7", "view 7 Isometric"},
                        {"v", "view 1 Top"},   {"v", "view 2 Front"},     {"1", "view 1 Top"}};
  auto s = Camhost(root, std::string(std::size(cases), 'c'), "samples/cam/welle.dxf");
  std::string expected;
  std::string before = "view 1 Top";
  for (const Case& c : cases) {
    ASSERT_TRUE(s->WaitFor("Konturen wählen   " + before)) << c.key << "\n" << s->Screen();
    s->Keys({c.key});
    ASSERT_TRUE(s->WaitFor(std::string("Konturen wählen   ") + c.shown)) << c.key << "\n" << s->Screen();
    s->Keys({"d"});  // the next pick reads the keys after it
    before = c.shown;
    expected += "contours 0\n" + before.substr(0, 6) + "\n";
  }
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  EXPECT_NE(s->Screen().find(expected), std::string::npos) << expected << "\n" << s->Screen();
}

TEST_F(CamhostTerminal, ASmallTerminalSaysWhatTheScreenNeedsAndStillPicks) {
  auto s = Camhost(root, "c", "samples/cam/welle.dxf", 80, 24);
  ASSERT_TRUE(s->WaitFor("terminal 80x24: 120x40 or more shows the whole drawing")) << s->Screen();
  ASSERT_TRUE(s->WaitFor("Konturen wählen   view 1 Top")) << s->Screen();
  ASSERT_TRUE(s->WaitFor("Enter choose  F10/d done  Esc cancel")) << "how to end it\n" << s->Screen();
  s->Keys({"Tab", "Down", "Down", "Enter"});
  ASSERT_TRUE(s->WaitFor("chosen: 1 chain (12 elements)")) << s->Screen();
  s->Keys({"d"});
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  EXPECT_NE(s->Screen().find("contours 0 [100+ 101+ 102+"), std::string::npos) << s->Screen();
}

}  // namespace
