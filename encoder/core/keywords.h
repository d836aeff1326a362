// Keyword tables: the words a control's encoder knows for one kind of field,
// each with the code it stores. Comparisons are exact, case included.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace encoder {

struct Keyword {
  std::string_view word;
  int code;
};
using KeywordTable = std::span<const Keyword>;

// The code of the first entry whose word is the text; 0 when there is none.
int LookUpKeyword(KeywordTable table, std::string_view text);

// The categories of shape and figure words ("dre", "pkt", "fes", "bel").
enum class ShapeCategory : std::uint8_t { Dre, Pkt, Fes, Bel };

// In a tool name table: the kind of this name follows from the nominal
// size's thread form (a tap, "GEW.BOHR").
inline constexpr int kTapByThreadForm = -1;

// Kinds below 64 as a bit set.
using KindSet = std::uint64_t;
constexpr KindSet Kinds(std::initializer_list<int> kinds) {
  KindSet set = 0;
  for (int k : kinds) set |= KindSet{1} << k;
  return set;
}
constexpr bool Contains(KindSet set, int kind) { return kind >= 0 && kind < 64 && (set >> kind & 1) != 0; }

struct ToolKinds {
  KeywordTable names;          // tool name -> kind (or kTapByThreadForm)
  KindSet threadKinds = 0;     // nominal size given as a thread designation
  KindSet hundredthKinds = 0;  // nominal size in 0.01; every other kind in 0.0001
};

// The keyword tables of one control.
struct KeywordSet {
  KeywordTable sidePlane;
  KeywordTable toolDirection;
  ToolKinds toolKinds;
  std::array<KeywordTable, 4> shapes;  // by ShapeCategory
};

}  // namespace encoder
