#include "ui/terminal/dialog_painter.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace ui::terminal {

namespace {

constexpr char32_t kUpArrow = U'\u25B2';
constexpr char32_t kDownArrow = U'\u25BC';
constexpr char32_t kRowMark = U'>';
constexpr char32_t kCaretMark = U'\u25B8';

// The arrows of the macro managers' up and down buttons.
struct BitmapSignRow {
  int bitmapId;
  char32_t sign;
};
constexpr BitmapSignRow kBitmapSigns[] = {
    {7001, kUpArrow},  {7000, kDownArrow},  {19006, kUpArrow}, {19005, kDownArrow},
    {12000, kUpArrow}, {12002, kDownArrow}, {23001, kUpArrow}, {23000, kDownArrow},
};
constexpr std::string_view kCloseBox = "[X]";

// Where the caption line shows the close box; -1 on a frame too narrow.
int CloseBoxCol(const CellRect& window) {
  int room = window.width - 5 - static_cast<int>(kCloseBox.size()) - 1;
  return room > 0 ? window.Right() - 1 - static_cast<int>(kCloseBox.size()) : -1;
}

bool TakesClicks(const ControlState& c) {
  return c.visible && c.kind != ControlKind::GroupBox && c.kind != ControlKind::Static &&
         c.kind != ControlKind::Picture;
}

// The cells an edit box (or a combo box's edit part) shows text in.
int FieldWidth(const ControlState& c, const CellRect& r) {
  return c.kind == ControlKind::ComboBox ? std::max(1, r.width - 1) : r.width;
}

int VisibleRows(const CellRect& list) { return ListRows(list).height; }

void KeepInView(int& top, int index, int rows, int count) {
  if (index >= 0) {
    if (index < top) top = index;
    if (index >= top + rows) top = index - rows + 1;
  }
  top = std::clamp(top, 0, std::max(0, count - rows));
}

// Scrolls one axis as little as brings [from, to) into view; of a range
// larger than the view, its start.
void ScrollTo(int& scroll, int from, int to, int view) {
  if (to - from > view) {
    if (from < scroll || from >= scroll + view) scroll = from;
    return;
  }
  if (to - scroll > view) scroll = to - view;
  if (from < scroll) scroll = from;
}

// One axis of the placement: centred when it fits, else scrolled.
int Origin(int& scroll, int size, int screen) {
  if (size <= screen) {
    scroll = 0;
    return (screen - size) / 2;
  }
  scroll = std::clamp(scroll, 0, size - screen);
  return -scroll;
}

// What of the focused control must be in view, in client cells.
CellRect FocusTarget(const DialogView& view, const ControlState& c) {
  CellRect r = ControlCells(c);
  if (HasEditField(c)) {
    auto it = view.controls.find(c.id);
    std::size_t offset = it == view.controls.end() ? 0 : it->second.offset;
    int caret = static_cast<int>(std::min(c.caret, c.text.size()) - std::min(offset, c.caret));
    return {r.col, r.row, std::min(r.width, caret + 1), 1};
  }
  if (IsList(c.kind)) {
    // The caret's row, or the top of a list without one.
    auto it = view.controls.find(c.id);
    int top = it == view.controls.end() ? 0 : it->second.top;
    CellRect rows = ListRows(r);
    int caret = ListCaret(c);
    int row = rows.row + caret - top;
    if (caret < 0 || row < rows.row || row >= rows.Bottom()) row = r.row;
    return {r.col, row, r.width, 1};
  }
  return r;
}

// `caret`: the row the keys are at, -1 none.
void PaintListRows(Canvas& canvas, const ControlState& c, const CellRect& list, int top, int highlight, bool focused,
                   Look look, int caret = -1) {
  CellRect rows = ListRows(list);
  bool framed = HasFrame(list);
  int count = static_cast<int>(c.items.size());
  for (int i = 0; i < rows.height && top + i < count; ++i) {
    int index = top + i;
    Look rowLook = look;
    bool atCaret = index == caret && index != highlight && look != Look::Disabled;
    if (index == highlight && look != Look::Disabled) rowLook = focused ? Look::Marked : Look::Selected;
    if (atCaret) rowLook = Look::Caret;
    if (rowLook != look) canvas.Fill({rows.col, rows.row + i, rows.width, 1}, rowLook);
    canvas.Text(rows.col, rows.row + i, c.items[index], rowLook, rows.width);
    if (index == highlight && framed) canvas.Put(list.col, rows.row + i, kRowMark, Look::Frame);
    if (atCaret && framed) canvas.Put(list.col, rows.row + i, kCaretMark, Look::Frame);
  }
  if (framed) {
    if (top > 0) canvas.Put(list.Right() - 1, rows.row, kUpArrow, Look::Frame);
    if (top + rows.height < count) canvas.Put(list.Right() - 1, rows.Bottom() - 1, kDownArrow, Look::Frame);
  }
}

// A bitmap button: the bitmap's sign, its text beside it, running on to
// the right as far as the dialog allows (the name of a bitmap without a sign
// in its place).
void PaintBitmapButton(Canvas& canvas, const ControlState& c, const CellRect& r, Look look, int clientRight) {
  canvas.Fill(r, look);
  char32_t sign = BitmapSign(c.bitmapId);
  if (sign == 0) {
    canvas.Text(r.col, r.row, c.bitmap.empty() ? c.text : c.bitmap, look, r.width);
    return;
  }
  int room = std::max(r.width, clientRight - r.col) - 1;
  int text = static_cast<int>(c.text.size());
  int gap = text + 1 <= room ? 1 : 0;
  canvas.Put(r.col, r.row, sign, look);
  if (text > 0) canvas.Text(r.col + 1 + gap, r.row, c.text, look, room - gap);
}

void PaintButton(Canvas& canvas, const ControlState& c, const CellRect& r, bool focused, int clientRight) {
  bool isDefault = c.kind == ControlKind::DefPushButton;
  Look look = !c.enabled ? Look::Disabled : focused ? Look::Focus : isDefault ? Look::DefaultButton : Look::Button;
  if ((c.style & style::kBitmap) != 0 && (c.bitmapId != 0 || !c.bitmap.empty())) {
    PaintBitmapButton(canvas, c, r, look, clientRight);
    return;
  }
  const std::string& label = c.text;
  canvas.Fill(r, look);
  int textWidth = static_cast<int>(label.size());
  if (textWidth + 2 <= r.width) {
    canvas.Put(r.col, r.row, isDefault ? U'<' : U'[', look);
    canvas.Put(r.Right() - 1, r.row, isDefault ? U'>' : U']', look);
    canvas.Text(r.col + (r.width - textWidth) / 2, r.row, label, look, textWidth);
  } else {
    canvas.Text(r.col, r.row, label, look, r.width);
  }
}

// Whether the text, wrapped at `width`, shows whole in `height` rows: no word
// cut and no line left over.
bool ShowsWhole(std::string_view text, int width, int height) {
  if (static_cast<int>(WrapText(text, width).size()) > height) return false;
  std::size_t word = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != '\n' && text[i] != '\r') continue;
    if (static_cast<int>(i - word) > width) return false;
    word = i + 1;
  }
  return true;
}

