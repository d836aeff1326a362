#include "camlink/smart_t/smart_t_merge.h"

#include "camlink/matrix_i/matrix_merge.h"

namespace camlink {
namespace {

// Point rows take values 1 to 3 on every plane.
constexpr PlaneRow kPoints[] = {
    {"XC|XY", true, nullptr, {{{1, 17}, {2, 27}, {3, 37}}}},
    {"ZC", false, nullptr, {{{1, 17}, {2, 27}, {3, 37}, {4, 47}}}},
    {nullptr, false, nullptr, {{{1, 17}, {2, 27}, {3, 37}}}},
};
// A start row on the face has nothing at column 17.
constexpr PlaneRow kChainStarts[] = {
    {"XC|XY", true, nullptr, {{{2, 37}, {3, 47}}}},
    {"ZC|ZY", false, nullptr, {{{1, 27}, {2, 37}, {3, 47}}}},
};
constexpr UnitFieldRow kUnitRow[] = {
    {"XY", kPosC, "0.", 0, 0, 0, 0},
    {"XY", kPosB, nullptr, 1, 1, 1, 1},
    {"ZY", kPosC, nullptr, 4, 6, 7, 0},
    {"XC|ZC", kPosB, nullptr, 1, 1, 1, 1},
};
constexpr MatrixLayout kSmartT{kPoints, kChainStarts, kUnitRow};

}  // namespace

void SmartTShapeRows(MergeRows& rows, const MergeRecord& record) { MatrixShapeRows(rows, record, kSmartT); }

void SmartTUnitRowFields(MergeRows& rows, const MergeRecord& record) {
  MatrixUnitRowFields(rows, record, kSmartT);
}

}  // namespace camlink
