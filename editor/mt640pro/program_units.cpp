// The conventional and the manual program unit: a change point, a gear, and
// the tool (name from the tool list, nominal size, suffix letter); the manual
// program's tool has a direction too.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/mt640pro/program_dialogs.h"

namespace editor::mt640pro {
namespace {

constexpr int kConventionalTool = 24044;
constexpr LineField kConventionalFields[] = {
    NameField(6323, 26000, 6, 10),
    ComboField(24045, 6324, 17, 10, "Wert2", kZeroOne).Whole(),
    EditField(6325, 6326, 67, 10, "Wert3").Whole(),
    ComboField(kConventionalTool, 6328, 77, 10, "Wert4", {}).FromToolList().Box(90),
    EditField(6329, 6331, 87, 10, "Wert5"),
    EditField(6330, 0, 97, 1, "Wert6").Text().UpperCase().Box(20),
};
constexpr std::string_view kConventionalUntyped[] = {"Wert4"};

constexpr int kManualTool = 26041;
constexpr LineField kManualFields[] = {
    NameField(26035, 26034, 6, 10),
    ComboField(26037, 26036, 17, 10, "Wert2", kZeroOne).Whole(),
    EditField(26039, 26038, 67, 10, "Wert3").Whole(),
    ComboField(kManualTool, 26040, 77, 10, "Wert4", {}).FromToolList().Box(90),
    ComboField(24046, 0, 87, 4, "Wert5", kDirections).Box(30),
    EditField(26043, 0, 91, 9, "Wert6"),
    EditField(26044, 0, 100, 1, "Wert7").Text().UpperCase().Box(20),
};
constexpr std::string_view kManualUntyped[] = {"Wert4", "Wert5"};

constexpr LineDialogSpec UnitSpec(std::string_view className, int idd, int captionId, std::string_view caption,
                                  int cx, std::span<const LineField> fields) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = caption, .cx = cx,
          .cy = 70, .fields = fields};
}

constexpr LineDialogSpec kConventional = UnitSpec("DLG_06Ein", 11024, 1609, "Konven", 440, kConventionalFields);
constexpr LineDialogSpec kManual = UnitSpec("DLG_38Ein", 11335, 1600, "Mnl", 480, kManualFields);

using ToolUnit = LineDialogVariant<ToolUnitDialog, int, std::span<const std::string_view>, std::string_view>;
ToolUnit conventionalRegistration(kConventional, kConventionalTool, kConventionalUntyped, "Wert5");
ToolUnit manualRegistration(kManual, kManualTool, kManualUntyped, "Wert6");

}  // namespace
}  // namespace editor::mt640pro
