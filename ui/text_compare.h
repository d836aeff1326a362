// Comparing CP1252 texts without regard to case, as sorted lists and the
// find functions of list and combo boxes do: bytes in order, upper-case
// letters (ASCII and the CP1252 accented ones) taken as lower case.
#pragma once
#include <string_view>

namespace ui {
unsigned char FoldCase(unsigned char c);
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
}  // namespace ui
