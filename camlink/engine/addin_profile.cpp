#include "camlink/engine/addin_profile.h"

namespace camlink {

bool InRanges(std::span<const UnitRange> ranges, int unit) {
  for (const UnitRange& range : ranges)
    if (range.Holds(unit)) return true;
  return false;
}

bool InPlaneSet(const char* planes, std::string_view word) {
  if (planes == nullptr) return true;
  std::string_view rest(planes);
  while (true) {
    std::size_t bar = rest.find('|');
    if (rest.substr(0, bar) == word) return true;
    if (bar == std::string_view::npos) return false;
    rest.remove_prefix(bar + 1);
  }
}

}  // namespace camlink
