#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(PointUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"BOHREN on XC, POS-C star",
       "1     BOHREN     XC     *         *         7.        12.       0.5" + std::string(64, ' ') + "2000",
       {{0, 0x20}, {2, 1}, {4, 0x07}, {20, 66}, Le32(36, 70000), Le32(40, 120000), Le32(44, 5000)}},
      {"POS-C 0. is given; POS-B is not read", Line("2000", {{24, "45."}, {34, "0."}}), {{0, 0x20}, {5, 0x10}}},
      {"unit number 300 and a negative diameter",
       Line("2000", {{0, "300"}, {44, "-1"}}),
       {{0, 0x20}, {2, 44}, {4, 0x01}, Le32(36, -10000)}},
      {"ANSENKEN",
       Line("2100", {{17, "ZC"}, {44, "10."}, {54, "1."}, {64, "0.5"}, {74, "90"}, {84, "8."}, {94, "20."}}),
       {{0, 0x21},
        {4, 0x3F},
        {11, 90},
        {20, 65},
        Le32(36, 80000),
        Le32(40, 200000),
        Le32(44, 5000),
        Le32(56, 100000),
        Le32(60, 10000)}},
      {"R. SENKEN",
       Line("2200", {{44, "1"}, {54, "2"}, {64, "3"}, {74, "4"}, {84, "5"}}),
       {{0, 0x22}, {4, 0x1F}, Le32(36, 30000), Le32(40, 40000), Le32(44, 50000), Le32(56, 10000), Le32(60, 20000)}},
      {"REIBEN with SFRA", Line("2300", {{74, "SFRA"}}), {{0, 0x23}, {4, 0x08}, {18, 3}}},
      {"REIBEN with an unlisted word", Line("2300", {{74, "XYZ"}}), {{0, 0x23}, {4, 0x08}}},
      {"GEW.BOH. with a metric thread",
       Line("2400", {{17, "/Y"}, {44, "M 10"}, {54, "8.5"}, {64, "3."}, {74, "15."}, {84, "0.5"}}),
       {{0, 0x24},
        {4, 0x1F},
        {20, 73},
        {36, 1},
        {38, 100},
        Le32(40, 85000),
        Le32(44, 30000),
        Le32(48, 150000),
        Le32(52, 5000)}},
      {"R. AUSBOH",
       Line("2500", {{44, "1"}, {54, "2"}, {64, "3"}, {74, "4"}, {84, "5"}, {94, "6"}, {104, "7"}, {114, "8"}}),
       {{0, 0x25},
        {4, 0xFF},
        {9, 3},
        {10, 4},
        {12, 8},
        Le32(36, 10000),
        Le32(40, 20000),
        Le32(44, 70000),
        Le32(56, 50000),
        Le32(60, 60000)}},
      {"KRS.FRAS: TORN has no presence bit, stars",
       Line("2600", {{44, "2"}, {84, "5"}, {91, "*"}, {101, "1."}, {111, "*"}, {121, "2."}}),
       {{0, 0x26}, {4, 0xB0}, {9, 5}, {13, 2}, Le32(52, 20000), Le32(64, 10000)}},
      {"SGEW.BOH",
       Line("2700", {{44, "UN 3-24"}, {94, "1"}, {104, "2"}, {114, "3"}, {124, "4"}}),
       {{0, 0x27},
        {4, 0xE1},
        {5, 0x01},
        {11, 4},
        {36, 3},
        {38, 3},
        {39, 24},
        Le32(56, 10000),
        Le32(60, 20000),
        Le32(64, 30000)}},
      {"A.BOH T1", Line("2800", {{74, "2"}}), {{0, 0x28}, {4, 0x08}, {10, 2}}},
      {"A.BOH S1",
       Line("2900", {{74, "1"}, {84, "2"}, {94, "3."}}),
       {{0, 0x29}, {4, 0x38}, {9, 1}, {10, 2}, Le32(48, 30000)}},
      {"A.BOH T2",
       Line("2A00",
            {{44, "1"}, {54, "2"}, {64, "3"}, {74, "4"}, {84, "5"}, {94, "6"}, {104, "7"}, {114, "8"}, {124, "9"}}),
       {{0, 0x2A},
        {4, 0xFF},
        {5, 0x01},
        {10, 9},
        {11, 4},
        {12, 5},
        Le32(36, 60000),
        Le32(40, 70000),
        Le32(44, 80000),
        Le32(56, 10000),
        Le32(60, 20000),
        Le32(64, 30000)}},
      {"A.BOH S2: 4-column fields, the last one 5 wide",
       Line("2B00", {{74, "7"}, {78, "8"}, {82, "1."}, {122, "1234"}, {126, "5"}}),
       {{0, 0x2B}, {4, 0x88}, {5, 0x07}, {9, 210}, {10, 5}, {11, 7}, {12, 8}, Le32(48, 10000)}},
  };
  ExpectRecords(cases);
}

TEST(PointUnitRecords, LeaveKindAndPlaneForTheToolLines) {
  struct Case {
    std::string line;
    int sideBefore, kind, side;
  } cases[] = {
      {Line("2000", {{17, "XC"}}), 0, 0x20, 66}, {Line("2B00", {{17, "/Yi"}}), 0, 0x2B, 74},
      {Line("2300", {}), 66, 0x23, 0},                                              // a blank MODE clears the side
      {Line("2300", {{17, "xc"}}), 66, 0x23, 0}, {Line("0400", {}), 66, 0x04, 66},  // a general unit leaves it
  };
  for (const Case& c : cases) {
    encoder::EncodeContext context(matrix_i::MatrixIFormat());
    context.CurrentUnitSide = c.sideBefore;
    matrix_i::MatrixIDispatch().EncodeText(context, c.line + "\n");
    EXPECT_EQ(context.CurrentUnitKind, c.kind) << c.line;
    EXPECT_EQ(context.CurrentUnitSide, c.side) << c.line;
  }
}

}  // namespace
