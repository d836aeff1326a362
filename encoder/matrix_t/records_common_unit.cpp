// The common unit line (0100): it starts the program, discarding the records
// before it, and reads no unit number. The material and the four sizes are
// those of the Matrix I control; the last three fields lie elsewhere.
#include "encoder/matrix_t/record_sets.h"

namespace matrix_t {
namespace {

using namespace encoder;

constexpr FieldSpec k0100[] = {
    Raw(6, 11, 84).Bit(4, 0),                // MAT., at most 11 characters: bytes 84-94
    Number(18, 10, 10000, 64, 4).Bit(5, 0),  // MAX-AD
    Number(28, 10, 10000, 68, 4).Bit(5, 1),  // MIN-ID
    Number(38, 10, 10000, 72, 4).Bit(5, 2),  // LAENGE
    Number(48, 10, 10000, 76, 4).Bit(5, 3),
    Number(58, 10, 1, 22, 4).Bit(6, 0),
    Whole(68, 10, 12).Bit(6, 5),
    Number(78, 10, 1, 80, 4).Bit(5, 4),
};

constexpr RecordTable kTables[] = {
    Record("0100", k0100).StartsProgram().SetsUnitKind().Constant(8, 1).Constant(14, 1),
};

}  // namespace

RecordSet CommonUnitRecords() { return kTables; }

}  // namespace matrix_t
