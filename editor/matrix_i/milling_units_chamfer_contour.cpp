// Chamfer milling units outside and inside: five value fields. A file of
// their own: the 640MT Pro editor uses these classes as they are.
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kContour[] = {{6, Name},     {17, Plane},   {24, Decimal}, {34, Decimal},
                                      {44, Decimal}, {54, Decimal}, {64, Decimal}};

constexpr auto kFields52 = MillingFields(kContour, {{3802, 3801}, {3804, 3803}, {3814, 3813}, {3806, 3805},
                                                    {3808, 3807}, {3810, 3809}, {3812, 3811}});
constexpr auto kFields53 = MillingFields(kContour, {{3814, 3813}, {3816, 3815}, {3826, 3825}, {3818, 3817},
                                                    {3820, 3819}, {3822, 3821}, {3824, 3823}});

}  // namespace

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
LineDialogRegistration<DLG_52Ein> registration52;
LineDialogRegistration<DLG_53Ein> registration53;
}  // namespace

}  // namespace editor
