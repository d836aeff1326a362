// Line milling units 40 to 44: centre line, right, left, outside and inside.
#include "editor/smart_m/unit_grid.h"

namespace editor::smart_m {
namespace {

using enum GridCell;

constexpr GridUnit kLineUnits[] = {
    {"DLG_40Ein", 11018, 1428, "Linie MT", 23500, {Edit, Edit, Edit, Digit, Edit, OpenClosed, OpenClosed}},
    {"DLG_41Ein", 11019, 1429, "Linie R", 23600,
     {Edit, Edit, Edit, Digit, Edit, Edit, OpenClosed, OpenClosed, Edit, Edit}},
    {"DLG_42Ein", 11020, 1430, "Linie L", 23700,
     {Edit, Edit, Edit, Digit, Edit, Edit, OpenClosed, OpenClosed, Edit, Edit}},
    {"DLG_43Ein", 11021, 1431, "Linie A", 23800, {Edit, Edit, Edit, Digit, Edit, Edit, Edit, Edit}},
    {"DLG_44Ein", 11022, 1432, "Linie I", 23900, {Edit, Edit, Edit, Digit, Edit, Edit, Edit, Edit}},
};

GridUnitRegistration registration(kLineUnits);

}  // namespace
}  // namespace editor::smart_m
