// The front-end interface: everything a front end (ui/script, ui/terminal)
// needs, and nothing else.
//
// What a front end sees:
// - The modal dialogs open, bottom to top (OpenDialogs()). For each: its
//   template (Dialog::Template(): IDD, size in dialog units, font, controls
//   with id, kind, style, position, size), its caption (GetWindowText()), the
//   live state of every control (Dialog::Controls(): text, enabled, visible,
//   check, list entries, selection, caret, bitmap name) and the focus
//   (GetFocusId()). Texts are CP1252; a front end converts at the screen.
//   A terminal maps dialog units to character cells: 4 units across and 8
//   down per cell.
// - Notifications: DialogOpened when a dialog is shown (after OnInitDialog and
//   its first focus), Changed when something in an open dialog changed,
//   DialogClosed when it ends (controls still readable).
//
// What a front end gives:
// - Input for the dialog on top: DoModal calls NextInput again and again
//   until the dialog ends. Each input is handled as the user's (key-downs
//   through PreTranslateMessage, clicks with focus and notifications); input
//   aimed at a hidden or disabled control is ignored, as Windows ignores
//   clicks on them. A front end may also hand inputs to Dialog::Deliver
//   itself from inside NextInput and then return Input::None().
// - Input::Abort() ends the dialog on top at once with IDCANCEL, running no
//   handler: for a front end that has no more input to give (its script
//   ended, its terminal closed). It must answer every later request the same
//   way so that every open modal unwinds.
// - Answers to message boxes and file dialogs.
//
// One front end per process: SetFrontEnd installs it; ScopedFrontEnd for a
// call's duration.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/api.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace ui {

struct Input {
  enum class Kind {
    None,         // nothing to handle (the front end delivered input itself)
    Key,          // a key-down: vk, shift, character
    Click,        // mouse click on a control: id, row
    DoubleClick,  // double click on a control: id, row (a click comes first)
    SelectAll,    // the user selects all text of an edit box (or combo edit part) with the mouse
    Focus,        // the user moves the focus to a control (as Tab would)
    Close,        // the close box: the command IDCANCEL
    Abort,        // no more input: the dialog ends with IDCANCEL at once
  };
  Kind kind = Kind::None;
  int vk = 0;          // Key: virtual-key code
  bool shift = false;  // Key: Shift held
  char character = 0;  // Key: the character the key types, 0 to take it from vk;
                       // used only when PreTranslateMessage left vk unchanged
  bool caretOnly = false;  // Key: in a list box or list view the moving keys
                           // move its caret and select nothing; Space selects
                           // the caret's row as a click on it does
  int controlId = 0;   // Click, DoubleClick, SelectAll, Focus
  int row = -1;        // Click, DoubleClick on a list box, combo box or list
                       // view: the entry clicked (for a combo box: chosen in
                       // its drop-down list); -1 the control itself or, on a
                       // list view, beside the entries

  static Input None() { return {}; }
  static Input Key(int vk, bool shift = false, char character = 0) {
    Input in;
    in.kind = Kind::Key;
    in.vk = vk;
    in.shift = shift;
    in.character = character;
    return in;
  }
  static Input Click(int id, int row = -1) { return Pointer(Kind::Click, id, row); }
  static Input DoubleClick(int id, int row = -1) { return Pointer(Kind::DoubleClick, id, row); }
  static Input SelectAll(int id) { return Pointer(Kind::SelectAll, id, -1); }
  static Input Focus(int id) { return Pointer(Kind::Focus, id, -1); }
  static Input Close() {
    Input in;
    in.kind = Kind::Close;
    return in;
  }
  static Input Abort() {
    Input in;
    in.kind = Kind::Abort;
    return in;
  }

 private:
  static Input Pointer(Kind kind, int id, int row) {
    Input in;
    in.kind = kind;
    in.controlId = id;
    in.row = row;
    return in;
  }
};

// The key that types a character: digits, letters (Shift for capitals),
// " ", ".", ",", "-", "+" have their own keys; anything else is VK_PACKET
// carrying the character. Front ends turn typed text into key-downs with it.
struct KeyStroke {
  int vk;
  bool shift;
  char character;
};
ORV_UI_API KeyStroke KeyForCharacter(char c);
// The character a final virtual-key code types (0 none): digits and keypad
// digits, letters (lower case unless Shift), space, VK_OEM_PERIOD and
// VK_DECIMAL ".", VK_OEM_COMMA ",", VK_OEM_MINUS and VK_SUBTRACT "-",
// VK_OEM_PLUS and VK_ADD "+", VK_MULTIPLY "*", VK_DIVIDE "/".
ORV_UI_API char CharacterForKey(int vk, bool shift);

struct ORV_UI_API MessageBoxRequest {
  std::string text;     // CP1252
  std::string caption;  // CP1252
  unsigned style = 0;   // buttons | icon | default button, as given
  // The buttons it offers, left to right (IDOK, IDCANCEL, IDYES, ...).
  std::vector<int> Buttons() const;
  // The button that Enter presses.
  int DefaultButton() const;
  // The answer when the box is closed without a choice: IDCANCEL where there
  // is one, else IDNO, else the first button.
  int CloseAnswer() const;
};

struct FileFilter {
  std::string description;
  std::string pattern;  // "*.iba", may hold several separated by ";"
};

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::vector<FileFilter> filters;
  std::string initialFolder;
  std::string fileName;  // proposed name
};

class ORV_UI_API FrontEnd {
 public:
  virtual ~FrontEnd();
  virtual void DialogOpened(Dialog& dialog) {}
  // controlId 0: the dialog itself (caption, focus).
  virtual void Changed(Dialog& dialog, int controlId) {}
  virtual void DialogClosed(Dialog& dialog, int result) {}
  // The next input for the dialog on top.
  virtual Input NextInput(Dialog& dialog) = 0;
  // The button chosen; one that the box does not offer counts as CloseAnswer().
  virtual int MessageBox(const MessageBoxRequest& request) = 0;
  // The path chosen, or nothing for cancel.
  virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
};

// Installs the front end (nullptr: none); returns the previous one.
ORV_UI_API FrontEnd* SetFrontEnd(FrontEnd* frontEnd);
ORV_UI_API FrontEnd* CurrentFrontEnd();

class ORV_UI_API ScopedFrontEnd {
 public:
  explicit ScopedFrontEnd(FrontEnd* frontEnd) : previous_(SetFrontEnd(frontEnd)) {}
  ~ScopedFrontEnd() { SetFrontEnd(previous_); }
  ScopedFrontEnd(const ScopedFrontEnd&) = delete;
  ScopedFrontEnd& operator=(const ScopedFrontEnd&) = delete;

 private:
  FrontEnd* previous_;
};

// The modal dialogs open now, bottom to top.
ORV_UI_API std::vector<Dialog*> OpenDialogs();

// The splitting of a CFileDialog filter ("a|*.x|b|*.y||") into pairs.
ORV_UI_API std::vector<FileFilter> ParseFileFilter(std::string_view filter);

namespace terminal {
// Defined by the terminal front end (ui/terminal, target orv_ui_terminal):
// a front end that shows dialogs on the terminal of standard input. Programs
// that link it may call it.
std::unique_ptr<FrontEnd> CreateFrontEnd();
}  // namespace terminal

}  // namespace ui
