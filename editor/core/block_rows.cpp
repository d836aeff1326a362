#include "editor/core/block_rows.h"

#include <algorithm>
#include <string>

#include "platform/columns.h"

namespace editor {
namespace {

bool Counted(LineKind kind) {
  return kind == LineKind::Sequence || kind == LineKind::Tool || kind == LineKind::Figure;
}

std::string RowNumber(int number) {
  std::string text = std::to_string(number);
  if (text.size() < 4) text.resize(4, ' ');
  return text;
}

void Renumber(std::string& text, const std::string& number) {
  if (text.empty()) {
    text = number;
    return;
  }
  std::string out(1, text[0]);
  out += number;
  if (text.size() > 5) out.append(text, 5, std::string::npos);
  text = std::move(out);
}

}  // namespace

bool IsSeparator(const BlockRow& row) {
  if (!row.IsTitle()) return false;
  std::string_view text = row.text;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return !text.empty() && text.find_first_not_of('-') == std::string_view::npos;
}

bool DeleteLine(Block& block, const LineKinds& kinds, std::size_t sel) {
  if (sel >= block.rows.size()) return false;
  LineKind kind = kinds.OfRow(block.rows[sel]);
  if (!Counted(kind)) return false;
  std::size_t count = 0;
  for (const BlockRow& row : block.rows) count += kinds.OfRow(row) == kind;
  if (count < 2) return false;
  block.rows.erase(block.rows.begin() + static_cast<std::ptrdiff_t>(sel));
  return true;
}

bool InsertLineAfter(Block& block, const LineKinds& kinds, std::size_t sel) {
  if (sel >= block.rows.size()) return false;
  if (!Counted(kinds.OfRow(block.rows[sel]))) return false;
  BlockRow row = MakeRow("", block.rows[sel].code);
  block.rows.insert(block.rows.begin() + static_cast<std::ptrdiff_t>(sel + 1), std::move(row));
  return true;
}

std::vector<std::size_t> RenumberLines(Block& block, const LineKinds& kinds) {
  std::vector<std::size_t> changed;
  int seq = 1, wkz = 1, frm = 1;
  for (std::size_t i = 0; i < block.rows.size(); ++i) {
    BlockRow& row = block.rows[i];
    LineKind kind = kinds.OfRow(row);
    int* counter = kind == LineKind::Sequence ? &seq : kind == LineKind::Tool ? &wkz : kind == LineKind::Figure ? &frm : nullptr;
    if (counter == nullptr) continue;
    std::string number = RowNumber((*counter)++);
    if (number.size() > 4) continue;
    if (row.text.size() >= 5 && row.text.compare(1, 4, number) == 0) continue;
    Renumber(row.text, number);
    changed.push_back(i);
  }
  return changed;
}

std::optional<std::size_t> FirstCodeRow(const Block& block) {
  for (std::size_t i = 0; i < block.rows.size(); ++i)
    if (!block.rows[i].IsTitle() && !block.rows[i].isVerbatim) return i;
  return std::nullopt;
}

std::optional<std::size_t> UnitRowOf(const Block& block, const LineKinds& kinds, std::size_t row) {
  for (std::size_t i = std::min(row + 1, block.rows.size()); i-- > 0;)
    if (kinds.OfRow(block.rows[i]) == LineKind::Unit) return i;
  return std::nullopt;
}

std::size_t UnitSectionEnd(const Block& block, const LineKinds& kinds, std::size_t unitRow) {
  std::size_t i = unitRow + 1;
  while (i < block.rows.size() && kinds.OfRow(block.rows[i]) != LineKind::Unit) ++i;
  return std::min(i, block.rows.size());
}

std::size_t UnitClosingRow(const Block& block, const LineKinds& kinds, std::size_t unitRow) {
  std::size_t end = UnitSectionEnd(block, kinds, unitRow);
  for (std::size_t i = unitRow + 1; i < end; ++i)
    if (IsSeparator(block.rows[i])) return i;
  if (end < block.rows.size())
    while (end > unitRow + 1 && block.rows[end - 1].IsTitle()) --end;
  return end;
}

bool IsUnitSequenceRow(const BlockRow& row, SequencePrefixes prefixes) {
  if (row.isVerbatim) return false;
  int prefix = ReadHex(std::string_view(row.code).substr(0, 2));
  return prefix >= prefixes.first && prefix <= prefixes.last;
}

bool HasUnitSequence(const Block& block, const LineKinds& kinds, std::size_t unitRow, SequencePrefixes prefixes) {
  std::size_t end = UnitSectionEnd(block, kinds, unitRow);
  for (std::size_t i = unitRow + 1; i < end; ++i)
    if (IsUnitSequenceRow(block.rows[i], prefixes)) return true;
  return false;
}

bool DeleteUnitSequence(Block& block, const LineKinds& kinds, std::size_t unitRow, SequencePrefixes prefixes) {
  std::size_t end = UnitSectionEnd(block, kinds, unitRow);
  std::size_t first = end;
  for (std::size_t i = unitRow + 1; i < end; ++i)
    if (IsUnitSequenceRow(block.rows[i], prefixes)) {
      first = i;
      break;
    }
  if (first == end) return false;
  std::size_t heading = first;
  if (first - 1 > unitRow && block.rows[first - 1].IsTitle() && !IsSeparator(block.rows[first - 1])) heading = first - 1;
  // One pass: keep every row outside the section's sequence rows.
  std::size_t out = heading;
  for (std::size_t i = heading; i < block.rows.size(); ++i) {
    bool drop = i == heading || (i < end && IsUnitSequenceRow(block.rows[i], prefixes));
    if (drop) continue;
    if (out != i) block.rows[out] = std::move(block.rows[i]);
    ++out;
  }
  block.rows.resize(out);
  return true;
}

bool InsertUnitSequence(Block& block, const LineKinds& kinds, std::size_t unitRow,
                        std::span<const SequenceTemplate> templates) {
  if (unitRow >= block.rows.size()) return false;
  const std::string& unitCode = block.rows[unitRow].code;
  auto found = std::find_if(templates.begin(), templates.end(),
                            [&](const SequenceTemplate& t) { return t.unitCode == unitCode; });
  if (found == templates.end()) return false;
  std::size_t at = UnitClosingRow(block, kinds, unitRow);
  BlockRow rows[] = {MakeRow(found->heading, kTitleCode), MakeRow(" 1", found->rowCode)};
  block.rows.insert(block.rows.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(std::begin(rows)),
                    std::make_move_iterator(std::end(rows)));
  return true;
}

std::optional<std::size_t> HeadingRowFor(const Block& block, const LineKinds& kinds, std::size_t sel) {
  if (sel >= block.rows.size()) return std::nullopt;
  LineKind kind = kinds.OfRow(block.rows[sel]);
  if (kind == LineKind::None) return std::nullopt;
  if (kind == LineKind::Figure)
    for (std::size_t i = sel; i-- > 0;)
      if (block.rows[i].IsTitle()) return i;
  for (std::size_t i = 0; i < block.rows.size(); ++i)
    if (kinds.OfRow(block.rows[i]) == kind) return i == 0 ? std::nullopt : std::optional<std::size_t>(i - 1);
  return std::nullopt;
}

void RebuildFigureSection(Block& block, const LineKinds& kinds, std::size_t unitRow, const FigureTemplate* chosen) {
  if (unitRow >= block.rows.size()) return;
  std::size_t end = UnitSectionEnd(block, kinds, unitRow);
  std::size_t first = end, last = end;
  for (std::size_t i = unitRow + 1; i < end; ++i)
    if (kinds.OfRow(block.rows[i]) == LineKind::Figure) {
      if (first == end) first = i;
      last = i;
    }
  auto isHeading = [&](std::size_t row) {
    return row > unitRow && block.rows[row].IsTitle() && !IsSeparator(block.rows[row]);
  };
  std::size_t at, past;
  if (first != end) {
    at = isHeading(first - 1) ? first - 1 : first;
    past = last + 1;
  } else {
    // A heading with no rows just before the closing row (a block template
    // taken up to its figure rows) is the figure section all the same.
    at = past = UnitClosingRow(block, kinds, unitRow);
    if (isHeading(at - 1)) --at;
  }
  block.rows.erase(block.rows.begin() + static_cast<std::ptrdiff_t>(at),
                   block.rows.begin() + static_cast<std::ptrdiff_t>(past));
  if (chosen == nullptr) return;
  BlockRow rows[] = {MakeRow(chosen->heading, kTitleCode), MakeRow(" 1", chosen->code)};
  if (chosen->markColumn >= 0) platform::OverwriteField(rows[1].text, static_cast<std::size_t>(chosen->markColumn), "*");
  block.rows.insert(block.rows.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(std::begin(rows)),
                    std::make_move_iterator(std::end(rows)));
}

const FigureTemplate* FigureTemplateFor(std::span<const FigureTemplate> templates, std::string_view plane) {
  for (const FigureTemplate& t : templates)
    if (t.plane == plane) return &t;
  return nullptr;
}

}  // namespace editor
