// End unit. Picking "1" in the field at 47 marks the field at 37 unused.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor::mt640pro {
namespace {

constexpr int kAt37 = 3025;
constexpr int kAt47 = 3026;

constexpr LineField kFields[] = {
    NameField(3022, 3030, 8, 9).Label(6, 11),
    ComboField(3023, 3031, 17, 10, "Wert2", kZeroOne),
    ComboField(3027, 3032, 27, 10, "Wert3", kZeroOneTwo),
    EditField(kAt37, 3033, 37, 10, "Wert4").Whole(),
    ComboField(kAt47, 3034, 47, 10, "Wert5", kZeroOne),
    EditField(3024, 3035, 57, 10, "Wert6").Whole(),
    EditField(3028, 3036, 67, 10, "Wert7"),
};

constexpr int kTargets[] = {kAt37};
constexpr Preset<1> kPresets[] = {{"1", {"*"}}, {"", {""}}};

}  // namespace

class DLG_04Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Ein",
      .idd = 3003,
      .captionId = 1405,
      .resourceCaption = "ENDE",
      .cx = 385,
      .cy = 70,
      .fields = kFields,
  };
  DLG_04Ein() : LineDialog(kSpec) { FieldRule(kAt47, ui::Notify::SelChange, &DLG_04Ein::OnSelchangeAt47); }

 private:
  // The earlier value at 37 is lost whichever entry is picked. Typed text is
  // not read back first: the stored values are shown again.
  void OnSelchangeAt47() {
    OnSelchangeChoice(kAt47);
    SetValues(kTargets, FindPreset<1>(kPresets, Value(kAt47))->values);
    EnableFields();
    ShowAll();
  }
};

namespace {
LineDialogRegistration<DLG_04Ein> registration;
}

}  // namespace editor::mt640pro
