// Chamfer milling units: right, left, outside and inside. The chamfer at 64
// is a plain decimal field, not a choice of "1" to "9".
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kSide[] = {{6, Name},     {17, Plane},   {24, Decimal},    {34, Decimal},     {44, Decimal},
                                   {54, Decimal}, {64, Decimal}, {94, OpenClosed}, {104, OpenClosed}};
constexpr MillingColumn kContour[] = {{6, Name},     {17, Plane},   {24, Decimal}, {34, Decimal},
                                      {44, Decimal}, {54, Decimal}, {64, Decimal}};

constexpr auto kFields50 = MillingFields(kSide, {{3770, 3769}, {3772, 3771}, {3781, 3778}, {3774, 3773}, {3776, 3775},
                                                 {3825, 3777}, {3780, 3779}, {3827, 3826}, {3829, 3828}});
constexpr auto kFields51 = MillingFields(kSide, {{3786, 3785}, {3788, 3787}, {3802, 3801}, {3790, 3789}, {3792, 3791},
                                                 {3794, 3793}, {3796, 3795}, {3798, 3797}, {3800, 3799}});
constexpr auto kFields52 = MillingFields(kContour, {{3802, 3801}, {3804, 3803}, {3814, 3813}, {3806, 3805},
                                                    {3808, 3807}, {3810, 3809}, {3812, 3811}});
constexpr auto kFields53 = MillingFields(kContour, {{3814, 3813}, {3816, 3815}, {3826, 3825}, {3818, 3817},
                                                    {3820, 3819}, {3822, 3821}, {3824, 3823}});

}  // namespace

class DLG_50Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_50Ein", 11205, 1433, "Fase Re", kFields50);
  DLG_50Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_51Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_51Ein", 11206, 1434, "Fase Li", kFields51);
  DLG_51Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_52Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_52Ein", 11207, 1435, "Fase Au", kFields52);
  DLG_52Ein() : PlaneUnitDialog(kSpec) {}
};

class DLG_53Ein : public PlaneUnitDialog {
 public:
  static constexpr LineDialogSpec kSpec = MillingSpec("DLG_53Ein", 11208, 1436, "Fase In", kFields53);
  DLG_53Ein() : PlaneUnitDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_50Ein> registration50;
LineDialogRegistration<DLG_51Ein> registration51;
LineDialogRegistration<DLG_52Ein> registration52;
LineDialogRegistration<DLG_53Ein> registration53;
}  // namespace

}  // namespace editor
