// End unit. Picking "1" in the choice at 47 marks the field at 37 unused.
// The T Plus editor edits its end unit with this class: its own spec (other
// ids of the two choices at 27 and 47, Tab dropped) and the id of its choice
// at 47.
#pragma once
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/preset_choice_dialog.h"

namespace editor::mt640pro {

inline constexpr int kEndAt37 = 3025;

inline constexpr LineField kEndFields[] = {
    NameField(3022, 3030, 8, 9).Label(6, 11),
    ComboField(3023, 3031, 17, 10, "Wert2", kZeroOne),
    ComboField(3027, 3032, 27, 10, "Wert3", kZeroOneTwo),
    EditField(kEndAt37, 3033, 37, 10, "Wert4").Whole(),
    ComboField(3026, 3034, 47, 10, "Wert5", kZeroOne),
    EditField(3024, 3035, 57, 10, "Wert6").Whole(),
    EditField(3028, 3036, 67, 10, "Wert7"),
};

class DLG_04Ein : public PresetChoiceDialog<1> {
  // The earlier value at 37 is lost whichever entry is picked.
  static constexpr int kTargets[] = {kEndAt37};
  static constexpr Preset<1> kPresets[] = {{"1", {"*"}}, {"", {""}}};

 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Ein",
      .idd = 3003,
      .captionId = 1405,
      .resourceCaption = "ENDE",
      .cx = 385,
      .cy = 70,
      .fields = kEndFields,
  };
  explicit DLG_04Ein(const LineDialogSpec& spec = kSpec, int at47 = 3026)
      : PresetChoiceDialog(spec, at47, kTargets, kPresets) {}
};

}  // namespace editor::mt640pro
