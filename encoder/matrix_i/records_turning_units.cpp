// Unit lines of the eight turning units (3000 to 3700). Each leaves its kind
// and its machining side (byte 20) for the turning tool line after it. None
// has a "*" test: a "*" is given, with the value 0.
#include "encoder/core/turning_unit_rows.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

// Unit number, ABSCH. and the value at column 24.
constexpr FieldSpec kHead[] = {
    Whole(0, 4, 2),
    Side(17, 7, 20),
    Number(24, 10, 10000, 92, 4).Bit(5, 3),
};

// STEIG (3400) and ABSTAND (3700): five decimals.
constexpr FieldSpec Pitch(int column) { return Number(column, 10, 100000, 56, 4).Bit(7, 3); }

constexpr auto k3400 = turning::Thread3400(Pitch(44));  // GEWINDE
constexpr auto k3700 = turning::Tap3700(Pitch(44));     // T.GBO

constexpr RecordTable Unit(std::string_view code, FieldRows rows) {
  return Record(code, kHead, rows).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("3000", turning::k3000), Unit("3100", turning::k3100), Unit("3200", turning::k3200),
    Unit("3300", turning::k3300), Unit("3400", k3400),          Unit("3500", turning::k3500),
    Unit("3600", turning::k3600), Unit("3700", k3700),
};

}  // namespace

RecordSet TurningUnitRecords() { return kTables; }

}  // namespace matrix_i
