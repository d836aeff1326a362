// Tapping units GEW.BOH. and SGEW.BOH: the thread designation at 44 is built
// in the thread picker, which opens whenever the field gets the focus.
#include "editor/matrix_i/point_unit.h"

namespace editor {
namespace {

constexpr int kThreadColumn = 44;

constexpr LineField Thread(int valueId, int labelId) { return Number(valueId, labelId, kThreadColumn, "Wert5"); }

constexpr LineField kGewBoh[] = {
    UnitName(3496, 3495),           Plane(3498, 3497),
    Number(3512, 3511, 24, "Wert3"), Number(3500, 3499, 34, "Wert4"),
    Thread(3502, 3501),             Number(3504, 3503, 54, "Wert6"),
    Number(3506, 3505, 64, "Wert7"), Number(3508, 3507, 74, "Wert8"),
    Number(3510, 3509, 84, "Wert9"),
};

constexpr LineField kSgewBoh[] = {
    UnitName(3553, 3552),             Plane(3555, 3554),
    Number(3577, 3576, 24, "Wert3"),   Number(3557, 3556, 34, "Wert4"),
    Thread(3559, 3558),               Number(3561, 3560, 54, "Wert6"),
    Number(3563, 3562, 64, "Wert7"),   Number(3565, 3564, 74, "Wert8"),
    Number(3567, 3566, 84, "Wert9"),   Number(3571, 3568, 94, "Wert10"),
    Number(3572, 3569, 104, "Wert11"), Number(3573, 3570, 114, "Wert12"),
    Digit(3575, 3574, 124, "Wert13", 7),
};

}  // namespace

class TappingUnitDialog : public PlaneUnitDialog {
 protected:
  TappingUnitDialog(const LineDialogSpec& spec, int threadId) : PlaneUnitDialog(spec), threadId_(threadId) {
    FieldRule(threadId_, ui::Notify::SetFocus, &TappingUnitDialog::OnSetfocusThreadField);
  }

 private:
  // Runs on every focus, also the first one as the dialog opens; the picker
  // hides the field first, so the focus does not come back and reopen it.
  void OnSetfocusThreadField() {
    OnSetfocusField(threadId_);
    PickThreadDesignation(threadId_);
  }

  int threadId_;
};

class DLG_24Ein : public TappingUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_24Ein", 3040, 1420, "GEW.BOH.", 475, kGewBoh);
  DLG_24Ein() : TappingUnitDialog(kSpec, 3502) {}
};

class DLG_27Ein : public TappingUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_27Ein", 3043, 1423, "SGEW.BOH", 650, kSgewBoh);
  DLG_27Ein() : TappingUnitDialog(kSpec, 3559) {}
};

namespace {
LineDialogRegistration<DLG_24Ein> gewBohRegistration;
LineDialogRegistration<DLG_27Ein> sgewBohRegistration;
}  // namespace

}  // namespace editor
