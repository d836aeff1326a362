#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(TurningShapeRecords, Fields) {
  const RecordCase cases[] = {
      {"A800 KGL with an end corner marked R",
       Line("A800", {{1, "4"}, {8, "KGL"}, {27, "50."}, {37, "0."}, {47, "60."}, {57, "-10"}, {66, "R"}, {67, "1."}}),
       {{0, 0xA8}, {2, 4}, {4, 0xC1}, {5, 0x0B}, {8, 2}, {9, 0x10}, Le32(36, 500000), Le32(44, 600000),
        Le32(48, -100000), Le32(56, 10000)}},
      {"A800: start corner R, end corner $, R/th",
       Line("A800", {{8, "VEX"}, {16, "R"}, {17, "2."}, {66, "$"}, {67, "3."}, {77, "25."}}),
       {{0, 0xA8}, {4, 0x01}, {5, 0x1C}, {8, 3}, {9, 0x28}, Le32(52, 20000), Le32(56, 30000), Le32(60, 250000)}},
      {"A800: corner marks without corner values set nothing", Line("A800", {{8, "LIN"}, {16, "R"}, {66, "$"}}),
       {{0, 0xA8}, {4, 0x01}, {8, 1}}},
      {"A800: unknown element word, star start point",
       Line("A800", {{8, "XYZ"}, {27, "*"}, {37, "*"}, {47, "*"}}), {{0, 0xA8}, {4, 0x01}, {5, 0x01}}},
      {"A800 CTR: two CTR words instead of R/th and RT",
       Line("A800", {{8, "CTR"}, {77, "OBEN"}, {87, "LINKS"}}), {{0, 0xA8}, {4, 0x01}, {8, 5}, {13, 1}, {14, 3}}},
      {"A800 CTR: star words", Line("A800", {{8, "CTR"}, {77, "*"}, {87, "*"}}), {{0, 0xA8}, {4, 0x01}, {8, 5}}},
      {"A800 CTR: UNTEN, RECHTS", Line("A800", {{8, "CTR"}, {77, "UNTEN"}, {87, "RECHTS"}}),
       {{0, 0xA8}, {4, 0x01}, {8, 5}, {13, 2}, {14, 4}}},
      {"RT with the v mark: column 87 alone as a whole number", Line("A800", {{86, "v"}, {87, "35"}}),
       {{0, 0xA8}, {5, 0x20}, {64, 3}}},
      {"RT as a number", Line("A800", {{87, "0.2"}}), {{0, 0xA8}, {5, 0x20}, {9, 0x80}, Le32(64, 2000)}},
      {"RT star is not given", Line("A900", {{86, "v"}, {87, "*"}}), {{0, 0xA9}}},
      {"R/th given by nine columns, its value read over ten", Line("A800", {{85, "1"}, {86, "5"}}),
       {{0, 0xA8}, {5, 0x10}, Le32(60, 150000)}},
      {"R/th: the tenth column alone is no value", Line("A800", {{86, "5"}}), {{0, 0xA8}}},
      {"EPT-Z read nine columns wide", Line("AB00", {{63, "1234"}}),
       {{0, 0xAB}, {5, 0x02}, Le32(48, 1230000)}},
      {"A900: star SPT-X, end corner $ and RT",
       Line("A900", {{1, "2"}, {8, "KGL"}, {17, "1."}, {27, "*"}, {57, "5."}, {66, "$"}, {67, "1."}, {77, "2."},
                     {87, "3."}}),
       {{0, 0xA9}, {2, 2}, {5, 0x2A}, {9, 0xA0}, Le32(48, 50000), Le32(56, 10000), Le32(64, 30000)}},
      {"AA00: points and RT only",
       Line("AA00", {{16, "R"}, {17, "1."}, {27, "1."}, {66, "R"}, {67, "2."}, {87, "3."}}),
       {{0, 0xAA}, {4, 0x40}, {5, 0x20}, {9, 0x80}, Le32(36, 10000), Le32(64, 30000)}},
      {"AB00: no E-CNR, no RT", Line("AB00", {{37, "1."}, {67, "2."}, {87, "3."}}),
       {{0, 0xAB}, {4, 0x80}, Le32(40, 10000)}},
      {"AC00: corners marked R, $ sets nothing, WINKL",
       Line("AC00", {{16, "R"}, {17, "1."}, {47, "2."}, {66, "$"}, {67, "3."}, {77, "45."}, {87, "4."}}),
       {{0, 0xAC}, {5, 0x3D}, {9, 0x88}, Le32(44, 20000), Le32(52, 10000), Le32(56, 30000), Le32(60, 450000),
        Le32(64, 40000)}},
      {"AC00: end corner R", Line("AC00", {{66, "R"}, {67, "1."}}), {{0, 0xAC}, {5, 0x08}, {9, 0x10}, Le32(56, 10000)}},
      {"AD00: star SPT-Z is given; other fields not read",
       Line("AD00", {{1, "1"}, {8, "LIN"}, {27, "1."}, {37, "*"}, {57, "-5."}, {67, "1."}}),
       {{0, 0xAD}, {2, 1}, {4, 0x80}, {5, 0x02}, Le32(48, -50000)}},
  };
  ExpectRecords(cases);
}

}  // namespace
