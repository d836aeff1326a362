#include "ui/terminal/terminal_restore.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

// Last: term.h defines macros (lines, columns) that other headers use as names.
#include <curses.h>
#include <term.h>

namespace ui::terminal {

namespace {

bool Valid(const char* cap) { return cap != nullptr && cap != reinterpret_cast<const char*>(-1) && *cap != '\0'; }

const char* Cap(const char* name) { return tigetstr(const_cast<char*>(name)); }

// What ends the modes a screen turns on, in the order endwin sends it:
// mouse reports, keypad mode, attributes and colours, the cursor, the
// alternate screen. Mouse reports go off as ncurses turns them on: by the
// type's XM string, else the xterm report of a type with a mouse key or an
// xterm by name.
std::string ResetBytes() {
  std::string bytes;
  if (const char* xm = Cap("XM"); Valid(xm)) {
    if (const char* off = tiparm(xm, 0); Valid(off)) bytes += off;
  } else if (Valid(Cap("kmous")) || std::strstr(termname(), "xterm") != nullptr) {
    bytes += "\033[?1000l";
  }
  for (const char* name : {"rmkx", "sgr0", "op", "cnorm", "rmcup"})
    if (const char* cap = Cap(name); Valid(cap)) bytes += cap;
  return bytes;
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace

SavedTerminal::~SavedTerminal() {
  if (out_ >= 0) ::close(out_);
}

bool SavedTerminal::Save() {
  if (out_ >= 0) return true;
  if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &settings_) != 0) return false;
  const char* tty = ::ttyname(STDIN_FILENO);
  if (tty == nullptr) return false;
  // A terminal of our own: the one given to a screen program may go.
  int out = ::open(tty, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (out < 0) return false;
  // The type's strings, without disturbing a screen that may be up.
  TERMINAL* before = cur_term;
  int error = 0;
  std::string bytes;
  if (setupterm(nullptr, out, &error) == OK) {
    bytes = ResetBytes();
    del_curterm(cur_term);
  }
  set_curterm(before);
  resetSize_ = std::min(bytes.size(), sizeof reset_);
  std::memcpy(reset_, bytes.data(), resetSize_);
  out_ = out;
  return true;
}

bool SavedTerminal::Changed() const {
  termios now;
  return out_ >= 0 && ::tcgetattr(STDIN_FILENO, &now) == 0 && !SameSettings(now, settings_);
}

void SavedTerminal::Restore() const {
  if (out_ < 0) return;
  for (std::size_t done = 0; done < resetSize_;) {
    ssize_t n = ::write(out_, reset_ + done, resetSize_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &settings_);
}

namespace {

// Left to the process's end on purpose: a signal may come while static
// objects go.
SavedTerminal* g_saved = nullptr;
volatile sig_atomic_t g_shown = 0;
struct sigaction g_before[NSIG];

// The signals whose default action ends the process (SIGKILL and SIGSTOP
// cannot be caught; SIGTSTP and SIGWINCH are ncurses' own).
constexpr int kEnding[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGSEGV, SIGPIPE,
                           SIGALRM, SIGTERM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS};

void GiveBack(int sig) {
  int error = errno;
  if (g_shown > 0 && g_saved != nullptr) {
    g_shown = 0;
    g_saved->Restore();
  }
  // Blocked while this runs: it comes again, to what was there before,
  // when this returns.
  ::sigaction(sig, &g_before[sig], nullptr);
  ::raise(sig);
  errno = error;
}

void Guard() {
  // A stack of its own, so that a stack overflow's SIGSEGV gives the
  // terminal back too (unless the process has one already).
  stack_t current;
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    static char stack[64 * 1024];
    stack_t own{};
    own.ss_sp = stack;
    own.ss_size = sizeof stack;
    ::sigaltstack(&own, nullptr);
  }
  for (int sig : kEnding) {
    struct sigaction before;
    if (::sigaction(sig, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    g_before[sig] = before;
    struct sigaction mine{};
    mine.sa_handler = &GiveBack;
    mine.sa_flags = SA_ONSTACK;
    ::sigemptyset(&mine.sa_mask);
    ::sigaction(sig, &mine, nullptr);
  }
}

}  // namespace

void ScreenShown() {
  if (g_saved == nullptr) {
    g_saved = new SavedTerminal;
    if (g_saved->Save()) Guard();
  }
  g_shown = g_shown + 1;
}

void ScreenHidden() {
  if (g_shown > 0) g_shown = g_shown - 1;
}

}  // namespace ui::terminal
