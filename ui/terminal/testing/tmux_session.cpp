#include "ui/terminal/testing/tmux_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace orvtest {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(25);

std::string Run(const std::string& commandLine) {
  std::string out;
  if (std::FILE* p = ::popen(commandLine.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
  }
  return out;
}

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

template <class Done>
bool Poll(std::chrono::milliseconds deadline, Done done) {
  auto end = std::chrono::steady_clock::now() + deadline;
  while (true) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace

bool TmuxSession::Available(std::string* why) {
  if (std::system("tmux -V >/dev/null 2>&1") != 0) {
    if (why != nullptr) *why = "tmux is not installed (scripts/install-deps installs it)";
    return false;
  }
  return true;
}

TmuxSession::TmuxSession(int cols, int rows) : cols_(cols), rows_(rows) {
  static int counter = 0;
  socket_ = "orv-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  folder_ = MakeScratchFolder("orv-tmux");
}

TmuxSession::~TmuxSession() {
  // The server leaves its socket behind.
  std::string socketPath = Tmux({"display-message", "-p", "#{socket_path}"});
  while (!socketPath.empty() && socketPath.back() == '\n') socketPath.pop_back();
  Tmux({"kill-server"});
  std::error_code ignored;
  if (!socketPath.empty()) std::filesystem::remove(socketPath, ignored);
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxSession::Tmux(const std::vector<std::string>& args) const {
  std::string line = "tmux -u -f /dev/null -L " + ShellQuote(socket_);
  for (const std::string& a : args) line += " " + ShellQuote(a);
  return Run(line + " 2>/dev/null");
}

bool TmuxSession::Start(const std::string& commandLine) {
  // The pane stays after the command, so that its last screen can be read.
  // Ctrl+C ends the command, not the pane's shell; a program that dumps
  // core leaves no file.
  std::string status = folder_ + "/status";
  // The pane's size is the session's: a COLUMNS or LINES of the caller's
  // shell would override it for ncurses.
  std::string shell = "export LC_ALL=C.UTF-8; unset COLUMNS LINES; trap : INT; ulimit -c 0; stty -g >" +
                      ShellQuote(folder_ + "/stty.before") + "; " + commandLine + "; echo $? >" + ShellQuote(status) +
                      ".new; stty -g >" + ShellQuote(folder_ + "/stty.after") + "; mv " + ShellQuote(status) + ".new " +
                      ShellQuote(status) + "; exec sleep 3600";
  Tmux({"new-session", "-d", "-s", "t", "-x", std::to_string(cols_), "-y", std::to_string(rows_), shell});
  return Tmux({"has-session", "-t", "t", ";", "display-message", "-p", "up"}) == "up\n";
}

void TmuxSession::Keys(std::initializer_list<std::string_view> keys) {
  std::vector<std::string> args{"send-keys", "-t", "t"};
  for (std::string_view k : keys) args.emplace_back(k);
  Tmux(args);
}

void TmuxSession::Escape() {
  Keys({"Escape"});
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void TmuxSession::Type(std::string_view text) { Tmux({"send-keys", "-t", "t", "-l", std::string(text)}); }

void TmuxSession::Click(int col, int row) {
  // X10 mouse reports: ESC [ M, button + 32, column + 33, row + 33.
  auto hex = [](int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02x", v);
    return std::string(b);
  };
  for (int button : {0, 3})
    Tmux({"send-keys", "-t", "t", "-H", "1b", "5b", "4d", hex(32 + button), hex(33 + col), hex(33 + row)});
}

void TmuxSession::Resize(int cols, int rows) {
  cols_ = cols;
  rows_ = rows;
  Tmux({"resize-window", "-t", "t", "-x", std::to_string(cols), "-y", std::to_string(rows)});
}

std::string TmuxSession::Modes() const {
  std::string modes = Tmux({"display-message", "-p", "-t", "t",
                            "alternate #{alternate_on} mouse #{mouse_any_flag} keypad #{keypad_flag} "
                            "cursor keys #{keypad_cursor_flag} cursor shown #{cursor_flag}"});
  while (!modes.empty() && modes.back() == '\n') modes.pop_back();
  return modes;
}

std::optional<int> TmuxSession::CommandPid(int depth) const {
  int pid = std::atoi(Tmux({"display-message", "-p", "-t", "t", "#{pane_pid}"}).c_str());
  for (int level = 0; level <= depth; ++level) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    if (!(children >> pid)) return std::nullopt;
  }
  return pid;
}

bool TmuxSession::SettingsKept() const {
  auto read = [this](const char* name) {
    std::ifstream in(folder_ + "/" + name);
    std::string line;
    std::getline(in, line);
    return line;
  };
  std::string before = read("stty.before");
  return !before.empty() && before == read("stty.after");
}

std::string TmuxSession::Screen() const { return Tmux({"capture-pane", "-p", "-t", "t"}); }
std::string TmuxSession::StyledScreen() const { return Tmux({"capture-pane", "-p", "-e", "-N", "-t", "t"}); }

bool TmuxSession::WaitFor(std::string_view text) {
  return Poll(deadline, [&] { return Screen().find(text) != std::string::npos; });
}

bool TmuxSession::WaitUntilGone(std::string_view text) {
  return Poll(deadline, [&] { return Screen().find(text) == std::string::npos; });
}

std::optional<int> TmuxSession::WaitForExit() {
  std::string status = folder_ + "/status";
  if (!Poll(deadline, [&] { return std::filesystem::exists(status); })) return std::nullopt;
  std::ifstream in(status);
  int code = -1;
  in >> code;
  return code;
}

std::optional<TmuxSession::Position> TmuxSession::Find(std::string_view text) const {
  std::string screen = Screen();
  std::size_t at = screen.find(text);
  if (at == std::string::npos) return std::nullopt;
  std::size_t lineStart = screen.rfind('\n', at);
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  int row = 0;
  for (std::size_t i = 0; i < lineStart; ++i) row += screen[i] == '\n';
  return Position{static_cast<int>(CharacterCount(std::string_view(screen).substr(lineStart, at - lineStart))), row};
}

}  // namespace orvtest
