// The tool line of the turning units (B400). It takes the unit's kind into
// byte 20 and its side into byte 30; under the thread-cutting unit (3400)
// TIEFE-2 is a whole number in byte 28. Priority and M codes are read three
// columns wide, where the point tool line reads five and four.
#include "encoder/matrix_i/machining_rows.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr int kThreadCuttingUnit = 0x34;

constexpr FieldSpec kRows[] = {
    Whole(35, 10, 15).NoStar().Bit(4, 7),                                                     // TYP
    Number(47, 10, 10000, 48, 4).NoStar().Bit(6, 0),                                          // TIEFE-1
    Number(59, 10, 10000, 52, 4).NoStar().When(UnitKindNotIn({kThreadCuttingUnit})).Bit(6, 1),  // TIEFE-2
    Whole(59, 10, 28).NoStar().When(UnitKindIn({kThreadCuttingUnit})).Bit(7, 0),
    Number(71, 10, 10000, 56, 4).NoStar().Bit(6, 2),   // TIEFE-3
    Number(83, 10, 10000, 68, 4).NoStar().Bit(6, 3),   // SCHLIC-X
    Number(95, 10, 10000, 72, 4).NoStar().Bit(6, 4),   // SCHLIC-Z
    Number(107, 6, 1, 60, 2).NoStar().Bit(4, 5),       // SCH.
    Number(113, 6, 10000, 64, 4).NoStar().Bit(4, 6),   // VOR.
    Number(119, 3, 1, 24, 2).Bit(5, 0),                // M codes
    Number(123, 3, 1, 26, 2).Bit(5, 1),
    Number(127, 3, 1, 32, 2).Bit(7, 5),
};

constexpr RecordTable kTables[] = {Record("B400", kMarkedToolHead, kRows).TakesUnitKind(20).TakesUnitSide(30)};

}  // namespace

RecordSet TurningToolRecords() { return kTables; }

}  // namespace matrix_i
