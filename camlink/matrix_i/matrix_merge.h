// The figure rows that a block of the Matrix family gets from each result
// record, and the B and C positions of its unit row. The rows are the same
// in the Matrix I and Smart T add-ins but for the columns of the point rows,
// of a chain's start row and of the unit row, which each add-in's layout
// gives by plane word.
#pragma once
#include <array>
#include <span>

#include "camlink/engine/result_merge.h"

namespace camlink {

// The unit row's fields POS-B and POS-C.
inline constexpr std::size_t kPosB = 24, kPosC = 34;

// Stands for the zero point's L of a /Y contour record: its last value, 8
// on a line, 9 on an arc.
inline constexpr int kLastValue = -1;

// The fields of a row on the planes `planes` (nullptr: any plane): an
// optional text at column 17, the values at their columns, and whether XY
// output marks the row with "x" and "y".
struct PlaneRow {
  const char* planes;
  bool xyMarks;
  const char* at17;
  std::array<FieldAt, 4> fields;  // value 0 ends the list
};

// A field of the unit row on `planes`: a fixed text, or the value number
// by record kind (point, line, arc, circle; 0 none).
struct UnitFieldRow {
  const char* planes;
  std::size_t column;
  const char* text;
  int point, line, arc, circle;
};

struct MatrixLayout {
  std::span<const PlaneRow> points;      // "PKT" rows of units 32 to 43
  std::span<const PlaneRow> chainStarts; // "S" rows of units 64 to 102
  std::span<const UnitFieldRow> unitRow;
};

void MatrixShapeRows(MergeRows& rows, const MergeRecord& record, const MatrixLayout& layout);
void MatrixUnitRowFields(MergeRows& rows, const MergeRecord& record, const MatrixLayout& layout);

// The Matrix I add-in's.
void MatrixIShapeRows(MergeRows& rows, const MergeRecord& record);
void MatrixIUnitRowFields(MergeRows& rows, const MergeRecord& record);

}  // namespace camlink
