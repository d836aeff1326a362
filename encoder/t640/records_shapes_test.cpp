#include "encoder/t640/record_test_support.h"

namespace {

using namespace t640_test;

TEST(ShapeRecords, Fields) {
  const RecordCase cases[] = {
      {"WEL shape: KAV with an R corner", Line("5000", {{1, "2"}, {8, "KAV"}, {66, "R"}, {67, "2"}}),
       {{0, 0x50}, {1, 2}, {2, 0x10}, {4, 0x01}, {5, 0x08}, {6, 4}, Le32(38, 2000)}},
      {"WEL shape: $ corner, R start", Line("5000", {{16, "R"}, {17, "1"}, {66, "$"}, {67, "2"}}),
       {{0, 0x50}, {2, 0x28}, {5, 0x0C}, Le32(34, 1000), Le32(38, 2000)}},
      {"WEL shape: CTR drops radius and feed", Line("5000", {{8, "CTR"}, {77, "OBEN"}, {87, "UNTEN"}}),
       {{0, 0x50}, {4, 0x01}, {6, 5}}},
      {"WEL shape: LIN takes them", Line("5000", {{8, "LIN"}, {77, "3"}, {87, "0.25"}}),
       {{0, 0x50}, {2, 0x80}, {4, 0x01}, {5, 0x30}, {6, 1}, Le32(42, 3000), Le32(46, 250)}},
      {"WEL shape: feed of type v", Line("5000", {{86, "v"}, {87, "12.5"}}), {{0, 0x50}, {5, 0x20}, {46, 1}}},
      {"WEL shape: stars", Line("5000", {{27, "*"}, {37, "*"}, {47, "*"}, {77, "*"}}),
       {{0, 0x50}, {5, 0x01}}},
      {"WEL shape: C start type sets no bit", Line("5000", {{16, "C"}, {17, "1"}}),
       {{0, 0x50}, {5, 0x04}, Le32(34, 1000)}},
      {"WEL shape: end Z is 9 wide", Line("5000", {{62, "1234"}, {66, "5"}}),
       {{0, 0x50}, {5, 0x02}, Le32(30, 1234000)}},
      {"FAS shape", Line("5100", {{8, "LIN"}, {17, "1"}, {27, "2"}, {37, "3"}, {47, "4"}, {57, "5"}, {66, "R"},
                                  {67, "6"}, {77, "7"}, {87, "8"}}),
       {{0, 0x51}, {2, 0x90}, {4, 0xC0}, {5, 0x2B}, Le32(18, 2000), Le32(22, 3000), Le32(26, 4000), Le32(30, 5000),
        Le32(38, 6000), Le32(46, 8000)}},
      {"SCH shape: end Z is 10 wide", Line("5200", {{62, "1234"}, {66, "5"}, {86, "v"}, {87, "3"}}),
       {{0, 0x52}, {5, 0x22}, Le32(30, 12345000), {46, 3}}},
      {"GEW shape: no feed", Line("5300", {{27, "1"}, {57, "         2"}, {87, "3"}}),
       {{0, 0x53}, {4, 0x40}, {5, 0x02}, Le32(18, 1000), Le32(30, 2000)}},
      {"EST shape: no shape type; the taper angle always", Line("5400", {{8, "CTR"}, {77, "30"}, {87, "1"}}),
       {{0, 0x54}, {2, 0x80}, {5, 0x30}, Le32(42, 30000), Le32(46, 1000)}},
      {"BOH shape", Line("5500", {{27, "9"}, {37, "1"}, {57, "2"}}),
       {{0, 0x55}, {4, 0x80}, {5, 0x02}, Le32(22, 1000), Le32(30, 2000)}},
      {"point pattern: PKT x", Line("6000", {{8, "PKT"}, {16, "x"}, {17, "10"}}),
       {{0, 0x60}, {2, 0x01}, {4, 0x41}, {6, 17}, Le32(18, 10000)}},
      {"point pattern: holes, type, y, angle", Line("6000", {{8, "KRE"}, {26, "y"}, {27, "5"}, {37, "1"}, {47, "2"},
                                                             {57, "3"}, {67, "4"}, {77, "8"}, {87, "45"}, {97, "1"}}),
       {{0, 0x60}, {2, 0x02}, {4, 0x87}, {5, 0x1F}, {6, 18}, Le16(8, 8), {10, 1}, Le32(22, 5000), Le32(26, 1000),
        Le32(30, 2000), Le32(34, 45000), Le32(38, 3000), Le32(42, 4000)}},
      {"point pattern: stars", Line("6000", {{77, "*"}, {97, "*"}, {47, "*"}, {17, "*"}}),
       {{0, 0x60}, {4, 0x40}}},
      {"contour: REC x", Line("6200", {{8, "REC"}, {16, "x"}, {17, "10"}}),
       {{0, 0x62}, {2, 0x04}, {4, 0x41}, {6, 21}, Le32(18, 10000)}},
      {"contour: a word in no table", Line("6200", {{8, "KRE"}}), {{0, 0x62}, {4, 0x01}}},
      {"contour: y, R corner, radius, feed",
       Line("6200", {{26, "y"}, {27, "1"}, {37, "2"}, {47, "3"}, {56, "R"}, {57, "4"}, {67, "5"}, {76, "v"},
                     {77, "7"}}),
       {{0, 0x62}, {2, 0x18}, {4, 0x80}, {5, 0x3B}, Le32(22, 1000), Le32(26, 2000), Le32(30, 3000), Le32(38, 4000),
        Le32(42, 5000), {46, 7}}},
      {"contour: star feed", Line("6200", {{77, "*"}}), {{0, 0x62}}},
  };
  ExpectRecords(cases);
}

TEST(ShapeRecords, FetShapeBySideOfTheUnit) {
  std::string line = Line("6100", {{17, "1"}, {47, "2"}, {57, "3"}, {67, "4"}});
  const RecordCase cases[] = {
      {"after AUS", line, {{0, 0x61}, {4, 0x40}, {5, 0x12}, Le32(18, 1000), Le32(30, 2000), Le32(42, 4000)}, 0, 17},
      {"after AUSi", line, {{0, 0x61}, {4, 0x40}, {5, 0x12}, Le32(18, 1000), Le32(30, 2000), Le32(42, 4000)}, 0, 18},
      {"after PLA", line, {{0, 0x61}, {4, 0x40}, {5, 0x04}, Le32(18, 1000), Le32(34, 3000)}, 0, 21},
      {"after HNTi", line, {{0, 0x61}, {4, 0x40}, {5, 0x04}, Le32(18, 1000), Le32(34, 3000)}, 0, 24},
      {"after IN", line, {{0, 0x61}, {4, 0x40}, Le32(18, 1000)}, 0, 19},
      {"after aus", line, {{0, 0x61}, {4, 0x40}, Le32(18, 1000)}, 0, 33},
      {"stars after AUS", Line("6100", {{47, "*"}, {67, "*"}, {27, "*"}}), {{0, 0x61}, {4, 0x80}}, 0, 17},
      {"feed at 77 with type at 76", Line("6100", {{76, "v"}, {77, "4"}}), {{0, 0x61}, {5, 0x20}, {46, 4}}},
  };
  ExpectRecords(cases);
}

TEST(ShapeRecords, FetShapeAfterAFetUnit) {
  Encoded e = EncodeLines(Line("2300", {{10, "AUS"}}) + "\n" + Line("6100", {{47, "2"}}) + "\n", 21);
  ASSERT_EQ(e.records.size(), 100u);
  EXPECT_EQ(e.records.substr(80, 4), std::string("\xD0\x07\0\0", 4));
}

}  // namespace
