#include "platform/columns.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {
// ' ' and '\t' '\n' '\v' '\f' '\r' (9 to 13).
bool IsSpace(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; }

bool FourBlanks(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word == 0x20202020;
}
}  // namespace

std::string_view FieldRaw(std::string_view line, std::size_t column, std::size_t width) {
  if (column >= line.size()) return {};
  return line.substr(column, std::min(width, line.size() - column));
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  // Most fields of a program line are blank or padded with blanks.
  while (end - begin >= 4 && FourBlanks(text.data() + begin)) begin += 4;
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end - begin >= 4 && FourBlanks(text.data() + end - 4)) end -= 4;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string Field(std::string_view line, std::size_t column, std::size_t width) {
  return std::string(Trim(FieldRaw(line, column, width)));
}

void WriteField(std::string& line, std::size_t column, std::size_t width, std::string_view value) {
  if (column >= line.size()) return;
  std::size_t blank = std::min(width, line.size() - column);
  std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(column), blank, ' ');
  OverwriteField(line, column, value);
}

void OverwriteField(std::string& line, std::size_t column, std::string_view value) {
  if (column >= line.size()) return;
  std::size_t count = std::min(value.size(), line.size() - column);
  std::copy_n(value.begin(), count, line.begin() + static_cast<std::ptrdiff_t>(column));
}

}  // namespace platform
