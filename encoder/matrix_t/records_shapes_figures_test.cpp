// The shape and figure lines: the Matrix I layouts with every shape word
// accepted in every record, and the circle on the XY plane read wider.
#include "encoder/matrix_t/record_test_support.h"

namespace {

using namespace matrix_t_test;

TEST(ShapeRecords, TurningAndBlankShapes) {
  const RecordCase cases[] = {
      {"A800 CTR: R/th and RT as words, no presence bit",
       Line("A800", {{1, "2"}, {8, "CTR"}, {77, "LINKS"}, {87, "OBEN"}}),
       {{0, 0xA8}, {2, 2}, {4, 0x01}, {8, 5}, {13, 3}, {14, 1}}},
      {"A800 LIN: R/th as a number, a word gives 0", Line("A800", {{8, "LIN"}, {77, "LINKS"}}),
       {{0, 0xA8}, {4, 0x01}, {5, 0x10}, {8, 1}}},
      {"A800: v mark takes column 87 alone", Line("A800", {{8, "KGL"}, {86, "v"}, {87, "35"}}),
       {{0, 0xA8}, {4, 0x01}, {5, 0x20}, {8, 2}, {64, 3}}},
      {"A800: corner mark without its corner sets nothing", Line("A800", {{8, "VEX"}, {16, "R"}}),
       {{0, 0xA8}, {4, 0x01}, {8, 3}}},
      {"A800: start corner R, end corner $",
       Line("A800", {{8, "KAV"}, {16, "R"}, {17, "1."}, {66, "$"}, {67, "2."}}),
       {{0, 0xA8}, {4, 0x01}, {5, 0x0C}, {8, 4}, {9, 0x28}, Le32(52, 10000), Le32(56, 20000)}},
      {"A800 with a point word", Line("A800", {{8, "PKT"}}), {{0, 0xA8}, {4, 0x01}, {8, 1}}},
      {"B800: byte 1 stays 0",
       Line("B800", {{1, "1"}, {8, "KGL"}, {27, "*"}, {47, "10."}, {57, "-5."}, {77, "3."}}),
       {{0, 0xB8}, {2, 1}, {4, 0x01}, {5, 0x13}, {8, 2}, Le32(44, 100000), Le32(48, -50000), Le32(60, 30000)}},
      {"B800 with a contour word", Line("B800", {{8, "LINIE"}}), {{0, 0xB8}, {4, 0x01}, {8, 32}}},
  };
  ExpectRecords(cases);
}

TEST(FigureRecords, PointPatterns) {
  const RecordCase cases[] = {
      {"B802 BOG reads Nr., WINKL and Q",
       Line("B802", {{1, "1"}, {8, "BOG"}, {16, "x"}, {17, "5."}, {57, "6"}, {67, "60."}, {77, "1"}, {82, "1"}}),
       {{0, 0xB8}, {1, 2}, {2, 1}, {4, 0x73}, {5, 0x04}, {8, 6}, {14, 1}, {16, 1}, {17, 1}, {20, 6},
        Le32(36, 50000), Le32(52, 600000)}},
      {"B802 PKT ignores the same columns", Line("B802", {{8, "PKT"}, {57, "6"}, {67, "60."}, {77, "1"}}),
       {{0, 0xB8}, {1, 2}, {4, 0x01}, {8, 1}}},
      {"B902: the later fields ten columns left", Line("B902", {{8, "BOG"}, {47, "4"}, {67, "1"}, {72, "1"}}),
       {{0, 0xB9}, {1, 2}, {4, 0x33}, {8, 6}, {16, 1}, {17, 1}, {20, 4}}},
      {"BB02 BOG: Q from column 97, not 77", Line("BB02", {{8, "BOG"}, {77, "1"}, {97, "1"}}),
       {{0, 0xBB}, {1, 2}, {4, 0x11}, {8, 6}, {16, 1}}},
      {"BA02 GIT: M in 2 bytes", Line("BA02", {{8, "GIT"}, {17, "1."}, {72, "12"}}),
       {{0, 0xBA}, {1, 2}, {4, 0x43}, {8, 4}, {20, 12}, Le32(36, 10000)}},
      {"BA02 LNE ignores N", Line("BA02", {{8, "LNE"}, {77, "5"}, {82, "30."}}),
       {{0, 0xBA}, {1, 2}, {4, 0x01}, {5, 0x04}, {8, 2}, Le32(52, 300000)}},
      {"a turning word in a figure line", Line("BA02", {{8, "LIN"}, {92, "1"}}),
       {{0, 0xBA}, {1, 2}, {4, 0x09}, {8, 1}, {15, 1}}},
  };
  ExpectRecords(cases);
}

TEST(FigureRecords, FixedShapes) {
  const RecordCase cases[] = {
      {"C002 VIE: corner 1 chamfered",
       Line("C002", {{8, "VIE"}, {27, "2."}, {67, "4."}, {76, "C"}, {77, "1."}}),
       {{0, 0xC0}, {1, 2}, {4, 0x41}, {5, 0x0C}, {8, 16}, {9, 0x01}, Le32(48, 40000), Le32(52, 10000),
        Le32(72, 20000)}},
      {"C002 KRS reads up to column 57", Line("C002", {{8, "KRS"}, {57, "5."}, {67, "4."}, {77, "1."}}),
       {{0, 0xC0}, {1, 2}, {4, 0x01}, {5, 0x02}, {8, 17}, Le32(44, 50000)}},
      {"C202 with an unknown word reads the plane value only", Line("C202", {{8, "ABC"}, {27, "1."}, {37, "2."}}),
       {{0, 0xC2}, {1, 2}, {4, 0x41}, Le32(72, 10000)}},
      {"C102 KRS: a y in column 46 alone sets nothing", Line("C102", {{8, "KRS"}, {46, "y"}}),
       {{0, 0xC1}, {1, 2}, {4, 0x01}, {8, 17}}},
      {"C302 KRS: a y in column 46 alone makes the centre given", Line("C302", {{8, "KRS"}, {46, "y"}}),
       {{0, 0xC3}, {1, 2}, {4, 0x81}, {8, 17}}},
      {"C302 KRS: centre read up to column 46 and 56, radius without marker",
       Line("C302", {{8, "KRS"}, {17, "-1."}, {36, "x"}, {41, "123456"}, {56, "x"}, {57, "5."}}),
       {{0, 0xC3}, {1, 2}, {4, 0xA1}, {5, 0x03}, {8, 17}, {14, 0x01}, Le32(36, 1234560000), Le32(44, 50000),
        Le32(68, -10000)}},
      {"C102 KRS: the same line read nine columns wide",
       Line("C102", {{8, "KRS"}, {36, "x"}, {41, "123456"}, {56, "x"}}),
       {{0, 0xC1}, {1, 2}, {4, 0x81}, {8, 17}, {14, 0x01}, Le32(36, 123450000)}},
      {"C302 VIE: nine columns and four markers",
       Line("C302", {{8, "VIE"}, {36, "x"}, {37, "1."}, {46, "y"}, {47, "2."}, {56, "x"}, {57, "3."}, {66, "y"},
                     {67, "4."}, {106, "C"}, {107, "0.5"}}),
       {{0, 0xC3}, {1, 2}, {4, 0x81}, {5, 0x47}, {8, 16}, {9, 0x08}, {14, 0x0F}, Le32(36, 10000), Le32(40, 20000),
        Le32(44, 30000), Le32(48, 40000), Le32(64, 5000)}},
  };
  ExpectRecords(cases);
}

TEST(FigureRecords, FreeContours) {
  const RecordCase cases[] = {
      {"C802: start mark, R-KOR, P, chamfer",
       Line("C802", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {17, "9."}, {27, "50."}, {37, "1."}, {47, "2."}, {87, "RE"},
                     {96, "C"}, {97, "0.5"}, {107, "7."}}),
       {{0, 0xC8}, {1, 2}, {2, 1}, {4, 0xC3}, {5, 0x22}, {8, 32}, {9, 0x01}, {12, 1}, {13, 2}, Le32(40, 10000),
        Le32(44, 20000), Le32(60, 5000), Le32(72, 500000)}},
      {"CA02: as C802", Line("CA02", {{7, "RECHTS"}, {57, "3."}, {67, "1."}, {77, "2."}}),
       {{0, 0xCA}, {1, 2}, {4, 0x01}, {5, 0x1C}, {8, 33}, Le32(48, 30000), Le32(52, 10000), Le32(56, 20000)}},
      {"C902: Z-KOR, markers, R-KOR not read",
       Line("C902", {{7, "LINKS"}, {17, "9."}, {27, "50."}, {36, "x"}, {37, "1."}, {46, "y"}, {47, "2."}}),
       {{0, 0xC9}, {1, 2}, {4, 0xC1}, {5, 0x01}, {8, 34}, {14, 0x03}, Le32(40, 10000), Le32(44, 20000),
        Le32(68, 90000)}},
      {"CB02: P unknown stores 0 and sets its bit; a circle word", Line("CB02", {{7, "KRS"}, {87, "XX"}}),
       {{0, 0xCB}, {1, 2}, {4, 0x03}, {8, 17}}},
  };
  ExpectRecords(cases);
}

// Side and plane words in the records taken from the Matrix I control: the
// /C and /Y words give 0.
TEST(KeywordRecords, SidePlaneWords) {
  const RecordCase cases[] = {
      {"2000 on XYi", Line("2000", {{0, "1"}, {17, "XYi"}}), {{0, 0x20}, {2, 1}, {20, 70}}},
      {"2000 on /Y", Line("2000", {{0, "1"}, {17, "/Y"}}), {{0, 0x20}, {2, 1}}},
      {"1000 on /C", Line("1000", {{10, "/C"}}), {{0, 0x10}}},
      {"1000 on ZY", Line("1000", {{10, "ZY"}}), {{0, 0x10}, {20, 68}}},
  };
  ExpectRecords(cases);
}

}  // namespace
