// Painting an open dialog into the canvas, and finding what a screen cell
// shows, from one set of geometry.
//
// A dialog is a frame with its caption in the top line and a close box
// "[X]"; the client area inside the frame is the template mapped to cells
// (cell_layout.h). A dialog larger than the screen opens at its left edge and
// is scrolled as little as brings the whole focused control into view; of a
// control larger than the screen, its caret or selected row.
//
// What a person sees of each control:
//   edit box       its text on a field background; the terminal cursor at the caret;
//                  an empty one with the focus marked
//   static text    wrapped at its width; a text that would be cut mid-word
//                  there runs on to the right, as far as the dialog allows
//   combo box      the field and a down arrow in its last cell; the list drops below it
//   list box, list view  a frame, the rows, ">" in the frame before the selected row,
//                  "▸" and underlined the caret's row of the focused list,
//                  arrows in the right frame where rows are scrolled out of view
//   push button    "[ text ]", the default button "< text >"; a bitmap button
//                  the bitmap's sign ("▲") with its text beside it
//   check box      "[x] text", radio button "(*) text"
//   group box      a frame with its text in the top line
// Disabled controls are dimmed, hidden ones are not drawn, the focused
// button, check or radio box is shown inverted. The bottom line of the frame
// lists the keys that work in the dialog.
#pragma once
#include <cstddef>
#include <map>
#include <span>
#include <string>

#include "ui/control_state.h"
#include "ui/terminal/canvas.h"
#include "ui/terminal/cell_layout.h"

namespace ui::terminal {

// What the painter reads of an open dialog.
struct ShownDialog {
  std::string caption;  // CP1252
  int cx = 0, cy = 0;   // dialog units
  std::span<const ControlState> controls;
  int focusId = 0;
  std::string keys;  // the keys that work, for the bottom line (ASCII)
};

// What the terminal keeps of a dialog between paints.
struct ControlView {
  int top = 0;                // lists: the first row shown
  int seenSelection = -2;     // lists: the selection at the last paint
  int seenCaretRow = -2;      // lists: the caret at the last paint
  std::size_t offset = 0;     // focused edit boxes: the first character shown
};
struct DialogView {
  int scrollCol = 0, scrollRow = 0;  // of the frame, when the dialog is larger than the screen
  std::map<int, ControlView> controls;
  int seenFocus = -1;
  std::size_t seenCaret = 0;
  int seenFocusSelection = -2;
  int seenFocusCaretRow = -2;
};

// An open drop-down list of a combo box of the dialog on top.
struct DropDown {
  int controlId = 0;
  int highlight = -1;  // the entry Enter chooses
  int top = 0;
};

struct Placement {
  CellRect window;             // screen cells of the frame
  int clientCol = 0, clientRow = 0;  // screen cell of the client area's first cell
  CellRect Screen(const CellRect& client) const {
    return {client.col + clientCol, client.row + clientRow, client.width, client.height};
  }
};

// Brings list tops and edit offsets up to date (selection and caret in view).
void Follow(const ShownDialog& dialog, DialogView& view);
// Centres the dialog, or scrolls it when it is larger than the screen.
Placement PlaceDialog(const ShownDialog& dialog, DialogView& view, int screenCols, int screenRows);
// Whether the dialog with its frame is larger than the screen.
bool LargerThan(const ShownDialog& dialog, int screenCols, int screenRows);
// The sign a bitmap shows as on a button, 0 for one without.
char32_t BitmapSign(int bitmapId);

struct Caret {
  int col = -1, row = -1;  // screen cell; -1 none
};
// `active`: the dialog on top (its caption stands out). The drop-down, if
// any, is painted last, over everything.
Caret PaintDialog(Canvas& canvas, const ShownDialog& dialog, const DialogView& view, const Placement& place,
                  bool active, const DropDown* dropDown);

// Where an open drop-down list stands on the screen: below the combo box, or
// above it when there is no room below.
CellRect DropDownCells(const ControlState& combo, const Placement& place, int screenCols, int screenRows);
// Keeps the highlighted entry of a drop-down list in view.
void FollowDropDown(const ControlState& combo, DropDown& dropDown);

struct Hit {
  enum class What {
    Nothing,       // outside the dialog, or on something that takes no click
    CloseBox,
    Control,       // controlId; row: the list entry, -1 none; arrow: a combo box's button
    DropDownRow,   // row: the entry of the open drop-down list
    OutsideDropDown,
  };
  What what = What::Nothing;
  int controlId = 0;
  int row = -1;
  bool arrow = false;
};
Hit HitTest(const ShownDialog& dialog, const DialogView& view, const Placement& place, const DropDown* dropDown,
            int screenCols, int screenRows, int col, int row);

// List boxes and list views.
bool IsList(ControlKind kind);
// Edit boxes and combo boxes with an edit part: they show a caret.
bool HasEditField(const ControlState& c);
// Whether a list control is drawn with a frame (then its rows sit inside).
bool HasFrame(const CellRect& list);
// The rows of a list's entries, in the list's own cells.
CellRect ListRows(const CellRect& list);

}  // namespace ui::terminal
