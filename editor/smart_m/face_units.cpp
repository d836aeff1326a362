// Face milling units 60 to 66: face, plane, boss, pocket, pocket with boss,
// pocket with recess and slot.
#include "editor/smart_m/unit_grid.h"

namespace editor::smart_m {
namespace {

using enum GridCell;

constexpr GridUnit kFaceUnits[] = {
    {"DLG_60Ein", 11028, 1437, "FLACH", 24600, {Edit, Edit, Digit, Edit}},
    {"DLG_61Ein", 11029, 1438, "PLAN", 24700, {Edit, Edit, Digit, Edit}},
    {"DLG_62Ein", 11030, 1439, "ERHOEHUNG", 24800, {Edit, Edit, Digit, Digit, Edit, Edit}},
    {"DLG_63Ein", 11031, 1440, "TASCHE", 24900, {Edit, Edit, Digit, Digit, Edit, Edit, Edit, Edit}},
    {"DLG_64Ein", 11032, 1441, "TASCHE MIT ERHOEHUNG", 25000, {Edit, Edit, Digit, Digit, Edit, Edit}},
    {"DLG_65Ein", 11033, 1442, "TASCHE MIT VERTIEFUNG", 25100, {Edit, Edit, Digit, Digit, Edit, Edit}},
    {"DLG_66Ein", 11034, 1443, "NUTEN", 25200, {Edit, Edit, Edit, Digit, Digit, Edit, Edit}},
};

GridUnitRegistration registration(kFaceUnits);

}  // namespace
}  // namespace editor::smart_m
