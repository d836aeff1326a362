// The shape rows and unit row fields of a Smart T block: the Matrix
// family's, with the Smart T's columns.
#pragma once
#include "camlink/engine/result_merge.h"

namespace camlink {
void SmartTShapeRows(MergeRows& rows, const MergeRecord& record);
void SmartTUnitRowFields(MergeRows& rows, const MergeRecord& record);
}  // namespace camlink
