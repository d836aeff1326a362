#include "camlink/engine/result_merge.h"

#include "camlink/engine/addin_state.h"
#include "platform/columns.h"

namespace camlink {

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

void MergeRows::PutUnitField(std::size_t column, std::size_t width, std::string_view text) {
  if (unitRow >= block.size()) return;
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  Put(block[unitRow].text, column, field);
}

void Put(std::string& row, std::size_t column, std::string_view text) { platform::OverwriteField(row, column, text); }

void PutValues(std::string& row, const MergeRecord& record, std::span<const FieldAt> fields) {
  for (const FieldAt& field : fields) Put(row, field.column, record.value(static_cast<std::size_t>(field.value)));
}

void PutValues(std::string& row, const MergeRecord& record, std::initializer_list<FieldAt> fields) {
  PutValues(row, record, std::span<const FieldAt>(fields.begin(), fields.size()));
}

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
  }
  rows.push_back(ClosingRow());
  return rows;
}

}  // namespace camlink
