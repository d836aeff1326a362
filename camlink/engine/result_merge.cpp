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

void Put(std::string& row, std::size_t column, std::string_view text) { platform::OverwriteField(row, column, text); }

std::string_view ShapeCode(int unit) {
  for (const ShapeCodeRow& row : Profile().shapeCodes)
    if (row.units.Holds(unit)) return row.code;
  return {};
}

std::vector<Row> MergeResult(const std::vector<Row>& listed, std::string_view blockText,
                             const std::vector<std::string>& resultLines, int unit, std::string_view plane,
                             bool xyOutput) {
  std::vector<Row> rows = listed;
  MergeRows out{rows, unit, plane, xyOutput, ShapeCode(unit)};
  RecordKind kind = RecordKind::None;
  bool chainStart = false, refilled = false;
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
          chainStart = true;
          break;
        case KeywordLine::Effect::Nothing:
          break;
      }
      continue;
    }
    if (line.empty() || kind == RecordKind::None) continue;
    MergeRecord record{kind, CutValues(line)};
    if (!refilled) {
      rows = SplitRows(blockText);
      refilled = true;
    } else if (chainStart) {
      std::vector<Row> copy = SplitRows(blockText);
      rows.insert(rows.end(), copy.begin(), copy.end());
      out.number = 1;
    }
    chainStart = false;
    if (!out.code.empty()) Profile().shapeRows(out, record);
    kind = RecordKind::None;
  }
  rows.push_back(ClosingRow());
  return rows;
}

}  // namespace camlink
