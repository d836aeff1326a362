#include "encoder/m32/record_test_support.h"

namespace {

using namespace m32_test;

TEST(SequenceRecords, Fields) {
  const Case cases[] = {
      {"common unit offsets", Line("A000", {{1, "3"}, {17, "1"}, {27, "-2"}, {37, "45"}, {47, "0.5"}}),
       {{0, 0xA0}, {1, 3}, {5, 0x0F}, B32(18, 10000), B32(22, -20000), B32(26, 450000), B32(30, 5000)}},
      {"conventional: G94 and an M value", Line("A100", {{8, "94"}, {97, "M3"}}),
       {{0, 0xA1}, {5, 0x09}, {12, 94}, {14, 0xC0}, {17, 3}}},
      {"conventional: a B value after a G94", Line("A100", {{97, "B2"}}), {{0, 0xA1}, {5, 0x08}, {14, 0x40}, {17, 2}},
       0, true},
      {"conventional: G95 in G2 clears the mark", Line("A100", {{13, "95"}}), {{0, 0xA1}, {5, 0x02}, {13, 95}}, 0,
       true},
      {"conventional: G2 decides last", Line("A100", {{8, "94"}, {13, "95"}}),
       {{0, 0xA1}, {5, 0x03}, {12, 94}, {13, 95}}},
      {"conventional: addresses, a blank value, a value without address, S",
       Line("A100", {{1, "4"}, {18, "F"}, {30, "X"}, {32, "1.5"}, {42, "5"}, {56, "7"}, {90, "1200"}}),
       {{0, 0xA1}, {1, 4}, {5, 0x04}, {6, 15}, {7, 33}, {8, 5}, B32(22, 15000), B32(42, 1200)}},
      {"measuring sequence",
       Line("A200", {{6, "ERHO-Y"}, {27, "1"}, {57, "90"}, {67, "-45"}, {97, "2"}}),
       {{0, 0xA2}, {5, 0xC9}, {6, 7}, B32(18, 10000), B32(30, -450000), B32(42, 20000), B32(46, 900000)}},
      {"measuring sequence: an unknown mode", Line("A200", {{6, "FLA-W"}}), {{0, 0xA2}}},
  };
  ExpectRecords(cases);
}

// The G94 mark holds from line to line until G95 or the next conventional unit.
TEST(SequenceRecords, G94MarkSpansLines) {
  std::string text = Line("A100", {{8, "94"}}) + "\n" + Line("A100", {}) + "\n" + Line("0600", {}) + "\n" +
                     Line("A100", {}) + "\n" + Line("A100", {{13, "94"}}) + "\n" + Line("A100", {{8, "95"}}) + "\n" +
                     Line("A100", {}) + "\n";
  std::string records = Encode(text);
  ASSERT_EQ(records.size(), 7u * 50);
  std::vector<int> marks;
  for (std::size_t r = 0; r < 7; ++r) marks.push_back(static_cast<unsigned char>(records[r * 50 + 14]));
  EXPECT_EQ(marks, (std::vector<int>{0x40, 0x40, 0, 0, 0x40, 0, 0}));
}

}  // namespace
