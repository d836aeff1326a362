// The field table helpers of the point-machining units 20 to 2B (their
// dialog: PlaneUnitDialog, plane_unit.h).
#pragma once
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "editor/matrix_i/plane_unit.h"

namespace editor {

inline constexpr std::string_view kPointPlanes[] = {"ZC", "XC", "XCi", "ZY", "XY", "XYi", "/C", "/Y"};

// Combo boxes take whole-number keys, edit boxes decimal ones, so no plane or
// choice word can be typed.
constexpr LineField UnitName(int valueId, int labelId) { return NameField(valueId, labelId, 6, 10); }
constexpr LineField Plane(int valueId, int labelId) {
  return ComboField(valueId, labelId, kPlaneColumn, 7, "Wert2", kPointPlanes).Whole();
}
constexpr LineField Number(int valueId, int labelId, int column, std::string_view focusName, int width = 10) {
  return EditField(valueId, labelId, column, width, focusName);
}
// A single-digit choice: a narrow box.
constexpr LineField Digit(int valueId, int labelId, int column, std::string_view focusName, int width = 10) {
  return ComboField(valueId, labelId, column, width, focusName, kOneToNine).Whole().Box(20);
}

}  // namespace editor
