#include "camlink/engine/result_merge.h"

#include <charconv>

#include "camlink/engine/addin_state.h"
#include "platform/columns.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

// A number as short as it reads back ("2e+20" for the 21 digits of its
// "%0.3f"); any other text as it stands.
std::string Shown(std::string_view text) {
  platform::ScannedNumber number = platform::ScanNumber(text);
  if (number.length != text.size()) return std::string(text);
  char buffer[32];
  std::to_chars_result done = std::to_chars(buffer, buffer + sizeof buffer, number.value);
  return done.ec == std::errc{} ? std::string(buffer, done.ptr) : std::string(text);
}

}  // namespace

const Cell* CellAt(Cells cells, std::size_t column) {
  for (const Cell& cell : cells)
    if (cell.column == column) return &cell;
  return nullptr;
}

const std::string& MergeRecord::value(std::size_t n) const {
  static const std::string kNone;
  return n >= 1 && n <= values.size() ? values[n - 1] : kNone;
}

std::string MergeRows::NewRow() const { return std::string(kTextColumns + 1, ' ') + std::string(code); }

void MergeRows::Add(std::string row) {
  Put(row, 1, std::to_string(number));
  ++number;
  rows.push_back(SplitLine(row));
}

void MergeRows::CopyBlock() {
  rows.insert(rows.end(), block.begin(), block.end());
  number = 1;
}

bool MergeRows::Fit(std::string& row, const Cell& cell, std::string_view text, bool whole) {
  if (refused) return false;
  if (text.size() > cell.width) {
    refused = platform::FormatText(Text(kTextValueTooWide), {cell.name, Shown(text), std::to_string(cell.width)});
    return false;
  }
  std::string field(text);
  if (whole) field.resize(cell.width, ' ');
  Put(row, cell.column, field);
  return true;
}

void MergeRows::PutValue(std::string& row, Cells cells, std::size_t column, std::string_view value) {
  // Every column a rule writes a value at has its cell; one without would be
  // a slip of the tables, and no width means nothing to write into.
  if (const Cell* cell = CellAt(cells, column)) Fit(row, *cell, value, false);
}

void MergeRows::PutValues(std::string& row, Cells cells, const MergeRecord& record,
                          std::initializer_list<FieldAt> fields) {
  for (const FieldAt& field : fields)
    PutValue(row, cells, field.column, record.value(static_cast<std::size_t>(field.value)));
}

void MergeRows::PutWhole(std::string& row, const Cell& cell, std::string_view text) { Fit(row, cell, text, true); }

void MergeRows::PutUnitField(const Cell& cell, std::string_view text) {
  if (unitRow < block.size()) PutWhole(block[unitRow].text, cell, text);
}

void Put(std::string& row, std::size_t column, std::string_view text) { platform::OverwriteField(row, column, text); }

std::string_view ShapeCode(int unit, std::string_view plane) {
  for (const ShapeCodeRow& row : Profile().shapeCodes)
    if (row.units.Holds(unit) && InPlaneSet(row.planes, plane)) return row.code;
  return {};
}

std::vector<Row> MergeResult(const std::vector<Row>& listed, std::string_view blockText,
                             const std::vector<std::string>& resultLines, int unit, std::string_view plane,
                             bool xyOutput) {
  const AddInProfile& profile = Profile();
  std::vector<Row> rows = listed;
  std::vector<Row> block = SplitRows(blockText);
  MergeRows out{rows, block, UnitRowOf(block, ResultUnits()), unit, plane, xyOutput, ShapeCode(unit, plane)};
  bool byRules = profile.chainCopies == ChainCopies::ByRules;
  RecordKind kind = RecordKind::None;
  bool refilled = false, indexRead = false;
  for (const std::string& line : resultLines) {
    if (line.find('[') != std::string::npos) {
      KeywordLine keyword = ReadKeywordLine(line);
      switch (keyword.effect) {
        case KeywordLine::Effect::Kind:
          kind = keyword.kind;
          break;
        case KeywordLine::Effect::Transition:
          kind = keyword.kind;
          out.transition = true;
          break;
        case KeywordLine::Effect::ChainStart:
          out.chainStart = true;
          break;
        case KeywordLine::Effect::Index:
          indexRead = profile.indexAngles;
          break;
        case KeywordLine::Effect::Nothing:
          break;
      }
      continue;
    }
    // The line after [INDEX] holds its two angles, whatever it is.
    if (indexRead) {
      out.index = CutValues(line, 2);
      indexRead = false;
      continue;
    }
    if (line.empty() || kind == RecordKind::None) continue;
    MergeRecord record{kind, CutValues(line, profile.resultValuesMost)};
    if (profile.unitRowFields != nullptr) profile.unitRowFields(out, record);
    // The first record shows the block as its fields made it.
    if (!refilled) {
      rows = block;
      refilled = true;
    } else if (!byRules && out.chainStart) {
      out.CopyBlock();
    }
    if (!byRules) out.chainStart = false;
    if (!out.code.empty()) profile.shapeRows(out, record);
    kind = RecordKind::None;
    if (out.refused) break;
  }
  // A refused pick merges as one that brought nothing: the block as listed
  // and the closing row.
  if (out.refused) {
    ui::MessageBox(*out.refused);
    rows = listed;
  }
  rows.push_back(ClosingRow());
  return rows;
}

}  // namespace camlink
