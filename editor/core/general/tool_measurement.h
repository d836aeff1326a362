// Tool measurement unit: one tool group.
#pragma once
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/line_dialog.h"

namespace editor {

class DLG_14Ein : public ToolListDialog {
 public:
  static constexpr LineField kUnitFields[] = {
      NameField(3219, 3218, 6, 10),
      ComboField(3136, 3220, 17, 8, "Wert2", kYesNo),
      ReadOnlyField(3222, 3221, 25, 10).NoTabStop(),
      ComboField(3223, 0, 35, 4, "Wert4", kDirections).Box(35),
      EditField(3225, 0, 39, 9, "Wert5"),
      EditField(3226, 0, 48, 1, "Wert6").Text().UpperCase().Box(20),
      EditField(3227, 3228, 85, 3, "Wert7").Whole().Box(20),
      EditField(3230, 3229, 90, 10, "Wert8").Whole(),
      ComboField(3232, 3231, 100, 10, "Wert9", kZeroOneTwo),
  };
  static constexpr ToolGroup kToolGroups[] = {
      {.listId = 3054, .toolId = 3222, .directionId = 3223, .nominalId = 3225, .suffixId = 3226, .clearedId = 3227},
  };
  static constexpr int kUnitTabOrder[] = {3136, 3223, 3225, 3226, 3227, 3230, 3232, 3054, ui::IDOK, ui::IDCANCEL};
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_14Ein",
      .idd = 3019,
      .captionId = 1573,
      .resourceCaption = "WKZ-M",
      .cx = 415,
      .cy = 85,
      .fields = kUnitFields,
      .extraControls = kToolListRow,
      .tabOrder = kUnitTabOrder,
      .layout = {.buttonY = 65},
  };
  DLG_14Ein() : ToolListDialog(kSpec, kToolGroups) {}
};

}  // namespace editor
