// The screen as a grid of cells, painted first and then shown at once: the
// painters never touch the terminal, and tests read what a person would see.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/cell_layout.h"

namespace ui::terminal {

// What a cell shows, as the screen maps it to attributes.
enum class Look : unsigned char {
  Plain,
  Frame,        // dialog and group frames
  Title,        // the caption of the dialog on top
  Disabled,
  Field,        // edit boxes and combo boxes: where text goes
  Marked,       // selected text, the selected row of a list with the focus
  Selected,     // the selected row of a list without the focus
  Focus,        // a focused button, radio or check box
  Button,
  DefaultButton,
  Caret,        // the row of a list that the keys are at
};

// The items of a line of keys ("Tab: next  Enter: OK"), two blanks apart,
// that fit whole in `width` cells: a key cut short names none.
std::string_view WholeItems(std::string_view line, int width);

// The first line of a terminal smaller than a screen needs: "terminal
// 80x24: 146x40 or more shows the whole dialog", then `more`. Short enough
// for 80 columns.
std::string TooSmallLine(int cols, int rows, int needCols, int needRows, std::string_view shows,
                         std::string_view more = "");

struct Cell {
  char32_t ch = U' ';
  Look look = Look::Plain;
};

class Canvas {
 public:
  Canvas(int cols = 0, int rows = 0) { Resize(cols, rows); }
  void Resize(int cols, int rows);
  void Clear();
  int cols() const { return cols_; }
  int rows() const { return rows_; }

  // Paint only inside this rectangle (and the canvas) from now on.
  void SetClip(const CellRect& clip);
  void ResetClip();

  void Put(int col, int row, char32_t ch, Look look);
  // CP1252 text from the cell on, at most `width` cells; the cells used.
  int Text(int col, int row, std::string_view cp1252, Look look, int width);
  void Fill(const CellRect& r, Look look, char32_t ch = U' ');
  // A line frame around the rectangle (its outermost cells).
  void Frame(const CellRect& r, Look look);

  const Cell& At(int col, int row) const { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
  // A row as UTF-8, trailing blanks removed.
  std::string Row(int row) const;
  // Every row, joined with "\n".
  std::string Text() const;

 private:
  int cols_ = 0, rows_ = 0;
  CellRect clip_;
  std::vector<Cell> cells_;
};

// The character a CP1252 byte shows; control bytes show as "?".
char32_t Cp1252Char(unsigned char byte);

}  // namespace ui::terminal
