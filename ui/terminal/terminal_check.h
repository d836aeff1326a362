// Whether the terminal of standard input can show dialogs, asked before any
// dialog is shown, so that a caller can say why not and stop.
#pragma once
#include <string>

namespace ui::terminal {

// Standard input is a terminal and TERM names a type that ncurses knows and
// that can address the cursor; otherwise false and why not.
bool TerminalUsable(std::string* why);

}  // namespace ui::terminal
