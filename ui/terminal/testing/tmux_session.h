// Test support: a program run in a tmux pane on a server of its own (a
// private socket), for tests that look at the screen as a person would.
// Every wait polls the pane until a deadline; the server goes with the
// object.
#pragma once
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvtest {

class TmuxSession {
 public:
  // Whether tmux can be run here; `why` says what is missing.
  static bool Available(std::string* why);

  TmuxSession(int cols, int rows);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Runs a shell command line in the pane (UTF-8 locale); false when tmux
  // would not start.
  bool Start(const std::string& commandLine);
  // tmux key names ("Down", "Tab", "M-F4", "KP.") or text.
  void Keys(std::initializer_list<std::string_view> keys);
  // Escape, then a pause: the terminal tells Escape from an Alt combination
  // by the time until the next key.
  void Escape();
  // Text typed as it stands (UTF-8).
  void Type(std::string_view text);
  // A click of the left button on a cell (0-based), as the terminal reports it.
  void Click(int col, int row);
  void Resize(int cols, int rows);

  // The pane's text, one line per row, UTF-8.
  std::string Screen() const;
  // The same with the terminal's escape sequences for colours and attributes,
  // and the blanks at the ends of lines.
  std::string StyledScreen() const;
  // The modes that a screen program turns on, as the pane has them now; a
  // terminal as a shell finds it reads "alternate 0 mouse 0 keypad 0 cursor
  // keys 0 cursor shown 1".
  std::string Modes() const;
  // The process of the command line (depth 0), or its child (1) and so on;
  // nothing when there is none.
  std::optional<int> CommandPid(int depth = 0) const;
  // After the command ended: the terminal's stty settings are those it
  // started with.
  bool SettingsKept() const;
  // Waits until the pane shows the text; false at the deadline.
  bool WaitFor(std::string_view text);
  bool WaitUntilGone(std::string_view text);
  // Waits for the command to end; its exit code, nothing at the deadline.
  std::optional<int> WaitForExit();
  // The cell where the text first shows (columns in characters).
  struct Position {
    int col, row;
  };
  std::optional<Position> Find(std::string_view text) const;

  std::chrono::milliseconds deadline{15000};

 private:
  std::string Tmux(const std::vector<std::string>& args) const;

  std::string socket_;
  std::string folder_;
  int cols_, rows_;
};

}  // namespace orvtest
