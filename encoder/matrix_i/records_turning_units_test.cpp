#include "encoder/matrix_i/record_test_support.h"

namespace {

using namespace matrix_i_test;

TEST(TurningUnitRecords, Fields) {
  const RecordCase cases[] = {
      {"WELLE: side AUS, start and finishing values",
       Line("3000", {{0, "1"}, {6, "WELLE"}, {17, "AUS"}, {34, "100."}, {44, "5."}, {54, "0.1"}, {64, "0.1"}}),
       {{0, 0x30}, {2, 1}, {4, 0xC0}, {6, 0x03}, {20, 1}, Le32(36, 1000000), Le32(40, 50000), Le32(52, 1000),
        Le32(56, 1000)}},
      {"WELLE: the value at column 24",
       Line("3000", {{0, "1"}, {17, "AUS"}, {24, "12.5"}}), {{0, 0x30}, {2, 1}, {5, 0x08}, {20, 1}, Le32(92, 125000)}},
      {"WELLE: a star is given, with the value 0; an unknown side gives 0",
       Line("3000", {{17, "aus"}, {34, "*"}}), {{0, 0x30}, {4, 0x40}}},
      {"KOPIEREN: every field",
       Line("3100", {{0, "2"}, {17, "IN"}, {34, "1."}, {44, "2."}, {54, "3."}, {64, "4."}, {74, "5."}, {84, "6."}}),
       {{0, 0x31}, {2, 2}, {4, 0xC0}, {5, 0x03}, {6, 0x03}, {20, 3}, Le32(36, 10000), Le32(40, 20000),
        Le32(44, 30000), Le32(48, 40000), Le32(52, 50000), Le32(56, 60000)}},
      {"FASE: columns 34 and 44 are not read",
       Line("3200", {{17, "INi"}, {34, "1."}, {44, "2."}, {54, "3."}, {64, "4."}}),
       {{0, 0x32}, {6, 0x03}, {20, 4}, Le32(52, 30000), Le32(56, 40000)}},
      {"SCHNITT: FIN-Z only", Line("3300", {{17, "PLAi"}, {54, "3."}, {64, "-0.5"}}),
       {{0, 0x33}, {6, 0x02}, {20, 6}, Le32(56, -5000)}},
      {"GEWINDE: AUSLF 0 sets its bit with the value 0, STEIG x100000",
       Line("3400", {{34, "0"}, {44, "2."}, {54, "55"}, {64, "1"}, {74, "1.299"}}),
       {{0, 0x34}, {4, 0xCC}, {7, 0x08}, {24, 0}, {26, 1}, {36, 55}, Le32(40, 12990), Le32(56, 200000)}},
      {"GEWINDE: AUSLF 1, WINKL takes byte 36 alone", Line("3400", {{34, "1"}, {54, "300"}}),
       {{0, 0x34}, {4, 0x44}, {24, 1}, {36, 44}}},
      {"GEWINDE: AUSLF 2", Line("3400", {{34, "2"}}), {{0, 0x34}, {4, 0x04}, {24, 2}}},
      {"EINSTICH: every field",
       Line("3500", {{34, "3"}, {44, "2"}, {54, "10."}, {64, "4."}, {74, "0.5"}}),
       {{0, 0x35}, {4, 0xC6}, {6, 0x01}, {22, 3}, {24, 2}, Le32(36, 40000), Le32(40, 100000), Le32(52, 5000)}},
      {"T.BOHREN: side PLA", Line("3600", {{17, "PLA"}, {34, "20."}}),
       {{0, 0x36}, {4, 0x40}, {20, 5}, Le32(36, 200000)}},
      {"T.GBO: thread and ABSTAND x100000 at the bytes of STEIG",
       Line("3700", {{34, "M 10"}, {44, "0.12345"}}),
       {{0, 0x37}, {4, 0x40}, {7, 0x08}, {36, 1}, {38, 100}, Le32(56, 12345)}},
  };
  ExpectRecords(cases);
}

}  // namespace
