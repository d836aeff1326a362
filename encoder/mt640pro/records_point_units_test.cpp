#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

TEST(Mt640ProPointUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"BOHREN: MODE XC, starred positions",
       Line("2000", {{0, "1"}, {6, "BOHREN"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "7."}, {54, "12."}, {64, "0.5"}}),
       {{0, 0x20}, {2, 1}, {4, 0x07}, {20, 66}, Le32(36, 70000), Le32(40, 120000), Le32(44, 5000)}},
      {"BOHREN: positions, a starred DURCH is given, truncation and a negative value",
       Line("2000", {{24, "0.57"}, {34, "-1.5"}, {44, "*"}}),
       {{0, 0x20}, {4, 0x01}, {5, 0x18}, Le32(92, 5699), Le32(96, -15000)}},
      {"ANSENKEN: GRT 300 keeps its low byte",
       Line("2100", {{44, "1."}, {54, "2."}, {64, "3."}, {74, "300"}, {84, "4."}, {94, "5."}}),
       {{0, 0x21}, {4, 0x3F}, {11, 44}, Le32(36, 40000), Le32(40, 50000), Le32(44, 30000), Le32(56, 10000),
        Le32(60, 20000)}},
      {"R.SENKEN", Line("2200", {{44, "1."}, {54, "2."}, {64, "3."}, {74, "4."}, {84, "5."}}),
       {{0, 0x22}, {4, 0x1F}, Le32(36, 30000), Le32(40, 40000), Le32(44, 50000), Le32(56, 10000), Le32(60, 20000)}},
      {"REIBEN: VOR-REIB SFRA", Line("2300", {{74, "SFRA"}}), {{0, 0x23}, {4, 0x08}, {18, 3}}},
      {"REIBEN: another word gives 0 with its bit", Line("2300", {{74, "SENKER"}}), {{0, 0x23}, {4, 0x08}}},
      {"GEW.BOH.: thread", Line("2400", {{44, "M 10."}, {54, "8.5"}, {64, "1.5"}, {74, "20."}, {84, "1."}}),
       {{0, 0x24}, {4, 0x1F}, {36, 1}, {38, 100}, Le32(40, 85000), Le32(44, 15000), Le32(48, 200000),
        Le32(52, 10000)}},
      {"GEW.BOH.: an unknown thread form gives zeros", Line("2400", {{54, "8.5"}, {44, "Q 10"}}),
       {{0, 0x24}, {4, 0x03}, Le32(40, 85000)}},
      {"R.AUSBOH", Line("2500", {{64, "2"}, {74, "3"}, {104, "1."}, {114, "4"}}),
       {{0, 0x25}, {4, 0xE4}, {9, 2}, {10, 3}, {12, 4}, Le32(44, 10000)}},
      {"KRS.FRAS: TORN sets no bit; stars in the later lengths",
       Line("2600", {{44, "1"}, {84, "5"}, {91, "*"}, {101, "*"}, {111, "1."}, {121, "2."}}),
       {{0, 0x26}, {4, 0xE0}, {9, 5}, {13, 1}, Le32(48, 10000), Le32(52, 20000)}},
      {"SGEW.BOH: GRT in byte 5", Line("2700", {{114, "1."}, {124, "3"}}),
       {{0, 0x27}, {4, 0x80}, {5, 0x01}, {11, 3}, Le32(64, 10000)}},
      {"A.BOH T1", Line("2800", {{74, "2"}}), {{0, 0x28}, {4, 0x08}, {10, 2}}},
      {"A.BOH S1", Line("2900", {{74, "2"}, {84, "3"}, {94, "1."}}),
       {{0, 0x29}, {4, 0x38}, {9, 2}, {10, 3}, Le32(48, 10000)}},
      {"A.BOH T2", Line("2A00", {{64, "1."}, {74, "2"}, {84, "3"}, {124, "4"}}),
       {{0, 0x2A}, {4, 0xC4}, {5, 0x01}, {10, 4}, {11, 2}, {12, 3}, Le32(64, 10000)}},
      {"A.BOH S2", Line("2B00", {{74, "2"}, {78, "3"}, {82, "1."}, {122, "4"}, {126, "5"}}),
       {{0, 0x2B}, {4, 0x88}, {5, 0x07}, {9, 4}, {10, 5}, {11, 2}, {12, 3}, Le32(48, 10000)}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProPointUnitRecords, LeaveTheUnitForTheToolLines) {
  Encoded e = EncodeLines(Line("2500", {{0, "4"}, {17, "ZC"}}) + "\n", 0, 0, 0);
  EXPECT_EQ(e.unitKind, 0x25);
  EXPECT_EQ(e.unitNumber, 4);
  EXPECT_EQ(e.unitSide, 65);
  e = EncodeLines(Line("2000", {{0, "2"}}) + "\n", 0x30, 1, 9);
  EXPECT_EQ(e.unitSide, 0);
  EXPECT_TRUE(e.layout.empty());
}

}  // namespace
