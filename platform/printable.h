// Text for a printed line, whatever bytes it holds: a file name or a line of
// a file must neither steer the terminal (ESC sequences, BEL) nor forge or
// cut a line (a newline, a NUL).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Control bytes (below 0x20, and 0x7F) as \xHH, every other byte as it is.
// A NUL is one of them, so nothing is cut at it.
std::string Printable(std::string_view text);
// The first 80 bytes, printable, and "..." after them when there are more.
std::string Excerpt(std::string_view text);
// A CP1252 text as a UTF-8 line for the terminal: printable, and the bytes
// CP1252 leaves undefined, which would become C1 controls, as \xHH too.
std::string PrintableUtf8(std::string_view cp1252);

}  // namespace platform
