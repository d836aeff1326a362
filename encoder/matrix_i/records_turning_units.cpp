// Unit lines of the eight turning units (3000 to 3700). Each leaves its kind
// and its machining side (byte 20) for the turning tool line after it. None
// has a "*" test: a "*" is given, with the value 0.
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kRunOut[] = {{"1", 1}, {"2", 2}};

// Unit number, ABSCH. and the value at column 24.
constexpr FieldSpec kHead[] = {
    Whole(0, 4, 2),
    Side(17, 7, 20),
    Number(24, 10, 10000, 92, 4).Bit(5, 3),
};

// A quantity lands at the same bytes in every turning record that has it.
constexpr FieldSpec CptX(int column) { return Number(column, 10, 10000, 36, 4).Bit(4, 6); }
constexpr FieldSpec CptZ(int column) { return Number(column, 10, 10000, 40, 4).Bit(4, 7); }
constexpr FieldSpec AufX(int column) { return Number(column, 10, 10000, 44, 4).Bit(5, 0); }
constexpr FieldSpec AufZ(int column) { return Number(column, 10, 10000, 48, 4).Bit(5, 1); }
constexpr FieldSpec FinX(int column) { return Number(column, 10, 10000, 52, 4).Bit(6, 0); }
constexpr FieldSpec FinZ(int column) { return Number(column, 10, 10000, 56, 4).Bit(6, 1); }
// STEIG (3400) and ABSTAND (3700): five decimals.
constexpr FieldSpec Pitch(int column) { return Number(column, 10, 100000, 56, 4).Bit(7, 3); }

constexpr FieldSpec k3000[] = {CptX(34), CptZ(44), FinX(54), FinZ(64)};                      // WELLE
constexpr FieldSpec k3100[] = {CptX(34), CptZ(44), AufX(54), AufZ(64), FinX(74), FinZ(84)};  // KOPIEREN
constexpr FieldSpec k3200[] = {FinX(54), FinZ(64)};                                          // FASE
constexpr FieldSpec k3300[] = {FinZ(64)};                                                    // SCHNITT

// An AUSLF other than "1" or "2" stores 0 and still sets its bit. WINKL
// takes byte 36 alone.
constexpr FieldSpec k3400[] = {  // GEWINDE
    Lookup(34, 10, 24, kRunOut).Bit(4, 2),    // AUSLF
    Pitch(44),                                // STEIG
    Whole(54, 10, 36).Bit(4, 6),              // WINKL
    Whole(64, 10, 26).Bit(4, 3),              // GANGE
    Number(74, 10, 10000, 40, 4).Bit(4, 7),   // TIEF
};

constexpr FieldSpec k3500[] = {  // EINSTICH
    Whole(34, 10, 22).Bit(4, 1),              // TYP
    Whole(44, 10, 24).Bit(4, 2),              // NR.
    Number(54, 10, 10000, 40, 4).Bit(4, 7),   // ABSTAND
    Number(64, 10, 10000, 36, 4).Bit(4, 6),   // BRT
    Number(74, 10, 10000, 52, 4).Bit(6, 0),   // S-MASS
};

constexpr FieldSpec k3600[] = {Number(34, 10, 10000, 36, 4).Bit(4, 6)};  // T.BOHREN: DURCH

constexpr FieldSpec k3700[] = {  // T.GBO
    Thread(34, 10, 36).Bit(4, 6),  // NOM-D
    Pitch(44),                     // ABSTAND
};

constexpr RecordTable Unit(std::string_view code, FieldRows rows) {
  return Record(code, kHead, rows).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("3000", k3000), Unit("3100", k3100), Unit("3200", k3200), Unit("3300", k3300),
    Unit("3400", k3400), Unit("3500", k3500), Unit("3600", k3600), Unit("3700", k3700),
};

}  // namespace

RecordSet TurningUnitRecords() { return kTables; }

}  // namespace matrix_i
