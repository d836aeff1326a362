#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

std::vector<Bytes> With(std::vector<Bytes> bytes, std::initializer_list<Bytes> more) {
  bytes.insert(bytes.end(), more);
  return bytes;
}

TEST(Mt640ProSequenceRecords, Fields) {
  const std::vector<Bytes> gCode = {{2, 1}, {4, 0x01}, {6, 0x82}, {8, 'X'}, {18, 0x01}, {20, 1}, Le32(36, 100000)};
  const RecordCase cases[] = {
      {"A500: a \"#\" value is a plain number",
       Line("A500", {{1, "1"}, {7, "X"}, {8, "#"}, {10, "5"}}),
       {{0, 0xA5}, {2, 1}, {4, 0x04}, {6, 0x02}, {8, 0x58}, {20, 0x01}, Le16(36, 5)}},
      {"A500: without the \"#\" a length", Line("A500", {{7, "X"}, {10, "5"}}),
       {{0, 0xA5}, {4, 0x04}, {6, 0x02}, {8, 0x58}, Le32(36, 50000)}},
      {"A500: the sixth argument; a value without its letter is not read",
       Line("A500", {{10, "7"}, {87, "Z"}, {88, "#"}, {90, "-2"}}),
       {{0, 0xA5}, {4, 0x80}, {6, 0x40}, {13, 'Z'}, {20, 0x20}, Le16(56, -2)}},
      {"A500: a letter with a blank value gives 0", Line("A500", {{23, "Y"}}),
       {{0, 0xA5}, {4, 0x08}, {6, 0x04}, {9, 'Y'}}},
      {"A100: G and DATEN-1 with its mark",
       Line("A100", {{1, "1"}, {8, "1"}, {18, "X"}, {19, "i"}, {20, "10."}}), With(gCode, {{0, 0xA1}})},
      {"AE00: the same bytes but its kind",
       Line("AE00", {{1, "1"}, {8, "1"}, {18, "X"}, {19, "i"}, {20, "10."}}), With(gCode, {{0, 0xAE}})},
      {"A100: five columns of sequence number; DATEN-2 and -3; marks without their letter",
       Line("A100", {{1, "12345"}, {30, "Y"}, {32, "-1."}, {43, "i"}, {44, "3."}, {31, "i"}}),
       {{0, 0xA1}, {2, 0x39}, {6, 0x04}, {7, 0x01}, {9, 'Y'}, {18, 0x02}, Le32(40, -10000)}},
      {"A100: tail fields and their marks",
       Line("A100", {{56, "1.5"}, {76, "V"}, {77, "500"}, {86, "M"}, {87, "0.1"}, {97, "8"}, {107, "12"}}),
       {{0, 0xA1}, {4, 0x0C}, {6, 0x40}, {7, 0x30}, {18, 0xC0}, Le16(24, 8), Le16(26, 12), Le16(60, 500),
        Le32(64, 150000), Le32(68, 10000)}},
      {"A100: a mark without its value is not read", Line("A100", {{76, "V"}, {86, "M"}}), {{0, 0xA1}}},
      {"A200: every field",
       Line("A200", {{1, "2"}, {6, "TAS-C"}, {17, "1."}, {27, "2."}, {37, "3."}, {47, "90."}, {57, "LNK"},
                     {67, "4."}, {77, "5."}, {87, "6."}}),
       {{0, 0xA2}, {2, 2}, {4, 0x77}, {5, 0x02}, {6, 0x01}, {8, 15}, {9, 1}, Le32(36, 10000), Le32(40, 20000),
        Le32(44, 30000), Le32(52, 40000), Le32(56, 50000), Le32(60, 60000), Le32(72, 900000)}},
      {"A200: stars", Line("A200", {{17, "*"}, {27, "*"}, {57, "*"}, {77, "*"}, {87, "*"}}),
       {{0, 0xA2}, {4, 0x01}}},
      {"B900: pattern, flag and every point",
       Line("B900", {{1, "3"}, {6, "INNEN  X"}, {15, "1"}, {17, "1."}, {27, "2."}, {37, "3."}, {47, "9."},
                     {57, "4."}, {67, "5."}, {77, "6."}, {87, "0.1"}, {97, "0.2"}, {107, "2"}, {117, "X"}}),
       {{0, 0xB9}, {2, 3}, {4, 0xFF}, {6, 0x02}, {8, 3}, {10, 2}, {12, 1}, Le32(36, 10000), Le32(40, 20000),
        Le32(44, 30000), Le32(48, 40000), Le32(52, 50000), Le32(56, 60000), Le32(60, 1000), Le32(64, 2000)}},
      {"B900: one blank in the pattern; stars", Line("B900", {{6, "INNEN X"}, {15, "2"}, {17, "*"}, {107, "*"}}),
       {{0, 0xB9}}},
      {"BA00", Line("BA00", {{1, "4"}, {6, "TOOL EYE #2"}, {54, "0.1"}, {74, "*"}, {94, "7"}}),
       {{0, 0xBA}, {2, 4}, {4, 0x40}, {6, 0x04}, {8, 3}, {11, 7}, Le32(60, 1000)}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProSequenceRecords, LeaveTheUnitAndTheLayoutAlone) {
  for (const char* code : {"A100", "A200", "A500", "AE00", "B900", "BA00"}) {
    Encoded e = EncodeLines(Line(code, {{0, "9"}, {1, "9"}}) + "\n", 0x20, 66, 3);
    EXPECT_EQ(e.unitKind, 0x20) << code;
    EXPECT_EQ(e.unitNumber, 3) << code;
    EXPECT_EQ(e.unitSide, 66) << code;
    EXPECT_TRUE(e.layout.empty()) << code;
  }
}

}  // namespace
