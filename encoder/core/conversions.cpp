#include "encoder/core/conversions.h"

#include "platform/columns.h"
#include "platform/numbers.h"

namespace encoder {

void SetValueBytes(EncodeContext& context, std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    int slot = context.format.record.order == ByteOrder::LittleEndian ? i : 3 - i;
    context.ValueBytes[slot] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}

std::int32_t ScaledNumber(std::string_view text, int scale) {
  return platform::ScaleTruncate(platform::ReadNumber(text), scale);
}

void EncodeNumber(EncodeContext& context, std::string_view text, int scale) {
  SetValueBytes(context, ScaledNumber(text, scale));
}

namespace {

int ClassLetter(char c) {
  switch (c) {
    case 'H': return 1;
    case 'Q': return 2;
    case 'E': return 3;
    case 'S': return 4;
    default: return 0;
  }
}

std::string_view DropFront(std::string_view text, std::size_t n) {
  return text.substr(n < text.size() ? n : text.size());
}

std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(value); }

}  // namespace

void EncodeThreadDesignation(EncodeContext& context, std::string_view text) {
  auto& v = context.ValueBytes;
  v = {};
  if (text.starts_with("M ")) {
    std::int32_t size = ScaledNumber(text.substr(2), 10);
    if (context.format.record.order == ByteOrder::BigEndian) {
      // All four bytes of the size, the type over the most significant one.
      SetValueBytes(context, size);
      v[0] = 1;
      return;
    }
    // Entries 2 and 3 take the size's low 16 bits.
    v[0] = 1;
    v[2] = LowByte(size);
    v[3] = LowByte(size >> 8);
    return;
  }
  int type = text.starts_with("UNn ") ? 2 : text.starts_with("UN ") ? 3 : 0;
  if (type != 0) {
    std::string_view rest = DropFront(text, type == 2 ? 4 : 3);
    v[2] = LowByte(ScaledNumber(rest.substr(0, 1), 1));
    rest = DropFront(rest, 1);
    int cls = rest.empty() ? 0 : ClassLetter(rest.front());
    if (cls != 0) rest = DropFront(rest, 1);
    rest = DropFront(rest, 1);  // the separator
    v[0] = static_cast<std::uint8_t>(type);
    v[1] = static_cast<std::uint8_t>(cls);
    v[3] = LowByte(ScaledNumber(rest, 1));
    return;
  }
  type = text.starts_with("PT ") ? 4 : text.starts_with("PF ") ? 5 : text.starts_with("PS ") ? 6 : 0;
  if (type != 0) {
    v[0] = static_cast<std::uint8_t>(type);
    v[1] = static_cast<std::uint8_t>(ClassLetter(text.back()));
    v[2] = LowByte(ScaledNumber(text.substr(3, 1), 1));
  }
}

int ToolKindCode(const ToolKinds& kinds, std::string_view name, std::string_view nominal) {
  int kind = LookUpKeyword(kinds.names, name);
  if (kind != kTapByThreadForm) return kind;
  if (nominal.starts_with("M ")) return 4;
  std::string_view form = platform::Trim(nominal.substr(0, 2));
  if (form == "UN") return 5;
  if (form == "PT") return 6;
  if (form == "PF") return 7;
  if (form == "PS") return 8;
  return 0;
}

void EncodeNominalSize(EncodeContext& context, int toolKind, std::string_view text) {
  const ToolKinds& kinds = context.format.keywords.toolKinds;
  if (Contains(kinds.threadKinds, toolKind))
    EncodeThreadDesignation(context, text);
  else
    EncodeNumber(context, text, Contains(kinds.hundredthKinds, toolKind) ? 100 : 10000);
}

int ToolSuffixCode(std::string_view text) {
  if (text.empty()) return 0;
  char c = text.back();
  if (c >= 'A' && c <= 'H') return c - 'A' + 1;
  if (c >= 'J' && c <= 'N') return c - 'J' + 9;
  if (c >= 'P' && c <= 'Z') return c - 'P' + 14;
  return 0;
}

int SidePlaneCode(const EncodeContext& context, std::string_view text) {
  return LookUpKeyword(context.format.keywords.sidePlane, text);
}

int ToolDirectionCode(const EncodeContext& context, std::string_view text) {
  return LookUpKeyword(context.format.keywords.toolDirection, text);
}

int ShapeElementCode(const EncodeContext& context, std::string_view word, ShapeCategory category) {
  return LookUpKeyword(context.format.keywords.shapes[static_cast<std::size_t>(category)], word);
}

void StoreValueBytes(const EncodeContext& context, std::span<std::uint8_t> record, int at, int bytes) {
  int first = context.format.record.order == ByteOrder::LittleEndian ? 0 : 4 - bytes;
  for (int i = 0; i < bytes; ++i) {
    std::size_t to = static_cast<std::size_t>(at + i);
    if (to < record.size()) record[to] = context.ValueBytes[static_cast<std::size_t>(first + i)];
  }
}

}  // namespace encoder
