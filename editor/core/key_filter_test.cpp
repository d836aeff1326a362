#include "editor/core/key_filter.h"

#include <gtest/gtest.h>

#include "ui/windows_codes.h"

namespace editor {
namespace {

// One row per key: what each filter makes of it ('=' passes, '.' becomes the
// period, '0' is dropped).
TEST(KeyFilter, Matrix) {
  struct Case {
    int key;
    const char* expect;  // decimal, whole number, text, numeric filter, value list
  } cases[] = {
      {'0', "==0=="},          {'9', "==0=="},           {ui::VK_NUMPAD0, "==0=="}, {ui::VK_NUMPAD9, "==0=="},
      {'A', "00=00"},          {'Z', "00=00"},           {ui::VK_OEM_PERIOD, "=00=="}, {ui::VK_OEM_COMMA, ".00.."},
      {ui::VK_DECIMAL, ".00.."}, {ui::VK_OEM_MINUS, "=00=0"}, {ui::VK_SUBTRACT, "=00=0"}, {ui::VK_LEFT, "====="},
      {ui::VK_RIGHT, "====="}, {ui::VK_TAB, "====0"},    {ui::VK_BACK, "====="},    {ui::VK_DELETE, "====="},
      {ui::VK_RETURN, "====="}, {ui::VK_ESCAPE, "00000"}, {ui::VK_SPACE, "00000"},   {ui::VK_UP, "00000"},
      {ui::VK_DOWN, "00000"},  {ui::VK_HOME, "00000"},   {ui::VK_END, "00000"},     {ui::VK_F1, "00000"},
      {ui::VK_SHIFT, "00000"}, {ui::VK_CONTROL, "00000"}, {ui::VK_OEM_2, "00000"},  {ui::VK_PACKET, "00000"},
  };
  for (const Case& c : cases) {
    int got[] = {FilterKey(c.key, KeyClass::Decimal), FilterKey(c.key, KeyClass::WholeNumber),
                 FilterKey(c.key, KeyClass::Text), NumericKeyFilter(c.key), ValueListKeyFilter(c.key)};
    for (int i = 0; i < 5; ++i) {
      int want = c.expect[i] == '=' ? c.key : c.expect[i] == '.' ? ui::VK_OEM_PERIOD : 0;
      EXPECT_EQ(got[i], want) << "key " << std::hex << c.key << " filter " << i;
    }
  }
}

// The number without sign and the letters-and-digits classes.
TEST(KeyFilter, UnsignedAndAlphanumeric) {
  struct Case {
    int key;
    const char* expect;  // unsigned decimal, letters and digits
  } cases[] = {
      {'0', "=="},  {ui::VK_NUMPAD9, "=="}, {'A', "0="},  {'Z', "0="}, {ui::VK_OEM_PERIOD, "=0"},
      {ui::VK_OEM_COMMA, ".0"}, {ui::VK_DECIMAL, ".0"}, {ui::VK_OEM_MINUS, "00"}, {ui::VK_SUBTRACT, "00"},
      {ui::VK_TAB, "=="}, {ui::VK_BACK, "=="}, {ui::VK_RETURN, "=="}, {ui::VK_ESCAPE, "00"}, {ui::VK_SPACE, "00"},
  };
  for (const Case& c : cases) {
    int got[] = {FilterKey(c.key, KeyClass::UnsignedDecimal), FilterKey(c.key, KeyClass::LettersAndDigits)};
    for (int i = 0; i < 2; ++i) {
      int want = c.expect[i] == '=' ? c.key : c.expect[i] == '.' ? ui::VK_OEM_PERIOD : 0;
      EXPECT_EQ(got[i], want) << "key " << std::hex << c.key << " filter " << i;
    }
  }
}

}  // namespace
}  // namespace editor
