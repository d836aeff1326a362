// End to end: orv runs in a tmux pane with the terminal front end; the tests
// type and click as a person would, read the screen, and check the file
// written afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/terminal/testing/tmux_session.h"

namespace {

using orvtest::TmuxSession;

// The block of the samples: an M-code unit and a conventional unit with one
// sequence line (CR LF lines).
constexpr const char* kBlock = "samples/edit/m_code_block.txt";

std::string Quote(const std::string& s) { return "'" + s + "'"; }

class TerminalSession : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!TmuxSession::Available(&why)) GTEST_SKIP() << why;
    root_.LinkFromBuild("Edit/MatrixIEditor.so");
    root_.LinkFromBuild("Edit/UiDemo.so");
    root_.LinkFromBuild("Common");
    block_ = orvtest::ReadBytes(orvtest::SourcePath(kBlock));
    root_.Write("block.txt", block_);
  }

  // orv with the arguments, in a pane of its own.
  std::unique_ptr<TmuxSession> Orv(const std::string& arguments, int cols = 160, int rows = 45) {
    auto session = std::make_unique<TmuxSession>(cols, rows);
    EXPECT_TRUE(session->Start(Quote(std::string(ORV_BINARY_DIR) + "/bin/orv") + " " + arguments));
    return session;
  }
  std::unique_ptr<TmuxSession> EditBlock() {
    auto s = Orv("edit matrix_i " + Quote(root_ / "block.txt"));
    EXPECT_TRUE(s->WaitFor("Baustein")) << s->Screen();
    EXPECT_TRUE(s->WaitFor("2     M CODE    1    8       9")) << s->Screen();
    return s;
  }
  // The block with one line's text replaced (the record code stays).
  std::string BlockWith(std::string_view oldText, std::string_view newText) const {
    std::string b = block_;
    std::size_t at = b.find(oldText);
    EXPECT_NE(at, std::string::npos) << oldText;
    if (at != std::string::npos) b.replace(at, oldText.size(), newText);
    return b;
  }

  // Alt+F4 closes the M code form, Escape the block: the file is as it was.
  void CancelFormAndBlock(TmuxSession& s) {
    s.Keys({"M-F4"});
    ASSERT_TRUE(s.WaitUntilGone("M-Code Einheit")) << s.Screen();
    s.Escape();
    EXPECT_EQ(s.WaitForExit(), 0) << s.Screen();
    EXPECT_EQ(root_.Read("block.txt"), block_);
  }

  orvtest::TempRoot root_;
  std::string block_;
};

TEST_F(TerminalSession, EditsAUnitLineWithTheKeyboardAndWritesTheFile) {
  auto s = EditBlock();
  // The list has the focus: arrows walk its rows, Space opens the row's form.
  s->Keys({"Down", "Down", "Space"});
  ASSERT_TRUE(s->WaitFor("M-Code Einheit")) << s->Screen();
  ASSERT_TRUE(s->WaitFor("EINH        MC      M1    M2")) << "labels from the title row\n" << s->Screen();
  s->Type("13");
  s->Keys({"Tab"});
  s->Type("55");
  ASSERT_TRUE(s->WaitFor("M CODE      13      55    9")) << s->Screen();
  s->Keys({"Enter"});  // OK of the line form
  ASSERT_TRUE(s->WaitFor("2     M CODE    13   55      9")) << s->Screen();
  s->Keys({"Enter"});  // OK of the block
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
  EXPECT_EQ(root_.Read("block.txt"), BlockWith("2     M CODE    1    8 ", "2     M CODE    13   55"));
}

TEST_F(TerminalSession, EditsASequenceLineWithTheMouseTheDropDownAndTheKeyFilter) {
  auto s = EditBlock();
  auto row = s->Find(" 1      0         X 100.");
  ASSERT_TRUE(row) << s->Screen();
  s->Click(row->col + 3, row->row);
  ASSERT_TRUE(s->WaitFor("Konven Sequenz")) << s->Screen();
  // Two fields on, the address box: F4 drops its list, Down and Enter choose.
  s->Keys({"Tab", "Tab", "F4"});
  ASSERT_TRUE(s->WaitFor(">X")) << s->Screen();
  s->Keys({"Down", "Enter"});
  ASSERT_TRUE(s->WaitFor("Y   \u25BC 100.")) << s->Screen();
  // The value: a comma types ".", Escape does nothing in a line form.
  s->Keys({"Tab", "End", "BSpace", "BSpace", "BSpace", "BSpace", "1", "2", ",", "5"});
  ASSERT_TRUE(s->WaitFor("Y   \u25BC 12.5 ")) << s->Screen();
  s->Escape();
  s->Keys({"0"});
  ASSERT_TRUE(s->WaitFor("Y   \u25BC 12.50")) << s->Screen();
  s->Keys({"Enter"});
  ASSERT_TRUE(s->WaitFor(" 1      0         Y 12.50     Z 5.")) << s->Screen();
  s->Keys({"Enter"});
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
  EXPECT_EQ(root_.Read("block.txt"), BlockWith(" 1      0         X 100.      Z 5.", " 1      0         Y 12.50     Z 5."));
}

