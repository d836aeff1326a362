#include "camlink/engine/block_lines.h"

#include "editor/core/block_text.h"

namespace camlink {

Row SplitLine(std::string_view line) {
  Row row;
  row.text = std::string(line.substr(0, kTextColumns));
  row.code = std::string(line.size() > 4 ? line.substr(line.size() - 4) : line);
  return row;
}

std::string JoinRows(const std::vector<Row>& rows) {
  std::string out;
  out.reserve(rows.size() * (kLineLength + 1));
  for (const Row& row : rows) {
    out += row.text;
    out += row.code;
    out += '\n';
  }
  return out;
}

std::vector<Row> SplitRows(std::string_view blockText) {
  std::vector<Row> rows;
  std::size_t pos = 0;
  for (std::size_t end; (end = blockText.find('\n', pos)) != std::string_view::npos; pos = end + 1)
    rows.push_back(SplitLine(blockText.substr(pos, end - pos)));
  return rows;
}

int UnitNumber(std::string_view code) { return editor::ReadHex(code.substr(0, 2)); }

bool StopsTemplate(std::span<const UnitRange> units, std::span<const std::string_view> codes,
                   std::string_view code) {
  for (std::string_view stop : codes)
    if (code == stop) return true;
  return InRanges(units, UnitNumber(code));
}

std::size_t UnitRowOf(const std::vector<Row>& rows, std::span<const UnitRange> units) {
  std::size_t found = std::string::npos;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].code != kTitleCode && InRanges(units, UnitNumber(rows[i].code))) found = i;
  return found;
}

Row ClosingRow() { return {std::string(kTextColumns, '-'), std::string(kTitleCode)}; }

}  // namespace camlink
