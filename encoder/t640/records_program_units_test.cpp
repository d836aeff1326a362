#include "encoder/t640/record_test_support.h"

namespace {

using namespace t640_test;

TEST(ProgramUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"common unit: material, count, a length; no unit number",
       Line("0100", {{0, "7"}, {6, "S45C"}, {18, "120.5"}, {48, "600"}}),
       {{0, 0x01}, {4, 0x52}, {6, 'S'}, {7, '4'}, {8, '5'}, {9, 'C'}, Le16(14, 600), Le32(18, 120500)}},
      {"common unit: no material, every length", Line("0100", {{28, "1"}, {38, "2"}, {58, "3"}, {68, "4"}, {78, "-5"}}),
       {{0, 0x01}, {4, 0x80}, {5, 0x0F}, Le32(22, 1000), Le32(26, 2000), Le32(30, 3000), Le32(34, 4000),
        Le32(38, -5000)}},
      {"common unit: an 11-character material under the count",
       Line("0100", {{6, "ABCDEFGHIJK"}, {48, "1"}}),
       {{0, 0x01}, {4, 0x12}, {6, 'A'}, {7, 'B'}, {8, 'C'}, {9, 'D'}, {10, 'E'}, {11, 'F'}, {12, 'G'}, {13, 'H'},
        Le16(14, 1), {16, 'K'}}},
      {"ROU: side, no presence bit", Line("0200", {{0, "3"}, {10, "INi"}}), {{0, 0x02}, {1, 3}, {6, 4}}},
      {"ROU: a milling side word is none", Line("0200", {{10, "aus"}}), {{0, 0x02}}},
      {"M code: the first", Line("0300", {{0, "2"}, {21, "30"}}), {{0, 0x03}, {1, 2}, {4, 0x01}, Le16(18, 30)}},
      {"M code: the fifth, ninth and twelfth", Line("0300", {{59, "5"}, {97, "9"}, {121, "12"}}),
       {{0, 0x03}, {4, 0x10}, {5, 0x09}, Le16(26, 5), Le16(34, 9), Le16(40, 12)}},
      {"MES: type and tools", Line("0400", {{10, "CKO"}, {17, "AUS KAV"}, {25, "12"}, {29, "B"}, {61, "3"}, {65, "Z"}}),
       {{0, 0x04}, {4, 0x02}, {5, 0x30}, {6, 41}, {8, 10}, {42, 12}, {45, 2}, {46, 3}, {49, 24}}},
      {"MES: words in lower case or without the blank", Line("0400", {{10, "cko"}, {17, "AUSKAV"}}),
       {{0, 0x04}, {4, 0x02}}},
      {"MES: a suffix without its tool number", Line("0400", {{29, "B"}}), {{0, 0x04}}},
      {"ENDE: selections and numbers", Line("0500", {{17, "1"}, {27, "2"}, {37, "4"}, {47, "1"}, {57, "5"}, {67, "1.5"}}),
       {{0, 0x05}, {4, 0x7E}, {8, 1}, {14, 2}, Le16(22, 4), {12, 1}, Le16(10, 5), Le32(18, 1500)}},
      {"ENDE: a star selection is none, a star number is 0", Line("0500", {{17, "*"}, {37, "*"}, {27, "3"}}),
       {{0, 0x05}, {4, 0x30}}},
      {"TRS: loader direction", Line("0800", {{10, "FTL"}, {27, "1->2"}, {17, "4"}}),
       {{0, 0x08}, {4, 0x22}, {6, 49}, {8, 1}, {16, 4}}},
      {"TRS: FTLi backwards", Line("0800", {{10, "FTLi"}, {27, "2->1"}}), {{0, 0x08}, {4, 0x02}, {6, 52}, {8, 2}}},
      {"TRS: a value", Line("0800", {{10, "BEW"}, {27, "7"}, {37, "1"}, {47, "2"}, {57, "3"}}),
       {{0, 0x08}, {4, 0x1E}, {6, 51}, {8, 7}, {10, 1}, {12, 2}, {14, 3}}},
      {"TRS: a direction where a value belongs reads as a number", Line("0800", {{10, "BEW"}, {27, "1->2"}}),
       {{0, 0x08}, {4, 0x02}, {6, 51}, {8, 1}}},
      {"SEP", Line("0900", {{17, "SYNC"}, {27, "3"}, {37, "-1"}}),
       {{0, 0x09}, {4, 0x07}, {10, 2}, {8, 3}, {12, 0xFF}}},
      {"UNTER PR", Line("0B00", {{0, "300"}, {17, "1234"}, {27, "2"}}),
       {{0, 0x0B}, {1, 44}, {4, 0x06}, Le32(18, 1234), Le16(10, 2)}},
  };
  ExpectRecords(cases);
}

TEST(ProgramUnitRecords, LayoutEntriesAndUnitSide) {
  Encoded e = EncodeLines(Line("0100", {}) + "\n" + Line("0300", {{0, "2"}, {21, "30"}}) + "\n" +
                          Line("0B00", {{0, "3"}, {17, "1234"}}) + "\n" + Line("0B00", {{0, "4"}}) + "\n" +
                          Line("0400", {{0, "5"}, {25, "1"}}) + "\n" + Line("0200", {{10, "HNTi"}}) + "\n");
  EXPECT_EQ(encodertest::Hex(e.layout),
            "00000000000000000000000000000000"
            "03020000000000000000000000000000"
            "0B0300000000000000000000D2040000"
            "0B040000000000000000000000000000");
  EXPECT_EQ(e.unitSide, 8);
  EXPECT_EQ(e.records.size(), 6u * 50);
}

TEST(ProgramUnitRecords, SecondCommonUnitDropsWhatWentBefore) {
  Encoded e = EncodeLines(Line("0300", {{0, "1"}}) + "\n" + Line("0100", {}) + "\n" + Line("0300", {{0, "2"}}) +
                          "\n" + Line("0100", {{6, "C45"}}) + "\n" + Line("0300", {{0, "3"}}) + "\n");
  ASSERT_EQ(e.records.size(), 100u);
  EXPECT_EQ(e.records.substr(6, 3), "C45");
  EXPECT_EQ(encodertest::Hex(e.layout), std::string(32, '0') + "03030000000000000000000000000000");
}

}  // namespace
