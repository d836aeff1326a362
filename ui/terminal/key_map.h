// Keys read from the terminal become the Windows virtual-key codes the
// dialogs are written for; a few are the terminal's own (drop a combo box's
// list, the close box, scrolling a dialog larger than the screen).
#pragma once
#include <span>

#include "ui/front_end.h"

namespace ui::terminal {

// Codes of keys the terminal reports by extended names or keypad sequences,
// above every code ncurses gives.
enum PrivateKey : int {
  kAltUp = 0x7000,
  kAltDown,
  kAltF4,
  kCtrlLeft,
  kCtrlRight,
  kCtrlUp,
  kCtrlDown,
  kPad0,  // .. kPad0 + 9
  kPadDecimal = kPad0 + 10,
  kPadSeparator,
  kPadMinus,
  kPadPlus,
  kPadMultiply,
  kPadDivide,
  kPadEnter,
};

// A terminfo capability (an extended key name, or a standard one) or a raw
// byte sequence that reports one of the private keys.
struct ReportedKey {
  const char* capability;  // tigetstr name, or nullptr
  const char* sequence;    // the bytes, where no capability names them
  int code;
};
// The keys to look up once the terminal is open.
std::span<const ReportedKey> ReportedKeys();

struct KeyAction {
  enum class Kind {
    Ignore,
    Key,       // input: a key-down for the dialog
    DropDown,  // open or close the list of the focused combo box
    Close,     // the close box
    Scroll,    // move the view of a dialog larger than the screen by dx, dy
  };
  Kind kind = Kind::Ignore;
  Input input;
  int dx = 0, dy = 0;
};

// `code`: a character (UTF-32) when `keyCode` is false, else an ncurses key
// code or a private one. `alt`: Escape came just before (Alt held).
KeyAction MapKey(int code, bool keyCode, bool alt);

}  // namespace ui::terminal
