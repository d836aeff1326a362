// MMS unit: the measuring tool, taken from the machine's tool list.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"

namespace editor::mt640pro {
namespace {

constexpr LineField kFields[] = {
    NameField(3125, 3124, 6, 9),
    ReadOnlyField(3127, 3126, 15, 10),
    ComboField(3128, 0, 27, 4, "Wert3", kDirections).Box(35),
    EditField(3130, 3129, 31, 9, "Wert4"),
    EditField(3131, 0, 40, 1, "Wert5").Text().Box(20).UpperCase(),
};

constexpr ToolGroup kTools[] = {{.listId = 3054, .toolId = 3127, .directionId = 3128, .nominalId = 3130,
                                 .suffixId = 3131, .clearedId = 0}};

constexpr int kTabOrder[] = {3128, 3130, 3131, 3054, ui::IDOK, ui::IDCANCEL, 3127};

}  // namespace

class DLG_08Ein : public ToolListDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_08Ein",
      .idd = 3011,
      .captionId = 1412,
      .resourceCaption = "MMS",
      .cx = 260,
      .cy = 85,
      .fields = kFields,
      .extraControls = kToolListRow,
      .tabOrder = kTabOrder,
      .layout = {.buttonY = 65, .okX = 122, .cancelX = 177},
  };
  DLG_08Ein() : ToolListDialog(kSpec, kTools) {}

 protected:
  // The line of this control has nothing at 41 to 49; OK clears them, as the
  // suffix's ten columns.
  void OnOKAdditions() override { platform::WriteField(m_dataLine, 41, 9, ""); }
};

namespace {
LineDialogRegistration<DLG_08Ein> registration;
}

}  // namespace editor::mt640pro
