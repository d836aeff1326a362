#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(FreeContourRecords, Fields) {
  const RecordCase cases[] = {
      {"/Y: the start-point mark alone", Line("CF02", {{0, "S"}, {1, "1"}}),
       {{0, 0xCF}, {1, 2}, {2, 1}, {12, 1}}},
      {"a lower-case s is no start-point mark", Line("CF02", {{0, "s"}, {1, "1"}}), {{0, 0xCF}, {1, 2}, {2, 1}}},
      {"element word from column 8", Line("C802", {{8, "LINIE"}}), {{0, 0xC8}, {1, 2}, {4, 0x01}, {8, 32}}},
      {"element word from column 7", Line("C802", {{7, "RECHTS"}}), {{0, 0xC8}, {1, 2}, {4, 0x01}, {8, 33}}},
      {"unknown element word, unknown position word", Line("CA02", {{7, "KRS"}, {87, "XX"}}),
       {{0, 0xCA}, {1, 2}, {4, 0x03}}},
      {"ZC: R/th, I, J, P, CNR with a chamfer",
       Line("C802", {{8, "LINKS"}, {37, "1."}, {47, "2."}, {57, "1.5"}, {67, "*"}, {77, "-3."}, {87, "OB"}, {96, "C"},
                     {97, "2"}}),
       {{0, 0xC8}, {1, 2}, {4, 0xC3}, {5, 0x3C}, {8, 34}, {9, 1}, {13, 4}, Le32(40, 10000), Le32(44, 20000),
        Le32(48, 15000), Le32(56, -30000), Le32(60, 20000)}},
      {"CNR with R is a rounding",
       Line("CB02", {{87, "LI"}, {96, "R"}, {97, "1."}}),
       {{0, 0xCB}, {1, 2}, {4, 0x02}, {5, 0x20}, {13, 1}, Le32(60, 10000)}},
      {"C without CNR", Line("CB02", {{87, "RE"}, {96, "C"}}), {{0, 0xCB}, {1, 2}, {4, 0x02}, {13, 2}}},
      {"position UN", Line("CF02", {{87, "UN"}}), {{0, 0xCF}, {1, 2}, {4, 0x02}, {13, 3}}},
      {"ZC: the blocked Z-KOR is not read", Line("C802", {{17, "*"}, {27, "4."}}),
       {{0, 0xC8}, {1, 2}, {5, 0x02}, Le32(72, 40000)}},
      {"XC: the blocked R-KOR is not read", Line("C902", {{17, "4."}, {27, "*"}}),
       {{0, 0xC9}, {1, 2}, {5, 0x01}, Le32(68, 40000)}},
      {"/Y: both plane values", Line("CF02", {{17, "1."}, {27, "2."}}),
       {{0, 0xCF}, {1, 2}, {5, 0x03}, Le32(68, 10000), Le32(72, 20000)}},
      {"XC: markers with their values", Line("C902", {{36, "x"}, {37, "1."}, {46, "y"}, {47, "2."}}),
       {{0, 0xC9}, {1, 2}, {4, 0xC0}, {14, 0x03}, Le32(40, 10000), Le32(44, 20000)}},
      {"XC: a marker without its value", Line("C902", {{36, "x"}}), {{0, 0xC9}, {1, 2}}},
      {"ZC: column 36 belongs to R-KOR", Line("C802", {{36, "x"}}), {{0, 0xC8}, {1, 2}, {5, 0x02}}},
      {"ZY: coordinates ten columns wide", Line("CA02", {{43, "1234"}}),
       {{0, 0xCA}, {1, 2}, {4, 0x40}, Le32(40, 12340000)}},
      {"XY: coordinates nine columns wide", Line("CB02", {{43, "1234"}}),
       {{0, 0xCB}, {1, 2}, {4, 0x40}, Le32(40, 1230000)}},
      {"R-VORS, its mark and RT are not read", Line("CA02", {{107, "1."}, {116, "v"}, {117, "3"}}),
       {{0, 0xCA}, {1, 2}}},
  };
  ExpectRecords(cases);
}

}  // namespace
