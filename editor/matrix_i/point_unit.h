// The point-machining units 20 to 2B share one dialog design: the unit name,
// the plane word at 17 and two position fields at 24 and 34 lead every line,
// the unit's own fields follow. Picking a plane decides which position fields
// the unit uses. The dialog tells the dispatcher the plane before and after
// the edit (g_planeOld, g_planeNew): a changed plane rebuilds the figure
// section of the unit.
#pragma once
#include <string_view>

#include "editor/core/line_dialog.h"

namespace editor {

inline constexpr std::string_view kPointPlanes[] = {"ZC", "XC", "XCi", "ZY", "XY", "XYi", "/C", "/Y"};
inline constexpr std::string_view kOneToNine[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

inline constexpr int kPlaneColumn = 17;
inline constexpr int kFirstPositionColumn = 24;
inline constexpr int kSecondPositionColumn = 34;

// Field table helpers. Combo boxes take whole-number keys, edit boxes decimal
// ones, so no plane or choice word can be typed.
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

// A member's spec: every form is 70 high.
constexpr LineDialogSpec PointUnitSpec(std::string_view className, int idd, int captionId,
                                       std::string_view resourceCaption, int cx, std::span<const LineField> fields) {
  return LineDialogSpec{.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
                        .cx = cx, .cy = 70, .fields = fields};
}

class PointUnitDialog : public LineDialog {
 protected:
  explicit PointUnitDialog(const LineDialogSpec& spec);

  void OnInitAdditions() override;
  void OnOKAdditions() override;

 private:
  void OnSelchangePlane();

  int planeId_ = 0;
  int positionIds_[2] = {};
};

}  // namespace editor
