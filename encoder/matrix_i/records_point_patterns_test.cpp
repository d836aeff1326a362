#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(PointPatternRecords, Fields) {
  const RecordCase cases[] = {
      {"ZY point", Line("BA02", {{1, "3"}, {8, "PKT"}, {17, "12.5"}}),
       {{0, 0xBA}, {1, 2}, {2, 3}, {4, 0x41}, {8, 1}, Le32(36, 125000)}},
      {"ZY point, negative", Line("BA02", {{8, "PKT"}, {17, "-3"}}),
       {{0, 0xBA}, {1, 2}, {4, 0x41}, {8, 1}, Le32(36, -30000)}},
      {"ZY arc: M 300, WINKL star is given for BOG",
       Line("BA02", {{8, "BOG"}, {47, "1."}, {57, "2."}, {67, "1"}, {72, "300"}, {77, "4"}, {82, "*"}, {92, "1"},
                     {97, "*"}}),
       {{0, 0xBA}, {1, 2}, {4, 0x13}, {5, 0x1C}, {8, 6}, Le16(20, 300), Le32(56, 10000), Le32(60, 20000)}},
      {"ZY line: star pitch and angle are not given",
       Line("BA02", {{8, "LNE"}, {47, "*"}, {72, "5"}, {82, "*"}, {97, "1"}, {102, "2"}}),
       {{0, 0xBA}, {1, 2}, {4, 0x33}, {8, 2}, {16, 1}, Le16(20, 5)}},
      {"ZY grid with every field",
       Line("BA02", {{8, "GIT"}, {47, "5."}, {57, "6."}, {67, "1"}, {72, "3"}, {77, "4"}, {82, "45."}, {92, "*"},
                     {97, "0"}}),
       {{0, 0xBA}, {1, 2}, {4, 0x17}, {5, 0x98}, {8, 4}, {9, 1}, Le16(20, 3), Le16(22, 4), Le32(56, 50000),
        Le32(60, 60000)}},
      {"ZC arc: Nr. 300 is one byte", Line("B802", {{8, "BOG"}, {57, "300"}, {67, "90."}, {77, "1"}}),
       {{0, 0xB8}, {1, 2}, {4, 0x13}, {5, 0x04}, {8, 6}, {16, 1}, {20, 0x2C}, Le32(52, 900000)}},
      {"ZC point: Q is not read, a star in SPT-Z is given",
       Line("B802", {{1, "300"}, {8, "PKT"}, {37, "*"}, {47, "4."}, {77, "1"}, {82, "1"}}),
       {{0, 0xB8}, {1, 2}, {2, 0x2C}, {4, 0x21}, {5, 0x03}, {8, 1}, {17, 1}, Le32(48, 40000)}},
      {"ZC markers only with their values; an upper-case X is no marker",
       Line("B802", {{16, "x"}, {26, "Y"}, {27, "2."}}), {{0, 0xB8}, {1, 2}, {4, 0x80}, Le32(40, 20000)}},
      {"ZC markers", Line("B802", {{16, "x"}, {17, "1."}, {26, "y"}, {27, "2."}}),
       {{0, 0xB8}, {1, 2}, {4, 0xC0}, {14, 0x03}, Le32(36, 10000), Le32(40, 20000)}},
      {"XC arc ten columns to the left; unknown word reads no pattern field",
       Line("B902", {{8, "BOG"}, {37, "1."}, {47, "3"}, {57, "30."}, {67, "0"}, {72, "1"}}),
       {{0, 0xB9}, {1, 2}, {4, 0x33}, {5, 0x05}, {8, 6}, {17, 1}, {20, 3}, Le32(44, 10000), Le32(52, 300000)}},
      {"XC unknown pattern word", Line("B902", {{8, "ABC"}, {47, "3"}, {72, "1"}}),
       {{0, 0xB9}, {1, 2}, {4, 0x21}, {17, 1}}},
      {"XY rectangle with markers, P and a flag that is not 1",
       Line("BB02", {{8, "RTW"}, {16, "x"}, {17, "1."}, {37, "2."}, {47, "3."}, {67, "2"}, {92, "1"}}),
       {{0, 0xBB}, {1, 2}, {4, 0x49}, {5, 0x89}, {8, 3}, {14, 0x01}, {15, 1}, Le32(36, 10000), Le32(44, 20000),
        Le32(56, 30000)}},
      {"/Y point: the pattern word sets no bit, P any text",
       Line("BF02", {{8, "PKT"}, {17, "1."}, {27, "2."}, {37, "3."}, {47, "4."}, {102, "*"}}),
       {{0, 0xBF}, {1, 2}, {4, 0xC8}, {5, 0x03}, {8, 1}, Le32(36, 30000), Le32(40, 40000), Le32(44, 10000),
        Le32(48, 20000)}},
      {"/Y line ten columns to the right", Line("BF02", {{8, "LNE"}, {57, "5."}, {82, "3"}, {92, "9."}, {107, "1"}}),
       {{0, 0xBF}, {1, 2}, {4, 0x12}, {5, 0x0C}, {8, 2}, {16, 1}, Le16(20, 3), Le32(52, 90000), Le32(56, 50000)}},
      {"/Y PKT alone", Line("BF02", {{8, "PKT"}}), {{0, 0xBF}, {1, 2}, {8, 1}}},
  };
  ExpectRecords(cases);
}

}  // namespace
