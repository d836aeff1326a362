#include "camlink/engine/turning_rows.h"

namespace camlink {

void TurningContourRows(MergeRows& rows, const MergeRecord& r) {
  std::string row = rows.NewRow();
  if (r.kind == RecordKind::Line) {
    // A step at one Z gives no row: the next row starts at the new diameter.
    if (r.value(2) == r.value(4)) return;
    if (r.value(1) == r.value(3)) {
      Put(row, 8, "LIN");
      PutValues(row, r, {{3, 47}, {4, 57}});
    } else {
      Put(row, 8, "KGL");
      PutValues(row, r, {{1, 27}, {2, 37}, {3, 47}, {4, 57}});
    }
    if (rows.transition) {
      Put(row, 66, "R");
      PutValues(row, r, {{5, 67}});
      rows.transition = false;
    }
    rows.Add(std::move(row));
  } else if (IsArc(r.kind)) {
    Put(row, 8, r.kind == RecordKind::Right ? "KAV" : "VEX");
    PutValues(row, r, {{1, 27}, {2, 37}, {4, 47}, {5, 57}, {3, 77}});
    rows.Add(std::move(row));
  }
}

void TurningLineRows(MergeRows& rows, const MergeRecord& r, TurningLine line) {
  if (r.kind != RecordKind::Line) return;
  std::string row = rows.NewRow();
  switch (line) {
    case TurningLine::Thread:
      if (rows.number == 1) PutValues(row, r, {{1, 27}, {2, 37}});
      PutValues(row, r, {{3, 47}, {4, 57}});
      break;
    case TurningLine::OnTheAxis:
      PutValues(row, r, {{2, 37}, {4, 57}});
      break;
    case TurningLine::Plain:
      PutValues(row, r, {{1, 27}, {2, 37}, {3, 47}, {4, 57}});
      break;
  }
  rows.Add(std::move(row));
}

}  // namespace camlink
