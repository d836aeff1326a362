#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

TEST(Mt640ProTurningUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"WELLE: side AUS, CPT-X and FIN-X",
       Line("3000", {{0, "1"}, {6, "WELLE"}, {17, "AUS"}, {34, "100."}, {54, "0.1"}}),
       {{0, 0x30}, {2, 1}, {4, 0x40}, {6, 0x01}, {20, 1}, Le32(36, 1000000), Le32(52, 1000)}},
      {"WELLE: column 24 is not read; a star is given with the value 0; an unknown side gives 0",
       Line("3000", {{17, "aus"}, {24, "12.5"}, {34, "*"}}), {{0, 0x30}, {4, 0x40}}},
      {"KOPIEREN: every field",
       Line("3100", {{0, "2"}, {17, "IN"}, {34, "1."}, {44, "2."}, {54, "3."}, {64, "4."}, {74, "5."}, {84, "6."}}),
       {{0, 0x31}, {2, 2}, {4, 0xC0}, {5, 0x03}, {6, 0x03}, {20, 3}, Le32(36, 10000), Le32(40, 20000),
        Le32(44, 30000), Le32(48, 40000), Le32(52, 50000), Le32(56, 60000)}},
      {"FASE: columns 34 and 44 are not read",
       Line("3200", {{17, "INi"}, {34, "1."}, {44, "2."}, {54, "3."}, {64, "4."}}),
       {{0, 0x32}, {6, 0x03}, {20, 4}, Le32(52, 30000), Le32(56, 40000)}},
      {"SCHNITT: FIN-Z only", Line("3300", {{17, "PLAi"}, {54, "3."}, {64, "-0.5"}}),
       {{0, 0x33}, {6, 0x02}, {20, 6}, Le32(56, -5000)}},
      {"GEWINDE: TIEF truncated, STEIG x100000 with bit 0x08 of byte 5, AUSLF 0 given",
       Line("3400", {{34, "0"}, {44, "2."}, {54, "300"}, {64, "1"}, {74, "0.57"}}),
       {{0, 0x34}, {4, 0xCC}, {5, 0x08}, {24, 0}, {26, 1}, {36, 44}, Le32(40, 5699), Le32(56, 200000)}},
      {"GEWINDE: AUSLF 2", Line("3400", {{34, "2"}}), {{0, 0x34}, {4, 0x04}, {24, 2}}},
      {"EST: every field", Line("3500", {{34, "3"}, {44, "2"}, {54, "10."}, {64, "4."}, {74, "0.5"}}),
       {{0, 0x35}, {4, 0xC6}, {6, 0x01}, {22, 3}, {24, 2}, Le32(36, 40000), Le32(40, 100000), Le32(52, 5000)}},
      {"T.BOHREN: DURCH", Line("3600", {{17, "PLA"}, {34, "20."}}), {{0, 0x36}, {4, 0x40}, {20, 5}, Le32(36, 200000)}},
      {"T.GBO: thread and ABSTAND", Line("3700", {{34, "M 10."}, {44, "0.12345"}}),
       {{0, 0x37}, {4, 0x40}, {5, 0x08}, {36, 1}, {38, 100}, Le32(56, 12345)}},
      {"T.GBO: an unknown thread form gives four zero bytes", Line("3700", {{34, "X 10."}}), {{0, 0x37}, {4, 0x40}}},
      {"A900: points, E-CNR after \"$\" unscaled",
       Line("A900", {{1, "1"}, {27, "10."}, {37, "-2."}, {47, "20."}, {57, "3."}, {66, "$"}, {67, "1."}}),
       {{0, 0xA9}, {2, 1}, {4, 0xC0}, {5, 0x0B}, {9, 0x20}, Le32(36, 100000), Le32(40, -20000), Le32(44, 200000),
        Le32(48, 30000), Le32(56, 1)}},
      {"A900: E-CNR after \"R\" scaled; starred start points are not given",
       Line("A900", {{27, "*"}, {37, "*"}, {66, "R"}, {67, "1."}}), {{0, 0xA9}, {5, 0x08}, {9, 0x10}, Le32(56, 10000)}},
      {"A900: no mark and no E-CNR leave byte 9 alone", Line("A900", {{66, "R"}}), {{0, 0xA9}}},
      {"A900: RT after \"v\" is the digit of column 87 alone",
       Line("A900", {{86, "v"}, {87, "3"}}), {{0, 0xA9}, {5, 0x20}, {64, 3}}},
      {"A900: RT as a length marks byte 9", Line("A900", {{87, "0.8"}}),
       {{0, 0xA9}, {5, 0x20}, {9, 0x80}, Le32(64, 8000)}},
      {"A900: a starred RT is not given", Line("A900", {{87, "*"}}), {{0, 0xA9}}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProTurningUnitRecords, LeaveTheUnitForTheToolLines) {
  Encoded e = EncodeLines(Line("3000", {{0, "7"}, {17, "AUS"}}) + "\n", 0, 0, 0);
  EXPECT_EQ(e.unitKind, 0x30);
  EXPECT_EQ(e.unitNumber, 7);
  EXPECT_EQ(e.unitSide, 1);
  // A blank ABSCH. clears the side; a shape line changes nothing.
  e = EncodeLines(Line("3400", {{0, "300"}}) + "\n" + Line("A900", {{1, "2"}}) + "\n", 0x20, 66, 5);
  EXPECT_EQ(e.unitKind, 0x34);
  EXPECT_EQ(e.unitNumber, 44);
  EXPECT_EQ(e.unitSide, 0);
  EXPECT_TRUE(e.layout.empty());
}

}  // namespace
