// The data line engine: lines of 60 bytes, one short line, running numbers.
#include "converter/mzk_text.h"

#include <gtest/gtest.h>

#include "converter/mzk_test_support.h"

namespace {

using convertertest::CountingBytes;
using convertertest::ExpectDataLines;
using convertertest::MzkLines;

TEST(MzkDataLines, CutsSectionsIntoLinesOf60Bytes) {
  struct Case {
    std::size_t bytes;
    std::size_t lines;
    const char* lastCount;
  } cases[] = {
      {0, 0, ""},  {1, 1, "01"},  {10, 1, "0A"},   {59, 1, "3B"},   {60, 1, "3C"},
      {61, 2, "01"}, {150, 3, "1E"}, {300, 5, "3C"}, {301, 6, "01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    converter::MzkConversion conversion;
    conversion.MzkLineCounter = 0x100005;
    std::string section = CountingBytes(c.bytes, 7);
    std::string out = "kept";
    converter::AppendMzkDataLines(conversion, section, out);
    ASSERT_EQ(out.substr(0, 4), "kept");
    EXPECT_EQ(out.size() - 4, converter::MzkDataLinesSize(0x100005, c.bytes));
    std::vector<std::string> lines = MzkLines(std::string_view(out).substr(4));
    ASSERT_EQ(lines.size(), c.lines);
    ExpectDataLines(lines, 0, c.lines, 0x100005, section);
    if (c.lines > 0) {
      EXPECT_EQ(lines.back().substr(6, 2), c.lastCount);
    }
    EXPECT_EQ(conversion.MzkLineCounter, 0x100005 + c.lines);
  }
}

TEST(MzkDataLines, NumbersPastSixDigitsWidenTheLine) {
  converter::MzkConversion conversion;
  conversion.MzkLineCounter = 0xFFFFFF;
  std::string out;
  converter::AppendMzkDataLines(conversion, CountingBytes(90), out);
  EXPECT_EQ(out.size(), converter::MzkDataLinesSize(0xFFFFFF, 90));
  std::vector<std::string> lines = MzkLines(out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 8), "FFFFFF3C");
  EXPECT_EQ(lines[1].substr(0, 9), "10000001E");
  EXPECT_EQ(lines[1].size(), 129u);
}

TEST(MzkHex, FieldForms) {
  EXPECT_EQ(converter::HexAtLeast(3, 2), "03");
  EXPECT_EQ(converter::HexAtLeast(0x12C, 2), "12C");
  EXPECT_EQ(converter::HexAtLeast(4711, 8), "00001267");
  struct Case {
    std::uint64_t value;
    const char* lowByteFirst;
  } cases[] = {{0, "0000"}, {0x78, "7800"}, {0x0C, "0C00"}, {0x1267, "6712"}, {0x12345, "452301"}};
  for (const Case& c : cases) EXPECT_EQ(converter::HexLowByteFirst(c.value), c.lowByteFirst) << c.value;
  std::string hex;
  converter::AppendHex(hex, std::string("\x00\x0F\xA5\xFF", 4));
  EXPECT_EQ(hex, "000FA5FF");
}

}  // namespace
