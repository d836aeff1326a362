#include "platform/printable.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(Printable, ControlBytesAsHexNothingCut) {
  struct Case {
    std::string text, printable, utf8;
  } cases[] = {
      {"a\033]2;T\007.txt", "a\\x1B]2;T\\x07.txt", "a\\x1B]2;T\\x07.txt"},
      {"19000\0 x"s, "19000\\x00 x", "19000\\x00 x"},
      {"two\nlines\r", "two\\x0Alines\\x0D", "two\\x0Alines\\x0D"},
      {"tab\tdel\x7F", "tab\\x09del\\x7F", "tab\\x09del\\x7F"},
      {"\\x41 stays", "\\x41 stays", "\\x41 stays"},
      // A CP1252 byte is a character, but one CP1252 leaves undefined is a
      // C1 control once converted (0x9D: OSC, as ESC ] is).
      {"Fl\xE4" "che \x80 \x9D\x81", "Fl\xE4" "che \x80 \x9D\x81", "Fl\u00e4che \u20ac \\x9D\\x81"},
      // UTF-8 host names keep their bytes.
      {"M\u00fcller", "M\u00fcller", "M\u00c3\u00bcller"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::Printable(c.text), c.printable);
    EXPECT_EQ(platform::PrintableUtf8(c.text), c.utf8);
  }
}

TEST(Printable, ExcerptIsTheFirst80Bytes) {
  EXPECT_EQ(platform::Excerpt(std::string(80, 'x')), std::string(80, 'x'));
  EXPECT_EQ(platform::Excerpt(std::string(81, 'x')), std::string(80, 'x') + "...");
  EXPECT_EQ(platform::Excerpt(std::string(79, 'x') + "\0\0"s), std::string(79, 'x') + "\\x00...");
}

}  // namespace
