// The terminal of standard input through ncurses (wide characters): shows a
// painted canvas and reads keys, mouse clicks and resizes.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ui/terminal/canvas.h"
#include "ui/terminal/dialog_painter.h"

struct screen;

namespace ui::terminal {

struct TerminalEvent {
  enum class Kind { None, Key, Mouse, Resize, Closed };
  enum class Mouse { Click, DoubleClick, WheelUp, WheelDown };
  Kind kind = Kind::None;
  int code = 0;          // Key: character, or key code when keyCode
  bool keyCode = false;
  bool alt = false;      // Key: Escape came just before
  Mouse mouse = Mouse::Click;
  int col = 0, row = 0;  // Mouse
};

// Diagnostic lines written while the terminal shows dialogs would land in
// the middle of the screen: they are held and handed to the sink installed
// before once the terminal is given back, each counted (or not) only when
// it came.
class HeldDiagnostics {
 public:
  ~HeldDiagnostics() { Release(); }
  void Hold();
  void Release();

 private:
  static void Keep(const char* line, void* self);
  bool holding_ = false;
  void (*previous_)(const char*, void*) = nullptr;
  void* context_ = nullptr;
  std::vector<std::string> lines_;
};

class CursesScreen {
 public:
  CursesScreen() = default;
  ~CursesScreen();
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

  // Takes over the terminal (again, after Suspend); false, with a line on
  // platform::Diagnostic, when there is none to take.
  bool Start();
  // Gives the terminal back until the next Start.
  void Suspend();
  bool active() const { return active_; }
  int cols() const;
  int rows() const;

  void Show(const Canvas& canvas, Caret caret);
  // Waits for the next event.
  TerminalEvent Next();

 private:
  int Alias(int code) const;
  TerminalEvent Mouse();

  struct screen* screen_ = nullptr;
  std::FILE* out_ = nullptr;
  bool active_ = false;
  std::map<int, int> aliases_;  // codes ncurses gave to keys we know by name
  std::string locale_;          // LC_CTYPE before we chose one
  HeldDiagnostics held_;
};

}  // namespace ui::terminal