// A label wraps at its own width when its text shows whole there; the cells
// are narrower than Windows' font, so a longer one runs on towards the
// dialog's right edge (`room` cells) rather than be cut mid-word.
int LabelWidth(std::string_view text, const CellRect& r, int room) {
  for (int width = r.width; width < room; ++width)
    if (ShowsWhole(text, width, r.height)) return width;
  return std::max(r.width, room);
}

void PaintControl(Canvas& canvas, const ControlState& c, const CellRect& r, const ControlView& cv, bool focused,
                  int clientRight, Caret& caret) {
  Look text = c.enabled ? Look::Plain : Look::Disabled;
  switch (c.kind) {
    case ControlKind::GroupBox:
      canvas.Frame({r.col, r.row, r.width, std::max(2, r.height)}, Look::Frame);
      if (!c.text.empty() && r.width > 5) {
        canvas.Put(r.col + 2, r.row, U' ', Look::Frame);
        int n = canvas.Text(r.col + 3, r.row, c.text, text, r.width - 5);
        canvas.Put(r.col + 3 + n, r.row, U' ', Look::Frame);
      }
      return;
    case ControlKind::Static: {
      int width = LabelWidth(c.text, r, clientRight - r.col);
      std::vector<std::string> lines = WrapText(c.text, width);
      for (int i = 0; i < r.height && i < static_cast<int>(lines.size()); ++i)
        canvas.Text(r.col, r.row + i, lines[i], text, width);
      return;
    }
    case ControlKind::Picture: canvas.Text(r.col, r.row, "[" + c.bitmap + "]", Look::Disabled, r.width); return;
    case ControlKind::Edit:
    case ControlKind::ComboBox: {
      bool editable = HasEditField(c);
      Look field = !c.enabled ? Look::Disabled : c.readOnly ? Look::Plain : Look::Field;
      int width = FieldWidth(c, r);
      // An empty box with the focus shows marked: the caret alone is easily missed.
      canvas.Fill({r.col, r.row, width, 1}, focused && editable && c.text.empty() ? Look::Marked : field);
      std::size_t offset = focused ? std::min(cv.offset, c.text.size()) : 0;
      bool marked = focused && (c.allSelected || !editable);
      canvas.Text(r.col, r.row, std::string_view(c.text).substr(offset), marked ? Look::Marked : field, width);
      if (c.kind == ControlKind::ComboBox) canvas.Put(r.Right() - 1, r.row, kDownArrow, c.enabled ? Look::Button : text);
      if (focused && editable) {
        caret.col = r.col + static_cast<int>(std::min(c.caret, c.text.size()) - offset);
        caret.row = r.row;
      }
      return;
    }
    case ControlKind::ListBox:
    case ControlKind::ListView:
      if (HasFrame(r)) canvas.Frame(r, focused ? Look::Focus : Look::Frame);
      PaintListRows(canvas, c, r, cv.top, c.selection, focused, text, focused ? ListCaret(c) : -1);
      return;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: PaintButton(canvas, c, r, focused, clientRight); return;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      bool check = c.kind == ControlKind::CheckBox;
      std::string box = check ? (c.check != 0 ? "[x] " : "[ ] ") : (c.check != 0 ? "(*) " : "( ) ");
      canvas.Text(r.col, r.row, box + c.text, focused ? Look::Focus : text, r.width);
      return;
    }
  }
}

}  // namespace

