// The shape rows that a T Plus block gets from each result record.
#pragma once
#include "camlink/engine/result_merge.h"

namespace camlink {
void TPlusShapeRows(MergeRows& rows, const MergeRecord& record);
}
