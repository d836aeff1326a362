#define NCURSES_WIDECHAR 1
#include "ui/terminal/curses_screen.h"

#include <curses.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/diagnostic.h"
#include "ui/terminal/key_map.h"
#include "ui/terminal/terminal_restore.h"

namespace ui::terminal {

namespace {

constexpr short kFieldPair = 1;
constexpr int kEscapeDelayMs = 25;
constexpr int kAltWaitMs = 10;

// The screen shows UTF-8 whatever the locale says.
void ChooseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Ctrl+\ and Ctrl+S are keys while the screen is shown: no SIGQUIT (and
// its core dump), no output frozen until Ctrl+Q. Ctrl+C and Ctrl+Z still
// end and suspend the program. Kept as ncurses' program mode, which it sets
// again after a suspend.
void QuitAndFlowControlAsKeys() {
  termios t;
  if (tcgetattr(STDIN_FILENO, &t) != 0) return;
  t.c_cc[VQUIT] = _POSIX_VDISABLE;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &t) == 0) def_prog_mode();
}

void AttributesOf(Look look, attr_t& attr, short& pair) {
  bool colors = has_colors();
  attr = A_NORMAL;
  pair = 0;
  switch (look) {
    case Look::Plain:
    case Look::Button: attr = A_NORMAL; break;
    case Look::Frame: attr = A_NORMAL; break;
    case Look::Title: attr = A_BOLD | A_REVERSE; break;
    case Look::Disabled: attr = A_DIM; break;
    case Look::Field:
      attr = colors ? A_NORMAL : A_UNDERLINE;
      if (colors) pair = kFieldPair;
      break;
    case Look::Marked:
    case Look::Focus: attr = A_REVERSE; break;
    case Look::Selected: attr = A_BOLD | A_UNDERLINE; break;
    case Look::DefaultButton: attr = A_BOLD; break;
    case Look::Caret: attr = A_UNDERLINE; break;
  }
}

}  // namespace

void HeldDiagnostics::Hold() {
  if (holding_) return;
  previous_ = platform::CurrentDiagnosticSink(&context_);
  platform::SetDiagnosticSink(&HeldDiagnostics::Keep, this);
  holding_ = true;
}

void HeldDiagnostics::Release() {
  if (!holding_) return;
  holding_ = false;
  void* context = nullptr;
  if (platform::CurrentDiagnosticSink(&context) == &HeldDiagnostics::Keep && context == this)
    platform::SetDiagnosticSink(previous_, context_);
  std::vector<std::string> lines = std::move(lines_);
  lines_.clear();
  // Counted when they came, failures or not: handed on without a count.
  for (const std::string& line : lines) platform::Note(line);
}

void HeldDiagnostics::Keep(const char* line, void* self) { static_cast<HeldDiagnostics*>(self)->lines_.push_back(line); }

CursesScreen::~CursesScreen() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  if (active_) {
    endwin();
    ScreenHidden();
  }
  delscreen(screen_);
  std::fclose(out_);
  std::setlocale(LC_CTYPE, locale_.c_str());
  held_.Release();
}

