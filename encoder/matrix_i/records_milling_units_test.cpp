#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(MillingUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"Flach: POS-B not read, POS-C 0. given",
       Line("6000", {{0, "1"}, {6, "FLACH"}, {17, "XY"}, {24, "*"}, {34, "0."}, {44, "5."}, {64, "1"}, {84, "0.1"}}),
       {{0, 0x60}, {2, 1}, {4, 0x4A}, {5, 0x10}, {9, 1}, {20, 69}, Le32(40, 50000), Le32(52, 1000)}},
      {"Plan: POS-C star is not given", Line("6100", {{17, "ZC"}, {24, "7."}, {34, "*"}}),
       {{0, 0x61}, {20, 65}}},
      {"Linie MT: GESCHL then OFFEN", Line("4000", {{94, "GESCHL"}, {104, "OFFEN"}}), {{0, 0x40}, {18, 1}}},
      {"Linie MT: GESCHL twice, every field",
       Line("4000", {{17, "XC"}, {44, "1."}, {54, "2."}, {64, "3"}, {74, "4."}, {84, "5."}, {94, "GESCHL"},
                     {104, "GESCHL"}, {114, "6."}}),
       {{0, 0x40}, {4, 0x36}, {18, 3}, {17, 3}, {20, 66}, Le32(40, 10000), Le32(44, 20000), Le32(52, 40000)}},
      {"Linie MT: RT starting in its fifth column is given with the value 0",
       Line("4000", {{64, "     3"}}), {{0, 0x40}, {4, 0x10}}},
      {"Linie MT: RT read four columns wide", Line("4000", {{64, "12345"}}), {{0, 0x40}, {4, 0x10}, {17, 0xD2}}},
      {"Linie Re: both sides, the seven-column value at 124",
       Line("4100", {{84, "5."}, {94, "GESCHL"}, {114, "6."}, {124, "-7.5"}}),
       {{0, 0x41}, {4, 0x40}, {5, 0x03}, {18, 1}, Le32(48, -75000), Le32(56, 50000), Le32(64, 60000)}},
      {"Linie Li: the second choice alone", Line("4200", {{104, "GESCHL"}}), {{0, 0x42}, {18, 2}}},
      {"Linie Au: no OFFEN/GESCHL choice", Line("4300", {{94, "GESCHL"}, {114, "6."}}),
       {{0, 0x43}, {5, 0x01}, Le32(64, 60000)}},
      {"Linie In", Line("4400", {{84, "1."}, {124, "2."}}),
       {{0, 0x44}, {4, 0x40}, {5, 0x02}, Le32(48, 20000), Le32(56, 10000)}},
      {"Fase Re: chamfer fields and a choice",
       Line("5000", {{44, "1."}, {54, "2."}, {64, "0.5"}, {74, "9."}, {94, "GESCHL"}}),
       {{0, 0x50}, {4, 0x0E}, {18, 1}, Le32(40, 10000), Le32(44, 20000), Le32(48, 5000)}},
      {"Fase Li", Line("5100", {{104, "GESCHL"}}), {{0, 0x51}, {18, 2}}},
      {"Fase Au: no choice", Line("5200", {{64, "1."}, {94, "GESCHL"}}), {{0, 0x52}, {4, 0x08}, Le32(48, 10000)}},
      {"Fase In", Line("5300", {{44, "3."}}), {{0, 0x53}, {4, 0x02}, Le32(40, 30000)}},
      {"Erhoehung: GRT and WA four columns wide, columns 104 and 114 not read",
       Line("6200", {{44, "1."}, {64, "2"}, {74, "300"}, {84, "3."}, {94, "4."}, {104, "5."}, {114, "6."}}),
       {{0, 0x62}, {4, 0xDA}, {9, 2}, {10, 44}, Le32(40, 10000), Le32(52, 30000), Le32(56, 40000)}},
      {"Tasche: EINMIS-R and FASE", Line("6300", {{74, "    1"}, {104, "5."}, {114, "6."}}),
       {{0, 0x63}, {4, 0x10}, {5, 0x03}, Le32(44, 50000), Le32(48, 60000)}},
      {"Tasche Erhoehung", Line("6400", {{94, "1."}}), {{0, 0x64}, {4, 0x80}, Le32(56, 10000)}},
      {"Tasche Vertiefung", Line("6500", {{64, "4"}}), {{0, 0x65}, {4, 0x08}, {9, 4}}},
      {"Nuten: the flag at column 104 and NUTBREI",
       Line("6600", {{54, "8."}, {74, "2"}, {104, "1"}}),
       {{0, 0x66}, {4, 0x14}, {10, 2}, {19, 1}, Le32(60, 80000)}},
      {"Nuten: a flag other than 1 leaves byte 19", Line("6600", {{104, "0"}}), {{0, 0x66}}},
  };
  ExpectRecords(cases);
}

}  // namespace
