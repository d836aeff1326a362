#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(PointToolRecords, FieldsByToolKind) {
  const RecordCase cases[] = {
      {"BOHRER with every field",
       Line("B000", {{0, "1"}, {6, "BOHRER"}, {20, "11."}, {35, "11."}, {47, "12."}, {59, "1"}, {71, "100"},
                     {83, "BOHR"}, {95, "5.5"}, {107, "19"}, {113, "0.115"}, {119, "8"}}),
       {{0, 0xB0}, {2, 1}, {4, 0xFF}, {5, 0x02}, {9, 2}, {15, 1}, {20, 0x20}, Le16(24, 8), Le32(36, 110000),
        Le32(40, 110000), Le32(44, 120000), Le32(48, 10000), Le16(52, 100), Le32(56, 55000), Le32(60, 19),
        Le32(64, 1150)},
       0x20},
      {"ENTSPAN reads no diameter, speed or feed; suffix, priority, direction, M codes 2 and 3",
       Line("B000", {{6, "ENTSPAN"}, {15, "PLA"}, {20, "6."}, {29, "B"}, {30, "3R"}, {35, "11."}, {47, "1."},
                     {107, "19"}, {113, "0.1"}, {123, "9"}, {127, "30"}}),
       {{0, 0xB0}, {4, 0x01}, {5, 0x0C}, {7, 0x20}, {8, 1}, {9, 17}, {10, 3}, {11, 2}, {20, 0x21}, {22, 3},
        Le16(26, 9), Le16(32, 30), Le32(36, 60000)},
       0x21},
      {"ZE.BOH. cutting angle", Line("B000", {{6, "ZE.BOH."}, {83, "118"}}), {{0, 0xB0}, {5, 0x01}, {9, 1}, {15, 1}}},
      {"REIBAHLE return G00", Line("B000", {{6, "REIBAHLE"}, {47, "*"}, {95, "G00"}}),
       {{0, 0xB0}, {4, 0x24}, {9, 3}, {59, 0x80}}},
      {"REIBAHLE return G01", Line("B000", {{6, "REIBAHLE"}, {95, "G01"}}), {{0, 0xB0}, {4, 0x20}, {9, 3}}},
      {"REIBAHLE return 150", Line("B000", {{6, "REIBAHLE"}, {95, "150"}}),
       {{0, 0xB0}, {4, 0x20}, {9, 3}, {56, 150}}},
      {"tap with cycle GEW.: kind field 2 is not read; dwell FEST is not given",
       Line("B000", {{6, "GEW.BOHR"}, {20, "M 10"}, {59, "GEW."}, {71, "5."}, {83, "FEST"}, {95, "1.5"}}),
       {{0, 0xB0}, {4, 0x21}, {9, 4}, {36, 1}, {38, 100}, Le32(56, 15000)}},
      {"tap with cycle ENTS: kind field 2 and dwell 2.",
       Line("B000", {{6, "GEW.BOHR"}, {20, "M 10"}, {59, "ENTS"}, {71, "5."}, {83, "2."}}),
       {{0, 0xB0}, {4, 0x11}, {5, 0x01}, {9, 4}, {14, 1}, {15, 200}, {36, 1}, {38, 100}, Le32(52, 50000)}},
      {"H.SCHNIT", Line("B000", {{6, "H.SCHNIT"}, {47, "1"}, {59, "2"}, {71, "3"}, {83, "4"}, {95, "5"}}),
       {{0, 0xB0}, {4, 0x14}, {9, 10}, Le32(44, 10000), Le32(52, 30000)}},
      {"BOHRST.", Line("B000", {{6, "BOHRST."}, {59, "ZYKLUS3"}, {71, "3"}, {83, "6"}, {95, "5"}}),
       {{0, 0xB0}, {4, 0x38}, {5, 0x01}, {9, 11}, {14, 2}, {15, 6}, Le32(52, 30000), Le32(56, 50000)}},
      {"R.BOHR.", Line("B000", {{6, "R.BOHR."}, {59, "2"}, {83, "300"}}),
       {{0, 0xB0}, {4, 0x08}, {5, 0x01}, {9, 12}, {15, 44}, Le32(48, 20000)}},
      {"KRS.FRA", Line("B000", {{6, "KRS.FRA"}, {59, "2"}, {71, "3"}, {83, "4"}, {95, "5"}}),
       {{0, 0xB0}, {4, 0x38}, {9, 13}, Le32(48, 20000), Le32(52, 30000), Le32(56, 50000)}},
      {"SCHAFTFR", Line("B000", {{6, "SCHAFTFR"}, {59, "2"}, {71, "RECHTSh"}, {83, "4"}}),
       {{0, 0xB0}, {4, 0x08}, {5, 0x11}, {9, 15}, {14, 3}, {15, 4}, Le32(48, 20000)}},
      {"PLANFR reads no kind field", Line("B000", {{6, "PLANFR"}, {47, "1"}, {59, "2"}, {83, "4"}, {95, "5"}}),
       {{0, 0xB0}, {9, 14}}},
      {"an unknown tool reads no kind field", Line("B000", {{6, "BOHRER-X"}, {47, "1"}}), {{0, 0xB0}}},
      {"the name ends at column 14, where the direction starts", Line("B000", {{6, "SONDER"}, {15, "AUS"}}),
       {{0, 0xB0}, {9, 16}, {10, 1}}},
  };
  ExpectRecords(cases);
}

}  // namespace
