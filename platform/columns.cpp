#include "platform/columns.h"

#include <algorithm>

namespace platform {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string_view FieldRaw(std::string_view line, std::size_t column, std::size_t width) {
  if (column >= line.size()) return {};
  return line.substr(column, std::min(width, line.size() - column));
}

std::string_view Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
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
