#include "ui/terminal/cell_layout.h"

#include <algorithm>

namespace ui::terminal {
namespace {

// Edges go to the nearest cell boundary, so that neighbours a few units
// apart stay apart and a control keeps the width its text was given.
int Nearest(int units, int perCell) { return (units + perCell / 2) / perCell; }

bool OneLine(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: return true;
    default: return false;
  }
}

}  // namespace

CellRect ClientCells(int cx, int cy) {
  return {0, 0, std::max(1, (cx + kUnitsPerColumn - 1) / kUnitsPerColumn),
          std::max(1, (cy + kUnitsPerRow - 1) / kUnitsPerRow)};
}

CellRect ControlCells(ControlKind kind, int x, int y, int cx, int cy) {
  CellRect r;
  r.col = Nearest(x, kUnitsPerColumn);
  r.width = std::max(1, Nearest(x + cx, kUnitsPerColumn) - r.col);
  if (OneLine(kind)) {
    // A combo box's height in the template includes its dropped list.
    int lineHeight = kind == ControlKind::ComboBox ? std::min(cy, 12) : cy;
    r.row = (y + lineHeight / 2) / kUnitsPerRow;
    r.height = 1;
  } else {
    r.row = Nearest(y, kUnitsPerRow);
    r.height = std::max(1, Nearest(y + cy, kUnitsPerRow) - r.row);
  }
  return r;
}

int DropDownRows(const ControlState& combo) { return std::max(1, (combo.cy - 12) / kUnitsPerRow); }

std::vector<std::string> WrapText(std::string_view text, int width) {
  std::vector<std::string> lines;
  width = std::max(1, width);
  while (true) {
    std::size_t newline = text.find('\n');
    std::string_view paragraph = text.substr(0, newline);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    while (static_cast<int>(paragraph.size()) > width) {
      std::size_t cut = paragraph.rfind(' ', width);
      if (cut == std::string_view::npos || cut == 0) {
        lines.emplace_back(paragraph.substr(0, width));
        paragraph.remove_prefix(width);
      } else {
        lines.emplace_back(paragraph.substr(0, cut));
        paragraph.remove_prefix(cut + 1);
      }
    }
    lines.emplace_back(paragraph);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

}  // namespace ui::terminal