bool IsList(ControlKind kind) { return kind == ControlKind::ListBox || kind == ControlKind::ListView; }

bool HasEditField(const ControlState& c) {
  return c.kind == ControlKind::Edit || (c.kind == ControlKind::ComboBox && (c.style & style::kDropList) == 0);
}

bool HasFrame(const CellRect& list) { return list.height >= 3 && list.width >= 4; }

CellRect ListRows(const CellRect& list) {
  if (!HasFrame(list)) return list;
  return {list.col + 1, list.row + 1, list.width - 2, list.height - 2};
}

void Follow(const ShownDialog& d, DialogView& view) {
  for (const ControlState& c : d.controls) {
    ControlView& cv = view.controls[c.id];
    bool focused = c.id == d.focusId;
    if (IsList(c.kind)) {
      int rows = VisibleRows(ControlCells(c));
      int count = static_cast<int>(c.items.size());
      int caret = ListCaret(c);
      int target = c.selection != cv.seenSelection ? c.selection : caret != cv.seenCaretRow ? caret : -1;
      // Rows taken away to be put back (a refill) keep the place.
      if (count > 0) KeepInView(cv.top, target, rows, count);
      cv.seenSelection = c.selection;
      cv.seenCaretRow = caret;
    } else if (HasEditField(c)) {
      if (!focused) {
        cv.offset = 0;
        continue;
      }
      int width = FieldWidth(c, ControlCells(c));
      int caret = static_cast<int>(std::min(c.caret, c.text.size()));
      int offset = static_cast<int>(cv.offset);
      KeepInView(offset, caret, width, static_cast<int>(c.text.size()) + 1);
      cv.offset = static_cast<std::size_t>(offset);
    }
  }
}

