// The locale-free number reader: leading white space, an optional sign,
// digits with an optional ".", an optional exponent; "," ends a number; no
// hex, inf or nan.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct ScannedNumber {
  double value = 0.0;
  std::size_t length = 0;  // characters consumed, white space included; 0: no number
  bool found() const { return length != 0; }
};

ScannedNumber ScanNumber(std::string_view text);
// The number at the start of the text, 0 where there is none.
inline double ReadNumber(std::string_view text) { return ScanNumber(text).value; }

// value * scale in double, truncated toward zero; outside the 32-bit range
// (or not finite) gives INT32_MIN.
std::int32_t ScaleTruncate(double value, double scale);

}  // namespace platform
