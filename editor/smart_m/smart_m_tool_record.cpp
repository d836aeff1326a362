#include "editor/smart_m/smart_m_tool_record.h"

#include <algorithm>
#include <cstdint>

#include "editor/core/editor_state.h"
#include "editor/core/tool_data.h"

namespace editor {
namespace {

unsigned Byte(std::string_view bytes, std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; }

}  // namespace

int SmartMToolKindNameId(unsigned code) {
  switch (code) {
    case 0x01: return 16121;
    case 0x02: return 16122;
    case 0x03: return 16123;
    case 0x04: case 0x05: case 0x06: case 0x07: case 0x08: return 16124;
    case 0x0A: return 16125;
    case 0x0B: return 16126;
    case 0x0C: return 16127;
    case 0x0D: return 16128;
    case 0x0E: return 16129;
    case 0x0F: return 16130;
    case 0x11: return 16131;
    case 0x12: return 16132;
    case 0x13: return 16133;
    default: return 16134;
  }
}

namespace {

std::string_view Tail(std::string_view record, std::size_t at) { return record.substr(std::min(at, record.size())); }

}  // namespace

std::string ParseMillingToolRecord(std::string_view record, const MillingToolRecordLayout& at) {
  unsigned kind = Byte(record, 8);
  std::string entry;
  AppendToolCell(entry, Text2(SmartMToolKindNameId(kind)));
  bool tap = kind >= 0x04 && kind <= 0x08;
  AppendToolCell(entry, tap ? ThreadDesignationCell(record, at.size) : FixedPointText(Tail(record, at.size).substr(0, 4), at.sizeScale));
  unsigned suffix = Byte(record, at.suffix);
  AppendToolCell(entry, suffix > 0 ? ToolSuffixLetter(static_cast<int>(suffix)) : std::string());
  if (kind == 0x01 && at.angle != 0) {
    std::size_t a = at.angle;
    auto angle = static_cast<std::int32_t>(Byte(record, a) | Byte(record, a + 1) << 8 | Byte(record, a + 2) << 16 |
                                           static_cast<std::uint32_t>(Byte(record, a + 3)) << 24);
    AppendToolCell(entry, std::to_string(angle / 10000));  // cut toward zero
  }
  return entry;
}

std::string ParseSmartMToolRecord(std::string_view record) {
  return ParseMillingToolRecord(record, {.suffix = 10, .size = 20, .sizeScale = 1000000, .angle = 52});
}

}  // namespace editor
