// Picking in the terminal, end to end: camhost runs the probe add-in in a
// tmux pane; the test chooses as a person would and reads the answers the
// add-in printed.
#include <gtest/gtest.h>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/terminal/testing/tmux_session.h"

namespace {

using orvtest::TmuxSession;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Each run in a root of its own: one CAM run at a time may use a root.
std::unique_ptr<TmuxSession> Camhost(const orvtest::TempRoot& root, const std::string& ask, const char* model) {
  auto s = std::make_unique<TmuxSession>(140, 40);
  EXPECT_TRUE(s->Start("ORV_ROOT=" + Quote(root.path()) + " PROBE_ASK=" + ask + " " + Quote(std::string(ORV_BINARY_DIR) + "/bin/camhost") + " " +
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

TEST_F(CamhostTerminal, EscapeCancelsThePick) {
  auto s = Camhost(root, "p", "samples/cam/tasche.dxf");
  ASSERT_TRUE(s->WaitFor("Punkte wählen")) << s->Screen();
  s->Escape();
  ASSERT_TRUE(s->WaitFor("camhost ended 0")) << s->Screen();
  EXPECT_NE(s->Screen().find("points 1"), std::string::npos) << s->Screen();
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

// A terminal whose type ncurses does not know cannot show the picks or the
// dialogs: camhost says so and ends before the add-in runs, as orv does.
TEST_F(CamhostTerminal, AnUnknownOrEmptyTerminalTypeEndsTheRun) {
  for (const char* term : {"nonesuch", ""}) {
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

}  // namespace
