#include "camlink/milling/options_file.h"

#include <climits>
#include <optional>
#include <string>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "platform/files.h"

namespace camlink {
namespace {

constexpr const char* kOptionsFile = "C:\\ORV\\Fraesen.opt";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// One "%i" from `at`: blanks skipped, a sign, the base by the prefix.
std::optional<int> ScanOne(std::string_view text, std::size_t& at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  std::size_t pos = at;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos >= text.size() || DigitValue(text[pos]) > 9) return std::nullopt;
  int base = 10;
  if (text[pos] == '0') {
    base = 8;
    if (pos + 2 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X') && DigitValue(text[pos + 2]) < 16) {
      base = 16;
      pos += 2;
    }
  }
  long long magnitude = 0;
  for (int digit; pos < text.size() && (digit = DigitValue(text[pos])) < base; ++pos)
    if (magnitude <= static_cast<long long>(INT_MAX) + 1) magnitude = magnitude * base + digit;
  at = pos;
  if (negative) return magnitude > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

}  // namespace

int ScanWholeNumbers(std::string_view text, int* values, int count) {
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    std::optional<int> value = ScanOne(text, at);
    if (!value) return i;
    values[i] = *value;
  }
  return count;
}

void ReadMillingOptions() {
  std::optional<std::string> text = CheckedFileBytes(kOptionsFile, platform::FileKind::kConfiguration);
  if (!text) return;
  ScanWholeNumbers(*text, State().millingOptions, 3);
}

bool AsksZeroPoint() { return State().millingOptions[2] == 1; }

}  // namespace camlink
