// The terminal as a screen program found it, and the means to give it back
// from anywhere, a signal handler included: a screen left behind (alternate
// screen, mouse reports, keypad mode, changed stty settings) breaks the
// user's shell.
#pragma once
#include <termios.h>

#include <cstddef>

namespace ui::terminal {

class SavedTerminal {
 public:
  SavedTerminal() = default;
  ~SavedTerminal();
  SavedTerminal(const SavedTerminal&) = delete;
  SavedTerminal& operator=(const SavedTerminal&) = delete;

  // Saves the settings of the terminal on standard input, and the bytes
  // that end what a screen turns on, for TERM's type; false when standard
  // input is no terminal.
  bool Save();
  bool saved() const { return out_ >= 0; }
  // Whether the terminal's settings are no longer those saved: a screen is
  // up, or was left behind by a program that could not give it back.
  bool Changed() const;
  // Writes those bytes and sets the saved settings again. Only
  // async-signal-safe calls.
  void Restore() const;

 private:
  termios settings_{};
  int out_ = -1;  // the terminal, opened for writing
  char reset_[256] = {};
  std::size_t resetSize_ = 0;
};

// The screens of this process call these: the first Shown saves the
// terminal (before the screen changes it) and from then on the signals that
// end a process first give the terminal back while a screen is shown, then
// end it as they would have. A signal ignored when the screen first showed
// stays ignored.
void ScreenShown();
void ScreenHidden();

}  // namespace ui::terminal
