// Conventional unit: the tool of the program's conventional blocks, taken
// from the machine's tool list.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kReturnModes[] = {"ZURUECK", "NICHT ZURUECK"};

constexpr LineField kFields[] = {
    NameField(3049, 3045, 6, 9),
    ReadOnlyField(3050, 3046, 15, 10),
    ComboField(3059, 0, 27, 4, "Wert3", kDirections),
    EditField(3052, 3047, 31, 9, "Wert4"),
    EditField(3053, 0, 40, 1, "Wert5").Text().Box(20).UpperCase(),
    EditField(3055, 3048, 41, 10, "Wert6").Label(41, 3).Whole().Box(20),
    EditField(3058, 3051, 51, 10, "Wert7"),
    ComboField(3057, 3056, 61, 20, "Wert8", kReturnModes).Box(80),
};

constexpr ToolGroup kTools[] = {{.listId = 3054, .toolId = 3050, .directionId = 3059, .nominalId = 3052,
                                 .suffixId = 3053, .clearedId = 3055}};

constexpr int kTabOrder[] = {3059, 3052, 3053, 3055, 3058, 3057, 3054, ui::IDOK, ui::IDCANCEL, 3050};

}  // namespace

class DLG_06Ein : public ToolListDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_06Ein",
      .idd = 3006,
      .captionId = 1409,
      .resourceCaption = "KONVENT",
      .cx = 400,
      .cy = 85,
      .fields = kFields,
      .extraControls = kToolListRow,
      .tabOrder = kTabOrder,
      .layout = {.buttonY = 65},
  };
  DLG_06Ein() : ToolListDialog(kSpec, kTools) {}
};

namespace {
LineDialogRegistration<DLG_06Ein> registration;
}

}  // namespace editor