TEST_F(TerminalSession, MessageBoxOverTheBlockAndTheCloseBox) {
  auto s = EditBlock();
  // No tool data file to delete: the editor says so.
  auto button = s->Find("[WKZ Reset ]");
  ASSERT_TRUE(button) << s->Screen();
  s->Click(button->col + 2, button->row);
  ASSERT_TRUE(s->WaitFor("Datei konnte nicht gel\u00F6scht werden")) << s->Screen();
  EXPECT_NE(s->Screen().find("Baustein"), std::string::npos) << "the block stays drawn below the box";
  s->Keys({"Enter"});
  ASSERT_TRUE(s->WaitUntilGone("Datei konnte nicht")) << s->Screen();
  auto close = s->Find("[X]");
  ASSERT_TRUE(close) << s->Screen();
  s->Click(close->col + 1, close->row);
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
  EXPECT_EQ(root_.Read("block.txt"), block_);
}

TEST_F(TerminalSession, AltF4CancelsALineFormAndEscapeTheBlock) {
  auto s = EditBlock();
  s->Keys({"Down", "Down", "Space"});
  ASSERT_TRUE(s->WaitFor("M-Code Einheit")) << s->Screen();
  s->Type("99");
  ASSERT_TRUE(s->WaitFor("M CODE      99")) << s->Screen();
  s->Keys({"M-F4"});
  ASSERT_TRUE(s->WaitUntilGone("M-Code Einheit")) << s->Screen();
  EXPECT_NE(s->Screen().find("2     M CODE    1    8       9"), std::string::npos) << "the row as it was";
  s->Escape();
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
  EXPECT_EQ(root_.Read("block.txt"), block_);
}

// The line form is wider than 80 columns: it opens at its left edge, and Tab
// to its last field brings that whole field and its label into view.
TEST_F(TerminalSession, AWideFormShowsTheWholeFocusedFieldAndMarksAnEmptyOne) {
  auto s = Orv("edit matrix_i " + Quote(root_ / "block.txt"), 80, 24);
  ASSERT_TRUE(s->WaitFor("2     M CODE    1    8       9")) << s->Screen();
  s->Keys({"Down", "Down", "Space"});
  ASSERT_TRUE(s->WaitFor("\u250C\u2500 M-Code Einheit")) << s->Screen();
  EXPECT_EQ(s->Find("M-Code Einheit")->col, 3) << "its left edge shows\n" << s->Screen();
  for (int i = 0; i < 12; ++i) s->Keys({"Tab"});
  ASSERT_TRUE(s->WaitFor("M10   M11   M12\n")) << s->Screen();
  auto label = s->Find("M12");
  ASSERT_TRUE(label);
  // The empty field with the focus shows inverted at the row's end, all five
  // cells of it, as wide as the others.
  std::string styled = s->StyledScreen();
  std::size_t row = 0;
  for (int n = 0; n < label->row + 2; ++n) row = styled.find('\n', row) + 1;
  std::string fields = styled.substr(row, styled.find('\n', row) - row);
  std::size_t marked = fields.rfind("\x1B[7m");
  ASSERT_NE(marked, std::string::npos) << fields;
  EXPECT_EQ(fields.substr(marked + 4), "     ") << fields;
  CancelFormAndBlock(*s);
}

TEST_F(TerminalSession, TypedUmlautsArriveAsCp1252AndTheResultGoesToStandardOutput) {
  auto s = Orv("ui-demo --text Ma >" + Quote(root_ / "out.txt"), 100, 30);
  ASSERT_TRUE(s->WaitFor("UI-Demo")) << s->Screen();
  s->Keys({"End"});
  s->Type("\u00FC\u00DF");
  ASSERT_TRUE(s->WaitFor("Name:   Ma\u00FC\u00DF")) << s->Screen();
  s->Keys({"Enter"});
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
  EXPECT_EQ(root_.Read("out.txt"), "Ma\xC3\xBC\xC3\x9F|||0|Metrisch|\n");
}

