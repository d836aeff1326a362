// The unit dialogs with a plane combo box: the point-machining units 20 to 2B
// and the line, chamfer and face milling units. The unit name, the plane word
// at 17 and two position fields at 24 and 34 lead every line, the unit's own
// fields follow. Picking a plane decides which position fields the unit uses.
// The dialog tells the dispatcher the plane before and after the edit
// (g_planeOld, g_planeNew): a changed plane rebuilds the figure section of
// the unit.
#pragma once
#include <span>
#include <string_view>

#include "editor/core/line_dialog.h"

namespace editor {

inline constexpr int kPlaneColumn = 17;
inline constexpr int kFirstPositionColumn = 24;
inline constexpr int kSecondPositionColumn = 34;

// A member's spec: every form is 70 high.
constexpr LineDialogSpec PlaneUnitSpec(std::string_view className, int idd, int captionId,
                                       std::string_view resourceCaption, int cx, std::span<const LineField> fields) {
  return LineDialogSpec{.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
                        .cx = cx, .cy = 70, .fields = fields};
}

// Finds the plane and position fields by their columns in the dialog's field table.
class PlaneUnitDialog : public LineDialog {
 protected:
  explicit PlaneUnitDialog(const LineDialogSpec& spec);

  void OnInitAdditions() override;
  void OnOKAdditions() override;

 private:
  void OnSelchangePlane();

  int planeId_ = 0;
  int positionIds_[2] = {};
};

}  // namespace editor
