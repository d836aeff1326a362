#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  std::size_t start = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t mantissa = i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return {};
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  (void)start;
  ScannedNumber out;
  out.length = end;
  // Most fields are a few digits without exponent: as integer over a power of
  // ten, both exact in a double, the one division rounds as from_chars does.
  if (end == i && digits <= 15) {
    std::int64_t whole = 0;
    int fraction = 0;
    bool point = false;
    for (std::size_t k = mantissa; k < end; ++k) {
      if (text[k] == '.') {
        point = true;
        continue;
      }
      whole = whole * 10 + (text[k] - '0');
      fraction += point;
    }
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double value = static_cast<double>(whole) / kPowers[fraction];
    out.value = negative ? -value : value;
    return out;
  }
  // from_chars takes no leading "+"; the sign is applied after.
  double value = 0.0;
  std::from_chars_result r =
      std::from_chars(text.data() + mantissa, text.data() + end, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity and underflow as zero, as strtod does.
    bool tiny = false;
    std::string_view digitsText = text.substr(mantissa, end - mantissa);
    std::size_t e = digitsText.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < digitsText.size() && digitsText[e + 1] == '-') tiny = true;
    value = tiny ? 0.0 : HUGE_VAL;
  }
  out.value = negative ? -value : value;
  return out;
}

std::int32_t ScaleTruncate(double value, double scale) {
  double product = value * scale;
  if (!(product > -2147483649.0 && product < 2147483648.0)) return INT32_MIN;
  return static_cast<std::int32_t>(product);  // truncation toward zero
}

}  // namespace platform