TEST_F(TerminalSession, RedrawsOnResizeAndScrollsWhenTheDialogNoLongerFits) {
  auto s = Orv("ui-demo --text Ma", 100, 30);
  ASSERT_TRUE(s->WaitFor("UI-Demo")) << s->Screen();
  s->Resize(60, 20);
  // The demo is 52 cells wide with its frame: centred, its caption 3 cells in.
  ASSERT_TRUE(s->WaitFor("    \u250C\u2500 UI-Demo ")) << s->Screen();
  s->Resize(30, 10);
  ASSERT_TRUE(s->WaitUntilGone("[X]")) << "the right part is out of view\n" << s->Screen();
  EXPECT_NE(s->Screen().find("Name:   Ma"), std::string::npos) << "the focused field stays in view\n" << s->Screen();
  s->Resize(100, 30);
  ASSERT_TRUE(s->WaitFor("UI-Demo")) << s->Screen();
  s->Escape();
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
}

// Arrows move the list's caret and select nothing; Space selects the caret's
// row as a click does. The bottom line says which keys work; the line form's
// filter drops Escape.
TEST_F(TerminalSession, ListCaretMovesWithoutSelectingAndSpaceSelects) {
  auto s = EditBlock();
  EXPECT_TRUE(s->WaitFor("Tab: next  Enter: OK  Space: choose  Esc: cancel  Alt+F4: close")) << s->Screen();
  ASSERT_TRUE(s->WaitFor("\u25B8-----")) << "the caret is on the first row at once\n" << s->Screen();
  s->Keys({"Down", "Down"});
  ASSERT_TRUE(s->WaitFor("\u25B82     M CODE    1    8")) << "the caret is shown\n" << s->Screen();
  EXPECT_EQ(s->Screen().find("M-Code Einheit"), std::string::npos) << "nothing selected\n" << s->Screen();
  s->Keys({"PageDown", "End", "Home", "Down", "Down", "Space"});
  ASSERT_TRUE(s->WaitFor("M-Code Einheit")) << s->Screen();
  EXPECT_TRUE(s->WaitFor("Esc: no")) << s->Screen();
  CancelFormAndBlock(*s);
}

// A list that nothing selected yet: Space chooses its first row at once.
TEST_F(TerminalSession, SpaceChoosesTheFirstRowOfAListWithoutASelection) {
  auto s = Orv("ui-demo --text Ma", 100, 30);
  ASSERT_TRUE(s->WaitFor("UI-Demo")) << s->Screen();
  s->Keys({"Tab", "Tab"});
  ASSERT_TRUE(s->WaitFor("\u25B8ZC")) << "the focused list shows its caret\n" << s->Screen();
  s->Keys({"Space"});
  ASSERT_TRUE(s->WaitFor("Ebene: ZC")) << s->Screen();
  s->Escape();
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
}

// A block longer than the list: after a row's form the list keeps its place
// and its caret, though the rows were put back anew.
TEST_F(TerminalSession, TheListKeepsItsPlaceAfterAnEdit) {
  const std::string unit = block_.substr(0, block_.find("0000\r\n", block_.find("0700\r\n")) + 6);
  std::string block;
  for (int mc = 11; mc <= 22; ++mc) {
    std::string u = unit;
    u.replace(u.find("M CODE    1 ") + 10, 2, std::to_string(mc));
    block += u;
  }
  block += block_.substr(unit.size());
  root_.Write("block.txt", block);
  auto s = Orv("edit matrix_i " + Quote(root_ / "block.txt"));
  ASSERT_TRUE(s->WaitFor("M CODE    11   8")) << s->Screen();
  // The last M code row, from the end.
  s->Keys({"End", "Up", "Up", "Up", "Up", "Up", "Up", "Up"});
  ASSERT_TRUE(s->WaitFor("\u25B82     M CODE    22   8")) << s->Screen();
  ASSERT_EQ(s->Screen().find("M CODE    11   8"), std::string::npos) << "scrolled to the end\n" << s->Screen();
  s->Keys({"Space"});
  ASSERT_TRUE(s->WaitFor("M-Code Einheit")) << s->Screen();
  s->Type("33");
  s->Keys({"Enter"});
  ASSERT_TRUE(s->WaitUntilGone("M-Code Einheit")) << s->Screen();
  // The editor puts the row back anew: no selection, the caret stays on it.
  ASSERT_TRUE(s->WaitFor("\u25B82     M CODE    33   8")) << s->Screen();
  EXPECT_EQ(s->Screen().find("M CODE    11   8"), std::string::npos) << "the place is kept\n" << s->Screen();
  s->Keys({"Up"});
  EXPECT_TRUE(s->WaitFor("\u25B8ENr.  EINH      MC")) << "the caret goes on from the row edited\n" << s->Screen();
  s->Escape();
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
}

