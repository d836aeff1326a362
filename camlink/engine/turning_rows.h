// The shape rows of the turning units, the same in every turning add-in:
// contours as "LIN", "KGL", "KAV" and "VEX" rows, and the point pairs of
// chamfers, cuts, grooves, threads and holes on the axis as plain rows.
#pragma once
#include "camlink/engine/result_merge.h"

namespace camlink {

// A contour record ([LINIE], [UEBER], [KAV], [VEX]).
void TurningContourRows(MergeRows& rows, const MergeRecord& record);

// The line units: both ends (chamfer, cut, groove), the start on the first
// row only (thread), or Z alone (holes on the axis).
enum class TurningLine { Plain, Thread, OnTheAxis };
void TurningLineRows(MergeRows& rows, const MergeRecord& record, TurningLine line);

}  // namespace camlink
