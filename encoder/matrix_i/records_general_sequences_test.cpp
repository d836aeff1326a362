#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(GeneralSequenceRecords, Fields) {
  const RecordCase cases[] = {
      {"conventional sequence: G codes, an address without its value, S, M3",
       Line("A100", {{1, "2"}, {8, "1"}, {13, "90"}, {18, "X"}, {20, "10."}, {32, "5."}, {42, "Z"}, {90, "1200"},
                     {97, "M3"}}),
       {{0, 0xA1}, {2, 2}, {4, 0x0F}, {8, 'X'}, {10, 'Z'}, {19, 0x80}, {20, 1}, {22, 90}, Le32(36, 100000),
        Le32(60, 1200), Le16(24, 3)}},
      {"conventional sequence: B3", Line("A100", {{97, "B3"}}), {{0, 0xA1}, {4, 0x08}, Le16(24, 3)}},
      {"conventional sequence: 3 alone", Line("A100", {{97, "3"}}), {{0, 0xA1}, {4, 0x08}, Le16(24, 3)}},
      {"measurement sequence", Line("A200", {{6, "TAS-C"}, {17, "1."}, {27, "*"}, {47, "2."}, {57, "LNK"}, {77, "*"}}),
       {{0, 0xA2}, {4, 0x01}, {5, 0x02}, {6, 0x01}, {8, 15}, {9, 1}, Le32(36, 10000), Le32(72, 20000)}},
      {"sub-program sequence: a variable", Line("A500", {{7, "A"}, {8, "#"}, {10, "3"}}),
       {{0, 0xA5}, {4, 0x04}, {8, 0x41}, {20, 0x01}, Le16(36, 3)}},
      {"sub-program sequence: a value", Line("A500", {{7, "A"}, {10, "3"}}),
       {{0, 0xA5}, {4, 0x04}, {8, 0x41}, Le32(36, 30000)}},
      {"sub-program sequence: the sixth argument, and a value without its letter",
       Line("A500", {{26, "5"}, {87, "B"}, {88, "#"}, {90, "7"}}),
       {{0, 0xA5}, {4, 0x80}, {13, 'B'}, {20, 0x20}, Le16(56, 7)}},
      {"end-unit sequence: the first and the ninth pair, a value without its letter",
       Line("A600", {{7, "X"}, {8, "10."}, {28, "4."}, {87, "Y"}}),
       {{0, 0xA6}, {4, 0x01}, {5, 0x01}, {8, 0x58}, {24, 'Y'}, Le32(36, 100000)}},
      {"blank contour sequence", Line("B800", {{1, "1"}, {8, "KGL"}, {27, "*"}, {37, "5."}, {47, "6."}, {77, "*"}}),
       {{0, 0xB8}, {2, 1}, {4, 0x81}, {5, 0x01}, {8, 2}, Le32(40, 50000), Le32(44, 60000)}},
      {"workpiece measurement sequence: INNEN  X, mark, B, RICH not encoded",
       Line("B900", {{6, "INNEN  X"}, {15, "1"}, {17, "*"}, {47, "1."}, {97, "2."}, {107, "3"}, {117, "X"}}),
       {{0, 0xB9}, {4, 0x80}, {5, 0x04}, {6, 0x02}, {8, 3}, {10, 3}, {12, 1}, Le32(64, 20000), Le32(76, 10000)}},
      {"workpiece measurement sequence: one blank between the words", Line("B900", {{6, "INNEN X"}}), {{0, 0xB9}}},
      {"tool measurement sequence", Line("BA00", {{6, "TOOL EYE #3"}, {54, "0.1"}, {74, "*"}, {94, "2"}}),
       {{0, 0xBA}, {4, 0x40}, {6, 0x04}, {8, 4}, {11, 2}, Le32(60, 1000)}},
  };
  ExpectRecords(cases);
}

}  // namespace
