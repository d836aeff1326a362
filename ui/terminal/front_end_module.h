// The terminal front end as a module of its own, which orv loads only when it
// shows dialogs on a terminal: calls without dialogs never load ncurses.
#pragma once
#include <string>

#include "ui/front_end.h"

namespace ui::terminal {

inline constexpr const char* kFrontEndModule = "liborv_terminal.so";
// ui::FrontEnd* OrvTerminalFrontEnd(std::string* why): a new front end for
// the terminal of standard input (the caller deletes it, and keeps the
// module loaded while it lives), or nullptr with the reason when there is no
// terminal that can be used.
inline constexpr const char* kFrontEndEntry = "OrvTerminalFrontEnd";
using CreateFrontEndFn = FrontEnd* (*)(std::string* why);

}  // namespace ui::terminal
