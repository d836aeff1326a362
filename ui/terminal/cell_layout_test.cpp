#include "ui/terminal/cell_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using ui::ControlKind;
using ui::terminal::CellRect;
using ui::terminal::ControlCells;

struct LayoutCase {
  const char* what;
  ControlKind kind;
  int x, y, cx, cy;
  CellRect cells;
};

// Positions from the main block dialog and the line dialog pattern.
const LayoutCase kCases[] = {
    {"block list", ControlKind::ListBox, 7, 7, 560, 218, {2, 1, 140, 27}},
    {"group box", ControlKind::GroupBox, 236, 246, 168, 25, {59, 31, 42, 3}},
    {"first radio", ControlKind::RadioButton, 245, 255, 40, 10, {61, 32, 10, 1}},
    {"second radio", ControlKind::RadioButton, 296, 255, 44, 10, {74, 32, 11, 1}},
    {"third radio", ControlKind::RadioButton, 348, 255, 48, 10, {87, 32, 12, 1}},
    {"OK button", ControlKind::DefPushButton, 463, 280, 50, 14, {116, 35, 12, 1}},
    {"label box", ControlKind::Edit, 7, 15, 45, 13, {2, 2, 11, 1}},
    {"value box", ControlKind::Edit, 57, 30, 45, 13, {14, 4, 12, 1}},
    {"short value box", ControlKind::Edit, 107, 30, 20, 13, {27, 4, 5, 1}},
    {"combo box: its line, not its list", ControlKind::ComboBox, 132, 30, 45, 60, {33, 4, 11, 1}},
    {"line dialog button", ControlKind::PushButton, 62, 50, 50, 14, {16, 7, 12, 1}},
    {"static one line", ControlKind::Static, 10, 100, 60, 8, {3, 13, 15, 1}},
    {"static two lines", ControlKind::Static, 10, 100, 60, 16, {3, 13, 15, 2}},
    {"tiny control keeps a cell", ControlKind::Static, 10, 10, 1, 1, {3, 1, 1, 1}},
};

TEST(CellLayout, ControlsTakeTheCellsTheyCover) {
  for (const LayoutCase& c : kCases) {
    CellRect r = ControlCells(c.kind, c.x, c.y, c.cx, c.cy);
    EXPECT_EQ((std::array{r.col, r.row, r.width, r.height}),
              (std::array{c.cells.col, c.cells.row, c.cells.width, c.cells.height}))
        << c.what;
  }
}

// A row of value boxes 45 (or 20) units wide, 5 apart, as the line dialogs
// lay them out: every box keeps its own cells and a text of its width.
TEST(CellLayout, NeighboursFiveUnitsApartStayApart) {
  for (int width : {45, 20}) {
    int previousRight = -1;
    for (int i = 0; i < 19; ++i) {
      CellRect r = ControlCells(ControlKind::Edit, 7 + i * (width + 5), 30, width, 13);
      EXPECT_GT(r.col, previousRight) << "box " << i << " of width " << width;
      EXPECT_GE(r.width, width / 4) << "box " << i;
      previousRight = r.Right() - 1;
    }
  }
}

TEST(CellLayout, ClientAreaRoundsUp) {
  CellRect r = ui::terminal::ClientCells(574, 300);
  EXPECT_EQ(r.width, 144);
  EXPECT_EQ(r.height, 38);
}

TEST(CellLayout, DropDownRowsFollowTheTemplateHeight) {
  ui::ControlState combo;
  combo.kind = ControlKind::ComboBox;
  combo.cy = 60;
  EXPECT_EQ(ui::terminal::DropDownRows(combo), 6);
  combo.cy = 12;
  EXPECT_EQ(ui::terminal::DropDownRows(combo), 1);
}

TEST(WrapText, BreaksAtLinesThenBlanksThenHard) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, {""}},
      {"kurz", 10, {"kurz"}},
      {"eins zwei drei", 9, {"eins zwei", "drei"}},
      {"eins\r\nzwei\n\ndrei", 10, {"eins", "zwei", "", "drei"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"Datei konnte nicht gel\xF6scht werden", 12, {"Datei konnte", "nicht", "gel\xF6scht", "werden"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::terminal::WrapText(c.text, c.width), c.lines) << c.text;
}

}  // namespace
