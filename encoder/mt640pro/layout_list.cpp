#include "encoder/mt640pro/layout_list.h"

#include <array>

#include "encoder/core/conversions.h"
#include "platform/columns.h"

namespace mt640pro {

LayoutContext* LayoutOf(encoder::FieldEnv& env) { return dynamic_cast<LayoutContext*>(&env.context); }

namespace {

using Entry = std::array<std::uint8_t, kLayoutEntrySize>;

void Append(LayoutContext& context, int kind, const Entry& entry) {
  if (kind == 1) context.layout.clear();
  context.layout.append(reinterpret_cast<const char*>(entry.data()), entry.size());
}

}  // namespace

void AppendLayoutEntry(LayoutContext& context, const LayoutValues& v) {
  Entry e{};
  e[0] = static_cast<std::uint8_t>(v.kind);
  e[2] = static_cast<std::uint8_t>(v.unitNumber);
  if (v.kind == 5) {
    e[16] = static_cast<std::uint8_t>(v.a3);
    e[17] = static_cast<std::uint8_t>(v.a4);
    e[18] = static_cast<std::uint8_t>(v.a6);
    e[19] = static_cast<std::uint8_t>(v.a8);
  } else {
    e[8] = static_cast<std::uint8_t>(v.a3);
    e[4] = static_cast<std::uint8_t>(v.a4);
    e[6] = static_cast<std::uint8_t>(v.a5);
    e[16] = static_cast<std::uint8_t>(v.a6);
    e[17] = static_cast<std::uint8_t>(v.a7);
    e[18] = static_cast<std::uint8_t>(v.a8);
    if (v.a5 > 0) {
      encoder::EncodeNumber(context, platform::Trim(context.LayoutNominalText), 10000);
      std::span<std::uint8_t> nominal(e.data() + 12, 4);
      encoder::StoreValueBytes(context, nominal, 0, 4);
    }
  }
  Append(context, v.kind, e);
}

void AppendUnitLayoutEntry(LayoutContext& context, int kind, int unitNumber,
                           std::initializer_list<std::pair<int, int>> bytes) {
  Entry e{};
  e[0] = static_cast<std::uint8_t>(kind);
  e[2] = static_cast<std::uint8_t>(unitNumber);
  for (auto [at, value] : bytes)
    if (at >= 0 && static_cast<std::size_t>(at) < e.size())
      e[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
  Append(context, kind, e);
}

}  // namespace mt640pro
