// Common unit: material and workpiece data. The material comes from the
// value list, which opens when the material field gets the focus.
#pragma once
#include "editor/core/dialogs/material_unit_dialog.h"
#include "ui/windows_codes.h"

namespace editor {

class DLG_01Ein : public MaterialUnitDialog {
 public:
  static constexpr int kMaterial = 3013;
  static constexpr LineField kFields[] = {
      EditField(kMaterial, 3005, 6, 10, "Wert1"),
      EditField(3014, 3006, 18, 10, "Wert2"),
      EditField(3015, 3007, 28, 10, "Wert3"),
      EditField(3016, 3008, 38, 10, "Wert4"),
      EditField(3017, 3009, 48, 10, "Wert5"),
      EditField(3018, 3010, 58, 10, "Wert6").Whole(),
      EditField(3019, 3011, 68, 10, "Wert7").Whole(),
      EditField(3020, 3012, 78, 10, "Wert8"),
  };
  // The form opens with the focus on OK, so that the list opens only when
  // the user goes to the material field; Tab leads there.
  static constexpr int kTabOrder[] = {ui::IDOK, kMaterial, 3014, 3015, 3016, 3017, 3018, 3019, 3020, ui::IDCANCEL};
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_01Ein",
      .idd = 3001,
      .captionId = 1401,
      .resourceCaption = "Allg Einh",
      .cx = 425,
      .cy = 70,
      .fields = kFields,
      .tabOrder = kTabOrder,
  };
  DLG_01Ein() : MaterialUnitDialog(kSpec, kMaterial) {}
};

}  // namespace editor
