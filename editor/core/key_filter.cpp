#include "editor/core/key_filter.h"

#include "ui/windows_codes.h"

namespace editor {
namespace {

bool IsDigit(int key) { return (key >= '0' && key <= '9') || (key >= ui::VK_NUMPAD0 && key <= ui::VK_NUMPAD9); }
bool IsLetter(int key) { return key >= 'A' && key <= 'Z'; }
bool IsEditingKey(int key) {
  return key == ui::VK_LEFT || key == ui::VK_RIGHT || key == ui::VK_BACK || key == ui::VK_DELETE || key == ui::VK_RETURN;
}
bool IsDecimalMark(int key) { return key == ui::VK_OEM_COMMA || key == ui::VK_DECIMAL; }

}  // namespace

int FilterKey(int key, KeyClass keyClass) {
  if (IsEditingKey(key) || key == ui::VK_TAB) return key;
  switch (keyClass) {
    case KeyClass::Decimal: return NumericKeyFilter(key);
    case KeyClass::WholeNumber: return IsDigit(key) ? key : 0;
    case KeyClass::Text: return IsLetter(key) ? key : 0;
    case KeyClass::UnsignedDecimal:
      return key == ui::VK_OEM_MINUS || key == ui::VK_SUBTRACT ? 0 : NumericKeyFilter(key);
    case KeyClass::LettersAndDigits: return IsLetter(key) || IsDigit(key) ? key : 0;
  }
  return 0;
}

int NumericKeyFilter(int key) {
  if (IsDecimalMark(key)) return ui::VK_OEM_PERIOD;
  if (IsDigit(key) || IsEditingKey(key) || key == ui::VK_TAB || key == ui::VK_OEM_PERIOD || key == ui::VK_OEM_MINUS ||
      key == ui::VK_SUBTRACT)
    return key;
  return 0;
}

int ValueListKeyFilter(int key) {
  if (IsDecimalMark(key)) return ui::VK_OEM_PERIOD;
  if (IsDigit(key) || IsEditingKey(key) || key == ui::VK_OEM_PERIOD) return key;
  return 0;
}

}  // namespace editor
