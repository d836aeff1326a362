#define NCURSES_WIDECHAR 1
#include "ui/terminal/key_map.h"

#include <curses.h>


#include "platform/cp1252.h"

namespace ui::terminal {

namespace {

struct KeyCodeEntry {
  int code;
  int vk;
  bool shift;
};

// ncurses key codes (and the private ones) that are plain key-downs.
constexpr KeyCodeEntry kKeyCodes[] = {
    {KEY_UP, VK_UP, false},         {KEY_DOWN, VK_DOWN, false},     {KEY_LEFT, VK_LEFT, false},
    {KEY_RIGHT, VK_RIGHT, false},   {KEY_SR, VK_UP, true},          {KEY_SF, VK_DOWN, true},
    {KEY_SLEFT, VK_LEFT, true},     {KEY_SRIGHT, VK_RIGHT, true},   {KEY_HOME, VK_HOME, false},
    {KEY_END, VK_END, false},       {KEY_SHOME, VK_HOME, true},     {KEY_SEND, VK_END, true},
    {KEY_PPAGE, VK_PRIOR, false},   {KEY_NPAGE, VK_NEXT, false},    {KEY_IC, VK_INSERT, false},
    {KEY_DC, VK_DELETE, false},     {KEY_SDC, VK_DELETE, true},     {KEY_BACKSPACE, VK_BACK, false},
    {KEY_ENTER, VK_RETURN, false},  {KEY_BTAB, VK_TAB, true},       {KEY_A1, VK_NUMPAD7, false},
    {KEY_A3, VK_NUMPAD9, false},    {KEY_B2, VK_NUMPAD5, false},    {KEY_C1, VK_NUMPAD1, false},
    {KEY_C3, VK_NUMPAD3, false},    {kPadDecimal, VK_DECIMAL, false}, {kPadSeparator, VK_SEPARATOR, false},
    {kPadMinus, VK_SUBTRACT, false}, {kPadPlus, VK_ADD, false},     {kPadMultiply, VK_MULTIPLY, false},
    {kPadDivide, VK_DIVIDE, false}, {kPadEnter, VK_RETURN, false},
};

// Application keypad mode: "ESC O" and a letter per key.
constexpr ReportedKey kReported[] = {
    {"kUP3", nullptr, kAltUp},       {"kDN3", nullptr, kAltDown},     {"kf52", nullptr, kAltF4},
    {"kLFT5", nullptr, kCtrlLeft},   {"kRIT5", nullptr, kCtrlRight},  {"kUP5", nullptr, kCtrlUp},
    {"kDN5", nullptr, kCtrlDown},    {nullptr, "\033Op", kPad0},      {nullptr, "\033Oq", kPad0 + 1},
    {nullptr, "\033Or", kPad0 + 2},  {nullptr, "\033Os", kPad0 + 3},  {nullptr, "\033Ot", kPad0 + 4},
    {nullptr, "\033Ou", kPad0 + 5},  {nullptr, "\033Ov", kPad0 + 6},  {nullptr, "\033Ow", kPad0 + 7},
    {nullptr, "\033Ox", kPad0 + 8},  {nullptr, "\033Oy", kPad0 + 9},  {nullptr, "\033On", kPadDecimal},
    {nullptr, "\033Ol", kPadSeparator}, {nullptr, "\033Om", kPadMinus}, {nullptr, "\033Ok", kPadPlus},
    {nullptr, "\033Oj", kPadMultiply}, {nullptr, "\033Oo", kPadDivide}, {nullptr, "\033OM", kPadEnter},
};

constexpr int kScrollStep = 8;

KeyAction KeyDown(int vk, bool shift = false, char character = 0) {
  KeyAction a;
  a.kind = KeyAction::Kind::Key;
  a.input = Input::Key(vk, shift, character);
  return a;
}

KeyAction Action(KeyAction::Kind kind, int dx = 0, int dy = 0) {
  KeyAction a;
  a.kind = kind;
  a.dx = dx;
  a.dy = dy;
  return a;
}

KeyAction MapKeyCode(int code, bool alt) {
  switch (code) {
    case KEY_DOWN:
    case KEY_UP:
      if (alt) return Action(KeyAction::Kind::DropDown);
      break;
    case kAltUp:
    case kAltDown: return Action(KeyAction::Kind::DropDown);
    case kAltF4: return Action(KeyAction::Kind::Close);
    case kCtrlLeft: return Action(KeyAction::Kind::Scroll, -kScrollStep, 0);
    case kCtrlRight: return Action(KeyAction::Kind::Scroll, kScrollStep, 0);
    case kCtrlUp: return Action(KeyAction::Kind::Scroll, 0, -kScrollStep / 2);
    case kCtrlDown: return Action(KeyAction::Kind::Scroll, 0, kScrollStep / 2);
    default: break;
  }
  if (code >= kPad0 && code <= kPad0 + 9) return KeyDown(VK_NUMPAD0 + code - kPad0);
  if (code >= KEY_F(1) && code <= KEY_F(24)) {
    int n = code - KEY_F(1);  // F13 to F24 are shifted F1 to F12
    if (alt && n == 3) return Action(KeyAction::Kind::Close);
    return KeyDown(VK_F1 + n % 12, n >= 12);
  }
  if (code == KEY_F(52)) return Action(KeyAction::Kind::Close);  // Alt+F4 as xterm numbers it
  for (const KeyCodeEntry& e : kKeyCodes)
    if (e.code == code) return alt ? KeyAction{} : KeyDown(e.vk, e.shift);
  return {};
}

}  // namespace

std::span<const ReportedKey> ReportedKeys() { return kReported; }

KeyAction MapKey(int code, bool keyCode, bool alt) {
  if (keyCode) return MapKeyCode(code, alt);
  if (alt) return {};  // Alt with a character: no mnemonics here
  switch (code) {
    case '\t': return KeyDown(VK_TAB);
    case '\r':
    case '\n': return KeyDown(VK_RETURN);
    case 0x1B: return KeyDown(VK_ESCAPE);
    case 0x08:
    case 0x7F: return KeyDown(VK_BACK);
    default: break;
  }
  if (code < 0x20 || (code >= 0x80 && code < 0xA0) || code > 0xFFFF) return {};
  char byte;
  if (code < 0x80) {
    byte = static_cast<char>(code);
  } else {
    std::string cp1252 = platform::Utf8ToCp1252(platform::Utf8Of(static_cast<char32_t>(code)));
    if (cp1252.size() != 1 || cp1252[0] == '?') return {};  // no CP1252 form
    byte = cp1252[0];
  }
  KeyStroke k = KeyForCharacter(byte);
  return KeyDown(k.vk, k.shift, k.character);
}

}  // namespace ui::terminal