// The block dialog needs 146 x 40 cells: a smaller terminal says so on its
// first line, whole on 80 columns (how to scroll comes last), and the dialog
// below it still scrolls to the focused control.
TEST_F(TerminalSession, ASmallTerminalSaysSoAndFollowsTheFocus) {
  const std::string says = "terminal 80x24: 146x40 or more shows the whole dialog; Ctrl+arrows scroll it";
  auto s = Orv("edit matrix_i " + Quote(root_ / "block.txt"), 80, 24);
  ASSERT_TRUE(s->WaitFor("terminal 80x24")) << s->Screen();
  ASSERT_TRUE(s->Find(says)) << s->Screen();
  EXPECT_EQ(s->Find(says)->row, 0) << s->Screen();
  EXPECT_EQ(s->Screen().find("Cancel"), std::string::npos) << "the buttons are out of view\n" << s->Screen();
  s->Keys({"BTab"});  // to the Cancel button, the last tab stop
  ASSERT_TRUE(s->WaitFor("Cancel")) << "scrolled to the focus\n" << s->Screen();
  ASSERT_TRUE(s->Find(says)) << s->Screen();
  EXPECT_EQ(s->Find(says)->row, 0) << s->Screen();
  s->Keys({"Enter"});
  EXPECT_EQ(s->WaitForExit(), 0) << s->Screen();
  EXPECT_EQ(root_.Read("block.txt"), block_);
}

// A root that `orv cam tplus` runs in.
void LayOutCamRoot(orvtest::TempRoot& root) {
  for (const char* folder : {"Zava", "Edit", "Common", "KONVERT", "Grafik"}) root.LinkFromBuild(folder);
  root.Write("TMP/.keep", "");
  root.Write("Tplus/.keep", "");
}

// The macro manager's up and down buttons show their bitmaps as arrows with
// their texts.
TEST(TerminalPictureButtons, TheMacroManagersArrowsShowAsSigns) {
  std::string why;
  if (!TmuxSession::Available(&why)) GTEST_SKIP() << why;
  orvtest::TempRoot root;
  LayOutCamRoot(root);
  TmuxSession s(160, 45);
  ASSERT_TRUE(s.Start(Quote(std::string(ORV_BINARY_DIR) + "/bin/orv") + " cam tplus --model " +
                      Quote(orvtest::SourcePath("samples/cam/welle.dxf"))));
  ASSERT_TRUE(s.WaitFor("Verwalten")) << s.Screen();
  auto manage = s.Find("Verwalten");
  s.Click(manage->col + 2, manage->row);
  ASSERT_TRUE(s.WaitFor("\u25B2 Hoch")) << s.Screen();
  EXPECT_TRUE(s.WaitFor("\u25BCRunter")) << "no room for a blank before it\n" << s.Screen();
  EXPECT_EQ(s.Screen().find("Pfeil"), std::string::npos) << s.Screen();
  s.Escape();
  ASSERT_TRUE(s.WaitUntilGone("Hoch")) << s.Screen();
  s.Escape();
  EXPECT_TRUE(s.WaitForExit().has_value()) << s.Screen();
}

