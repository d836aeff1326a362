// The block template file: one block, each program line as its 131 text
// columns and 4-character record code, then a line "*"; CR LF on disk.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace blocks {

inline constexpr const char* kBlockTemplateFile = "C:\\ORV\\TMP\\BAU.IBA";
inline constexpr std::size_t kTextColumns = 131;
inline constexpr std::size_t kLineLength = kTextColumns + 4;

// The separator: 131 "-" and the code "0000".
std::string SeparatorLine();
// The empty first line of a section: "1" at column 1, then the code.
std::string EmptySectionLine(std::string_view code);
// The empty contour line: "1" at column 1, "LINIE" at 7, then the code.
std::string ContourLine(std::string_view code);

// The file's bytes for the lines (each exactly kLineLength characters).
std::string BlockFileBytes(std::span<const std::string> lines);
// Replaces the block template file (or another library's, `file`) as a
// whole; false, with the reason on the diagnostics channel, when it cannot
// be written (the previous file then stays as it was).
bool WriteBlockFile(std::span<const std::string> lines, std::string_view file = kBlockTemplateFile);

}  // namespace blocks
