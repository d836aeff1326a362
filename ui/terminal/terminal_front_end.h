// The terminal front end: every open dialog drawn on the terminal of
// standard input, input read from it and handed to the dialog on top.
//
// Keys take the path of any front end's keys (PreTranslateMessage, then the
// standard handling), except that in a list they move its caret and Space
// selects the caret's row (Input::caretOnly). The terminal's own keys: F4, Alt+Down and Alt+Up open
// and close the list of the focused combo box (in it: arrows, Page Up/Down,
// Home, End; Enter chooses, Escape closes); Alt+F4 is the close box;
// Ctrl+arrows scroll a dialog larger than the screen. A click focuses,
// selects and presses; a double click in an edit box selects its text; the
// wheel scrolls lists and large dialogs.
//
// The terminal is taken when the first dialog or message box shows and given
// back when the last closes. When it cannot be taken or it goes away, every
// open dialog is aborted (IDCANCEL), message boxes get their close answer
// and file dialogs a cancel, from then on.
#pragma once
#include <map>
#include <optional>
#include <set>

#include "ui/front_end.h"
#include "ui/terminal/canvas.h"
#include "ui/terminal/curses_screen.h"
#include "ui/terminal/dialog_painter.h"
#include "ui/terminal/key_map.h"

namespace ui::terminal {

class TerminalFrontEnd : public FrontEnd {
 public:
  TerminalFrontEnd() = default;
  ~TerminalFrontEnd() override = default;

  void DialogOpened(Dialog& dialog) override;
  void DialogClosed(Dialog& dialog, int result) override;
  Input NextInput(Dialog& dialog) override;
  int MessageBox(const MessageBoxRequest& request) override;
  std::optional<std::string> FileDialog(const FileDialogRequest& request) override;

 private:
  bool Usable();
  void Render(Dialog& top);
  std::optional<Input> OnKey(Dialog& dialog, const KeyAction& action);
  std::optional<Input> OnDropDownKey(Dialog& dialog, const KeyAction& action);
  std::optional<Input> OnMouse(Dialog& dialog, const TerminalEvent& event);
  void OpenDropDown(Dialog& dialog);
  const ControlState* FocusedCombo(Dialog& dialog) const;

  CursesScreen screen_;
  Canvas canvas_;
  bool closed_ = false;           // the terminal is gone (or never came)
  std::set<const Dialog*> shown_;  // open dialogs, from DialogOpened to DialogClosed
  std::map<const Dialog*, DialogView> views_;
  Placement topPlacement_;
  struct OpenList {
    const Dialog* dialog;
    DropDown list;
  };
  std::optional<OpenList> dropDown_;
};

}  // namespace ui::terminal
