#include "ui/terminal/dialog_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "ui/windows_codes.h"

namespace {

using ui::ControlKind;
using ui::ControlState;
using namespace ui::terminal;

ControlState Control(int id, ControlKind kind, int x, int y, int cx, int cy, std::string text = "",
                     unsigned style = 0) {
  ControlState c;
  c.id = id;
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.cx = cx;
  c.cy = cy;
  c.style = style;
  c.text = std::move(text);
  c.caret = c.text.size();
  c.visible = (style & ui::style::kHidden) == 0;
  return c;
}

std::vector<std::string> Items(int n) {
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.push_back("Zeile " + std::to_string(i));
  return items;
}

// A row as CP1252 text with the frame lines and arrows in ASCII, so that
// expected screens read as drawings.
std::string Row(const Canvas& canvas, int row) {
  std::string out;
  for (int x = 0; x < canvas.cols(); ++x) {
    char32_t ch = canvas.At(x, row).ch;
    switch (ch) {
      case U'\u250C': case U'\u2510': case U'\u2514': case U'\u2518': out += '+'; break;
      case U'\u2500': out += '-'; break;
      case U'\u2502': out += '|'; break;
      case U'\u25B2': out += '^'; break;
      case U'\u25BC': out += 'v'; break;
      default: out += platform::Utf8ToCp1252(platform::Utf8Of(ch));
    }
  }
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}
std::string Screen(const Canvas& canvas) {
  std::string out;
  for (int y = 0; y < canvas.rows(); ++y) out += Row(canvas, y) + "\n";
  return out;
}

// Paints the dialog alone on a screen of the given size.
struct Painted {
  Canvas canvas;
  DialogView view;
  Placement place;
  Caret caret;
};
Painted Paint(const ShownDialog& d, int cols, int rows, const DropDown* dropDown = nullptr) {
  Painted p{Canvas(cols, rows), {}, {}, {}};
  Follow(d, p.view);
  p.place = PlaceDialog(d, p.view, cols, rows);
  p.caret = PaintDialog(p.canvas, d, p.view, p.place, true, dropDown);
  return p;
}

TEST(DialogPainter, DrawsEveryKindOfControlWhereItsTemplatePutsIt) {
  std::vector<ControlState> controls = {
      Control(1, ControlKind::Static, 8, 8, 24, 8, "Name:"),
      Control(2, ControlKind::Edit, 36, 8, 48, 12, "M\xFCller"),
      Control(3, ControlKind::Edit, 92, 8, 48, 12, "geheim", ui::style::kHidden),
      Control(4, ControlKind::GroupBox, 4, 18, 150, 24, "Optionen"),
      Control(5, ControlKind::CheckBox, 8, 25, 60, 10, "Haken"),
      Control(6, ControlKind::RadioButton, 88, 25, 60, 10, "Zoll"),
      Control(7, ControlKind::DefPushButton, 56, 46, 48, 14, "OK"),
      Control(8, ControlKind::PushButton, 108, 46, 48, 14, "Abbrechen"),
  };
  controls[4].check = ui::BST_CHECKED;
  ShownDialog d{"Formular", 160, 64, controls, 2, ""};
  Painted p = Paint(d, 44, 12);
  EXPECT_EQ(Screen(p.canvas),
            "\n"
            " +- Formular --------------------------[X]+\n"
            " |                                        |\n"
            " |  Name:  M\xFCller                         |\n"
            " | +- Optionen -------------------------+ |\n"
            " | |[x] Haken           ( ) Zoll        | |\n"
            " | +------------------------------------+ |\n"
            " |                                        |\n"
            " |              <    OK    > [Abbrechen ] |\n"
            " |                                        |\n"
            " +----------------------------------------+\n"
            "\n");
  // The caret stands after the text of the focused edit box.
  EXPECT_EQ(p.caret.col, 11 + 6);
  EXPECT_EQ(p.caret.row, 3);
  EXPECT_EQ(p.canvas.At(11, 3).look, Look::Field);
  EXPECT_EQ(p.canvas.At(16, 8).look, Look::DefaultButton);
}

TEST(DialogPainter, ListShowsTheSelectedRowMarkedAndScrolledIntoView) {
  std::vector<ControlState> controls = {Control(1, ControlKind::ListBox, 0, 0, 60, 40)};
  controls[0].items = Items(20);
  controls[0].selection = 10;
  ShownDialog d{"Liste", 60, 40, controls, 0, ""};
  Painted p = Paint(d, 17, 7);
  // Five rows: the frame and three entries, 8 to 10, arrows for more.
  EXPECT_EQ(Row(p.canvas, 1), "|+-------------+|");
  EXPECT_EQ(Row(p.canvas, 2), "||Zeile 8      ^|");
  EXPECT_EQ(Row(p.canvas, 4), "|>Zeile 10     v|");
  EXPECT_EQ(p.view.controls[1].top, 8);

  controls[0].selection = 1;
  Follow(d, p.view);
  EXPECT_EQ(p.view.controls[1].top, 1);
  // A selection that does not change leaves the list where the wheel put it.
  p.view.controls[1].top = 15;
  Follow(d, p.view);
  EXPECT_EQ(p.view.controls[1].top, 15);
  p.view.controls[1].top = 40;
  Follow(d, p.view);
  EXPECT_EQ(p.view.controls[1].top, 17) << "no further than the last entries";
}

TEST(DialogPainter, FocusedEditScrollsItsTextToTheCaret) {
  std::vector<ControlState> controls = {Control(1, ControlKind::Edit, 0, 0, 20, 8, "1234567890")};
  ShownDialog d{"", 20, 8, controls, 1, ""};
  Painted p = Paint(d, 7, 3);
  EXPECT_EQ(Row(p.canvas, 1), "|7890 |");
  EXPECT_EQ(p.caret.col, 5);

  controls[0].caret = 0;
  Follow(d, p.view);
  PaintDialog(p.canvas, d, p.view, p.place, true, nullptr);
  EXPECT_EQ(Row(p.canvas, 1), "|12345|");

  d.focusId = 0;
  controls[0].caret = 10;
  Follow(d, p.view);
  PaintDialog(p.canvas, d, p.view, p.place, true, nullptr);
  EXPECT_EQ(Row(p.canvas, 1), "|12345|") << "without the focus it shows its start";
}

TEST(DialogPainter, DialogLargerThanTheScreenScrollsToTheFocus) {
  std::vector<ControlState> controls = {
      Control(1, ControlKind::PushButton, 8, 8, 48, 14, "Links"),
      Control(2, ControlKind::PushButton, 360, 8, 48, 14, "Rechts"),
  };
  ShownDialog d{"Breit", 420, 24, controls, 1, ""};
  DialogView view;
  Placement place = PlaceDialog(d, view, 40, 10);
  EXPECT_EQ(place.window.col, 0) << "the left part first";
  d.focusId = 2;
  place = PlaceDialog(d, view, 40, 10);
  Canvas canvas(40, 10);
  PaintDialog(canvas, d, view, place, true, nullptr);
  EXPECT_NE(Row(canvas, place.clientRow + 1).find("[  Rechts  ]"), std::string::npos) << Screen(canvas);
  EXPECT_EQ(place.clientCol + 90 + 12, 40) << "scrolled no further than needed";
  // Scrolling by hand stays until the focus moves.
  view.scrollCol = 0;
  EXPECT_EQ(PlaceDialog(d, view, 40, 10).window.col, 0);
  // A screen larger than the dialog centres it.
  EXPECT_EQ(PlaceDialog(d, view, 120, 10).window.col, (120 - 107) / 2);
}

TEST(DialogPainter, ScrollingShowsTheWholeFocusedFieldAndMarksAnEmptyOne) {
  // A row of fields, the last one empty, wider than the screen.
  std::vector<ControlState> controls = {
      Control(1, ControlKind::Edit, 0, 0, 24, 8, "12"),
      Control(2, ControlKind::Static, 120, 0, 24, 8, "M12"),
      Control(3, ControlKind::Edit, 120, 8, 24, 8, ""),
  };
  ShownDialog d{"", 160, 16, controls, 1, ""};
  Painted p = Paint(d, 20, 6);
  EXPECT_EQ(p.place.window.col, 0) << "the focused field fits: the left edge shows";
  d.focusId = 3;
  controls[2].caret = 0;
  p.place = PlaceDialog(d, p.view, 20, 6);
  PaintDialog(p.canvas, d, p.view, p.place, true, nullptr);
  EXPECT_EQ(p.place.clientCol + 30 + 6, 20) << "the whole field, no further\n" << Screen(p.canvas);
  EXPECT_NE(Row(p.canvas, p.place.clientRow).find("M12"), std::string::npos) << Screen(p.canvas);
  for (int col = p.place.clientCol + 30; col < 20; ++col)
    EXPECT_EQ(p.canvas.At(col, p.place.clientRow + 1).look, Look::Marked) << col;
  controls[2].text = "7";
  controls[2].caret = 1;
  PaintDialog(p.canvas, d, p.view, p.place, true, nullptr);
  EXPECT_EQ(p.canvas.At(p.place.clientCol + 31, p.place.clientRow + 1).look, Look::Field) << "marked only while empty";
}

TEST(DialogPainter, LabelsRunOnRatherThanBeCutMidWord) {
  struct Case {
    const char* text;
    int cx, cy;  // of the label, at x 0 in a dialog 48 units (12 cells) wide
    std::vector<std::string> rows;
  } cases[] = {
      {"Drehzahl", 16, 8, {"|Drehzahl    |"}},
      {"Vorschub je Umdrehung", 40, 8, {"|Vorschub je |"}},
      {"Vorschub je Umdrehung", 40, 16, {"|Vorschub je |", "|Umdrehung   |"}},
      {"ab cd ef", 24, 16, {"|ab cd       |", "|ef          |"}},
      {"Werkzeugnummer", 16, 8, {"|Werkzeugnumm|"}},  // no room for the whole word
  };
  for (const Case& c : cases) {
    std::vector<ControlState> controls = {Control(1, ControlKind::Static, 0, 0, c.cx, c.cy, c.text)};
    ShownDialog d{"", 48, 16, controls, 0, ""};
    Painted p = Paint(d, 14, 4);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(Row(p.canvas, 1 + static_cast<int>(i)), c.rows[i]) << c.text << "\n" << Screen(p.canvas);
  }
}

// The bottom line of a dialog too narrow for all its keys shows those that
// fit whole: "Alt+F4: clos" would name no key.
TEST(DialogPainter, KeyLineShowsOnlyWholeKeys) {
  const std::string keys = "Tab: next  Enter: OK  Space: choose  Esc: cancel  Alt+F4: close";
  struct Case {
    int cx;  // of the dialog, in dialog units
    const char* bottom;
  } cases[] = {
      {288, "+- Tab: next  Enter: OK  Space: choose  Esc: cancel  Alt+F4: close ------+"},
      {264, "+- Tab: next  Enter: OK  Space: choose  Esc: cancel ---------------+"},
      {40, "+----------+"},
  };
  for (const Case& c : cases) {
    ShownDialog d{"", c.cx, 24, {}, 0, keys};
    Painted p = Paint(d, 80, 6);
    std::string row = Row(p.canvas, p.place.window.Bottom() - 1);
    EXPECT_EQ(row.substr(row.find('+')), c.bottom) << c.cx;
  }
}

TEST(DialogPainter, DisabledControlsAreDimmedAndHiddenOnesTakeNoClick) {
  std::vector<ControlState> controls = {
      Control(1, ControlKind::Edit, 0, 0, 40, 8, "*"),
      Control(2, ControlKind::PushButton, 0, 8, 40, 8, "Weg", ui::style::kHidden),
  };
  controls[0].enabled = false;
  ShownDialog d{"", 40, 16, controls, 0, ""};
  Painted p = Paint(d, 12, 4);
  EXPECT_EQ(p.canvas.At(1, 1).look, Look::Disabled);
  EXPECT_EQ(Row(p.canvas, 2), "|          |");
  EXPECT_EQ(HitTest(d, p.view, p.place, nullptr, 12, 4, 2, 2).what, Hit::What::Nothing);
}

TEST(DialogPainter, ClicksFindTheControlTheRowAndTheComboButton) {
  std::vector<ControlState> controls = {
      Control(1, ControlKind::ListBox, 0, 0, 60, 40),
      Control(2, ControlKind::ComboBox, 64, 0, 40, 60),
      Control(3, ControlKind::ComboBox, 64, 16, 40, 60, "", ui::style::kDropList),
      Control(4, ControlKind::Static, 64, 30, 40, 8, "Text"),
  };
  controls[0].items = Items(20);
  controls[1].items = Items(3);
  ShownDialog d{"Klick", 120, 48, controls, 0, ""};
  Painted p = Paint(d, 40, 12);
  p.view.controls[1].top = 5;
  int left = p.place.clientCol, top = p.place.clientRow;
  struct Case {
    const char* what;
    int col, row;
    Hit::What hit;
    int id, entry;
    bool arrow;
  };
  const Case cases[] = {
      {"a list row, scrolled", left + 3, top + 2, Hit::What::Control, 1, 6, false},
      {"the list frame", left, top + 2, Hit::What::Control, 1, -1, false},
      {"a combo box's edit part", left + 16, top, Hit::What::Control, 2, -1, false},
      {"its button", left + 25, top, Hit::What::Control, 2, -1, true},
      {"a drop-list anywhere", left + 16, top + 2, Hit::What::Control, 3, -1, true},
      {"a static text", left + 17, top + 4, Hit::What::Nothing, 0, -1, false},
      {"the close box", p.place.window.Right() - 3, p.place.window.row, Hit::What::CloseBox, 0, -1, false},
      {"beside the dialog", 0, 0, Hit::What::Nothing, 0, -1, false},
  };
  for (const Case& c : cases) {
    Hit h = HitTest(d, p.view, p.place, nullptr, 40, 12, c.col, c.row);
    EXPECT_EQ(h.what, c.hit) << c.what;
    EXPECT_EQ(h.controlId, c.id) << c.what;
    EXPECT_EQ(h.row, c.entry) << c.what;
    EXPECT_EQ(h.arrow, c.arrow) << c.what;
  }
}

TEST(DialogPainter, DropDownListOpensBelowOrAboveAndTakesTheClick) {
  std::vector<ControlState> controls = {Control(1, ControlKind::ComboBox, 0, 0, 40, 44),
                                         Control(2, ControlKind::ComboBox, 0, 48, 40, 44)};
  controls[0].items = controls[1].items = Items(8);
  ShownDialog d{"", 40, 56, controls, 1, ""};
  DropDown list{1, 5, 0};
  FollowDropDown(controls[0], list);
  EXPECT_EQ(list.top, 2) << "four rows, the highlight in view";
  Painted p = Paint(d, 12, 12, &list);
  EXPECT_EQ(Row(p.canvas, 3), "|+--------+|");
  EXPECT_EQ(Row(p.canvas, 4), "||Zeile 2 ^|");
  EXPECT_EQ(Row(p.canvas, 7), "|>Zeile 5 v|");
  EXPECT_EQ(p.caret.col, -1) << "no caret while the list is open";
  Hit h = HitTest(d, p.view, p.place, &list, 12, 12, 3, 6);
  EXPECT_EQ(h.what, Hit::What::DropDownRow);
  EXPECT_EQ(h.row, 4);
  EXPECT_EQ(HitTest(d, p.view, p.place, &list, 12, 12, 3, 10).what, Hit::What::OutsideDropDown);

  // The lower combo box has no room below it on this screen.
  CellRect r = DropDownCells(controls[1], p.place, 12, 12);
  EXPECT_EQ(r.Bottom(), p.place.clientRow + 6);

  // A narrow box's list is as wide as its entries, and stays on the screen.
  controls[1].cx = 20;
  controls[1].x = 20;
  r = DropDownCells(controls[1], p.place, 12, 12);
  EXPECT_EQ(r.width, 9);
  EXPECT_EQ(r.Right(), 12);
}

}  // namespace
