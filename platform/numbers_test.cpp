#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

TEST(Numbers, ScansLikeTheSystem) {
  struct Case {
    const char* text;
    double value;
    std::size_t length;
  } cases[] = {
      {"12.5", 12.5, 4},   {"  -3", -3, 4},      {"+7x", 7, 2},       {".5", 0.5, 2},
      {"5.", 5, 2},        {"1e3", 1000, 3},     {"1E-2", 0.01, 4},   {"1e", 1, 1},
      {"1e+", 1, 1},       {"2,5", 2, 1},        {"*", 0, 0},         {"", 0, 0},
      {"-", 0, 0},         {".", 0, 0},          {"0x1A", 0, 1},      {"inf", 0, 0},
      {"nan", 0, 0},       {"\t\n 4", 4, 4},     {"1e400", HUGE_VAL, 5}, {"1e-400", 0, 6},
      {"- 5", 0, 0},
  };
  for (const Case& c : cases) {
    platform::ScannedNumber n = platform::ScanNumber(c.text);
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.length, c.length) << c.text;
  }
}

// Plain decimals take a short road; it must round as the general one does.
TEST(Numbers, PlainDecimalsRoundAsStrtod) {
  std::uint64_t seed = 12345;
  for (int n = 0; n < 20000; ++n) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    std::string digits = std::to_string(seed >> (n % 40));
    digits.resize(1 + n % 17);  // 1 to 17 digits: both sides of the short road's limit
    std::size_t point = static_cast<std::size_t>(n / 17) % (digits.size() + 1);
    std::string text = (n % 3 == 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
    EXPECT_EQ(platform::ScanNumber(text).value, std::strtod(text.c_str(), nullptr)) << text;
  }
  // Digits past what 64 bits hold go the general road.
  for (const char* text : {"123456789012345678901234.5", "-98765432109876543210", "0.00000000000000000000123"})
    EXPECT_EQ(platform::ScanNumber(text).value, std::strtod(text, nullptr)) << text;
  EXPECT_TRUE(std::signbit(platform::ScanNumber("-0.0").value));
}

TEST(Numbers, ScaleTruncatesWithRangeGuard) {
  struct Case {
    double value, scale;
    std::int32_t want;
  } cases[] = {
      {0.29, 100, 28},           {-0.29, 100, -28},        {12.5, 10, 125},
      {2147483647, 1, 2147483647}, {21474.83647, 100000, 2147483646}, {21474.83648, 100000, INT32_MIN},
      {-21474.83648, 100000, INT32_MIN},  {HUGE_VAL, 1, INT32_MIN}, {-0.9, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ScaleTruncate(c.value, c.scale), c.want) << c.value;
}

}  // namespace
