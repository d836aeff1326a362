#include "encoder/matrix_t/record_test_support.h"

namespace {

using namespace matrix_t_test;

// Kind 1, bytes 8 and 14 set, no unit number.
const Bytes kKind{0, 1}, kByte8{8, 1}, kByte14{14, 1};

TEST(CommonUnitRecord, Fields) {
  const RecordCase cases[] = {
      {"material, sizes; the unit number columns are not read",
       Line("0100", {{0, "7"}, {6, "C45"}, {18, "100."}, {28, "20."}, {38, "150."}, {48, "2.5"}}),
       {kKind, kByte8, kByte14, {4, 0x01}, {5, 0x0F}, {84, 'C'}, {85, '4'}, {86, '5'}, Le32(64, 1000000),
        Le32(68, 200000), Le32(72, 1500000), Le32(76, 25000)}},
      {"blank material leaves bytes 84-94", Line("0100", {}), {kKind, kByte8, kByte14}},
      {"eleven material characters reach byte 94", Line("0100", {{6, "ABCDEFGHIJK"}}),
       {kKind, kByte8, kByte14, {4, 0x01}, {84, 0x4847464544434241, 8}, {92, 'I'}, {93, 'J'}, {94, 'K'}}},
      {"column 58 x1 into 22-25", Line("0100", {{58, "1000"}}),
       {kKind, kByte8, kByte14, {6, 0x01}, Le32(22, 1000)}},
      {"a negative value in two's complement", Line("0100", {{58, "-1"}}),
       {kKind, kByte8, kByte14, {6, 0x01}, Le32(22, 0xFFFFFFFF)}},
      {"column 68 as a whole number into byte 12, its low 8 bits", Line("0100", {{68, "300.7"}}),
       {kKind, kByte8, kByte14, {6, 0x20}, {12, 44}}},
      {"column 78 x1 into 80-83, clear of the material", Line("0100", {{6, "ABCDEFGHIJK"}, {78, "65536"}}),
       {kKind, kByte8, kByte14, {4, 0x01}, {5, 0x10}, {84, 0x4847464544434241, 8}, {92, 'I'}, {93, 'J'}, {94, 'K'},
        Le32(80, 65536)}},
      {"a star is given and encodes as 0", Line("0100", {{18, "*"}, {68, "*"}}),
       {kKind, kByte8, kByte14, {5, 0x01}, {6, 0x20}}},
  };
  ExpectRecords(cases);
}

}  // namespace
