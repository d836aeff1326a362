#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

TEST(Mt640ProMillingUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"LINIE MT: the example line",
          Line("4000", {{0, "1"}, {6, "LINIE MT"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "5."}, {54, "5."}, {64, "3"},
                           {74, "0.6"}}),
          {{0, 0x40}, {2, 1}, {4, 0x36}, {17, 3}, {20, 66}, Le32(40, 50000), Le32(44, 50000), Le32(52, 6000)}},
      {"LINIE MT: positions; FIN-R is not read; truncation", Line("4000", {{24, "0.57"}, {34, "-0.5"}, {84, "1."}}),
          {{0, 0x40}, {5, 0x18}, Le32(92, 5699), Le32(96, -5000)}},
      {"LINIE I: FIN-R; RT from its first four columns", Line("4400", {{44, "*"}, {64, "12345"}, {84, "1."}}),
          {{0, 0x44}, {4, 0x52}, {17, 210}, Le32(56, 10000)}},
      {"LINIE R: RT past its first four columns is given with the value 0", Line("4100", {{68, "7"}}),
          {{0, 0x41}, {4, 0x10}}},
      {"FASEN A", Line("5200", {{17, "XY"}, {44, "1."}, {54, "2."}, {64, "3."}}),
          {{0, 0x52}, {4, 0x0E}, {20, 69}, Le32(40, 10000), Le32(44, 20000), Le32(48, 30000)}},
      {"PLAN: columns 54 and 74 are not read",
          Line("6100", {{44, "1."}, {54, "2."}, {64, "3"}, {74, "4."}, {84, "5."}}),
          {{0, 0x61}, {4, 0x4A}, {9, 3}, Le32(40, 10000), Le32(52, 50000)}},
      {"TASCHEN: every field",
          Line(
              "6300", {{44, "1."}, {54, "9."}, {64, "2"}, {74, "3"}, {84, "4."}, {94, "5."}, {104, "6."}, {114, "7."}}),
          {{0, 0x63}, {4, 0xDA}, {5, 0x03}, {9, 2}, {10, 3}, Le32(40, 10000), Le32(44, 60000), Le32(48, 70000),
              Le32(52, 40000), Le32(56, 50000)}},
      {"NUTEN: flag 1 at column 104, every field",
          Line("6600", {{44, "1."}, {54, "2."}, {64, "3"}, {74, "4"}, {84, "5."}, {94, "6."}, {104, "1"}}),
          {{0, 0x66}, {4, 0xDE}, {9, 3}, {10, 4}, {19, 1}, Le32(40, 10000), Le32(52, 50000), Le32(56, 60000),
              Le32(60, 20000)}},
      {"NUTEN: flag 2 leaves 0", Line("6600", {{104, "2"}}), {{0, 0x66}}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProMillingUnitRecords, LeaveTheUnitForTheToolLines) {
  Encoded e = EncodeLines(Line("6300", {{0, "8"}, {17, "XY"}}) + "\n");
  EXPECT_EQ(e.unitKind, 0x63);
  EXPECT_EQ(e.unitNumber, 8);
  EXPECT_EQ(e.unitSide, 69);
  e = EncodeLines(Line("4100", {{0, "2"}}) + "\n", 0x30, 1, 9);
  EXPECT_EQ(e.unitSide, 0);
}

}  // namespace
