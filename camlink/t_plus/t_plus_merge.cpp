#include "camlink/t_plus/t_plus_merge.h"

namespace camlink {
namespace {

// Fields as (value number, column).
struct FieldAt {
  int value;
  std::size_t column;
};

void PutValues(std::string& row, const MergeRecord& record, std::initializer_list<FieldAt> fields) {
  for (const FieldAt& field : fields) Put(row, field.column, record.value(static_cast<std::size_t>(field.value)));
}

bool IsArc(RecordKind kind) { return kind == RecordKind::Right || kind == RecordKind::Left; }

// Units 0x02, 0x10, 0x11: "LIN", "KGL", "KAV", "VEX" rows.
void TurningContour(MergeRows& rows, const MergeRecord& r) {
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

// Units 0x12 to 0x17: lines only, no word.
void TurningLine(MergeRows& rows, const MergeRecord& r) {
  if (r.kind != RecordKind::Line) return;
  std::string row = rows.NewRow();
  switch (rows.unit) {
    case 0x14:
      if (rows.number == 1) PutValues(row, r, {{1, 27}, {2, 37}});
      PutValues(row, r, {{3, 47}, {4, 57}});
      break;
    case 0x16:
    case 0x17:
      PutValues(row, r, {{2, 37}, {4, 57}});
      break;
    default:
      PutValues(row, r, {{1, 27}, {2, 37}, {3, 47}, {4, 57}});
      break;
  }
  rows.Add(std::move(row));
}

bool FaceXy(const MergeRows& rows) { return rows.xyOutput && InPlaneSet("PLA|pla", rows.plane); }

void PutXyMarks(std::string& row, const MergeRows& rows) {
  if (!FaceXy(rows)) return;
  Put(row, 16, "x");
  Put(row, 26, "y");
}

// Units 0x20 to 0x22 and 0x28: one "PKT" row per record.
void CAxisPoints(MergeRows& rows, const MergeRecord& r) {
  std::string row = rows.NewRow();
  Put(row, 8, "PKT");
  PutXyMarks(row, rows);
  PutValues(row, r, {{1, 17}, {2, 27}, {3, 37}});
  if (InPlaneSet("AUS|aus|pla", rows.plane)) PutValues(row, r, {{4, 47}});
  rows.Add(std::move(row));
}

// Unit 0x23.
void FaceContour(MergeRows& rows, const MergeRecord& r) {
  std::string row = rows.NewRow();
  PutValues(row, r, {{1, 17}, {2, 27}, {3, 37}});
  if (rows.plane == "PLA") PutValues(row, r, {{4, 57}});
  if (rows.plane == "AUS") PutValues(row, r, {{4, 47}, {5, 67}});
  rows.Add(std::move(row));
}

// Units 0x24 to 0x26: a start row for each chain, then a row per element.
void CAxisContour(MergeRows& rows, const MergeRecord& r) {
  if (rows.number == 1) {
    std::string start = rows.NewRow();
    Put(start, 8, "STP");
    PutXyMarks(start, rows);
    PutValues(start, r, {{1, 17}, {2, 27}, {3, 37}});
    if (rows.plane == "pla") PutValues(start, r, {{6, 47}});
    if (rows.plane == "aus") PutValues(start, r, {{4, 47}});
    rows.Add(std::move(start));
  }
  if (r.kind != RecordKind::Line && !IsArc(r.kind)) return;
  std::string row = rows.NewRow();
  Put(row, 8, r.kind == RecordKind::Line ? "LIN" : r.kind == RecordKind::Right ? "REC" : "LNK");
  PutXyMarks(row, rows);
  bool arc = IsArc(r.kind);
  if (InPlaneSet("PLA|pla", rows.plane)) {
    PutValues(row, r, {{4, 17}, {5, 27}});
    if (arc) PutValues(row, r, {{6, 67}});
  } else if (rows.plane == "AUS") {
    PutValues(row, r, {{4, 27}, {5, 37}});
    if (arc) PutValues(row, r, {{6, 67}});
  } else if (rows.plane == "aus") {
    PutValues(row, r, {{6, 47}, {5, 37}});
    if (arc) PutValues(row, r, {{7, 67}});
  }
  rows.Add(std::move(row));
}

}  // namespace

void TPlusShapeRows(MergeRows& rows, const MergeRecord& record) {
  int unit = rows.unit;
  if (unit == 0x02 || unit == 0x10 || unit == 0x11) {
    TurningContour(rows, record);
  } else if (unit >= 0x12 && unit <= 0x17) {
    TurningLine(rows, record);
  } else if ((unit >= 0x20 && unit <= 0x22) || unit == 0x28) {
    CAxisPoints(rows, record);
  } else if (unit == 0x23) {
    FaceContour(rows, record);
  } else if (unit >= 0x24 && unit <= 0x26) {
    CAxisContour(rows, record);
  }
}

}  // namespace camlink
