// The turning unit lines: 3400 and 3700 of this control, the others as the
// 640MT Pro control has them.
#include <cstdio>

#include "encoder/matrix_t/record_test_support.h"

namespace {

using namespace matrix_t_test;

TEST(TurningUnitRecords, TakenFromThe640MTPro) {
  const RecordCase cases[] = {
      {"3000 WELLE", Line("3000", {{0, "1"}, {17, "AUS"}, {34, "100."}, {54, "0.1"}}),
       {{0, 0x30}, {2, 1}, {4, 0x40}, {6, 0x01}, {20, 1}, Le32(36, 1000000), Le32(52, 1000)}},
      {"3000: the column 24 value of the Matrix I unit is not read", Line("3000", {{24, "5."}, {64, "0.2"}}),
       {{0, 0x30}, {6, 0x02}, Le32(56, 2000)}},
      {"3100 KOPIEREN", Line("3100", {{17, "IN"}, {44, "-2."}, {54, "1."}, {64, "2."}, {74, "3."}, {84, "4."}}),
       {{0, 0x31}, {4, 0x80}, {5, 0x03}, {6, 0x03}, {20, 3}, Le32(40, -20000), Le32(44, 10000), Le32(48, 20000),
        Le32(52, 30000), Le32(56, 40000)}},
      {"3200 FASE", Line("3200", {{17, "PLAi"}, {54, "1."}, {64, "*"}}),
       {{0, 0x32}, {6, 0x03}, {20, 6}, Le32(52, 10000)}},
      {"3300 SCHNITT", Line("3300", {{64, "0.5"}}), {{0, 0x33}, {6, 0x02}, Le32(56, 5000)}},
      {"3500 EST", Line("3500", {{34, "2"}, {44, "3"}, {54, "4."}, {64, "5."}, {74, "6."}}),
       {{0, 0x35}, {4, 0xC6}, {6, 0x01}, {22, 2}, {24, 3}, Le32(36, 50000), Le32(40, 40000), Le32(52, 60000)}},
      {"3600 T.BOHREN", Line("3600", {{17, "HNT"}, {34, "20."}}), {{0, 0x36}, {4, 0x40}, {20, 7}, Le32(36, 200000)}},
  };
  ExpectRecords(cases);
}

TEST(TurningUnitRecords, ThreadUnitsOfTheirOwn) {
  const RecordCase cases[] = {
      {"3400: every field; the pitch sets bit 3 of byte 7",
       Line("3400", {{0, "3"}, {17, "AUS"}, {34, "2"}, {44, "1.5"}, {54, "60"}, {64, "2"}, {74, "0.57"}}),
       {{0, 0x34}, {2, 3}, {4, 0xCC}, {7, 0x08}, {20, 1}, {24, 2}, {26, 2}, {36, 60}, Le32(40, 5699),
        Le32(56, 150000)}},
      {"3400: AUSLF 3 stores 0 and sets its bit; WINKL 300 keeps its low 8 bits",
       Line("3400", {{34, "3"}, {54, "300"}}), {{0, 0x34}, {4, 0x44}, {36, 44}}},
      {"3400: a star is given and encodes as 0", Line("3400", {{34, "*"}, {44, "*"}, {74, "*"}}),
       {{0, 0x34}, {4, 0x84}, {7, 0x08}}},
      {"3400: the column 24 value of the Matrix I unit is not read", Line("3400", {{24, "5."}}), {{0, 0x34}}},
      {"3700: thread designation and pitch",
       Line("3700", {{0, "12"}, {17, "PLA"}, {34, "M 10."}, {44, "0.12345"}}),
       {{0, 0x37}, {2, 12}, {4, 0x40}, {7, 0x08}, {20, 5}, {36, 0x00640001, 4}, Le32(56, 12345)}},
      {"3700: an unknown designation gives four zero bytes", Line("3700", {{34, "G 1/2"}}),
       {{0, 0x37}, {4, 0x40}}},
      {"3700: a pipe thread", Line("3700", {{34, "PT 1/8H"}}), {{0, 0x37}, {4, 0x40}, {36, 0x010104, 3}}},
  };
  ExpectRecords(cases);
}

// The unit's kind and side reach the turning tool line after it (bytes 20
// and 30); a blank ABSCH. leaves side 0, a /Y side encodes as 0.
TEST(TurningUnitRecords, LeaveKindAndSideForTheToolLine) {
  struct Case {
    std::string name, side;
    int kind, code;
  } cases[] = {
      {"3400 IN", "IN", 0x34, 3},
      {"3700 XYi", "XYi", 0x37, 70},
      {"3400 blank", "", 0x34, 0},
      {"3700 /Y", "/Y", 0x37, 0},
      {"3000 XC", "XC", 0x30, 66},
      {"3500 /Yi", "/Yi", 0x35, 0},
  };
  for (const Case& c : cases) {
    encoder::EncodeContext context(matrix_t::MatrixTFormat());
    context.CurrentUnitSide = 9;
    char code[5];
    std::snprintf(code, sizeof code, "%02X00", c.kind);
    matrix_t::MatrixTDispatch().EncodeText(
        context, Line(code, {{17, c.side}}) + "\n" + Line("B400", {{1, "1"}}) + "\n");
    ASSERT_EQ(context.records.size(), 200u) << c.name;
    EXPECT_EQ(context.records[20], static_cast<char>(c.code)) << c.name;
    EXPECT_EQ(context.records[120], static_cast<char>(c.kind)) << c.name;
    EXPECT_EQ(context.records[130], static_cast<char>(c.code)) << c.name;
    EXPECT_EQ(context.CurrentUnitSide, c.code) << c.name;
  }
}

}  // namespace
