#include "encoder/mt640pro/record_test_support.h"

namespace {

using namespace mt640pro_test;

std::string TurningTool(std::string_view mark) {
  return Line("B400", {{0, mark}, {1, "1"}, {6, "DREHEN"}, {15, "AUS"}, {20, "25."}, {29, "A"}, {35, "0"}, {47, "3."},
                          {59, "*"}, {71, "*"}, {83, "*"}, {95, "*"}, {107, "130"}, {113, "0.35"}});
}

TEST(Mt640ProToolSequenceRecords, Fields) {
  const std::vector<Bytes> turning = {{0, 0xB4}, {2, 1}, {4, 0xE1}, {6, 0x01}, {9, 33}, {10, 1}, {11, 1}, {20, 0x30},
      {30, 1}, Le32(36, 2500), Le32(48, 30000), Le16(60, 130), Le32(64, 3500)};
  std::vector<Bytes> finishing = turning;
  finishing.push_back({8, 2});
  const RecordCase cases[] = {
      {"B400 after WELLE", TurningTool("R"), turning, 0x30, 1},
      {"B400 marked F", TurningTool("F"), finishing, 0x30, 1},
      {"B400 after GEWINDE: TIEFE-2 a count", Line("B400", {{1, "2"}, {59, "3"}, {119, "8"}, {123, "9"}, {33, "1"}}),
          {{0, 0xB4}, {2, 2}, {5, 0x03}, {7, 0x09}, {19, 1}, {20, 0x34}, Le16(24, 8), Le16(26, 9), {28, 3}}, 0x34},
      {"B400: TIEFE-2 a length after other units; a suffix without a size is not read",
          Line("B400", {{59, "3"}, {29, "A"}}), {{0, 0xB4}, {6, 0x02}, {20, 0x31}, Le32(52, 30000)}, 0x31},
      {"B000 ZE.BOH.: only RT after the head",
          Line("B000",
              {{0, "1"}, {6, "ZE.BOH."}, {20, "10."}, {47, "1."}, {59, "2."}, {71, "3."}, {83, "118"}, {95, "4."}}),
          {{0, 0xB0}, {2, 1}, {4, 0x01}, {5, 0x01}, {9, 1}, {15, 1}, {20, 0x20}, Le32(36, 100000)}, 0x20},
      {"B000 BOHRER: every field",
          Line(
              "B000", {{0, "2"}, {6, "BOHRER"}, {20, "8.5"}, {29, "B"}, {33, "3"}, {35, "8.5"}, {47, "20."}, {59, "5."},
                          {71, "3"}, {83, "SPAN"}, {95, "22."}, {107, "800"}, {113, "0.15"}, {119, "8"}, {123, "9"}}),
          {{0, 0xB0}, {2, 2}, {4, 0xFF}, {5, 0x06}, {7, 0x08}, {9, 2}, {11, 2}, {15, 2}, {19, 3}, {20, 0x20},
              Le16(24, 8), Le16(26, 9), Le32(36, 85000), Le32(40, 85000), Le32(44, 200000), Le32(48, 50000),
              Le16(52, 3), Le32(56, 220000), Le32(60, 800), Le32(64, 1500)},
          0x20},
      {"B000 REIBAHLE: TIEFE G00", Line("B000", {{6, "REIBAHLE"}, {95, "G00"}}),
          {{0, 0xB0}, {4, 0x20}, {9, 3}, {59, 0x80}}},
      {"B000 REIBAHLE: TIEFE G01 and a number's three low bytes", Line("B000", {{6, "REIBAHLE"}, {95, "-1"}}),
          {{0, 0xB0}, {4, 0x20}, {9, 3}, {56, 0xFF}, {57, 0xFF}, {58, 0xFF}}},
      {"B000 GEW.BOHR: cycle GEW. leaves VORGTIE unread; RT FEST not given",
          Line("B000", {{6, "GEW.BOHR"}, {20, "M 10."}, {59, "GEW."}, {71, "5."}, {83, "FEST"}}),
          {{0, 0xB0}, {4, 0x01}, {9, 4}, {36, 1}, {38, 100}}},
      {"B000 GEW.BOHR: cycle ENTS reads VORGTIE; RT x100",
          Line("B000", {{6, "GEW.BOHR"}, {20, "M 10."}, {59, "ENTS"}, {71, "5."}, {83, "1.5"}}),
          {{0, 0xB0}, {4, 0x11}, {5, 0x01}, {9, 4}, {14, 1}, {15, 150}, {36, 1}, {38, 100}, Le32(52, 50000)}},
      {"B000 BOHRST.", Line("B000", {{6, "BOHRST."}, {59, "ZYKLUS3"}, {71, "1."}, {83, "4"}}),
          {{0, 0xB0}, {4, 0x18}, {5, 0x01}, {9, 11}, {14, 2}, {15, 4}, Le32(52, 10000)}},
      {"B000 SCHAFTFR", Line("B000", {{6, "SCHAFTFR"}, {59, "1."}, {71, "RECHTSh"}, {83, "2"}}),
          {{0, 0xB0}, {4, 0x08}, {5, 0x11}, {9, 15}, {14, 3}, {15, 2}, Le32(48, 10000)}},
      {"B000 ENTSPAN: BOH.D, SCH. and VOR. not read",
          Line("B000", {{6, "ENTSPAN"}, {35, "1."}, {107, "5"}, {113, "1."}, {119, "3"}}),
          {{0, 0xB0}, {5, 0x02}, {9, 17}, Le16(24, 3)}},
      {"B000 T.BOHREN: nominal size in hundredths", Line("B000", {{6, "T.BOHREN"}, {20, "20."}}),
          {{0, 0xB0}, {4, 0x01}, {9, 36}, Le32(36, 2000)}},
      {"B000 T.SENS: nominal size x10000", Line("B000", {{6, "T.SENS"}, {20, "20."}}),
          {{0, 0xB0}, {4, 0x01}, {9, 44}, Le32(36, 200000)}},
      {"B000: a lower-case name is no tool", Line("B000", {{6, "bohrer"}, {47, "1."}}), {{0, 0xB0}}},
      {"B100 after a line unit: starts, BA.AR, AVS, ST-A",
          Line("B100", {{1, "1"}, {6, "SCHAFTFR"}, {35, "?"}, {47, "?5."}, {59, "LINKS"}, {71, "0.5"}, {83, "1."},
                           {107, "500"}, {113, "0.1"}}),
          {{0, 0xB1}, {2, 1}, {4, 0xEE}, {5, 0x04}, {9, 15}, {13, 0x09}, {14, 5}, {15, 17}, {20, 0x41}, Le32(44, 50000),
              Le32(48, 10000), Le32(60, 500), Le32(64, 1000)},
          0x41},
      {"B100 marked F: no ST-A", Line("B100", {{0, "F"}, {35, "2."}, {71, "G00"}, {83, "1."}}),
          {{0, 0xB1}, {4, 0x02}, {5, 0x04}, {8, 2}, {13, 0}, {14, 128}, {20, 0x40}, Le32(40, 20000)}, 0x40},
      {"B100 after a chamfer unit: no ST-A", Line("B100", {{71, "G01"}, {83, "1."}}),
          {{0, 0xB1}, {5, 0x04}, {20, 0x50}}, 0x50},
      {"B200: face approach; ST-A only after R in column 0",
          Line("B200", {{0, "R"}, {1, "3"}, {6, "PLANFR"}, {59, "YB-AS"}, {83, "2."}, {33, "5"}, {123, "7"}}),
          {{0, 0xB2}, {2, 3}, {4, 0x88}, {5, 0x02}, {9, 14}, {15, 8}, {20, 0x60}, Le16(26, 7), Le32(48, 20000)}, 0x60},
      {"B200 without R", Line("B200", {{83, "2."}, {59, "*"}}), {{0, 0xB2}, {20, 0x63}}, 0x63},
  };
  ExpectRecords(cases);
}

TEST(Mt640ProToolSequenceRecords, LayoutEntries) {
  struct Case {
    const char* name;
    std::string text;
    std::string layout;
  };
  std::string unit = Line("3000", {{0, "7"}, {17, "AUS"}}) + "\n";
  const Case cases[] = {
      {"B400: mark 0, side, line, kind, direction, suffix, nominal size", unit + TurningTool("R") + "\n",
          Entry({{0, 0x30}, {2, 7}, {4, 1}, {6, 1}, Le32(12, 250000), {16, 33}, {17, 1}, {18, 1}})},
      {"B400 marked F", unit + TurningTool("F") + "\n",
          Entry({{0, 0x30}, {2, 7}, {4, 1}, {6, 1}, {8, 1}, Le32(12, 250000), {16, 33}, {17, 1}, {18, 1}})},
      {"line number 0: no nominal size", unit + Line("B400", {{6, "DREHEN"}, {20, "25."}}) + "\n",
          Entry({{0, 0x30}, {2, 7}, {4, 1}, {16, 33}})},
      {"a line without a tool name keeps the nominal text before it",
          Line("2000", {{0, "2"}, {17, "XC"}}) + "\n" + Line("1100", {{61, "T.SENS"}, {75, " 12.5"}}) + "\n" +
              Line("B000", {{0, "1"}, {20, "3."}}) + "\n",
          Entry({{0, 17}, {4, 66}, {6, 1}, Le32(12, 125000)})},
      {"B000 after a point unit",
          Line("2000", {{0, "300"}, {17, "XC"}}) + "\n" +
              Line("B000", {{0, "2"}, {6, "BOHRER"}, {20, "8.5"}, {29, "B"}}) + "\n",
          Entry({{0, 0x20}, {2, 44}, {4, 66}, {6, 2}, Le32(12, 85000), {16, 2}, {18, 2}})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(encodertest::Hex(EncodeLines(c.text).layout), encodertest::Hex(c.layout)) << c.name;
}

}  // namespace
