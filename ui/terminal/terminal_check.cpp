#include "ui/terminal/terminal_check.h"

#include <unistd.h>

#include <cstdlib>

// Last: term.h defines macros (lines, columns) that other headers use as names.
#include <curses.h>
#include <term.h>

namespace ui::terminal {

bool TerminalUsable(std::string* why) {
  if (!isatty(STDIN_FILENO)) {
    *why = "standard input is not a terminal";
    return false;
  }
  const char* term = std::getenv("TERM");
  int error = 0;
  bool known = term != nullptr && *term != '\0' && setupterm(term, STDIN_FILENO, &error) == OK;
  // A type without cursor addressing ("dumb") would draw the screen as one
  // garbled line.
  bool addressable = false;
  if (known) {
    const char* cup = tigetstr("cup");
    addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1) && *cup != '\0';
    del_curterm(cur_term);
  }
  if (!addressable) {
    *why = std::string("cannot use terminal type \"") + (term != nullptr ? term : "") + "\"";
    return false;
  }
  return true;
}

}  // namespace ui::terminal
