// The cells that the T Plus turning unit lines share: the unit word at 6,
// the machining side at 10, and the tool cells at 99 to 115 (a number and
// its letters, twice; a heading over each pair).
#pragma once
#include <string_view>

#include "editor/core/line_dialog.h"

namespace editor::t_plus {

inline constexpr std::string_view kSides[] = {"AUS", "AUSi", "IN", "INi", "PLA", "PLAi", "HNT", "HNTi"};
inline constexpr std::string_view kFaceSides[] = {"PLA", "HNT"};

// The 3 characters at 6, shown and never written; the heading spans 10.
constexpr LineField UnitWord(int id, int heading) { return NameField(id, heading, 6, 3).Label(6, 10); }
// The side at 10 (3 columns). The "i" sides have four characters: they reach
// into column 13, which belongs to no other field, and are read and written
// whole.
constexpr LineField Side(int id) { return ComboField(id, 0, 10, 3, "Wert2", kSides).Reaches(4); }
constexpr LineField FaceSide(int id) { return ComboField(id, 0, 10, 3, "Wert2", kFaceSides); }
// A choice at 16 (3 columns) under its heading; typed keys as whole numbers.
constexpr LineField Kind(int id, int heading, std::string_view focus, std::span<const std::string_view> choices) {
  return ComboField(id, heading, 16, 3, focus, choices).Whole().Box(30);
}
constexpr LineField ToolNumber(int id, int heading, int column, std::string_view focus) {
  return EditField(id, heading, column, 3, focus).Label(column, 10).Whole().Box(25);
}
constexpr LineField ToolLetters(int id, int column, std::string_view focus) {
  return EditField(id, 0, column, 3, focus).Text().UpperCase().Box(25);
}

}  // namespace editor::t_plus
