// The thread-cutting (3400) and tapping (3700) units. Each leaves its kind
// and its machining side (byte 20) for the turning tool line after it. The
// pitch sets its bit in byte 7; no field has a "*" test.
#include "encoder/matrix_t/record_sets.h"

namespace matrix_t {
namespace {

using namespace encoder;

constexpr Keyword kRunOut[] = {{"1", 1}, {"2", 2}};

constexpr FieldSpec kHead[] = {
    Whole(0, 4, 2),
    Side(17, 7, 20),  // ABSCH., no presence bit
};

// STEIG (3400) and ABSTAND (3700): five decimals.
constexpr FieldSpec kPitch = Number(44, 10, 100000, 56, 4).Bit(7, 3);

// An AUSLF other than "1" or "2" stores 0 and still sets its bit. WINKL
// takes byte 36 alone.
constexpr FieldSpec k3400[] = {
    Lookup(34, 10, 24, kRunOut).Bit(4, 2),   // AUSLF
    kPitch,                                  // STEIG
    Whole(54, 10, 36).Bit(4, 6),             // WINKL
    Whole(64, 10, 26).Bit(4, 3),             // GANGE
    Number(74, 10, 10000, 40, 4).Bit(4, 7),  // TIEF
};

constexpr FieldSpec k3700[] = {
    Thread(34, 10, 36).Bit(4, 6),  // NOM-D
    kPitch,                        // ABSTAND
};

constexpr RecordTable kTables[] = {
    Record("3400", kHead, k3400).SetsUnitKind().SetsUnitSide(20),
    Record("3700", kHead, k3700).SetsUnitKind().SetsUnitSide(20),
};

}  // namespace

RecordSet ThreadUnitRecords() { return kTables; }

}  // namespace matrix_t
