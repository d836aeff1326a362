// Point-machining units 20 to 2B: drilling, spot facing, back boring,
// reaming, tapping, boring, circular milling, helical tapping and the four
// A.BOH units. The taps' thread size opens the thread picker; circular milling's
// first field chooses which of two pairs of fields it uses.
#pragma once
#include "editor/core/dialogs/choice_lists.h"
#include "editor/smart_m/unit_grid.h"

namespace editor::smart_m::point_units {

using enum GridCell;

// KRS.FRAS: "0" uses fields 7 and 8, "1" fields 9 and 10.
inline constexpr SwitchRow kCircularRows[] = {{"0", {"", "", "*", "*"}}, {"", {"*", "*", "", ""}}};
inline constexpr SwitchedFields kCircularSwitch = {kZeroOne, 7, 4, kCircularRows};

inline constexpr GridUnit kPointUnits[] = {
    {"DLG_20Ein", 11002, 1416, "BOHREN", 22100, {Edit, Edit, Edit}},
    {"DLG_21Ein", 11003, 1417, "ANSENKEN", 22200, {Edit, Edit, Edit, Digit, Edit, Edit}},
    {"DLG_22Ein", 11004, 1418, "R.SENKEN", 22300, {Edit, Edit, Edit, Edit, Edit}},
    {"DLG_23Ein", 11005, 1419, "REIBEN", 22400, {Edit, Edit, Edit, ToolName, ZeroOne}},
    {"DLG_24Ein", 11006, 1420, "GEW.BOH", 22500, {Thread, Edit, Edit, Edit, Edit, ZeroOne}},
    {"DLG_25Ein", 11007, 1421, "R.AUSBOH", 22600, {Edit, Edit, Digit, Digit, Edit, Edit, Edit, Digit}},
    {"DLG_26Ein", 11008, 1422, "KRS.FRAS", 22700, {Switch, Edit, Edit, Edit, QuietDigit, Edit, Edit, Edit, Edit},
     &kCircularSwitch},
    {"DLG_27Ein", 11009, 1423, "SGEW.BOH", 22800, {Thread, Edit, Edit, Edit, Edit, Edit, Edit, Edit, Digit, ZeroOne}},
    {"DLG_28Ein", 11010, 1424, "A.BOH T1", 22900, {Edit, Edit, Edit, Digit}},
    {"DLG_29Ein", 11011, 1425, "A.BOH S1", 23000, {Edit, Edit, Edit, Digit, Digit, Edit}},
    {"DLG_2AEin", 11012, 1426, "A.BOH T2", 23100, {Edit, Edit, Edit, Digit, Digit, Edit, Edit, Edit, QuietDigit}},
    {"DLG_2BEin", 11013, 1427, "A.BOH S2", 23200,
     {Edit, Edit, Edit, Digit, Digit, Edit, Edit, Edit, Edit, Digit, Digit}},
};

}  // namespace editor::smart_m::point_units
