#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(FixedShapeRecords, Fields) {
  const RecordCase cases[] = {
      {"ZC circle",
       Line("C002", {{1, "2"}, {8, "KRS"}, {27, "50"}, {37, "10"}, {47, "20"}, {57, "5"}}),
       {{0, 0xC0}, {1, 2}, {2, 2}, {4, 0xC1}, {5, 0x03}, {8, 17}, Le32(72, 500000), Le32(36, 100000),
        Le32(40, 200000), Le32(44, 50000)}},
      {"ZC circle: no diagonal point, no corners",
       Line("C002", {{8, "KRS"}, {67, "1."}, {76, "C"}, {77, "*"}, {87, "2."}, {97, "*"}, {107, "3."}}),
       {{0, 0xC0}, {1, 2}, {4, 0x01}, {8, 17}}},
      {"ZY square: four corners, chamfer at the second",
       Line("C202", {{8, "VIE"}, {37, "1."}, {47, "2."}, {57, "3."}, {67, "4."}, {77, "0.5"}, {86, "C"}, {87, "1.5"},
                     {96, "R"}, {97, "2."}, {106, " "}, {107, "*"}}),
       {{0, 0xC2}, {1, 2}, {4, 0x81}, {5, 0x7F}, {8, 16}, {9, 0x02}, Le32(36, 10000), Le32(40, 20000),
        Le32(44, 30000), Le32(48, 40000), Le32(52, 5000), Le32(56, 15000), Le32(60, 20000)}},
      {"square: a chamfer mark without its corner's size", Line("C002", {{8, "VIE"}, {96, "C"}, {106, "C"}}),
       {{0, 0xC0}, {1, 2}, {4, 0x01}, {8, 16}}},
      {"square: the corner kind is compared untrimmed", Line("C002", {{8, "VIE"}, {76, "c"}, {77, "1."}}),
       {{0, 0xC0}, {1, 2}, {4, 0x01}, {5, 0x08}, {8, 16}, Le32(52, 10000)}},
      {"ZC: the plane's Z value is not read", Line("C002", {{17, "*"}, {27, "3."}}),
       {{0, 0xC0}, {1, 2}, {4, 0x40}, Le32(72, 30000)}},
      {"no shape word: the plane values only", Line("C702", {{1, "3"}, {17, "1."}, {27, "2."}, {37, "5."}}),
       {{0, 0xC7}, {1, 2}, {2, 3}, {4, 0x60}, Le32(68, 10000), Le32(72, 20000)}},
      {"unknown shape word", Line("C702", {{8, "RTW"}, {37, "5."}}), {{0, 0xC7}, {1, 2}, {4, 0x01}}},
      {"/Y circle", Line("C702", {{8, "KRS"}, {17, "*"}, {27, "*"}, {37, "1."}}),
       {{0, 0xC7}, {1, 2}, {4, 0xE1}, {8, 17}, Le32(36, 10000)}},
      {"XC square with markers on all four coordinates",
       Line("C102", {{8, "VIE"}, {17, "5."}, {27, "*"}, {36, "x"}, {37, "1."}, {46, "y"}, {47, "2."}, {56, "x"},
                     {57, "3."}, {66, "y"}, {67, "4."}}),
       {{0, 0xC1}, {1, 2}, {4, 0xA1}, {5, 0x07}, {8, 16}, {14, 0x0F}, Le32(68, 50000), Le32(36, 10000),
        Le32(40, 20000), Le32(44, 30000), Le32(48, 40000)}},
      {"XY: a marker counts only with its value, and only lower case",
       Line("C302", {{8, "VIE"}, {36, "x"}, {46, "Y"}, {47, "2."}, {56, " "}, {66, "y"}}),
       {{0, 0xC3}, {1, 2}, {4, 0x01}, {5, 0x01}, {8, 16}, Le32(40, 20000)}},
      {"XC circle: the radius is read ten columns wide without a marker",
       Line("C102", {{8, "KRS"}, {36, "x"}, {37, "1."}, {56, "x"}, {63, "1234"}}),
       {{0, 0xC1}, {1, 2}, {4, 0x81}, {5, 0x02}, {8, 17}, {14, 0x01}, Le32(36, 10000), Le32(44, 12340000)}},
      {"XC square: the diagonal point is read nine columns wide",
       Line("C102", {{8, "VIE"}, {63, "1234"}}),
       {{0, 0xC1}, {1, 2}, {4, 0x01}, {5, 0x02}, {8, 16}, Le32(44, 1230000)}},
  };
  ExpectRecords(cases);
}

}  // namespace
