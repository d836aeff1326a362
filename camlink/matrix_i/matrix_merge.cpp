#include "camlink/matrix_i/matrix_merge.h"

#include "camlink/engine/turning_rows.h"

namespace camlink {
namespace {

// The cells of the figure rows and of the unit row, the same in every
// add-in of the family; a mark column (26; 36 and 46 in contour rows) before
// a cell leaves the cell ahead of it nine columns. The widths are those of
// every plane; the headings are the plane's title line's, so that a refusal
// names the field the user sees.
constexpr Cell kPointCells[] = {{17, 9, "SPT-R/x"}, {27, 10, "SPT-C/y"}, {37, 10, "SPT-Z"}, {47, 10, "SPT-Y"}};
constexpr Cell kZyPointCells[] = {{17, 9, "SPT-Z"}, {27, 10, "SPT-Y"}, {37, 10, "SPT-R"}, {47, 10, "CZ/PZ"}};
constexpr Cell kSlashYPointCells[] = {{17, 9, "Z-KOR"}, {27, 10, "R-KOR"}, {37, 10, "SPT-X"}, {47, 10, "SPT-Y"}};
constexpr Cell kContourCells[] = {
    {17, 10, "Z-KOR"}, {27, 9, "R-KOR"}, {37, 9, "R/x"}, {47, 9, "C/y"}, {57, 9, "R/th"}};
constexpr Cell kZcContourCells[] = {
    {17, 10, "Z-KOR"}, {27, 9, "R-KOR"}, {37, 9, "Z"}, {47, 9, "C"}, {57, 9, "R/th"}};
constexpr Cell kZyContourCells[] = {
    {17, 10, "Z-KOR"}, {27, 9, "R-KOR"}, {37, 9, "Z"}, {47, 9, "Y"}, {57, 9, "R/th"}};
constexpr Cell kUnitCells[] = {{kPosB, 10, "POS-B"}, {kPosC, 10, "POS-C"}};

Cells PointCells(std::string_view plane) {
  if (plane == "ZY") return kZyPointCells;
  if (plane == "/Y") return kSlashYPointCells;
  return kPointCells;
}
Cells ContourCells(std::string_view plane) {
  if (plane == "ZC") return kZcContourCells;
  if (InPlaneSet("ZY|/Y", plane)) return kZyContourCells;
  return kContourCells;
}

const PlaneRow* RowFor(std::span<const PlaneRow> rows, std::string_view plane) {
  for (const PlaneRow& row : rows)
    if (InPlaneSet(row.planes, plane)) return &row;
  return nullptr;
}

int ValueNumber(int value, RecordKind kind) {
  if (value != kLastValue) return value;
  return IsArc(kind) ? 9 : 8;
}

void PutPlaneRow(std::string& row, const PlaneRow* layout, Cells cells, const MergeRecord& r, MergeRows& rows,
                 std::size_t xAt) {
  if (layout == nullptr) return;
  if (layout->xyMarks && rows.xyOutput) {
    Put(row, xAt, "x");
    Put(row, xAt + 10, "y");
  }
  if (layout->at17 != nullptr) Put(row, 17, layout->at17);
  for (const FieldAt& field : layout->fields) {
    if (field.value == 0) break;
    rows.PutValue(row, cells, field.column, r.value(static_cast<std::size_t>(ValueNumber(field.value, r.kind))));
  }
}

void Points(MergeRows& rows, const MergeRecord& r, const MatrixLayout& layout) {
  std::string row = rows.NewRow();
  Put(row, 8, "PKT");
  PutPlaneRow(row, RowFor(layout.points, rows.plane), PointCells(rows.plane), r, rows, 16);
  rows.Add(std::move(row));
}

// Units whose chains all stay under one unit: "Erhoehung", "Tasche
// Erhöhung", "Tasche Vertiefung".
bool KeepsChainsTogether(int unit) { return unit == 98 || unit == 100 || unit == 101; }

void PutContourMarks(std::string& row, const MergeRows& rows) {
  if (!rows.xyOutput || !InPlaneSet("XC|XY", rows.plane)) return;
  Put(row, 36, "x");
  Put(row, 46, "y");
}

// Each chain below a copy of the block, unless the unit keeps them
// together; a start row, then a row per element.
void Contours(MergeRows& rows, const MergeRecord& r, const MatrixLayout& layout) {
  if (rows.chainStart) {
    if (rows.number >= 2 && !KeepsChainsTogether(rows.unit)) rows.CopyBlock();
    rows.chainStart = false;
    std::string start = rows.NewRow();
    Put(start, 0, "S");
    Put(start, 7, "LINIE");
    PutPlaneRow(start, RowFor(layout.chainStarts, rows.plane), ContourCells(rows.plane), r, rows, 36);
    rows.Add(std::move(start));
  }
  if (r.kind != RecordKind::Line && !IsArc(r.kind)) return;
  std::string row = rows.NewRow();
  Put(row, 7, r.kind == RecordKind::Line ? "LINIE" : r.kind == RecordKind::Right ? "RECHTS" : "LINKS");
  PutContourMarks(row, rows);
  rows.PutValues(row, ContourCells(rows.plane), r, {{4, 37}, {5, 47}});
  if (IsArc(r.kind)) rows.PutValues(row, ContourCells(rows.plane), r, {{6, 57}});
  rows.Add(std::move(row));
}

constexpr PlaneRow kMatrixIPoints[] = {
    {"XC|XY|/C", true, nullptr, {{{1, 17}, {2, 27}, {3, 37}}}},
    {"ZC", false, nullptr, {{{1, 17}, {2, 27}, {3, 37}, {4, 47}}}},
    {"ZY", false, nullptr, {{{1, 17}, {2, 27}, {3, 37}}}},
    {"/Y", false, "0.", {{{1, 27}, {2, 37}, {3, 47}}}},
};
constexpr PlaneRow kMatrixIChainStarts[] = {
    {"XC|XY", true, nullptr, {{{1, 17}, {2, 37}, {3, 47}}}},
    {"ZC|ZY", false, nullptr, {{{1, 27}, {2, 37}, {3, 47}}}},
    {"/Y", false, nullptr, {{{kLastValue, 17}, {1, 27}, {2, 37}, {3, 47}}}},
};
constexpr UnitFieldRow kMatrixIUnitRow[] = {
    {"XY", kPosC, "0.", 0, 0, 0, 0},
    {"ZY", kPosC, nullptr, 4, 6, 7, 0},
    {"/C", kPosB, nullptr, 4, 6, 7, 0},
    {"/Y", kPosB, nullptr, 4, 6, 7, 0},
    {"/Y", kPosC, nullptr, 5, 7, 8, 0},
};
constexpr MatrixLayout kMatrixI{kMatrixIPoints, kMatrixIChainStarts, kMatrixIUnitRow};

}  // namespace

void MatrixShapeRows(MergeRows& rows, const MergeRecord& r, const MatrixLayout& layout) {
  int unit = rows.unit;
  if (unit == 16 || unit == 48 || unit == 49) {
    TurningContourRows(rows, r);
  } else if (unit == 52) {
    TurningLineRows(rows, r, TurningLine::Thread);
  } else if (unit == 54 || unit == 55) {
    TurningLineRows(rows, r, TurningLine::OnTheAxis);
  } else if (unit >= 50 && unit <= 53) {
    TurningLineRows(rows, r, TurningLine::Plain);
  } else if (unit >= 32 && unit <= 43) {
    Points(rows, r, layout);
  } else if (unit >= 64 && unit <= 102) {
    Contours(rows, r, layout);
  }
}

void MatrixUnitRowFields(MergeRows& rows, const MergeRecord& r, const MatrixLayout& layout) {
  for (const UnitFieldRow& field : layout.unitRow) {
    if (!InPlaneSet(field.planes, rows.plane)) continue;
    const Cell* cell = CellAt(kUnitCells, field.column);
    if (cell == nullptr) continue;
    if (field.text != nullptr) {
      rows.PutUnitField(*cell, field.text);
      continue;
    }
    int value = 0;
    switch (r.kind) {
      case RecordKind::Point: value = field.point; break;
      case RecordKind::Line: value = field.line; break;
      case RecordKind::Right:
      case RecordKind::Left: value = field.arc; break;
      case RecordKind::Circle: value = field.circle; break;
      case RecordKind::None: break;
    }
    // A value the line does not hold leaves the field as it is.
    const std::string& text = r.value(static_cast<std::size_t>(value));
    if (value != 0 && !text.empty()) rows.PutUnitField(*cell, text);
  }
}

void MatrixIShapeRows(MergeRows& rows, const MergeRecord& record) { MatrixShapeRows(rows, record, kMatrixI); }

void MatrixIUnitRowFields(MergeRows& rows, const MergeRecord& record) {
  MatrixUnitRowFields(rows, record, kMatrixI);
}

}  // namespace camlink
