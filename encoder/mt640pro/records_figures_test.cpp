#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

TEST(Mt640ProFigureRecords, PointPatterns) {
  const RecordCase cases[] = {
      {"ZC BOG: Nr., WINKL and Q", Line("B802", {{1, "1"}, {8, "BOG"}, {57, "12"}, {67, "30."}, {77, "1"}}),
          {{0, 0xB8}, {1, 2}, {2, 1}, {4, 0x12}, {5, 0x04}, {8, 6}, {16, 1}, {20, 12}, Le32(52, 300000)}},
      {"ZC PKT: the BOG fields are ignored; R 0 sets its bit",
          Line("B802", {{8, "PKT"}, {57, "12"}, {67, "30."}, {77, "1"}, {82, "0"}}),
          {{0, 0xB8}, {1, 2}, {4, 0x20}, {8, 1}}},
      {"ZC BOG: a starred Nr. is not given", Line("B802", {{8, "BOG"}, {57, "*"}}), {{0, 0xB8}, {1, 2}, {8, 6}}},
      {"ZC: markers count only with their field; SPT-Z, SPT-Y",
          Line("B802", {{16, "x"}, {26, "y"}, {27, "2."}, {37, "3."}, {47, "4."}}),
          {{0, 0xB8}, {1, 2}, {4, 0x80}, {5, 0x03}, {14, 2}, Le32(40, 20000), Le32(44, 30000), Le32(48, 40000)}},
      {"XC BOG: its columns",
          Line("B902", {{8, "BOG"}, {16, "x"}, {17, "1."}, {47, "5"}, {57, "1."}, {67, "1"}, {72, "1"}}),
          {{0, 0xB9}, {1, 2}, {4, 0x72}, {5, 0x04}, {8, 6}, {14, 1}, {16, 1}, {17, 1}, {20, 5}, Le32(36, 10000),
              Le32(52, 10000)}},
      {"ZY LNE: M keeps two bytes; WINKL and Q",
          Line("BA02", {{8, "LNE"}, {17, "1."}, {27, "2."}, {37, "3."}, {47, "4."}, {57, "5."}, {72, "70000"},
                           {82, "45."}, {92, "1"}, {97, "1"}}),
          {{0, 0xBA}, {1, 2}, {4, 0xD2}, {5, 0x0E}, {8, 2}, {16, 1}, Le16(20, 70000), Le32(36, 10000), Le32(40, 20000),
              Le32(48, 30000), Le32(52, 450000), Le32(56, 40000)}},
      {"XY GIT: markers both, every grid field; stars not given",
          Line("BB02", {{8, "GIT"}, {16, "x"}, {17, "1."}, {26, "y"}, {27, "2."}, {47, "*"}, {57, "5."}, {67, "1"},
                           {72, "3"}, {77, "4"}, {82, "9."}, {92, "*"}, {97, "1"}, {102, "1"}}),
          {{0, 0xBB}, {1, 2}, {4, 0xF6}, {5, 0x90}, {8, 4}, {9, 1}, {14, 3}, {16, 1}, {17, 1}, Le16(20, 3), Le16(22, 4),
              Le32(36, 10000), Le32(40, 20000), Le32(60, 50000)}},
      {"XY PKT: P only, a star given", Line("BB02", {{8, "PKT"}, {47, "1."}, {72, "3"}, {92, "*"}, {97, "1"}}),
          {{0, 0xBB}, {1, 2}, {4, 0x08}, {8, 1}}},
      {"ZY BOG: a star in WINKL and Q is given", Line("BA02", {{8, "BOG"}, {82, "*"}, {97, "*"}, {67, "1"}}),
          {{0, 0xBA}, {1, 2}, {4, 0x10}, {5, 0x04}, {8, 6}}},
      {"ZY KRE: no pattern field; an unknown word neither", Line("BA02", {{8, "KRE"}, {47, "1."}, {72, "3"}}),
          {{0, 0xBA}, {1, 2}, {8, 5}}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProFigureRecords, ShapesAndContours) {
  const RecordCase cases[] = {
      {"ZC VIE: every field, C marker",
          Line("C002", {{1, "1"}, {8, "VIE"}, {17, "9."}, {27, "1."}, {37, "2."}, {47, "3."}, {57, "4."}, {67, "5."},
                           {76, "C"}, {77, "6."}}),
          {{0, 0xC0}, {1, 2}, {2, 1}, {4, 0xC1}, {5, 0x0F}, {8, 16}, {9, 1}, Le32(36, 20000), Le32(40, 30000),
              Le32(44, 40000), Le32(48, 50000), Le32(52, 60000), Le32(72, 10000)}},
      {"ZY KRS: fields at 67 and 77 ignored", Line("C202", {{8, "KRS"}, {37, "2."}, {67, "5."}, {77, "6."}}),
          {{0, 0xC2}, {1, 2}, {4, 0x81}, {8, 17}, Le32(36, 20000)}},
      {"XC VIE: markers",
          Line("C102", {{8, "VIE"}, {17, "1."}, {27, "7."}, {36, "x"}, {37, "2."}, {46, "y"}, {47, "3."}, {56, "x"},
                           {57, "4."}, {66, "y"}, {67, "5."}}),
          {{0, 0xC1}, {1, 2}, {4, 0xA1}, {5, 0x07}, {8, 16}, {14, 0x0F}, Le32(36, 20000), Le32(40, 30000),
              Le32(44, 40000), Le32(48, 50000), Le32(68, 10000)}},
      {"XC KRS: 57 over ten columns, no marker; 67 and 77 ignored",
          Line("C102", {{8, "KRS"}, {56, "x"}, {57, "4."}, {66, "5"}, {67, "5."}, {77, "6."}}),
          {{0, 0xC1}, {1, 2}, {4, 0x01}, {5, 0x02}, {8, 17}, Le32(44, 40000)}},
      {"XY KRS: a \"y\" at column 46 alone gives the field at 37", Line("C302", {{8, "KRS"}, {46, "y"}}),
          {{0, 0xC3}, {1, 2}, {4, 0x81}, {8, 17}}},
      {"XC KRS: the same line leaves it", Line("C102", {{8, "KRS"}, {46, "y"}}),
          {{0, 0xC1}, {1, 2}, {4, 0x01}, {8, 17}}},
      {"/Y: fields at 17 and 27; no shape word reads no shape field",
          Line("C702", {{17, "1."}, {27, "2."}, {37, "3."}}),
          {{0, 0xC7}, {1, 2}, {4, 0x60}, Le32(68, 10000), Le32(72, 20000)}},
      {"C802: the example", Line("C802", {{1, "1"}, {7, "LINIE"}}), {{0, 0xC8}, {1, 2}, {2, 1}, {4, 1}, {8, 32}}},
      {"C802: every field",
          Line("C802", {{0, "S"}, {7, "RECHTS"}, {17, "9."}, {27, "1."}, {37, "2."}, {47, "3."}, {57, "4."}, {67, "5."},
                           {77, "6."}, {87, "UN"}, {96, "C"}, {97, "7."}, {107, "8."}}),
          {{0, 0xC8}, {1, 2}, {4, 0xC3}, {5, 0x3E}, {8, 33}, {9, 1}, {12, 1}, {13, 3}, Le32(40, 20000), Le32(44, 30000),
              Le32(48, 40000), Le32(52, 50000), Le32(56, 60000), Le32(60, 70000), Le32(72, 10000)}},
      {"C802: lower-case s, unknown side", Line("C802", {{0, "s"}, {87, "XX"}}), {{0, 0xC8}, {1, 2}, {4, 0x02}}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProFigureRecords, LeaveTheUnitAlone) {
  for (const char* code : {"B802", "BA02", "C002", "C302", "C802", "BF02", "CF02"}) {
    Encoded e = EncodeLines(Line(code, {{1, "9"}}) + "\n", 0x20, 66, 3);
    EXPECT_EQ(e.unitKind, 0x20) << code;
    EXPECT_EQ(e.unitNumber, 3) << code;
    EXPECT_EQ(e.unitSide, 66) << code;
    EXPECT_EQ(e.records.size(), 100u) << code;
  }
}

}  // namespace
