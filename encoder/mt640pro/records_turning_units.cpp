// Each turning unit leaves its kind, number and side (byte 20, 0 when ABSCH.
// is blank) for the turning tool lines after it. A "*" is given, with the
// value 0, except in the two start points of A900.
#include "encoder/mt640pro/records_turning_units.h"

#include "encoder/core/record_encoder.h"

namespace mt640pro {
namespace {

using namespace encoder;

constexpr Keyword kRunOut[] = {{"1", 1}, {"2", 2}};

constexpr FieldSpec kHead[] = {Whole(0, 4, 2), Side(17, 7, 20)};

// A quantity lands at the same bytes in every turning record that has it.
constexpr FieldSpec CptX(int column) { return Number(column, 10, 10000, 36, 4).Bit(4, 6); }
constexpr FieldSpec CptZ(int column) { return Number(column, 10, 10000, 40, 4).Bit(4, 7); }
constexpr FieldSpec AufX(int column) { return Number(column, 10, 10000, 44, 4).Bit(5, 0); }
constexpr FieldSpec AufZ(int column) { return Number(column, 10, 10000, 48, 4).Bit(5, 1); }
constexpr FieldSpec FinX(int column) { return Number(column, 10, 10000, 52, 4).Bit(6, 0); }
constexpr FieldSpec FinZ(int column) { return Number(column, 10, 10000, 56, 4).Bit(6, 1); }
// STEIG (3400) and ABSTAND (3700): five decimals.
constexpr FieldSpec Pitch(int column) { return Number(column, 10, 100000, 56, 4).Bit(5, 3); }

constexpr FieldSpec k3000[] = {CptX(34), CptZ(44), FinX(54), FinZ(64)};                      // WELLE
constexpr FieldSpec k3100[] = {CptX(34), CptZ(44), AufX(54), AufZ(64), FinX(74), FinZ(84)};  // KOPIEREN
constexpr FieldSpec k3200[] = {FinX(54), FinZ(64)};                                          // FASE
constexpr FieldSpec k3300[] = {FinZ(64)};                                                    // SCHNITT

constexpr FieldSpec k3400[] = {  // GEWINDE
    Lookup(34, 10, 24, kRunOut).Bit(4, 2),   // AUSLF
    Pitch(44),                               // STEIG
    Whole(54, 10, 36).Bit(4, 6),             // WINKL
    Whole(64, 10, 26).Bit(4, 3),             // GANGE
    Number(74, 10, 10000, 40, 4).Bit(4, 7),  // TIEF
};

constexpr FieldSpec k3500[] = {  // EST
    Whole(34, 10, 22).Bit(4, 1),             // TYP
    Whole(44, 10, 24).Bit(4, 2),             // NR.
    Number(54, 10, 10000, 40, 4).Bit(4, 7),  // ABSTAND
    Number(64, 10, 10000, 36, 4).Bit(4, 6),  // BRT
    Number(74, 10, 10000, 52, 4).Bit(6, 0),  // S-MASS
};

constexpr FieldSpec k3600[] = {Number(34, 10, 10000, 36, 4).Bit(4, 6)};  // T.BOHREN: DURCH

constexpr FieldSpec k3700[] = {  // T.GBO
    Thread(34, 10, 36).Bit(4, 6),  // NOM-D
    Pitch(44),                     // ABSTAND
};

char MarkAt(const FieldEnv& env, std::size_t column) { return column < env.line.size() ? env.line[column] : ' '; }

// E-CNR: a "$" before it means a plain number; "R" and "$" mark byte 9.
void CornerValue(FieldEnv& env, std::string_view text) {
  char mark = MarkAt(env, 66);
  env.StoreNumber(text, mark == '$' ? 1 : 10000, 56, 4);
  if (mark == 'R') env.SetBit(9, 4);
  if (mark == '$') env.SetBit(9, 5);
}

// RT: after a "v" the single digit column 87 is the value; otherwise a
// length, marked in byte 9.
void Roughness(FieldEnv& env, std::string_view text) {
  if (MarkAt(env, 86) == 'v') {
    env.StoreNumber(env.line.substr(87, 1), 1, 64, 1);
    return;
  }
  env.StoreNumber(text, 10000, 64, 4);
  env.SetBit(9, 7);
}

constexpr FieldSpec kA900[] = {
    Whole(1, 4, 2),
    Number(27, 10, 10000, 36, 4).NoStar().Bit(4, 6),  // SPT-X
    Number(37, 10, 10000, 40, 4).NoStar().Bit(4, 7),  // SPT-Z
    Number(47, 10, 10000, 44, 4).Bit(5, 0),           // EPT-X
    Number(57, 9, 10000, 48, 4).Bit(5, 1),            // EPT-Z
    Rule(67, 10, 56, CornerValue).Bit(5, 3),          // E-CNR
    Rule(87, 10, 64, Roughness).NoStar().Bit(5, 5),   // RT
};

constexpr RecordTable Unit(std::string_view code, FieldRows rows) {
  return Record(code, kHead, rows).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("3000", k3000), Unit("3100", k3100), Unit("3200", k3200), Unit("3300", k3300),
    Unit("3400", k3400), Unit("3500", k3500), Unit("3600", k3600), Unit("3700", k3700),
    Record("A900", kA900),
};

}  // namespace

RecordSet TurningUnitRecords() { return kTables; }

}  // namespace mt640pro
