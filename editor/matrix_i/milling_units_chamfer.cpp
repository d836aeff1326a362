// Chamfer milling units right and left (outside and inside:
// milling_units_chamfer_contour.cpp). The chamfer at 64 is a plain decimal
// field, not a choice of "1" to "9".
#include "editor/matrix_i/milling_unit.h"

namespace editor {
namespace {

using enum MillingInput;

constexpr MillingColumn kSide[] = {{6, Name},     {17, Plane},   {24, Decimal},    {34, Decimal},     {44, Decimal},
                                   {54, Decimal}, {64, Decimal}, {94, OpenClosed}, {104, OpenClosed}};

constexpr auto kFields50 = MillingFields(kSide, {{3770, 3769}, {3772, 3771}, {3781, 3778}, {3774, 3773}, {3776, 3775},
                                                 {3825, 3777}, {3780, 3779}, {3827, 3826}, {3829, 3828}});
constexpr auto kFields51 = MillingFields(kSide, {{3786, 3785}, {3788, 3787}, {3802, 3801}, {3790, 3789}, {3792, 3791},
                                                 {3794, 3793}, {3796, 3795}, {3798, 3797}, {3800, 3799}});

}  // namespace

constinit const LineDialogSpec DLG_50Ein::kSpec = MillingSpec("DLG_50Ein", 11205, 1433, "Fase Re", kFields50);
constinit const LineDialogSpec DLG_51Ein::kSpec = MillingSpec("DLG_51Ein", 11206, 1434, "Fase Li", kFields51);

namespace {
LineDialogRegistration<DLG_50Ein> registration50;
LineDialogRegistration<DLG_51Ein> registration51;
}  // namespace

}  // namespace editor
