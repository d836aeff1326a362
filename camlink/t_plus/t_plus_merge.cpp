#include "camlink/t_plus/t_plus_merge.h"

#include "camlink/engine/turning_rows.h"

namespace camlink {
namespace {

// The cells of the C-axis rows by code; a mark column (26, 56) before a
// cell leaves the cell ahead of it nine columns.
constexpr Cell kPointCells[] = {{17, 9, "SPT-R/x"}, {27, 10, "SPT-W/y"}, {37, 10, "SPT-Z"}, {47, 10, "SPT-Y/C"}};
constexpr Cell kFaceCells[] = {{17, 10, "SPT-R"}, {27, 10, "SPT-W"}, {37, 10, "SPT-Z"},
                               {47, 10, "SPT-Y"}, {57, 10, "EPT-R"}, {67, 9, "EPT-Z"}};
constexpr Cell kLineCells[] = {
    {17, 9, "EPT-R/x"}, {27, 10, "EPT-W/y"}, {37, 10, "EPT-Z"}, {47, 9, "EPT-Y/C"}, {67, 9, "RADIUS"}};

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
  rows.PutValues(row, kPointCells, r, {{1, 17}, {2, 27}, {3, 37}});
  if (InPlaneSet("AUS|aus|pla", rows.plane)) rows.PutValues(row, kPointCells, r, {{4, 47}});
  rows.Add(std::move(row));
}

// Unit 0x23.
void FaceContour(MergeRows& rows, const MergeRecord& r) {
  std::string row = rows.NewRow();
  rows.PutValues(row, kFaceCells, r, {{1, 17}, {2, 27}, {3, 37}});
  if (rows.plane == "PLA") rows.PutValues(row, kFaceCells, r, {{4, 57}});
  if (rows.plane == "AUS") rows.PutValues(row, kFaceCells, r, {{4, 47}, {5, 67}});
  rows.Add(std::move(row));
}

// Units 0x24 to 0x26: a start row for each chain, then a row per element.
void CAxisContour(MergeRows& rows, const MergeRecord& r) {
  if (rows.number == 1) {
    std::string start = rows.NewRow();
    Put(start, 8, "STP");
    PutXyMarks(start, rows);
    rows.PutValues(start, kLineCells, r, {{1, 17}, {2, 27}, {3, 37}});
    if (rows.plane == "pla") rows.PutValues(start, kLineCells, r, {{6, 47}});
    if (rows.plane == "aus") rows.PutValues(start, kLineCells, r, {{4, 47}});
    rows.Add(std::move(start));
  }
  if (r.kind != RecordKind::Line && !IsArc(r.kind)) return;
  std::string row = rows.NewRow();
  Put(row, 8, r.kind == RecordKind::Line ? "LIN" : r.kind == RecordKind::Right ? "REC" : "LNK");
  PutXyMarks(row, rows);
  bool arc = IsArc(r.kind);
  if (InPlaneSet("PLA|pla", rows.plane)) {
    rows.PutValues(row, kLineCells, r, {{4, 17}, {5, 27}});
    if (arc) rows.PutValues(row, kLineCells, r, {{6, 67}});
  } else if (rows.plane == "AUS") {
    rows.PutValues(row, kLineCells, r, {{4, 27}, {5, 37}});
    if (arc) rows.PutValues(row, kLineCells, r, {{6, 67}});
  } else if (rows.plane == "aus") {
    rows.PutValues(row, kLineCells, r, {{6, 47}, {5, 37}});
    if (arc) rows.PutValues(row, kLineCells, r, {{7, 67}});
  }
  rows.Add(std::move(row));
}

}  // namespace

void TPlusShapeRows(MergeRows& rows, const MergeRecord& record) {
  int unit = rows.unit;
  if (unit == 0x02 || unit == 0x10 || unit == 0x11) {
    TurningContourRows(rows, record);
  } else if (unit == 0x14) {
    TurningLineRows(rows, record, TurningLine::Thread);
  } else if (unit == 0x16 || unit == 0x17) {
    TurningLineRows(rows, record, TurningLine::OnTheAxis);
  } else if (unit >= 0x12 && unit <= 0x17) {
    TurningLineRows(rows, record, TurningLine::Plain);
  } else if ((unit >= 0x20 && unit <= 0x22) || unit == 0x28) {
    CAxisPoints(rows, record);
  } else if (unit == 0x23) {
    FaceContour(rows, record);
  } else if (unit >= 0x24 && unit <= 0x26) {
    CAxisContour(rows, record);
  }
}

}  // namespace camlink
