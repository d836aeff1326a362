#include "ui/terminal/canvas.h"

#include <algorithm>
#include <array>

#include "platform/cp1252.h"

namespace ui::terminal {

namespace {

char32_t DecodeUtf8(const std::string& s) {
  unsigned char lead = static_cast<unsigned char>(s[0]);
  if (lead < 0x80) return lead;
  if ((lead >> 5) == 6) return ((lead & 0x1F) << 6) | (s[1] & 0x3F);
  return ((lead & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
}

const std::array<char32_t, 256>& CharTable() {
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      char32_t ch = DecodeUtf8(platform::Cp1252ToUtf8(std::string(1, static_cast<char>(b))));
      t[b] = ch < 0x20 || (ch >= 0x7F && ch < 0xA0) ? U'?' : ch;
    }
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp1252Char(unsigned char byte) { return CharTable()[byte]; }

void Canvas::Resize(int cols, int rows) {
  cols_ = std::max(0, cols);
  rows_ = std::max(0, rows);
  cells_.assign(static_cast<std::size_t>(cols_) * rows_, Cell{});
  ResetClip();
}

void Canvas::Clear() { std::fill(cells_.begin(), cells_.end(), Cell{}); }

void Canvas::SetClip(const CellRect& clip) {
  int left = std::max(0, clip.col), top = std::max(0, clip.row);
  int right = std::min(cols_, clip.Right()), bottom = std::min(rows_, clip.Bottom());
  clip_ = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void Canvas::ResetClip() { clip_ = {0, 0, cols_, rows_}; }

void Canvas::Put(int col, int row, char32_t ch, Look look) {
  if (!clip_.Contains(col, row)) return;
  cells_[static_cast<std::size_t>(row) * cols_ + col] = {ch, look};
}

std::string_view WholeItems(std::string_view line, int width) {
  if (width < 0) return {};
  if (line.size() <= static_cast<std::size_t>(width)) return line;
  std::size_t cut = line.rfind("  ", width);
  return cut == std::string_view::npos ? std::string_view() : line.substr(0, cut);
}

std::string TooSmallLine(int cols, int rows, int needCols, int needRows, std::string_view shows,
                         std::string_view more) {
  return "terminal " + std::to_string(cols) + "x" + std::to_string(rows) + ": " + std::to_string(needCols) + "x" +
         std::to_string(needRows) + " or more shows the whole " + std::string(shows) + std::string(more);
}

int Canvas::Text(int col, int row, std::string_view cp1252, Look look, int width) {
  int n = std::min(static_cast<int>(cp1252.size()), std::max(0, width));
  for (int i = 0; i < n; ++i) Put(col + i, row, Cp1252Char(static_cast<unsigned char>(cp1252[i])), look);
  return n;
}

void Canvas::Fill(const CellRect& r, Look look, char32_t ch) {
  for (int y = r.row; y < r.Bottom(); ++y)
    for (int x = r.col; x < r.Right(); ++x) Put(x, y, ch, look);
}

void Canvas::Frame(const CellRect& r, Look look) {
  if (r.width < 2 || r.height < 2) return;
  int right = r.Right() - 1, bottom = r.Bottom() - 1;
  for (int x = r.col + 1; x < right; ++x) {
    Put(x, r.row, U'\u2500', look);
    Put(x, bottom, U'\u2500', look);
  }
  for (int y = r.row + 1; y < bottom; ++y) {
    Put(r.col, y, U'\u2502', look);
    Put(right, y, U'\u2502', look);
  }
  Put(r.col, r.row, U'\u250C', look);
  Put(right, r.row, U'\u2510', look);
  Put(r.col, bottom, U'\u2514', look);
  Put(right, bottom, U'\u2518', look);
}

std::string Canvas::Row(int row) const {
  std::string out;
  for (int x = 0; x < cols_; ++x) out += platform::Utf8Of(At(x, row).ch);
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::string Canvas::Text() const {
  std::string out;
  for (int y = 0; y < rows_; ++y) {
    if (y > 0) out += '\n';
    out += Row(y);
  }
  return out;
}

}  // namespace ui::terminal
