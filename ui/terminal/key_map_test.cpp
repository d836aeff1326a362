#define NCURSES_WIDECHAR 1
#include "ui/terminal/key_map.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

using ui::terminal::KeyAction;
using ui::terminal::MapKey;
using Kind = KeyAction::Kind;

struct KeyCase {
  const char* what;
  int code;
  bool keyCode;
  bool alt;
  Kind kind;
  int vk = 0;
  bool shift = false;
  char character = 0;
};

const KeyCase kCases[] = {
    {"digit", '7', false, false, Kind::Key, '7', false, '7'},
    {"small letter", 'x', false, false, Kind::Key, 'X', false, 'x'},
    {"capital letter", 'X', false, false, Kind::Key, 'X', true, 'X'},
    {"comma", ',', false, false, Kind::Key, ui::VK_OEM_COMMA, false, ','},
    {"umlaut as its CP1252 byte", 0xE4, false, false, Kind::Key, ui::VK_PACKET, false, '\xE4'},
    {"sharp s", 0xDF, false, false, Kind::Key, ui::VK_PACKET, false, '\xDF'},
    {"euro sign", 0x20AC, false, false, Kind::Key, ui::VK_PACKET, false, '\x80'},
    {"no CP1252 form", 0x4E00, false, false, Kind::Ignore},
    {"control character", 0x01, false, false, Kind::Ignore},
    {"Tab", '\t', false, false, Kind::Key, ui::VK_TAB},
    {"Shift+Tab", KEY_BTAB, true, false, Kind::Key, ui::VK_TAB, true},
    {"Enter", '\r', false, false, Kind::Key, ui::VK_RETURN},
    {"keypad Enter", ui::terminal::kPadEnter, true, false, Kind::Key, ui::VK_RETURN},
    {"Escape", 0x1B, false, false, Kind::Key, ui::VK_ESCAPE},
    {"Backspace as DEL", 0x7F, false, false, Kind::Key, ui::VK_BACK},
    {"Backspace key", KEY_BACKSPACE, true, false, Kind::Key, ui::VK_BACK},
    {"Delete", KEY_DC, true, false, Kind::Key, ui::VK_DELETE},
    {"Home", KEY_HOME, true, false, Kind::Key, ui::VK_HOME},
    {"Page Down", KEY_NPAGE, true, false, Kind::Key, ui::VK_NEXT},
    {"Shift+Left", KEY_SLEFT, true, false, Kind::Key, ui::VK_LEFT, true},
    {"F4", KEY_F(4), true, false, Kind::Key, ui::VK_F4},
    {"Shift+F2 (F14)", KEY_F(14), true, false, Kind::Key, ui::VK_F2, true},
    {"keypad 5", KEY_B2, true, false, Kind::Key, ui::VK_NUMPAD5},
    {"keypad 8", ui::terminal::kPad0 + 8, true, false, Kind::Key, ui::VK_NUMPAD0 + 8},
    {"keypad decimal", ui::terminal::kPadDecimal, true, false, Kind::Key, ui::VK_DECIMAL},
    {"keypad minus", ui::terminal::kPadMinus, true, false, Kind::Key, ui::VK_SUBTRACT},
    {"Alt+Down by name", ui::terminal::kAltDown, true, false, Kind::DropDown},
    {"Alt+Down as Escape and Down", KEY_DOWN, true, true, Kind::DropDown},
    {"Alt+F4 by name", ui::terminal::kAltF4, true, false, Kind::Close},
    {"Alt+F4 as Escape and F4", KEY_F(4), true, true, Kind::Close},
    {"Alt+F4 as xterm numbers it", KEY_F(52), true, false, Kind::Close},
    {"Alt with a letter", 'j', false, true, Kind::Ignore},
    {"Alt with Left", KEY_LEFT, true, true, Kind::Ignore},
    {"Ctrl+Right", ui::terminal::kCtrlRight, true, false, Kind::Scroll},
    {"unknown key code", KEY_SUSPEND, true, false, Kind::Ignore},
};

TEST(KeyMap, TerminalKeysBecomeVirtualKeysOrTheTerminalsOwnActions) {
  for (const KeyCase& c : kCases) {
    KeyAction a = MapKey(c.code, c.keyCode, c.alt);
    EXPECT_EQ(a.kind, c.kind) << c.what;
    if (c.kind != Kind::Key) continue;
    EXPECT_EQ(a.input.vk, c.vk) << c.what;
    EXPECT_EQ(a.input.shift, c.shift) << c.what;
    EXPECT_EQ(a.input.character, c.character) << c.what;
  }
}

TEST(KeyMap, CtrlArrowsScrollTheWayTheyPoint) {
  EXPECT_LT(MapKey(ui::terminal::kCtrlLeft, true, false).dx, 0);
  EXPECT_GT(MapKey(ui::terminal::kCtrlRight, true, false).dx, 0);
  EXPECT_LT(MapKey(ui::terminal::kCtrlUp, true, false).dy, 0);
  EXPECT_GT(MapKey(ui::terminal::kCtrlDown, true, false).dy, 0);
}

}  // namespace
