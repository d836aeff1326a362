// The live state of one control of an open dialog, as front ends read it.
// Only the dialog layer changes it (through the control handles of
// ui/controls.h); front ends get notified (FrontEnd::Changed).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "ui/dialog_template.h"

namespace ui {

struct ControlState {
  int id = 0;
  ControlKind kind = ControlKind::Static;
  unsigned style = 0;                // style bits of the template
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units, as in the template

  std::string text;  // window text: edit text, combo edit part (or the
                     // selected entry of a drop-list), button and static
                     // captions; CP1252
  bool enabled = true;
  bool visible = true;
  int check = 0;          // check boxes and radio buttons: BST_CHECKED or not
  bool readOnly = false;  // edit boxes
  std::size_t limit = 0;  // edit boxes: most characters the user may type in; 0 none

  // Edit boxes and the edit part of combo boxes: the caret, and whether all
  // the text is selected (focus by Tab or code selects it; typing replaces it).
  std::size_t caret = 0;
  bool allSelected = false;

  std::vector<std::string> items;  // list box, combo box and list view entries
  int selection = -1;              // selected entry, -1 none
  int clickedRow = -1;             // list view: entry under the last click, -1 none
  // List boxes and list views: the row the keys are at (Windows' focus
  // rectangle), -1 none. A selection moves it there; it stays when the rows
  // are replaced, and counts only below the number of rows.
  int caretRow = -1;

  std::string bitmap;  // bitmap buttons and pictures: the bitmap's name
  int bitmapId = 0;    // bitmap buttons: the resource id given, 0 none
};

// The row of a list the keys are at now: its caret row, else its selection,
// else the first, so that a list is never without one while it has rows (as
// Windows draws the focus rectangle on the first row); -1 without rows.
inline int ListCaret(const ControlState& c) {
  int count = static_cast<int>(c.items.size());
  if (count == 0) return -1;
  int row = c.caretRow >= 0 ? c.caretRow : c.selection >= 0 ? c.selection : 0;
  return row < count ? row : count - 1;
}

}  // namespace ui
