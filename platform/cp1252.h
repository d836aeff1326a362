// CP1252 <-> UTF-8, for front ends and the command line only.
#pragma once
#include <string>
#include <string_view>

namespace platform {
std::string Cp1252ToUtf8(std::string_view text);
// Characters without a CP1252 form become "?"; malformed UTF-8 bytes are
// taken as CP1252 bytes.
std::string Utf8ToCp1252(std::string_view text);
// False for the five bytes CP1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D), which stand for the C1 controls of their value.
bool IsCp1252Defined(unsigned char byte);
// One character (below U+10000) as UTF-8.
std::string Utf8Of(char32_t ch);
}  // namespace platform
