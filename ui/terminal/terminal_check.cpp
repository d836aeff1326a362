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
  if (term == nullptr || *term == '\0' || setupterm(term, STDIN_FILENO, &error) != OK) {
    *why = std::string("cannot use terminal type \"") + (term != nullptr ? term : "") + "\"";
    return false;
  }
  del_curterm(cur_term);
  return true;
}

}  // namespace ui::terminal
