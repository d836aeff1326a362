#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, ConvertsBothWays) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  } cases[] = {
      {"Fl\xE4" "chen", "Fl\u00e4chen"},
      {"\xDC" "berschneidung", "\u00dcberschneidung"},
      {"\x80", "\u20ac"},
      {"\x96\x84\x93", "\u2013\u201e\u201c"},
      {"\xDF\xB0", "\u00df\u00b0"},
      {"\x81", "\u0081"},  // undefined byte: the C1 control of the same value
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(platform::Utf8ToCp1252(c.utf8), c.cp1252);
  }
  EXPECT_EQ(platform::Utf8ToCp1252("\u4e2d"), "?");
  EXPECT_EQ(platform::Utf8ToCp1252("\xC3"), "\xC3") << "a cut sequence is taken as bytes";
  EXPECT_EQ(platform::Utf8ToCp1252("\xC0\x80"), "\xC0\x80") << "overlong forms are not UTF-8";
}

}  // namespace
