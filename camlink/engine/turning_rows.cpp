#include "camlink/engine/turning_rows.h"

namespace camlink {
namespace {

// The shape cells of the turning rows; a mark column (66, 86) before a cell
// leaves the cell ahead of it nine columns.
constexpr Cell kCells[] = {
    {27, 10, "SPT-X"}, {37, 10, "SPT-Z"}, {47, 10, "EPT-X"}, {57, 9, "EPT-Z"}, {67, 10, "E-CNR"}, {77, 9, "R/th"},
};

}  // namespace

void TurningContourRows(MergeRows& rows, const MergeRecord& r) {
  std::string row = rows.NewRow();
  if (r.kind == RecordKind::Line) {
    // A step at one Z gives no row: the next row starts at the new diameter.
    if (r.value(2) == r.value(4)) return;
    if (r.value(1) == r.value(3)) {
      Put(row, 8, "LIN");
      rows.PutValues(row, kCells, r, {{3, 47}, {4, 57}});
    } else {
      Put(row, 8, "KGL");
      rows.PutValues(row, kCells, r, {{1, 27}, {2, 37}, {3, 47}, {4, 57}});
    }
    if (rows.transition) {
      Put(row, 66, "R");
      rows.PutValues(row, kCells, r, {{5, 67}});
      rows.transition = false;
    }
    rows.Add(std::move(row));
  } else if (IsArc(r.kind)) {
    Put(row, 8, r.kind == RecordKind::Right ? "KAV" : "VEX");
    rows.PutValues(row, kCells, r, {{1, 27}, {2, 37}, {4, 47}, {5, 57}, {3, 77}});
    rows.Add(std::move(row));
  }
}

void TurningLineRows(MergeRows& rows, const MergeRecord& r, TurningLine line) {
  if (r.kind != RecordKind::Line) return;
  std::string row = rows.NewRow();
  switch (line) {
    case TurningLine::Thread:
      if (rows.number == 1) rows.PutValues(row, kCells, r, {{1, 27}, {2, 37}});
      rows.PutValues(row, kCells, r, {{3, 47}, {4, 57}});
      break;
    case TurningLine::OnTheAxis:
      rows.PutValues(row, kCells, r, {{2, 37}, {4, 57}});
      break;
    case TurningLine::Plain:
      rows.PutValues(row, kCells, r, {{1, 27}, {2, 37}, {3, 47}, {4, 57}});
      break;
  }
  rows.Add(std::move(row));
}

}  // namespace camlink
