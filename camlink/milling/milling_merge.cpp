#include "camlink/milling/milling_merge.h"

#include <optional>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "camlink/engine/library_calls.h"
#include "camlink/milling/milling_profile.h"
#include "platform/text_file.h"

namespace camlink {
namespace {

// Entries of the second text table.
constexpr int kWordKurz = 73, kWordPoint = 74, kWordLine = 83, kWordRight = 84, kWordLeft = 85;

// The index unit that Baustein writes in this mode.
constexpr int kIndexUnitMode = 12;
constexpr std::size_t kIndexRow = 2;
constexpr std::size_t kIndexFieldWidth = 12;

// The cells of the point and contour rows, and the index unit's angle cells.
constexpr Cell kPointCells[] = {{17, 9, "Z"}, {26, 9, "X"}, {35, 9, "Y"}};
constexpr Cell kContourCells[] = {{17, 10, "X"}, {27, 10, "Y"}, {37, 10, "R"}};
constexpr Cell kIndexCells[] = {{53, kIndexFieldWidth, "WINKEL-A"},
                                {65, kIndexFieldWidth, "WINKEL-B"},
                                {77, kIndexFieldWidth, "WINKEL-C"},
                                {89, kIndexFieldWidth, "RICHTUNG"}};

// The pockets whose chains (islands) go into one unit.
bool OneUnitForAllChains(int unit) { return unit == 0x62 || unit == 0x64 || unit == 0x65; }

const std::string& Word(int entry) { return Text(Milling().wordTexts + entry); }

// What an index field gets.
enum class IndexField { Keep, Star, Angle1, Angle2, Kurz };
struct IndexLayout {
  IndexField at53, at65, at77, at89;
};
constexpr IndexLayout kHcn{IndexField::Star, IndexField::Star, IndexField::Angle1, IndexField::Kurz};
constexpr IndexLayout kVrx{IndexField::Angle1, IndexField::Angle2, IndexField::Star, IndexField::Star};
// M Plus: the HCN columns without the stars.
constexpr IndexLayout kFixed{IndexField::Keep, IndexField::Keep, IndexField::Angle1, IndexField::Kurz};

std::optional<IndexLayout> LayoutInUse() {
  if (!Milling().layoutChoice) return kFixed;
  switch (State().indexLayout) {
    case 1: return kHcn;
    case 2: return kVrx;
    default: return std::nullopt;
  }
}

// The index unit's first three lines, with the angles, at the head of the
// rows; nothing when the library wrote none.
void InsertIndexUnit(MergeRows& out, const std::vector<std::string>& angles) {
  std::optional<int> written = CallBlockLibrary(kIndexUnitMode, "Baustein");
  if (!written || *written == 0) return;
  std::optional<std::vector<std::string>> lines = ReadAddInLines(Profile().blockTemplateFile, platform::FileKind::kBlockText);
  if (!lines) return;
  lines->resize(std::min<std::size_t>(lines->size(), kIndexRow + 1));
  auto angle = [&](std::size_t n) { return n < angles.size() ? angles[n] : std::string(); };
  if (lines->size() > kIndexRow) WriteIndexAngles(out, (*lines)[kIndexRow], angle(0), angle(1));
  std::vector<Row> head;
  for (const std::string& line : *lines) head.push_back(SplitLine(line));
  out.rows.insert(out.rows.begin(), head.begin(), head.end());
}

void PointRow(MergeRows& out, const MergeRecord& r) {
  std::string row = out.NewRow();
  Put(row, 8, Word(kWordPoint));
  out.PutValues(row, kPointCells, r, {{3, 17}, {1, 26}, {2, 35}});
  for (std::size_t column = 44; column <= 98; column += 9) Put(row, column, "*");
  for (std::size_t column : {107, 116, 125}) Put(row, column, "0");
  out.Add(std::move(row));
}

// A contour row: its word at 7 and the values at 17, 27 (and 37).
void ContourRow(MergeRows& out, bool start, const std::string& word, const std::string& x, const std::string& y,
                const std::string& radius = {}) {
  std::string row = out.NewRow();
  if (start) Put(row, 0, "S");
  Put(row, 7, word);
  out.PutValue(row, kContourCells, 17, x);
  out.PutValue(row, kContourCells, 27, y);
  out.PutValue(row, kContourCells, 37, radius);
  out.Add(std::move(row));
}

}  // namespace

void WriteIndexAngles(MergeRows& out, std::string& row, const std::string& angle1, const std::string& angle2) {
  std::optional<IndexLayout> layout = LayoutInUse();
  if (!layout) return;
  auto write = [&](std::size_t column, IndexField field) {
    std::string value;
    switch (field) {
      case IndexField::Keep: return;
      case IndexField::Star: value = "*"; break;
      case IndexField::Angle1: value = angle1; break;
      case IndexField::Angle2: value = angle2; break;
      case IndexField::Kurz: value = Word(kWordKurz); break;
    }
    // The whole field: nothing of the template's value stays.
    if (const Cell* cell = CellAt(kIndexCells, column)) out.PutWhole(row, *cell, value);
  };
  write(53, layout->at53);
  write(65, layout->at65);
  write(77, layout->at77);
  write(89, layout->at89);
}

void MillingShapeRows(MergeRows& out, const MergeRecord& record) {
  if (out.index) {
    InsertIndexUnit(out, *out.index);
    out.index.reset();
  }
  if (kPointUnits.Holds(out.unit)) {
    PointRow(out, record);
    return;
  }
  if (!kContourUnits.Holds(out.unit)) return;
  if (out.chainStart) {
    if (out.number >= 2 && !OneUnitForAllChains(out.unit)) out.CopyBlock();
    ContourRow(out, true, Word(kWordLine), record.value(1), record.value(2));
    out.chainStart = false;
  }
  if (record.kind == RecordKind::Line) {
    ContourRow(out, false, Word(kWordLine), record.value(4), record.value(5));
  } else if (IsArc(record.kind)) {
    ContourRow(out, false, Word(record.kind == RecordKind::Right ? kWordRight : kWordLeft), record.value(4),
               record.value(5), record.value(7));
  }
}

}  // namespace camlink
