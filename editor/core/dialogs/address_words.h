// The address words of the sequence dialogs: a letter from the address
// letter list and a number, each with the hint that names it ("Adresse 1",
// "Daten 1").
#pragma once
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"

namespace editor {

constexpr LineField AddressLetter(int id, int column, std::string_view focus, std::string_view word) {
  return ComboField(id, 0, column, 1, focus, kAddressLetters).Box(20).Hint(1489, word);
}
constexpr LineField AddressNumber(int id, int label, int column, int width, std::string_view focus,
                                  std::string_view word) {
  return EditField(id, label, column, width, focus).Hint(1490, word);
}

}  // namespace editor
