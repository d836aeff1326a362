// Units R.AUSBOH and KRS.FRAS. In KRS.FRAS the 0/1 choice at 44 decides
// which of the two pairs of fields from 91 on the unit uses.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/general/presets.h"
#include "editor/matrix_i/point_unit.h"

namespace editor {
namespace {

constexpr LineField kRAusboh[] = {
    UnitName(3512, 3511),              Plane(3513, 3531),
    Number(3533, 3532, 24, "Wert3"),    Number(3515, 3514, 34, "Wert4"),
    Number(3517, 3516, 44, "Wert5"),    Number(3519, 3518, 54, "Wert6"),
    Digit(3522, 3467, 64, "Wert7"),     Digit(3521, 3520, 74, "Wert8"),
    Number(3524, 3523, 84, "Wert9"),    Number(3526, 3525, 94, "Wert10"),
    Number(3529, 3527, 104, "Wert11"),  Digit(3530, 3528, 114, "Wert12"),
};

constexpr int kTorn = 3539;
constexpr LineField kKrsFras[] = {
    UnitName(3533, 3532),              Plane(3535, 3534),
    Number(3557, 3556, 24, "Wert3"),    Number(3537, 3536, 34, "Wert4"),
    ComboField(kTorn, 3538, 44, 10, "Wert5", kZeroOne).Whole().Box(20),
    Number(3541, 3540, 54, "Wert6"),    Number(3543, 3542, 64, "Wert7"),
    Number(3545, 3544, 74, "Wert8"),    Digit(3547, 3546, 84, "Wert9", 7),
    Number(3549, 3548, 91, "Wert10"),   Number(3551, 3550, 101, "Wert11"),
    Number(3554, 3552, 111, "Wert12"),  Number(3555, 3553, 121, "Wert13"),
};

// The fields at 91, 101, 111 and 121 by the choice at 44 ("0" and every
// other entry: the second pair is not used).
constexpr int kTornTargets[] = {3549, 3551, 3554, 3555};
constexpr Preset<4> kTornPresets[] = {
    {"1", {"*", "*", "", ""}},
    {"", {"", "", "*", "*"}},
};

}  // namespace

class DLG_25Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_25Ein", 3041, 1421, "R. AUSBOH", 550, kRAusboh);
  DLG_25Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_26Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_26Ein", 3042, 1422, "KRS.FRAS", 625, kKrsFras);
  DLG_26Ein() : PlaneUnitDialog(kSpec) { FieldRule(kTorn, ui::Notify::SelChange, &DLG_26Ein::OnSelchangeTorn); }

 private:
  // As the plane rule: not applied on opening, overwrites all four fields,
  // nothing typed is read back first.
  void OnSelchangeTorn() {
    OnSelchangeChoice(kTorn);
    SetValues(kTornTargets, FindPreset<4>(kTornPresets, Value(kTorn))->values);
    EnableFields();
    ShowAll();
  }
};

namespace {
LineDialogRegistration<DLG_25Ein> rAusbohRegistration;
LineDialogRegistration<DLG_26Ein> krsFrasRegistration;
}  // namespace

}  // namespace editor
