// Conventional program unit: a change point, a gear, and the tool (name from
// the tool list, nominal size, suffix letter).
#include "editor/core/dialogs/choice_lists.h"
#include "editor/mt640pro/program_dialogs.h"

namespace editor::mt640pro {
namespace {

constexpr int kTool = 24044;

constexpr LineField kFields[] = {
    NameField(6323, 26000, 6, 10),
    ComboField(24045, 6324, 17, 10, "Wert2", kZeroOne).Whole(),
    EditField(6325, 6326, 67, 10, "Wert3").Whole(),
    ComboField(kTool, 6328, 77, 10, "Wert4", {}).FromToolList().Box(90),
    EditField(6329, 6331, 87, 10, "Wert5"),
    EditField(6330, 0, 97, 1, "Wert6").Text().UpperCase().Box(20),
};

constexpr std::string_view kUntyped[] = {"Wert4"};

}  // namespace

class DLG_06Ein : public ToolUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_06Ein",
      .idd = 11024,
      .captionId = 1609,
      .resourceCaption = "Konven",
      .cx = 440,
      .cy = 70,
      .fields = kFields,
  };
  DLG_06Ein() : ToolUnitDialog(kSpec, kTool, kUntyped, "Wert5") {}
};

namespace {
LineDialogRegistration<DLG_06Ein> registration;
}

}  // namespace editor::mt640pro
