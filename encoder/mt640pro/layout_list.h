// The layout list of a program file: one 24-byte entry per tool-carrying
// unit or tool line, in line order. It is kept with the records in the
// call's context; an entry of kind 1 (the common unit) starts it anew.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "encoder/core/context.h"
#include "encoder/core/record_encoder.h"

namespace mt640pro {

class LayoutContext : public encoder::EncodeContext {
 public:
  using EncodeContext::EncodeContext;
  std::string layout;
  // The nominal size text of the last tool name read, as it stands.
  std::string LayoutNominalText;
};

// The layout context of a record being built; null when the record is built
// in a plain context (a caller that keeps no layout list).
LayoutContext* LayoutOf(encoder::FieldEnv& env);

inline constexpr std::size_t kLayoutEntrySize = 24;

// a3 .. a8 as the writers pass them; a kind-5 entry places them apart.
struct LayoutValues {
  int kind = 0;
  int unitNumber = 0;
  int a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
};

// With a5 > 0 the entry also holds LayoutNominalText x 10000, which is left
// in ValueBytes as well.
void AppendLayoutEntry(LayoutContext& context, const LayoutValues& values);

// An entry with the given bytes set and every other 0, as the unit records
// write theirs.
void AppendUnitLayoutEntry(LayoutContext& context, int kind, int unitNumber,
                           std::initializer_list<std::pair<int, int>> bytes);

}  // namespace mt640pro
