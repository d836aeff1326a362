#include "platform/columns.h"

#include <gtest/gtest.h>

namespace {

TEST(Columns, FieldNeverThrows) {
  struct Case {
    std::string line;
    std::size_t column, width;
    std::string want;
  } cases[] = {
      {"  12.5  ", 0, 8, "12.5"}, {"abcdef", 2, 2, "cd"}, {"abcdef", 4, 10, "ef"},
      {"abc", 3, 2, ""},          {"abc", 100, 2, ""},    {"", 0, 5, ""},
      {"a\tb\r", 0, 4, "a\tb"},   {"xyz", 0, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Field(c.line, c.column, c.width), c.want) << c.line;
}

// Runs of blanks are skipped four at a time: runs around that size, other
// white space at their edges, and blanks inside the field.
TEST(Columns, TrimTakesWhiteSpaceFromBothEnds) {
  struct Case {
    std::string text, want;
  } cases[] = {
      {"", ""},
      {"    ", ""},
      {"         ", ""},
      {"\t  \v\f \r\n", ""},
      {"x", "x"},
      {"   x", "x"},
      {"    x", "x"},
      {"     x    ", "x"},
      {"C45       ", "C45"},
      {"  \t    7.5 \t", "7.5"},
      {"a    b", "a    b"},
      {"        a b        ", "a b"},
      {"\x01 x \x0e", "\x01 x \x0e"},
      {std::string("\0   x", 5), std::string("\0   x", 5)},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::Trim(c.text), c.want) << '"' << c.text << '"';
}

TEST(Columns, WritersKeepTheLineLength) {
  struct Case {
    std::string line;
    std::size_t column, width;
    std::string value;
    std::string blankThenWrite, overwrite;
  } cases[] = {
      {"0123456789", 2, 4, "ab", "01ab  6789", "01ab456789"},
      {"0123456789", 2, 4, "abcdef", "01abcdef89", "01abcdef89"},
      {"0123456789", 8, 4, "abcd", "01234567ab", "01234567ab"},
      {"0123456789", 10, 4, "x", "0123456789", "0123456789"},
      {"0123456789", 0, 10, "", "          ", "0123456789"},
  };
  for (const Case& c : cases) {
    std::string a = c.line, b = c.line;
    platform::WriteField(a, c.column, c.width, c.value);
    platform::OverwriteField(b, c.column, c.value);
    EXPECT_EQ(a, c.blankThenWrite);
    EXPECT_EQ(b, c.overwrite);
  }
}

}  // namespace