Placement PlaceDialog(const ShownDialog& d, DialogView& view, int screenCols, int screenRows) {
  CellRect client = ClientCells(d.cx, d.cy);
  int width = client.width + 2, height = client.height + 2;
  for (const ControlState& c : d.controls) {
    if (c.id != d.focusId || d.focusId == 0) continue;
    int selection = IsList(c.kind) ? c.selection : -2;
    int caretRow = IsList(c.kind) ? ListCaret(c) : -2;
    if (c.id == view.seenFocus && c.caret == view.seenCaret && selection == view.seenFocusSelection &&
        caretRow == view.seenFocusCaretRow)
      break;
    view.seenFocus = c.id;
    view.seenCaret = c.caret;
    view.seenFocusSelection = selection;
    view.seenFocusCaretRow = caretRow;
    // The whole control when it fits; within it always the caret or the selected row.
    for (const CellRect& t : {ControlCells(c), FocusTarget(view, c)}) {
      ScrollTo(view.scrollCol, t.col + 1, t.Right() + 1, screenCols);
      ScrollTo(view.scrollRow, t.row + 1, t.Bottom() + 1, screenRows);
    }
    break;
  }
  Placement p;
  p.window = {Origin(view.scrollCol, width, screenCols), Origin(view.scrollRow, height, screenRows), width, height};
  p.clientCol = p.window.col + 1;
  p.clientRow = p.window.row + 1;
  return p;
}

bool LargerThan(const ShownDialog& d, int screenCols, int screenRows) {
  CellRect client = ClientCells(d.cx, d.cy);
  return client.width + 2 > screenCols || client.height + 2 > screenRows;
}

char32_t BitmapSign(int bitmapId) {
  for (const BitmapSignRow& row : kBitmapSigns)
    if (row.bitmapId == bitmapId) return row.sign;
  return 0;
}

Caret PaintDialog(Canvas& canvas, const ShownDialog& d, const DialogView& view, const Placement& place, bool active,
                  const DropDown* dropDown) {
  canvas.Fill(place.window, Look::Plain);
  canvas.Frame(place.window, Look::Frame);
  const CellRect& w = place.window;
  int closeCol = CloseBoxCol(w);
  if (closeCol >= 0) {
    canvas.Put(w.col + 2, w.row, U' ', Look::Frame);
    int n = canvas.Text(w.col + 3, w.row, d.caption, active ? Look::Title : Look::Frame, closeCol - w.col - 4);
    canvas.Put(w.col + 3 + n, w.row, U' ', Look::Frame);
    canvas.Text(closeCol, w.row, kCloseBox, Look::Frame, static_cast<int>(kCloseBox.size()));
  }
  std::string_view keys = WholeItems(d.keys, w.width - 6);
  if (!keys.empty() && w.height > 1) {
    canvas.Put(w.col + 2, w.Bottom() - 1, U' ', Look::Frame);
    int n = canvas.Text(w.col + 3, w.Bottom() - 1, keys, Look::Frame, w.width - 6);
    canvas.Put(w.col + 3 + n, w.Bottom() - 1, U' ', Look::Frame);
  }

  Caret caret;
  CellRect client = place.Screen(ClientCells(d.cx, d.cy));
  canvas.SetClip(client);
  static const ControlView kNoView;
  // Group boxes first, so that what they hold is painted over their frames.
  for (int pass = 0; pass < 2; ++pass) {
    for (const ControlState& c : d.controls) {
      if (!c.visible || (c.kind == ControlKind::GroupBox) != (pass == 0)) continue;
      auto it = view.controls.find(c.id);
      PaintControl(canvas, c, place.Screen(ControlCells(c)), it == view.controls.end() ? kNoView : it->second,
                   c.id == d.focusId, client.Right(), caret);
    }
  }
  canvas.ResetClip();
  if (!client.Contains(caret.col, caret.row)) caret = {};

  if (dropDown != nullptr) {
    for (const ControlState& c : d.controls) {
      if (c.id != dropDown->controlId) continue;
      CellRect r = DropDownCells(c, place, canvas.cols(), canvas.rows());
      canvas.Fill(r, Look::Plain);
      canvas.Frame(r, Look::Frame);
      PaintListRows(canvas, c, r, dropDown->top, dropDown->highlight, true, Look::Plain);
      caret = {};
    }
  }
  return caret;
}

