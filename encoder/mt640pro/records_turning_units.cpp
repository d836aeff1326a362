// Each turning unit leaves its kind, number and side (byte 20, 0 when ABSCH.
// is blank) for the turning tool lines after it. A "*" is given, with the
// value 0, except in the two start points of A900.
#include "encoder/mt640pro/records_turning_units.h"

#include "encoder/core/record_encoder.h"
#include "encoder/core/turning_unit_rows.h"

namespace mt640pro {
namespace {

using namespace encoder;

constexpr FieldSpec kHead[] = {Whole(0, 4, 2), Side(17, 7, 20)};

// STEIG (3400) and ABSTAND (3700): five decimals.
constexpr FieldSpec Pitch(int column) { return Number(column, 10, 100000, 56, 4).Bit(5, 3); }

constexpr auto k3400 = turning::Thread3400(Pitch(44));  // GEWINDE
constexpr auto k3700 = turning::Tap3700(Pitch(44));     // T.GBO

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
    Unit("3000", turning::k3000), Unit("3100", turning::k3100), Unit("3200", turning::k3200),
    Unit("3300", turning::k3300), Unit("3400", k3400),          Unit("3500", turning::k3500),
    Unit("3600", turning::k3600), Unit("3700", k3700),
    Record("A900", kA900),
};

}  // namespace

RecordSet TurningUnitRecords() { return kTables; }

}  // namespace mt640pro