bool CursesScreen::Start() {
  if (active_) return true;
  if (screen_ != nullptr) {  // back after Suspend
    set_term(screen_);
    ScreenShown();
    refresh();
    active_ = true;
    held_.Hold();
    return true;
  }
  const char* tty = isatty(STDIN_FILENO) ? ttyname(STDIN_FILENO) : nullptr;
  if (tty == nullptr) {
    platform::Diagnostic("terminal: standard input is not a terminal");
    return false;
  }
  out_ = std::fopen(tty, "w");
  if (out_ == nullptr) {
    platform::Diagnostic(std::string("terminal: cannot write to ") + tty);
    return false;
  }
  const char* before = std::setlocale(LC_CTYPE, nullptr);
  locale_ = before != nullptr ? before : "C";
  ChooseUtf8();
  // Before ncurses changes the terminal, and so that its own handlers,
  // which are not safe in a signal, stay out.
  ScreenShown();
  screen_ = newterm(nullptr, out_, stdin);
  if (screen_ == nullptr) {
    ScreenHidden();
    const char* term = std::getenv("TERM");
    platform::Diagnostic(std::string("terminal: cannot use terminal type \"") + (term != nullptr ? term : "") + "\"");
    std::fclose(out_);
    out_ = nullptr;
    std::setlocale(LC_CTYPE, locale_.c_str());
    return false;
  }
  set_term(screen_);
  cbreak();
  noecho();
  nonl();
  QuitAndFlowControlAsKeys();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  mousemask(BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  if (has_colors()) {
    start_color();
    use_default_colors();
    init_pair(kFieldPair, COLOR_BLACK, COLOR_CYAN);
  }
  for (const ReportedKey& k : ReportedKeys()) {
    const char* seq = k.capability != nullptr ? tigetstr(k.capability) : k.sequence;
    if (seq == nullptr || seq == reinterpret_cast<char*>(-1) || *seq == '\0') continue;
    int existing = key_defined(seq);
    if (existing > 0) aliases_[existing] = k.code;
    else if (existing == 0) define_key(seq, k.code);
  }
  active_ = true;
  held_.Hold();
  return true;
}

void CursesScreen::Suspend() {
  if (!active_) return;
  set_term(screen_);
  endwin();
  ScreenHidden();
  active_ = false;
  held_.Release();
}

int CursesScreen::cols() const { return active_ ? COLS : 0; }
int CursesScreen::rows() const { return active_ ? LINES : 0; }

int CursesScreen::Alias(int code) const {
  auto it = aliases_.find(code);
  return it == aliases_.end() ? code : it->second;
}

void CursesScreen::Show(const Canvas& canvas, Caret caret) {
  if (!Start()) return;
  int rows = std::min(canvas.rows(), LINES), cols = std::min(canvas.cols(), COLS);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      const Cell& cell = canvas.At(x, y);
      attr_t attr;
      short pair;
      AttributesOf(cell.look, attr, pair);
      wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
      cchar_t cc;
      setcchar(&cc, text, attr, pair, nullptr);
      mvadd_wch(y, x, &cc);
    }
  }
  if (caret.col >= 0 && caret.row < rows && caret.col < cols) {
    curs_set(1);
    move(caret.row, caret.col);
  } else {
    curs_set(0);
  }
  refresh();
}

TerminalEvent CursesScreen::Mouse() {
  TerminalEvent e;
  MEVENT m;
  if (getmouse(&m) != OK) return e;
  e.col = m.x;
  e.row = m.y;
  if (m.bstate & BUTTON1_DOUBLE_CLICKED) e.mouse = TerminalEvent::Mouse::DoubleClick;
  else if (m.bstate & BUTTON1_CLICKED) e.mouse = TerminalEvent::Mouse::Click;
  else if (m.bstate & BUTTON4_PRESSED) e.mouse = TerminalEvent::Mouse::WheelUp;
  else if (m.bstate & BUTTON5_PRESSED) e.mouse = TerminalEvent::Mouse::WheelDown;
  else return e;
  e.kind = TerminalEvent::Kind::Mouse;
  return e;
}

TerminalEvent CursesScreen::Next() {
  TerminalEvent e;
  if (!Start()) {
    e.kind = TerminalEvent::Kind::Closed;
    return e;
  }
  wint_t ch = 0;
  int got = ERR;
  for (int tries = 0; tries < 100 && got == ERR; ++tries) {
    errno = 0;
    got = wget_wch(stdscr, &ch);
    if (got == ERR && errno != EINTR) break;
  }
  if (got == ERR) {
    e.kind = TerminalEvent::Kind::Closed;
    return e;
  }
  if (got == KEY_CODE_YES && ch == KEY_RESIZE) {
    e.kind = TerminalEvent::Kind::Resize;
    return e;
  }
  if (got == KEY_CODE_YES && ch == KEY_MOUSE) return Mouse();
  e.kind = TerminalEvent::Kind::Key;
  if (got == OK && ch == 0x1B) {
    // Alt arrives as Escape and the key right after it.
    wtimeout(stdscr, kAltWaitMs);
    wint_t next = 0;
    int more = wget_wch(stdscr, &next);
    wtimeout(stdscr, -1);
    if (more == KEY_CODE_YES && next == KEY_RESIZE) {
      ungetch(KEY_RESIZE);
    } else if (more != ERR && !(more == KEY_CODE_YES && next == KEY_MOUSE)) {
      e.alt = true;
      got = more;
      ch = next;
    }
  }
  e.keyCode = got == KEY_CODE_YES;
  e.code = e.keyCode ? Alias(static_cast<int>(ch)) : static_cast<int>(ch);
  return e;
}

}  // namespace ui::terminal
