// Fixed-column fields of program lines (columns are 0-based). Nothing here
// throws: a range past the end gives what is there, or "".
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The raw characters at [column, column + width).
std::string_view FieldRaw(std::string_view line, std::size_t column, std::size_t width);
// The field with leading and trailing white space removed.
std::string Field(std::string_view line, std::size_t column, std::size_t width);
// Leading and trailing white space removed.
std::string_view Trim(std::string_view text);

// Line dialogs: blanks the field's columns, then writes the value from its
// first column, left-aligned. The line keeps its length: what would fall past
// its end is dropped.
void WriteField(std::string& line, std::size_t column, std::size_t width, std::string_view value);
// Result merges: overwrites from `column` without blanking; the line keeps its
// length.
void OverwriteField(std::string& line, std::size_t column, std::string_view value);

}  // namespace platform