CellRect DropDownCells(const ControlState& combo, const Placement& place, int screenCols, int screenRows) {
  CellRect box = place.Screen(ControlCells(combo));
  int entries = std::clamp(static_cast<int>(combo.items.size()), 1, DropDownRows(combo));
  // As wide as the box, or as its longest entry: a narrow box's list shows whole entries.
  int longest = 0;
  for (const std::string& item : combo.items) longest = std::max(longest, static_cast<int>(item.size()));
  CellRect r{box.col, box.row + 1, std::max({box.width, longest + 2, 4}), entries + 2};
  if (r.Right() > screenCols) r.col = std::max(0, screenCols - r.width);
  if (r.Bottom() > screenRows && box.row - r.height >= 0) r.row = box.row - r.height;
  return r;
}

void FollowDropDown(const ControlState& combo, DropDown& dropDown) {
  int rows = std::clamp(static_cast<int>(combo.items.size()), 1, DropDownRows(combo));
  KeepInView(dropDown.top, dropDown.highlight, rows, static_cast<int>(combo.items.size()));
}

Hit HitTest(const ShownDialog& d, const DialogView& view, const Placement& place, const DropDown* dropDown,
            int screenCols, int screenRows, int col, int row) {
  Hit hit;
  if (dropDown != nullptr) {
    for (const ControlState& c : d.controls) {
      if (c.id != dropDown->controlId) continue;
      CellRect r = DropDownCells(c, place, screenCols, screenRows);
      CellRect rows = ListRows(r);
      if (!r.Contains(col, row)) {
        hit.what = Hit::What::OutsideDropDown;
        return hit;
      }
      int index = dropDown->top + row - rows.row;
      if (rows.Contains(col, row) && index < static_cast<int>(c.items.size())) {
        hit.what = Hit::What::DropDownRow;
        hit.controlId = c.id;
        hit.row = index;
      }
      return hit;
    }
  }
  const CellRect& w = place.window;
  int closeCol = CloseBoxCol(w);
  if (closeCol >= 0 && row == w.row && col >= closeCol && col < w.Right() - 1) {
    hit.what = Hit::What::CloseBox;
    return hit;
  }
  CellRect client = place.Screen(ClientCells(d.cx, d.cy));
  if (!client.Contains(col, row)) return hit;
  for (auto it = d.controls.rbegin(); it != d.controls.rend(); ++it) {
    const ControlState& c = *it;
    CellRect r = place.Screen(ControlCells(c));
    if (!TakesClicks(c) || !r.Contains(col, row)) continue;
    hit.what = Hit::What::Control;
    hit.controlId = c.id;
    if (IsList(c.kind)) {
      auto v = view.controls.find(c.id);
      CellRect rows = ListRows(r);
      int index = (v == view.controls.end() ? 0 : v->second.top) + row - rows.row;
      if (rows.Contains(col, row) && index < static_cast<int>(c.items.size())) hit.row = index;
    }
    if (c.kind == ControlKind::ComboBox) hit.arrow = !HasEditField(c) || col == r.Right() - 1;
    return hit;
  }
  return hit;
}

}  // namespace ui::terminal
