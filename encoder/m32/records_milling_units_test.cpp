#include "encoder/m32/record_test_support.h"

namespace {

using namespace m32_test;

// Ten-column fields at 17, 27, .. holding "1", "2", .. in turn.
std::string Counting(const char* code, int fields) {
  std::string line = Line(code, {});
  for (int k = 0; k < fields; ++k) {
    std::string text = std::to_string(k + 1);
    line.replace(static_cast<std::size_t>(17 + 10 * k), text.size(), text);
  }
  return line;
}

TEST(MillingUnitRecords, Layouts) {
  const Case cases[] = {
      {"BOHREN", Counting("2000", 3), {{0, 0x20}, {5, 0x07}, B32(18, 10000), B32(22, 20000), B32(26, 30000)}},
      {"ANSENKEN", Counting("2100", 6),
       {{0, 0x21}, {5, 0x3F}, {8, 4}, B32(18, 50000), B32(22, 60000), B32(26, 30000), B32(38, 10000),
        B32(42, 20000)}},
      {"R.SENKEN", Counting("2200", 5),
       {{0, 0x22}, {5, 0x1F}, B32(18, 30000), B32(22, 40000), B32(26, 50000), B32(38, 10000), B32(42, 20000)}},
      {"GEW.BOH: a blank thread", Counting("2400", 6).replace(17, 1, " "),
       {{0, 0x24}, {5, 0x1E}, {17, 6}, B32(22, 20000), B32(26, 30000), B32(30, 40000), B32(34, 50000)}},
      {"R.AUSBOH", Counting("2500", 8),
       {{0, 0x25}, {5, 0xFF}, {6, 3}, {7, 4}, {9, 8}, B32(18, 10000), B32(22, 20000), B32(26, 70000),
        B32(38, 50000), B32(42, 60000)}},
      {"KRS.FRAS: 17-26 not read", Counting("2600", 7),
       {{0, 0x26}, {5, 0x3F}, {6, 5}, B32(18, 20000), B32(22, 30000), B32(26, 40000), B32(38, 60000),
        B32(46, 70000)}},
      {"SGEW.BOH", Counting("2700", 10),
       {{0, 0x27}, {4, 0x01}, {5, 0xFF}, {8, 9}, {17, 10}, B32(18, 0), B32(22, 20000), B32(26, 30000),
        B32(30, 40000), B32(34, 50000), B32(38, 60000), B32(42, 70000), B32(46, 80000)}},
      {"A.BOH T1", Counting("2800", 4), {{0, 0x28}, {5, 0x0F}, {7, 4}, B32(18, 10000), B32(22, 20000), B32(26, 30000)}},
      {"A.BOH S1", Counting("2900", 6),
       {{0, 0x29}, {5, 0x3F}, {6, 4}, {7, 5}, B32(18, 10000), B32(22, 20000), B32(26, 30000), B32(30, 60000)}},
      {"A.BOH T2", Counting("2A00", 9),
       {{0, 0x2A}, {4, 0x01}, {5, 0xFF}, {7, 9}, {8, 4}, {9, 5}, B32(18, 60000), B32(22, 70000), B32(26, 80000),
        B32(38, 10000), B32(42, 20000), B32(46, 30000)}},
      {"A.BOH S2", Counting("2B00", 11),
       {{0, 0x2B}, {4, 0x07}, {5, 0xFF}, {6, 10}, {7, 11}, {8, 4}, {9, 5}, B32(18, 70000), B32(22, 80000),
        B32(26, 90000), B32(30, 60000), B32(38, 10000), B32(42, 20000), B32(46, 30000)}},
      {"Linie MT: 57-66 not read", Counting("4000", 7),
       {{0, 0x40}, {5, 0x37}, {17, 4}, B32(18, 10000), B32(22, 20000), B32(26, 30000), B32(34, 60000)}},
      {"Linie R", Counting("4100", 7),
       {{0, 0x41}, {5, 0x77}, {17, 4}, B32(18, 10000), B32(22, 20000), B32(26, 30000), B32(34, 60000),
        B32(38, 70000)}},
      {"Fasen I: 47-56 not read", Counting("5300", 5),
       {{0, 0x53}, {5, 0x0F}, B32(18, 10000), B32(22, 20000), B32(26, 30000), B32(30, 50000)}},
      {"FLACH", Counting("6000", 9), {{0, 0x60}, {5, 0x4B}, {6, 4}, B32(18, 10000), B32(22, 20000), B32(34, 60000)}},
      {"ERHOEHUNG", Counting("6200", 9),
       {{0, 0x62}, {5, 0xDB}, {6, 4}, {7, 5}, B32(18, 10000), B32(22, 20000), B32(34, 60000), B32(38, 70000)}},
      {"TASCHE", Counting("6300", 9),
       {{0, 0x63}, {4, 0x03}, {5, 0xDB}, {6, 4}, {7, 5}, B32(18, 10000), B32(22, 20000), B32(26, 80000),
        B32(30, 90000), B32(34, 60000), B32(38, 70000)}},
      {"NUTEN", Counting("6600", 9),
       {{0, 0x66}, {5, 0xDF}, {6, 4}, {7, 5}, B32(18, 10000), B32(22, 20000), B32(34, 60000), B32(38, 70000),
        B32(42, 30000)}},
  };
  ExpectRecords(cases);
}

TEST(MillingUnitRecords, FieldConversions) {
  const Case cases[] = {
      {"all blank: the kind alone", Line("6500", {}), {{0, 0x65}}},
      {"dimensions truncate", Line("2000", {{0, "12"}, {17, "12.5"}, {27, "-1.5"}, {37, "0.57"}}),
       {{0, 0x20}, {1, 12}, {5, 0x07}, B32(18, 0x0001E848), B32(22, -15000), B32(26, 5699)}},
      {"a star is 0 and given", Line("2000", {{17, "*"}}), {{0, 0x20}, {5, 0x01}}},
      {"a star at 67 and 77 of KRS.FRAS is not", Line("2600", {{67, "*"}, {77, "*"}}), {{0, 0x26}}},
      {"whole numbers keep their low 8 bits", Line("2500", {{37, "300"}, {47, "2.9"}, {87, "-1"}}),
       {{0, 0x25}, {5, 0xE0}, {6, 44}, {7, 2}, {9, 255}}},
      {"REIBEN: SCHAFTFR", Line("2300", {{47, "SCHAFTFR"}, {57, "3"}}), {{0, 0x23}, {5, 0x08}, {16, 3}, {17, 3}}},
      {"REIBEN: another word still sets the bit", Line("2300", {{47, "FRAESER"}}), {{0, 0x23}, {5, 0x08}}},
      {"GEW.BOH: thread", Line("2400", {{17, "UN 1H-20"}}), {{0, 0x24}, {5, 0x01}, B32(18, 0x03010114)}},
  };
  ExpectRecords(cases);
  ExpectRecords(std::vector<Case>{{"inch", Line("2000", {{17, "12.5"}}), {{0, 0x20}, {5, 0x01}, B32(18, 0x001312D0)}}},
                10);
}

// The line, chamfer and face units leave their kind; the point-machining
// units leave the kind before them.
TEST(MillingUnitRecords, UnitKindForTheToolLines) {
  for (auto [code, kind] : {std::pair{"4000", 0x40}, {"5200", 0x52}, {"6600", 0x66}, {"2000", 0x44}}) {
    std::string line = Line("B100", {});
    std::string text = Line("4400", {}) + "\n" + Line(code, {}) + "\n" + line + "\n";
    std::string records = Encode(text);
    ASSERT_EQ(records.size(), 150u) << code;
    EXPECT_EQ(static_cast<unsigned char>(records[102]), kind) << code;
  }
}

}  // namespace
