#include "encoder/m32/record_test_support.h"

namespace {

using namespace m32_test;

TEST(ProgramUnitRecords, Fields) {
  const Case cases[] = {
      {"common unit: mode 5*2 reads the digits and the lengths after it",
       Line("0100", {{0, "7"}, {8, "C45"}, {17, "12.5"}, {31, "1"}, {44, "5*2"}, {60, "1101"}, {73, "1.5"}, {83, "*"}}),
       {{0, 0x01}, {5, 0xEB}, {7, 3}, {10, 2}, {11, 1}, {15, 13}, B32(18, 125000), B32(22, 15000)}},
      {"common unit: mode AUS leaves them unread",
       Line("0100", {{44, "AUS"}, {60, "1101"}, {73, "1.5"}, {83, "2"}}),
       {{0, 0x01}, {5, 0x40}, {10, 1}}},
      {"common unit: unknown material and mode",
       Line("0100", {{8, "STAHL"}, {44, "EIN"}, {60, "1"}}),
       {{0, 0x01}, {5, 0x01}}},
      {"common unit: binary digits up to the first other character, low 8 bits",
       Line("0100", {{44, "5*2"}, {60, "1000000012"}}),
       {{0, 0x01}, {5, 0x60}, {10, 2}, {15, 1}}},
      {"AGP: the field at 87 before the one at 77, a star not given",
       Line("0200", {{0, "2"}, {17, "3"}, {27, "G55"}, {37, "*"}, {47, "1"}, {57, "45"}, {67, "2"}, {77, "3"}, {87, "4"}}),
       {{0, 0x02}, {1, 2}, {4, 0x01}, {5, 0x6E}, {6, 3}, {7, 2}, B32(22, 10000), B32(26, 450000), B32(30, 20000),
        B32(34, 40000), B32(38, 30000)}},
      {"AGP: G54.1P3", Line("0200", {{27, "G54.1P3"}}), {{0, 0x02}, {4, 0x01}, {7, 19}}},
      {"AGP: G59", Line("0200", {{27, "G59"}}), {{0, 0x02}, {4, 0x01}, {7, 6}}},
      // A number past the 32-bit range reads as 0x80000000, and the offset
      // does not wrap it round (its low byte 0xFD).
      {"AGP: G5 with a number out of range", Line("0200", {{27, "G51e10"}}), {{0, 0x02}, {4, 0x01}}},
      {"AGP: G5 with a negative number out of range", Line("0200", {{27, "G5-1e10"}}), {{0, 0x02}, {4, 0x01}}},
      {"AGP: K", Line("0200", {{27, "K"}}), {{0, 0x02}, {4, 0x01}, {7, 16}}},
      {"AGP: H", Line("0200", {{27, "H"}}), {{0, 0x02}, {4, 0x01}, {7, 14}}},
      {"correction unit",
       Line("0300", {{0, "1"}, {17, "1"}, {27, "-1.5"}, {37, "90"}, {47, "2"}}),
       {{0, 0x03}, {1, 1}, {5, 0x0F}, B32(18, 10000), B32(22, -15000), B32(26, 900000), B32(30, 20000)}},
      {"end unit: every field a star", Line("0400", {{17, "*"}, {27, "*"}, {37, "*"}, {47, "*"}, {57, "*"}, {67, "*"},
                                                     {77, "*"}}),
       {{0, 0x04}}},
      {"end unit: flags, and a number read on into the next field's columns",
       Line("0400", {{17, "1"}, {27, "x"}, {37, "2"}, {47, "0000000001"}, {57, "5"}, {77, "7"}}),
       {{0, 0x04}, {4, 0x01}, {5, 0x6E}, {6, 1}, {8, 2}, B32(22, 150000), B32(26, 50000), B32(34, 70000)}},
      {"sub-program: a letter at 35 makes 27-36 given; a letter's blank value is 0",
       Line("0500", {{17, "7"}, {35, "X"}, {37, "12.5"}, {45, "Y"}}),
       {{0, 0x05}, {5, 0x0F}, {6, 33}, {7, 34}, B16(14, 7), B32(18, 125000)}},
      {"sub-program: a value without its letter is not read",
       Line("0500", {{57, "3"}, {75, "A"}, {77, "-1"}}),
       {{0, 0x05}, {5, 0x40}, {10, 10}, B32(34, -10000)}},
      {"conventional unit: tap by its trimmed nominal size, suffix, 12I",
       Line("0600", {{0, "3"}, {15, "GEW.BOHR"}, {27, "M 10"}, {35, "B"}, {36, "12I"}}),
       {{0, 0x06}, {1, 3}, {4, 0x08}, {5, 0x01}, {7, 12}, {8, 1}, {9, 4}, {10, 2}, B32(18, 0x01000064)}},
      {"conventional unit: drill, a length", Line("0600", {{15, "BOHRER"}, {26, "10"}}),
       {{0, 0x06}, {5, 0x01}, {9, 2}, B32(18, 100000)}},
      {"conventional unit: no suffix without a nominal size", Line("0600", {{15, "BOHRER"}, {35, "A"}}),
       {{0, 0x06}, {9, 2}}},
      {"M-code unit: columns 61-70 not read",
       Line("0700", {{16, "12I"}, {21, "3"}, {31, "300"}, {61, "99"}, {71, "5"}, {101, "8"}}),
       {{0, 0x07}, {4, 0x08}, {5, 0x93}, {7, 12}, {8, 1}, B16(18, 3), B16(20, 300), B16(26, 5), B16(32, 8)}},
      {"MMS unit: tap",
       Line("0800", {{15, "GEW.BOHR"}, {31, "M 10"}, {40, "A"}, {41, "2"}, {51, "7"}}),
       {{0, 0x08}, {4, 0x08}, {5, 0x01}, {7, 2}, {9, 4}, {10, 1}, {17, 7}, B32(18, 0x01000064)}},
      {"MMS unit: the kind from the untrimmed nominal columns",
       Line("0800", {{15, "GEW.BOHR"}, {32, "M 10"}}),
       {{0, 0x08}, {5, 0x01}}},
      {"pallet change", Line("0A00", {{0, "1"}, {17, "5"}}), {{0, 0x0A}, {1, 1}, {5, 0x01}, B16(6, 5)}},
      {"number-only line: unit numbers keep their low 8 bits", Line("0B00", {{0, "300"}, {17, "5"}}),
       {{0, 0x0B}, {1, 44}}},
      {"indexing: LINKS",
       Line("0C00", {{0, "4"}, {17, "1"}, {29, "2"}, {41, "-3"}, {53, "9"}, {77, "90"}, {89, "LINKS"}}),
       {{0, 0x0C}, {1, 4}, {5, 0x1F}, {6, 1}, B32(18, 900000), B32(22, 10000), B32(26, 20000), B32(30, -30000)}},
      {"indexing: RECHTS", Line("0C00", {{89, "RECHTS"}}), {{0, 0x0C}, {5, 0x01}}},
      {"indexing: stars", Line("0C00", {{77, "*"}, {89, "*"}}), {{0, 0x0C}}},
  };
  ExpectRecords(cases);
}

TEST(ProgramUnitRecords, LengthsFollowTheInchFactor) {
  const Case cases[] = {
      {"common unit length", Line("0100", {{17, "1.5"}}), {{0, 0x01}, {5, 0x02}, B32(18, 150000)}},
      {"drill nominal size", Line("0600", {{15, "BOHRER"}, {26, "10"}}),
       {{0, 0x06}, {5, 0x01}, {9, 2}, B32(18, 1000000)}},
      {"fixed scale stays", Line("0300", {{37, "90"}}), {{0, 0x03}, {5, 0x04}, B32(26, 900000)}},
  };
  ExpectRecords(cases, 10);
}

}  // namespace
