#include "ui/terminal/front_end_module.h"

#include "ui/terminal/terminal_check.h"

extern "C" __attribute__((visibility("default"))) ui::FrontEnd* OrvTerminalFrontEnd(std::string* why) {
  if (!ui::terminal::TerminalUsable(why)) return nullptr;
  return ui::terminal::CreateFrontEnd().release();
}
