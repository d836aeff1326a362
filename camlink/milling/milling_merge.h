// The milling result merge: "C000" point rows for the point units, "C200"
// contour rows for the line, chamfer and face units, each chain below its
// own copy of the block (the pockets with islands excepted), and, after an
// [INDEX] record, the block library's index unit at the head of the block
// with the index angles.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "camlink/engine/result_merge.h"

namespace camlink {

// The rows of one record (the engine's merge walk calls it once per value
// line; it decides the copies of the block itself).
void MillingShapeRows(MergeRows& out, const MergeRecord& record);

// The index unit's row with the angles in the columns of the add-in's
// layout; an angle wider than its field refuses the pick.
void WriteIndexAngles(MergeRows& out, std::string& row, const std::string& angle1, const std::string& angle2);

}  // namespace camlink
