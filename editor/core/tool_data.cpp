#include "editor/core/tool_data.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace editor {
namespace {

unsigned Byte(std::string_view bytes, std::size_t i) {
  return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 | Byte(bytes, at + 3) << 24;
}

std::string_view KindName(unsigned code) {
  switch (code) {
    case 0x01: return "ZE.BOH.";
    case 0x02: return "BOHRER";
    case 0x03: return "REIBAHLE";
    case 0x04: case 0x05: case 0x06: case 0x07: case 0x08: return "GEW.BOHR";
    case 0x0A: return "H.SCHNIT";
    case 0x0B: return "BOHRST.";
    case 0x0C: return "R.BOHR.";
    case 0x0D: return "KRS.FRA";
    case 0x0E: return "PLANFR";
    case 0x0F: return "SCHAFTFR";
    case 0x11: return "ENTSPAN";
    case 0x12: return "TASTER";
    case 0x13: return "KUGELFR";
    case 0x21: return "DREHEN";
    case 0x22: return "NUTEN";
    case 0x23: return "GEWINDE";
    case 0x24: return "T.BOHREN";
    case 0x25: return "T.GBO";
    case 0x2B: return "T.SONDER";
    default: return "SONDER";
  }
}

std::string_view DirectionWord(unsigned code) {
  static constexpr std::string_view words[] = {"AUS", "IN", "PLA", "INi", "PLAi"};
  return code >= 1 && code <= 5 ? words[code - 1] : std::string_view();
}

std::string_view FractionLetter(unsigned code) {
  static constexpr std::string_view letters[] = {"H", "Q", "E", "S"};
  return code >= 1 && code <= 4 ? letters[code - 1] : std::string_view();
}

}  // namespace

std::string ThreadDesignationCell(std::string_view record, std::size_t at) {
  unsigned fraction = Byte(record, at + 1), size = Byte(record, at + 2), second = Byte(record, at + 3);
  std::string sizeText = std::to_string(size), secondText = std::to_string(second);
  switch (Byte(record, at)) {
    case 1: return "M " + FixedPointText(record.substr(std::min(at + 2, record.size()), 2), 10);
    case 2: return "UNn " + sizeText + "-" + secondText;
    case 3: return "UN " + sizeText + std::string(FractionLetter(fraction)) + "-" + secondText;
    case 4: return "PT " + sizeText + std::string(FractionLetter(fraction));
    case 5: return "PF " + sizeText + std::string(FractionLetter(fraction));
    case 6: return "PS " + sizeText + std::string(FractionLetter(fraction));
    default: return "";
  }
}

void AppendToolCell(std::string& entry, std::string_view cell) {
  entry += cell;
  if (cell.size() < kToolCellWidth) entry.append(kToolCellWidth - cell.size(), ' ');
}

std::string ToolSuffixLetter(int n) {
  if (n >= 1 && n <= 8) return std::string(1, static_cast<char>('A' + n - 1));
  if (n >= 9 && n <= 13) return std::string(1, static_cast<char>('J' + n - 9));
  if (n >= 14 && n <= 24) return std::string(1, static_cast<char>('P' + n - 14));
  return "";
}

std::string FixedPointText(std::string_view bytes, int scale) {
  bytes = bytes.substr(0, 4);
  std::int64_t v = 0;
  if (bytes.size() == 4 && Byte(bytes, 3) == 0xFF) {
    v = static_cast<std::int64_t>(Byte(bytes, 0) | Byte(bytes, 1) << 8 | Byte(bytes, 2) << 16) - 16777216;
  } else {
    for (std::size_t i = bytes.size(); i-- > 0;) v = v * 256 + Byte(bytes, i);
    if (v >= 0x80000000LL) v = 2147483647;
  }
  float value = static_cast<float>(v) / static_cast<float>(scale);
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 3);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

std::string ParseToolRecord(std::string_view record) {
  unsigned kind = Byte(record, 8);
  std::string entry;
  entry.reserve(4 * kToolCellWidth);
  AppendToolCell(entry, KindName(kind));
  AppendToolCell(entry, DirectionWord(Byte(record, 9)));
  bool tap = kind >= 0x04 && kind <= 0x08;
  AppendToolCell(entry, tap ? ThreadDesignationCell(record) : FixedPointText(record.substr(std::min<std::size_t>(20, record.size()), 4), 1000000));
  unsigned suffix = Byte(record, 10);
  AppendToolCell(entry, suffix > 0 ? ToolSuffixLetter(static_cast<int>(suffix)) : std::string());
  return entry;
}

ToolDataResult ParseToolData(std::string_view bytes, const ToolFileLayout& layout, std::size_t limit) {
  ToolDataResult result;
  if (bytes.size() < layout.headerSize) {
    result.truncated = true;
    return result;
  }
  std::uint64_t skip = layout.headerSize;
  if (layout.headerBlocks) skip += std::uint64_t{U32(bytes, 160)} + (layout.singleHeaderBlock ? 0 : U32(bytes, 164));
  if (skip > bytes.size()) {
    result.truncated = true;
    return result;
  }
  const std::size_t size = layout.recordSize;
  for (std::size_t at = static_cast<std::size_t>(skip); at + size <= bytes.size(); at += size) {
    std::string_view record = bytes.substr(at, size);
    if (record[layout.emptySlotByte % size] == 0) continue;
    if (result.entries.size() >= limit) {
      result.full = true;
      break;
    }
    result.entries.push_back(layout.parseRecord ? layout.parseRecord(record) : ParseToolRecord(record));
  }
  return result;
}

std::vector<std::string> DefaultToolKindsFor(std::span<const DefaultToolKinds> table,
                                             std::span<const std::string_view> fallback, std::string_view unitToolKey) {
  std::span<const std::string_view> kinds = fallback;
  for (const DefaultToolKinds& row : table)
    if (std::find(row.keys.begin(), row.keys.end(), unitToolKey) != row.keys.end()) {
      kinds = row.kinds;
      break;
    }
  return {kinds.begin(), kinds.end()};
}

}  // namespace editor
