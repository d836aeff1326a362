// Unit lines of the line (4000 to 4400), chamfer (5000 to 5300) and face
// (6000, 6100, 6300, 6600) milling units. Each leaves its kind, number and
// MODE for the tool lines after it. GRT, WA and RT are given by their ten
// columns but read from the first four.
#include "encoder/mt640pro/record_rules.h"
#include "encoder/mt640pro/record_sets.h"

namespace mt640pro {
namespace {

using namespace encoder;

constexpr FieldSpec Small(int column, int at, int bit) { return Whole(column, 10, at).ValueAt(column, 4).Bit(4, bit); }

constexpr FieldSpec kLine[] = {  // A and B
    Length(44, 40, 1),   // AUF-A
    Length(54, 44, 2),   // AUF-R
    Small(64, 17, 4),    // RT
    Length(74, 52, 5),   // FIN-A
};
constexpr FieldSpec kSideFinish[] = {Length(84, 56, 6)};  // FIN-R (B)
constexpr FieldSpec kChamfer[] = {  // C
    Length(44, 40, 1),   // INTER-AX
    Length(54, 44, 2),   // EINMIS-R
    Length(64, 48, 3),   // FASE
};
constexpr FieldSpec kFace[] = {  // D
    Length(44, 40, 1),   // AUF-A
    Small(64, 9, 3),     // GRT
    Length(84, 52, 6),   // FIN-A
};
constexpr FieldSpec kPocket[] = {  // E
    Length(44, 40, 1),   // AUF-A
    Small(64, 9, 3),     // GRT
    Small(74, 10, 4),    // WA
    Length(84, 52, 6),   // FIN-A
    Length(94, 56, 7),   // FIN-RAD
    Length(104, 44, 8),  // EINMIS-R
    Length(114, 48, 9),  // FASE
};
constexpr FieldSpec kGroove[] = {  // F
    Lookup(104, 1, 19, kOneIsSet),
    Length(44, 40, 1),   // AUF-A
    Length(54, 60, 2),   // NUTBREI
    Small(64, 9, 3),     // GRT
    Small(74, 10, 4),    // WA
    Length(84, 52, 6),   // FIN-A
    Length(94, 56, 7),   // FIN-RAD
};

constexpr RecordTable Unit(std::string_view code, FieldRows rows, FieldRows more = {}) {
  return Record(code, kMachiningUnitHead, rows, more).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("4000", kLine),
    Unit("4100", kLine, kSideFinish), Unit("4200", kLine, kSideFinish),
    Unit("4300", kLine, kSideFinish), Unit("4400", kLine, kSideFinish),
    Unit("5000", kChamfer), Unit("5100", kChamfer), Unit("5200", kChamfer), Unit("5300", kChamfer),
    Unit("6000", kFace), Unit("6100", kFace), Unit("6300", kPocket), Unit("6600", kGroove),
};

}  // namespace

RecordSet MillingUnitRecords() { return kTables; }

}  // namespace mt640pro
