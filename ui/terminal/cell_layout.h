// Dialog units to character cells. One cell is one character of the
// fixed-pitch font the editor dialogs are laid out in: 4 units across and 8
// down. Controls that Windows draws one text line high (edit boxes, closed
// combo boxes, buttons, radio and check boxes) take the one row that holds
// their middle; the others take the rows they cover.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/control_state.h"

namespace ui::terminal {

inline constexpr int kUnitsPerColumn = 4;
inline constexpr int kUnitsPerRow = 8;

struct CellRect {
  int col = 0, row = 0, width = 0, height = 0;
  int Right() const { return col + width; }    // one past the last column
  int Bottom() const { return row + height; }  // one past the last row
  bool Contains(int c, int r) const { return c >= col && c < Right() && r >= row && r < Bottom(); }
};

// The client area of a dialog cx by cy units large, at (0, 0).
CellRect ClientCells(int cx, int cy);
// A control's cells in the client area; at least one cell.
CellRect ControlCells(ControlKind kind, int x, int y, int cx, int cy);
inline CellRect ControlCells(const ControlState& c) { return ControlCells(c.kind, c.x, c.y, c.cx, c.cy); }
// The entries a combo box's drop-down list shows at once: the template height
// holds the closed box (one line) and the list below it.
int DropDownRows(const ControlState& combo);

// Text broken into lines of at most `width` characters: at "\n" (a "\r"
// before it is dropped), else after the last blank that fits, else hard.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace ui::terminal
