// A.BOH units T1, S1, T2 and S2: the family's rules alone. S2 keeps its four
// single-digit choices in cells of 4 columns, so its grid shifts at 82.
#include "editor/matrix_i/point_unit.h"

namespace editor {
namespace {

constexpr LineField kT1[] = {
    UnitName(3569, 3568),           Plane(3571, 3570),
    Number(3583, 3582, 24, "Wert3"), Number(3573, 3572, 34, "Wert4"),
    Number(3575, 3574, 44, "Wert5"), Number(3577, 3576, 54, "Wert6"),
    Number(3579, 3578, 64, "Wert7"), Digit(3581, 3580, 74, "Wert8"),
};

constexpr LineField kS1[] = {
    UnitName(3583, 3582),           Plane(3585, 3584),
    Number(3601, 3600, 24, "Wert3"), Number(3587, 3586, 34, "Wert4"),
    Number(3589, 3588, 44, "Wert5"), Number(3591, 3590, 54, "Wert6"),
    Number(3593, 3592, 64, "Wert7"), Digit(3595, 3594, 74, "Wert8"),
    Digit(3597, 3596, 84, "Wert9"),  Number(3599, 3598, 94, "Wert10"),
};

constexpr LineField kT2[] = {
    UnitName(3601, 3600),             Plane(3603, 3602),
    Number(3625, 3624, 24, "Wert3"),   Number(3605, 3604, 34, "Wert4"),
    Number(3607, 3606, 44, "Wert5"),   Number(3609, 3608, 54, "Wert6"),
    Number(3611, 3610, 64, "Wert7"),   Digit(3613, 3612, 74, "Wert8"),
    Digit(3615, 3614, 84, "Wert9"),    Number(3617, 3616, 94, "Wert10"),
    Number(3619, 3618, 104, "Wert11"), Number(3620, 3621, 114, "Wert12"),
    Digit(3623, 3622, 124, "Wert13", 7),
};

constexpr LineField kS2[] = {
    UnitName(3629, 3628),             Plane(3631, 3630),
    Number(3654, 3653, 24, "Wert3"),   Number(3633, 3632, 34, "Wert4"),
    Number(3635, 3634, 44, "Wert5"),   Number(3637, 3636, 54, "Wert6"),
    Number(3639, 3638, 64, "Wert7"),   Digit(3641, 3640, 74, "Wert8", 4),
    Digit(3643, 3642, 78, "Wert9", 4), Number(3645, 3644, 82, "Wert10"),
    Number(3647, 3646, 92, "Wert11"),  Number(3649, 3648, 102, "Wert12"),
    Number(3651, 3650, 112, "Wert13"), Digit(3652, 3624, 122, "Wert14", 4),
    Digit(3627, 3626, 126, "Wert15", 4),
};

}  // namespace

class DLG_28Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_28Ein", 3044, 1424, "A.BOH T1", 400, kT1);
  DLG_28Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_29Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_29Ein", 3045, 1425, "A.BOH S1", 475, kS1);
  DLG_29Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_2AEin : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_2AEin", 3046, 1426, "A.BOH T2", 600, kT2);
  DLG_2AEin() : PlaneUnitDialog(kSpec) {}
};

class DLG_2BEin : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = PlaneUnitSpec("DLG_2BEin", 3047, 1427, "A.BOH S2", 675, kS2);
  DLG_2BEin() : PlaneUnitDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_28Ein> t1Registration;
LineDialogRegistration<DLG_29Ein> s1Registration;
LineDialogRegistration<DLG_2AEin> t2Registration;
LineDialogRegistration<DLG_2BEin> s2Registration;
}  // namespace

}  // namespace editor
