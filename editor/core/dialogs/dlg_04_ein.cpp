// End unit. Its point word at column 57 tells the dispatcher whether the
// block keeps an end sequence ("BELI.PKT"). Tab is dropped: the fields are
// reached with the mouse.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/preset_choice_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kPointWords[] = {"WKZW.PKT", "NULL.PKT", "FEST.PKT", "BELI.PKT", "WEGF.1", "WEGF.2"};

constexpr int kEndFlag = 3023;
constexpr int kAt67 = 3028;
constexpr int kAt107 = 3029;

constexpr LineField kFields[] = {
    NameField(3022, 3030, 8, 9).Label(6, 11),
    ComboField(kEndFlag, 3031, 17, 10, "Wert2", kZeroOne),
    EditField(3024, 3032, 27, 10, "Wert3").Whole(),
    EditField(3025, 3033, 37, 10, "Wert4"),
    ComboField(3026, 3034, 47, 10, "Wert5", kZeroOne),
    ComboField(3027, 3035, 57, 10, "Wert6", kPointWords),
    EditField(kAt67, 3036, 67, 10, "Wert7").Whole(),
    ComboField(kAt107, 3037, 107, 10, "Wert8", kZeroOne),
};

// "1" marks the fields at 67 and 107 unused; any other flag empties them.
constexpr int kFlagTargets[] = {kAt67, kAt107};
constexpr Preset<2> kFlagPresets[] = {{"1", {"*", "*"}}, {"", {"", ""}}};

}  // namespace

class DLG_04Ein : public PresetChoiceDialog<2> {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Ein",
      .idd = 3003,
      .captionId = 1405,
      .resourceCaption = "ENDE",
      .cx = 425,
      .cy = 70,
      .fields = kFields,
      .dropTab = true,
  };
  DLG_04Ein() : PresetChoiceDialog(kSpec, kEndFlag, kFlagTargets, kFlagPresets) {}
};

namespace {
LineDialogRegistration<DLG_04Ein> registration;
}

}  // namespace editor
