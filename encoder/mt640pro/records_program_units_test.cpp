#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

TEST(Mt640ProProgramUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"common unit: material, sizes, TR2 DIA. over a long material's 9th to 11th characters",
          Line("0100",
              {{6, "C45XXXXXABC"}, {18, "100."}, {28, "20."}, {38, "150."}, {48, "2."}, {58, "3000"}, {68, "-1."}}),
          {{0, 1}, {4, 0x01}, {5, 0x8F}, {6, 0x01}, {11, 1}, Le32(22, 3000), Le32(64, 1000000), Le32(68, 200000),
              Le32(72, 1500000), Le32(76, 20000), {84, 'C'}, {85, '4'}, {86, '5'}, {87, 'X'}, {88, 'X'}, {89, 'X'},
              {90, 'X'}, {91, 'X'}, Le32(92, -10000)}},
      {"common unit: no number is read", Line("0100", {{0, "12"}, {6, "C45"}}),
          {{0, 1}, {4, 0x01}, {11, 1}, {84, 0x43}, {85, 0x34}, {86, 0x35}}},
      {"ENDE: a star in ZAEHLEN is not given, in TNr. it is",
          Line("0400", {{0, "9"}, {17, "*"}, {27, "2"}, {37, "*"}, {47, "1"}, {57, "3"}, {67, "0.5"}}),
          {{0, 4}, {2, 9}, {4, 0x02}, {6, 0x74}, {9, 1}, {12, 2}, Le16(24, 3), Le32(84, 5000)}},
      {"ENDE: ZAEHLEN 1 and an unknown FESTE POS", Line("0400", {{17, "1"}, {27, "7"}}),
          {{0, 4}, {4, 0x04}, {6, 0x10}, {10, 1}}},
      {"UNTER PR", Line("0500", {{0, "300"}, {17, "1234"}, {47, "2"}}),
          {{0, 5}, {2, 44}, {4, 0x03}, Le32(36, 1234), Le16(24, 2)}},
      {"KONVENT: tool with nominal size and suffix",
          Line("0600",
              {{0, "3"}, {17, "1"}, {67, "2"}, {77, "BOHRER"}, {87, "SKIP"}, {91, "10."}, {100, "B"}, {102, "4"}}),
          {{0, 6}, {2, 3}, {4, 0x01}, {5, 0x30}, {7, 0x08}, {9, 2}, {11, 2}, {19, 4}, {24, 1}, {26, 2},
              Le32(36, 100000)}},
      {"KONVENT: no suffix without a nominal size; no direction field",
          Line("0600", {{77, "DREHEN"}, {87, "AUS"}, {100, "B"}}), {{0, 6}, {9, 33}}},
      {"MNL: the direction field", Line("3800", {{77, "DREHEN"}, {87, "AUS"}, {91, "25."}}),
          {{0, 56}, {4, 0x01}, {9, 33}, {10, 1}, Le32(36, 2500)}},
      {"M CODE: M1 -1, M5, M9 and M12", Line("0700", {{21, "-1"}, {59, "5"}, {97, "9"}, {121, "12"}}),
          {{0, 7}, {4, 0x11}, {6, 0x09}, Le16(36, -1), Le16(44, 5), Le16(52, 9), Le16(58, 12)}},
      {"MMS: a tap by its thread", Line("0800", {{15, "GEW.BOHR"}, {27, "IN"}, {31, "M 10."}, {40, "C"}}),
          {{0, 8}, {4, 0x01}, {9, 4}, {10, 2}, {11, 3}, {36, 1}, {38, 100}}},
      {"MMS: a tap with a blank before its thread is no tap, and its size no number",
          Line("0800", {{15, "GEW.BOHR"}, {32, "M 10."}}), {{0, 8}, {4, 0x01}}},
      {"WERKST.M: the correction tool's size is read before the sensor's kind",
          Line("1100", {{17, "NEIN"}, {25, "DREHEN"}, {35, "AUS"}, {39, "2."}, {48, "A"}, {49, "LAENGE"},
                           {61, "T.SENS"}, {71, "IN"}, {75, "20."}, {84, "D"}, {88, "5"}, {100, "7"}}),
          {{0, 17}, {4, 0x03}, {7, 0x08}, {9, 44}, {10, 2}, {11, 4}, {13, 7}, {15, 1}, {16, 33}, {17, 1}, {18, 1},
              {19, 5}, {28, 1}, Le32(36, 200000), Le32(40, 20000)}},
      {"WERKST.M: lower-case KOR stores 0; a starred KOMP.DAT is not given", Line("1100", {{17, "nein"}, {49, "*"}}),
          {{0, 17}}},
      {"WERKZ.M",
          Line("1400", {{17, "NEIN"}, {25, "T.BOHREN"}, {35, "PLA"}, {39, "20."}, {48, "E"}, {88, "1"}, {100, "2"}}),
          {{0, 20}, {4, 0x01}, {7, 0x08}, {9, 36}, {10, 3}, {11, 5}, {13, 2}, {19, 1}, {28, 1}, Le32(36, 2000)}},
      {"TRS: KOPF 2 after WEL is a number",
          Line("1200", {{6, "TRS"}, {10, "WEL"}, {17, "3"}, {27, "2"}, {37, "1"}, {47, "4"}, {57, "5"}}),
          {{0, 18}, {4, 0x3E}, {20, 2}, {22, 2}, {24, 1}, {26, 4}, {28, 5}, {30, 3}}},
      {"TRS: KOPF 2 after FTL stores 0", Line("1200", {{10, "FTL"}, {27, "2"}}), {{0, 18}, {4, 0x02}, {20, 1}}},
      {"TRS: KOPF 2->1 after FTLi and after WEL", Line("1200", {{10, "FTLi"}, {27, "2->1"}}),
          {{0, 18}, {4, 0x02}, {20, 4}, {22, 2}}},
      {"TRS: \"2->1\" read as a number after BEW", Line("1200", {{10, "BEW"}, {27, "2->1"}}),
          {{0, 18}, {4, 0x02}, {20, 3}, {22, 2}}},
      {"SEP: a starred SPDL is not given", Line("1300", {{17, "SYNC"}, {27, "1"}, {37, "*"}}),
          {{0, 19}, {4, 0x06}, {20, 2}, {22, 1}}},
      {"SIMULTAN", Line("1500", {{17, "2"}, {27, "-3"}}), {{0, 21}, {6, 0x01}, {7, 0x08}, {19, 2}, Le16(22, -3)}},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProProgramUnitRecords, LayoutEntries) {
  struct Case {
    const char* name;
    std::string line;
    std::string entry;
  };
  const Case cases[] = {
      {"common unit", Line("0100", {{6, "C45"}}), Entry({{0, 1}})},
      {"UNTER PR: the program number", Line("0500", {{0, "300"}, {17, "70000"}}),
          Entry({{0, 5}, {2, 44}, Le32(16, 70000)})},
      {"KONVENT: kind and suffix", Line("0600", {{0, "2"}, {77, "BOHRER"}, {91, "10."}, {100, "B"}}),
          Entry({{0, 6}, {2, 2}, {16, 2}, {18, 2}})},
      {"MNL: kind, direction and suffix", Line("3800", {{0, "4"}, {77, "DREHEN"}, {87, "IN"}, {91, "2."}, {100, "C"}}),
          Entry({{0, 56}, {2, 4}, {16, 33}, {17, 2}, {18, 3}})},
      {"TRS: the transfer kind", Line("1200", {{0, "5"}, {10, "FTLi"}}), Entry({{0, 18}, {2, 5}, {4, 4}})},
      {"SEP: TYP plus 10 times KOPF", Line("1300", {{0, "6"}, {17, "SYNC"}, {27, "1"}}),
          Entry({{0, 19}, {2, 6}, {8, 12}})},
      {"M CODE writes none", Line("0700", {{0, "1"}, {21, "3"}}), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(encodertest::Hex(EncodeLines(c.line + "\n").layout), encodertest::Hex(c.entry)) << c.name;
}

TEST(Mt640ProProgramUnitRecords, CurrentUnit) {
  // 0400, 0600, 1200 and 3800 keep the unit before them.
  for (const char* code : {"0400", "0600", "1200", "3800"}) {
    Encoded e = EncodeLines(Line(code, {{0, "9"}}) + "\n", 0x20, 66, 3);
    EXPECT_EQ(e.unitKind, 0x20) << code;
    EXPECT_EQ(e.unitNumber, 3) << code;
  }
  Encoded e = EncodeLines(Line("1300", {{0, "9"}}) + "\n", 0x20, 66, 3);
  EXPECT_EQ(e.unitKind, 19);
  EXPECT_EQ(e.unitNumber, 9);
  EXPECT_EQ(e.unitSide, 66);
  e = EncodeLines(Line("0100", {}) + "\n", 0x20, 66, 3);
  EXPECT_EQ(e.unitKind, 1);
  EXPECT_EQ(e.unitNumber, 0);
}

}  // namespace
