#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// ' ' and '\t' '\n' '\v' '\f' '\r' (9 to 13).
bool IsSpace(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; }
}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t mantissa = i;
  // Most fields are a few digits without exponent: gathered as an integer
  // while scanning, then over a power of ten, both exact in a double, so the
  // one division rounds as from_chars does.
  std::uint64_t whole = 0;
  std::size_t digits = 0, fraction = 0;
  while (i < text.size() && IsDigit(text[i])) whole = whole * 10 + static_cast<unsigned>(text[i++] - '0'), ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) whole = whole * 10 + static_cast<unsigned>(text[i++] - '0'), ++digits, ++fraction;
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
  ScannedNumber out;
  out.length = end;
  // With more than 15 digits `whole` may have wrapped; it is not used then.
  if (end == i && digits <= 15) {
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
