// Dialog resources as tables: what a .rc file held for each dialog. Every
// library registers its tables under its own module (ui/module.h).
//
//   using enum ui::ControlKind;
//   constexpr ui::ControlTemplate kBauLaden[] = {
//       {3000, ListBox, 7, 7, 560, 218, "", ui::style::kVScroll},
//       {3001, ListBox, 510, 230, 50, 9, "", ui::style::kHidden},
//       {4223, GroupBox, 236, 246, 168, 25, "Zeilenmodus"},
//       {3002, RadioButton, 245, 255, 40, 10, "\xE4ndern", ui::style::kGroup},
//       {1, DefPushButton, 463, 280, 50, 14, "OK"},
//   };
//   constexpr ui::DialogTemplate kTemplates[] = {{3000, "Baustein", 574, 300, kBauLaden}};
//
// Positions and sizes are dialog units. The order of the controls is the tab
// order. Texts are CP1252.
#pragma once
#include <span>

namespace ui {

enum class ControlKind : unsigned char {
  Edit,           // single-line edit box
  ComboBox,       // drop-down with an edit part; style::kDropList for a drop-list
  ListBox,        // single selection
  ListView,       // list view in list mode, single selection
  PushButton,     // also a bitmap button with style::kBitmap
  DefPushButton,  // the default push button: Enter presses it
  RadioButton,    // automatic radio button; style::kGroup on the first of a group
  CheckBox,       // automatic check box
  GroupBox,       // a frame with a caption
  Static,         // static text
  Picture,        // a picture showing a bitmap (its text names the bitmap)
};

// Style bits of a control. The defaults are those of the resource editor:
// edit boxes, combo boxes, lists and buttons are tab stops; group boxes,
// static texts and pictures are not; edit boxes scroll horizontally.
namespace style {
inline constexpr unsigned kDisabled = 1u << 0;   // starts disabled
inline constexpr unsigned kHidden = 1u << 1;     // starts hidden
inline constexpr unsigned kGroup = 1u << 2;      // starts a group (radio groups end at the next)
inline constexpr unsigned kNoTabStop = 1u << 4;  // not a tab stop (Tab skips it; a click still focuses it)
inline constexpr unsigned kReadOnly = 1u << 5;   // edit: shows text, takes no typing
inline constexpr unsigned kNoHScroll = 1u << 6;  // edit: typing stops at the box's width (cx / 4 - 1 characters)
inline constexpr unsigned kSort = 1u << 7;       // list or combo box keeps its entries sorted
inline constexpr unsigned kDropList = 1u << 8;   // combo box without an edit part
inline constexpr unsigned kVScroll = 1u << 9;    // vertical scroll bar (front ends may show it)
inline constexpr unsigned kBitmap = 1u << 10;    // button that shows a bitmap (Button::SetBitmap)
}  // namespace style

struct ControlTemplate {
  int id;
  ControlKind kind;
  int x, y, cx, cy;
  const char* text = "";
  unsigned style = 0;
};

struct DialogTemplate {
  int idd;
  const char* caption;
  int cx, cy;
  std::span<const ControlTemplate> controls;
  const char* font = "Fixedsys";
  int pointSize = 8;
};

// A bitmap resource: front ends show its name.
struct BitmapResource {
  int id;
  const char* name;
};

}  // namespace ui
