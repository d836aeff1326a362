// Drilling units BOHREN, ANSENKEN, R.SENKEN and REIBEN: the family's rules
// alone, each with its own fields.
#include "editor/matrix_i/point_unit.h"

namespace editor {
namespace {

constexpr std::string_view kPreDrillTools[] = {"BOHRER", "BOHRST.", "SFRA"};

constexpr LineField kBohren[] = {
    UnitName(3438, 3437),           Plane(3440, 3439),
    Number(3450, 3449, 24, "Wert3"), Number(3442, 3441, 34, "Wert4"),
    Number(3444, 3443, 44, "Wert5"), Number(3446, 3445, 54, "Wert6"),
    Number(3448, 3447, 64, "Wert7"),
};

constexpr LineField kAnsenken[] = {
    UnitName(3450, 3449),           Plane(3452, 3451),
    Number(3468, 3467, 24, "Wert3"), Number(3454, 3453, 34, "Wert4"),
    Number(3456, 3455, 44, "Wert5"), Number(3458, 3457, 54, "Wert6"),
    Number(3460, 3459, 64, "Wert7"), Digit(3462, 3461, 74, "Wert8"),
    Number(3464, 3463, 84, "Wert9"), Number(3466, 3465, 94, "Wert10"),
};

constexpr LineField kRSenken[] = {
    UnitName(3466, 3465),           Plane(3468, 3467),
    Number(3482, 3481, 24, "Wert3"), Number(3470, 3469, 34, "Wert4"),
    Number(3472, 3471, 44, "Wert5"), Number(3474, 3473, 54, "Wert6"),
    Number(3476, 3475, 64, "Wert7"), Number(3478, 3477, 74, "Wert8"),
    Number(3480, 3479, 84, "Wert9"),
};

constexpr LineField kReiben[] = {
    UnitName(3482, 3481),           Plane(3484, 3483),
    Number(3496, 3495, 24, "Wert3"), Number(3486, 3485, 34, "Wert4"),
    Number(3488, 3487, 44, "Wert5"), Number(3490, 3489, 54, "Wert6"),
    Number(3492, 3491, 64, "Wert7"), ComboField(3494, 3493, 74, 10, "Wert8", kPreDrillTools).Whole(),
};

}  // namespace

class DLG_20Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_20Ein", 3036, 1416, "BOHREN", 375, kBohren);
  DLG_20Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_21Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_21Ein", 3037, 1417, "ANSENKEN", 500, kAnsenken);
  DLG_21Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_22Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_22Ein", 3038, 1418, "R. SENKEN", 475, kRSenken);
  DLG_22Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_23Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_23Ein", 3039, 1419, "REIBEN", 425, kReiben);
  DLG_23Ein() : PlaneUnitDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_20Ein> bohrenRegistration;
LineDialogRegistration<DLG_21Ein> ansenkenRegistration;
LineDialogRegistration<DLG_22Ein> rSenkenRegistration;
LineDialogRegistration<DLG_23Ein> reibenRegistration;
}  // namespace

}  // namespace editor
