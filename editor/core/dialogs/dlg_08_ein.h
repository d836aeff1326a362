// MMS unit: the measuring tool, taken from the machine's tool list.
#pragma once
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"

namespace editor {

class DLG_08Ein : public ToolListDialog {
 public:
  static constexpr LineField kFields[] = {
      NameField(3125, 3124, 6, 9),
      ReadOnlyField(3127, 3126, 15, 10),
      ComboField(3128, 0, 27, 4, "Wert3", kDirections).Box(35),
      EditField(3130, 3129, 31, 9, "Wert4"),
      EditField(3131, 0, 40, 1, "Wert5").Text().Box(20).UpperCase(),
      EditField(3133, 3132, 41, 3, "Wert6").Whole().Box(20),
      ComboField(3135, 3134, 51, 10, "Wert7", kZeroOne).Box(80),
  };
  static constexpr ToolGroup kTools[] = {{.listId = 3054, .toolId = 3127, .directionId = 3128, .nominalId = 3130,
                                          .suffixId = 3131, .clearedId = 3133}};
  static constexpr int kTabOrder[] = {3128, 3130, 3131, 3133, 3135, 3054, ui::IDOK, ui::IDCANCEL, 3127};
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_08Ein",
      .idd = 3011,
      .captionId = 1412,
      .resourceCaption = "MMS",
      .cx = 350,
      .cy = 85,
      .fields = kFields,
      .extraControls = kToolListRow,
      .tabOrder = kTabOrder,
      .layout = {.buttonY = 65, .okX = 122, .cancelX = 177},
  };
  DLG_08Ein() : ToolListDialog(kSpec, kTools) {}
};

}  // namespace editor
