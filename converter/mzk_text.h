// MZK text: hex digits, zero-filled lines, the data line engine and the state
// of one conversion.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace converter {

inline constexpr std::size_t kMzkLineWidth = 128;
// The MZK file is a text file; it is built in its on-disk form.
inline constexpr std::string_view kMzkLineEnd = "\r\n";
inline constexpr std::uint64_t kFirstMzkLineNumber = 0x100000;
inline constexpr std::size_t kMzkBytesPerLine = 60;

// Everything one conversion builds. Each conversion starts with a fresh one.
struct MzkConversion {
  std::string MzkNameHex;
  std::string MzkHeaderText;
  std::string MzkTrailerText;
  std::string MzkRecordLineT2;
  std::uint64_t MzkLineCounter = kFirstMzkLineNumber;
};

// Upper-case hex, padded with "0" to at least `digits` digits.
std::string HexAtLeast(std::uint64_t value, std::size_t digits);
// The value's bytes, least significant first, at least two of them: 0x0078
// gives "7800".
std::string HexLowByteFirst(std::uint64_t value);
// Two upper-case hex digits per byte.
void AppendHex(std::string& out, std::string_view bytes);
// `text`, then "0" up to the line width, then the line end.
void AppendMzkLine(std::string& out, std::string_view text);

// The bytes that AppendMzkDataLines adds for a section of `sectionSize` bytes
// whose first line is numbered `counter`.
std::size_t MzkDataLinesSize(std::uint64_t counter, std::size_t sectionSize);
// The section cut into data lines of 60 bytes and one short line for the rest,
// appended to `out`; MzkLineCounter advances by one per line.
void AppendMzkDataLines(MzkConversion& conversion, std::string_view section, std::string& out);

}  // namespace converter
