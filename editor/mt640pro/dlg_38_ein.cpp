// Manual-program unit: a change point, a gear, and the tool (name from the
// tool list, direction, nominal size, suffix letter).
#include "editor/core/dialogs/choice_lists.h"
#include "editor/mt640pro/program_dialogs.h"

namespace editor::mt640pro {
namespace {

constexpr int kTool = 26041;

constexpr LineField kFields[] = {
    NameField(26035, 26034, 6, 10),
    ComboField(26037, 26036, 17, 10, "Wert2", kZeroOne).Whole(),
    EditField(26039, 26038, 67, 10, "Wert3").Whole(),
    ComboField(kTool, 26040, 77, 10, "Wert4", {}).FromToolList().Box(90),
    ComboField(24046, 0, 87, 4, "Wert5", kDirections).Box(30),
    EditField(26043, 0, 91, 9, "Wert6"),
    EditField(26044, 0, 100, 1, "Wert7").Text().UpperCase().Box(20),
};

constexpr std::string_view kUntyped[] = {"Wert4", "Wert5"};

}  // namespace

class DLG_38Ein : public ToolUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_38Ein",
      .idd = 11335,
      .captionId = 1600,
      .resourceCaption = "Mnl",
      .cx = 480,
      .cy = 70,
      .fields = kFields,
  };
  DLG_38Ein() : ToolUnitDialog(kSpec, kTool, kUntyped, "Wert6") {}
};

namespace {
LineDialogRegistration<DLG_38Ein> registration;
}

}  // namespace editor::mt640pro