// However a screen program ends, the terminal is as it was: orv killed
// while it shows dialogs gives it back itself; camhost killed by a signal it
// cannot catch leaves its screen behind, which orv, waiting for it, undoes;
// Ctrl+C ends camhost, which gives it back, and orv lives to end the run;
// orv told to end while camhost shows its screens passes that on, so no
// camhost is left drawing on a terminal that the shell has back; orv killed
// by a signal it cannot catch takes camhost with it, which gives the
// terminal back.
TEST(TerminalRestored, HoweverAScreenProgramEnds) {
  std::string why;
  if (!TmuxSession::Available(&why)) GTEST_SKIP() << why;
  const std::string cam = "cam tplus --model " + Quote(orvtest::SourcePath("samples/cam/welle.dxf"));
  struct Case {
    std::string arguments;
    const char* shown;  // on the screen once it is up
    int depth;          // whom the signal is for: orv 0, camhost 1
    int signal;
    const char* key;  // typed instead of sent
    int code;         // orv's
    // The stty settings after orv: read by the shell at once, so not where
    // camhost gives them back after orv has gone.
    bool settingsAfterOrv = true;
  } cases[] = {
      {"ui-demo", "UI-Demo", 0, SIGTERM, nullptr, 128 + SIGTERM},
      {cam, "Verwalten", 1, SIGKILL, nullptr, 2},
      {cam, "Verwalten", 1, SIGINT, "C-c", 2},
      {cam, "Verwalten", 0, SIGTERM, nullptr, 2},
      {cam, "Verwalten", 0, SIGHUP, nullptr, 2},
      {cam, "Verwalten", 0, SIGKILL, nullptr, 128 + SIGKILL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments + " " + std::to_string(c.signal));
    orvtest::TempRoot root;
    LayOutCamRoot(root);
    TmuxSession s(160, 45);
    ASSERT_TRUE(s.Start("ORV_ROOT=" + Quote(root.path()) + " " + Quote(std::string(ORV_BINARY_DIR) + "/bin/orv") +
                        " " + c.arguments));
    ASSERT_TRUE(s.WaitFor(c.shown)) << s.Screen();
    EXPECT_EQ(s.Modes().rfind("alternate 1 mouse 1 keypad 1", 0), 0u) << "the screen is up: " << s.Modes();
    std::optional<int> camhost = s.CommandPid(1);
    if (c.key != nullptr) {
      s.Keys({c.key});
    } else {
      std::optional<int> pid = s.CommandPid(c.depth);
      ASSERT_TRUE(pid);
      ::kill(*pid, c.signal);
    }
    std::optional<int> code = s.WaitForExit();
    ASSERT_TRUE(code) << s.Screen();
    EXPECT_EQ(*code, c.code);
    if (camhost) {
      // Running, or stopped: not yet ended (a zombie has ended).
      auto running = [pid = *camhost] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::size_t state = line.rfind(')');
        return state != std::string::npos && state + 2 < line.size() && line[state + 2] != 'Z';
      };
      auto deadline = std::chrono::steady_clock::now() + s.deadline;
      while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_FALSE(running()) << "camhost is gone";
    }
    EXPECT_EQ(s.Modes(), "alternate 0 mouse 0 keypad 0 cursor keys 0 cursor shown 1");
    if (c.settingsAfterOrv) EXPECT_TRUE(s.SettingsKept());
  }
}

// A type that ncurses does not know and one without cursor addressing are
// refused alike, before any dialog shows.
TEST(TerminalFrontEnd, AnUnknownTerminalTypeOrOneThatCannotAddressTheCursorIsRefused) {
  std::string why;
  if (!TmuxSession::Available(&why)) GTEST_SKIP() << why;
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/UiDemo.so");
  for (const char* term : {"nonesuch", "dumb"}) {
    SCOPED_TRACE(term);
    TmuxSession s(100, 30);
    ASSERT_TRUE(s.Start("ORV_ROOT=" + Quote(root.path()) + " TERM=" + term + " " +
                        Quote(std::string(ORV_BINARY_DIR) + "/bin/orv") + " ui-demo; echo orv ended $?"));
    ASSERT_TRUE(s.WaitFor("orv ended 2")) << s.Screen();
    EXPECT_NE(s.Screen().find("orv: terminal: cannot use terminal type \"" + std::string(term) +
                              "\"; cannot show dialogs"),
              std::string::npos)
        << s.Screen();
  }
}

TEST(TerminalFrontEnd, WithoutTerminalAndWithoutScriptOrvSaysSoAndExits2) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixIEditor.so");
  root.LinkFromBuild("Edit/UiDemo.so");
  std::string block = orvtest::ReadBytes(orvtest::SourcePath(kBlock));
  root.Write("block.txt", block);
  for (const std::string& args : {"edit matrix_i " + Quote(root / "block.txt"), std::string("ui-demo")}) {
    orvtest::CommandRun run = orvtest::RunOrv(args);  // standard input is a file
    EXPECT_EQ(run.code, 2) << args << "\n" << run.err;
    EXPECT_NE(run.err.find("orv: "), std::string::npos) << args << "\n" << run.err;
  }
  EXPECT_EQ(root.Read("block.txt"), block);
}

}  // namespace
