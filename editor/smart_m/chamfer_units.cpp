// Chamfer units 50 to 53: right, left, outside and inside.
#include "editor/smart_m/unit_grid.h"

namespace editor::smart_m {
namespace {

using enum GridCell;

constexpr GridUnit kChamferUnits[] = {
    {"DLG_50Ein", 11023, 1433, "Fasen R", 24000, {Edit, Edit, Edit, Edit, OpenClosed, OpenClosed}},
    {"DLG_51Ein", 11024, 1434, "Fasen L", 24100, {Edit, Edit, Edit, Edit, OpenClosed, OpenClosed}},
    {"DLG_52Ein", 11025, 1435, "Fasen A", 24200, {Edit, Edit, Edit, Edit}},
    {"DLG_53Ein", 11026, 1436, "Fasen I", 24300, {Edit, Edit, Edit, Edit}},
};

GridUnitRegistration registration(kChamferUnits);

}  // namespace
}  // namespace editor::smart_m
