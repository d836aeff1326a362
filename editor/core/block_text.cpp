#include "editor/core/block_text.h"

namespace editor {

std::string PadToTextColumns(std::string_view text) {
  std::string out(text.substr(0, kTextColumns));
  out.resize(kTextColumns, ' ');
  return out;
}

BlockRow MakeRow(std::string_view text, std::string_view code) {
  BlockRow row;
  row.text = PadToTextColumns(text);
  row.code = std::string(code);
  return row;
}

Block SplitBlockText(std::string_view blockText) {
  Block block;
  std::size_t lines = 0;
  for (char c : blockText) lines += c == '\n';
  block.rows.reserve(lines);
  std::size_t pos = 0;
  while (pos < blockText.size()) {
    std::size_t end = blockText.find('\n', pos);
    if (end == std::string_view::npos) {
      block.tail = std::string(blockText.substr(pos));
      break;
    }
    std::string_view line = blockText.substr(pos, end - pos);
    BlockRow row;
    if (line.size() == kLineLength && line.back() != '\r') {
      row.text = std::string(line.substr(0, kTextColumns));
      row.code = std::string(line.substr(kTextColumns));
    } else {
      row.text = std::string(line.substr(0, kTextColumns));
      row.verbatim = std::string(line);
      row.isVerbatim = true;
    }
    block.rows.push_back(std::move(row));
    pos = end + 1;
  }
  return block;
}

std::string JoinBlockText(const Block& block) {
  std::string out;
  out.reserve(block.rows.size() * (kLineLength + 1) + block.tail.size());
  for (const BlockRow& row : block.rows) {
    if (row.isVerbatim) {
      out += row.verbatim;
    } else {
      out += row.text;
      out += row.code;
    }
    out += '\n';
  }
  out += block.tail;
  return out;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

int RecordKey(std::string_view code) {
  std::size_t split = code.size() < 2 ? 0 : code.size() - 2;
  std::string swapped(code.substr(split));
  swapped += code.substr(0, std::min<std::size_t>(2, split));
  return ReadHex(swapped);
}

int ReadHex(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  for (; i < text.size(); ++i) {
    int digit = HexDigit(text[i]);
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return value;
}

std::string_view LineKindName(LineKind kind) {
  switch (kind) {
    case LineKind::Unit: return "ein";
    case LineKind::Sequence: return "seq";
    case LineKind::Tool: return "wkz";
    case LineKind::Figure: return "frm";
    case LineKind::None: break;
  }
  return "";
}

LineKind LineKinds::OfKey(int key) const {
  for (const KindRange& range : ranges_)
    if (key >= range.first && key <= range.last) return range.kind;
  return LineKind::None;
}

LineKind LineKinds::OfRow(const BlockRow& row) const {
  if (row.isVerbatim) return LineKind::None;
  return OfKey(RecordKey(row.code));
}

}  // namespace editor
