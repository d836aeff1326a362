// Unit lines of the line (4000 to 4400), chamfer (5000 to 5300) and face
// milling units (6000 to 6600). Each leaves its kind and its plane (byte 20)
// for the tool lines after it; the kind decides how a face tool line (B200)
// is read.
#include "encoder/matrix_i/machining_rows.h"
#include "encoder/matrix_i/record_rules.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

// RT, GRT and WA count as given by their ten columns but take their value
// from the first four.
constexpr FieldSpec FourColumnWhole(int column, int at) { return Whole(column, 10, at).ValueAt(column, 4); }

constexpr FieldSpec kAufA = Number(44, 10, 10000, 40, 4).Bit(4, 1);

constexpr FieldSpec kLine[] = {
    kAufA,
    Number(54, 10, 10000, 44, 4).Bit(4, 2),  // AUF-R
    FourColumnWhole(64, 17).Bit(4, 4),       // RT
    Number(74, 10, 10000, 52, 4).Bit(4, 5),  // FIN-A
};

constexpr FieldSpec kLineSides[] = {
    Number(84, 10, 10000, 56, 4).Bit(4, 6),   // FIN-R
    Number(114, 10, 10000, 64, 4).Bit(5, 0),  // value at column 114
    Number(124, 7, 10000, 48, 4).Bit(5, 1),   // value at column 124
};

// The two OFFEN/GESCHL choices set bits of byte 18, no presence bits.
constexpr FieldSpec kOpenOrClosed[] = {
    Mark(94, 10, 18, 0, "GESCHL"),
    Mark(104, 10, 18, 1, "GESCHL"),
};

constexpr FieldSpec kChamfer[] = {
    Number(44, 10, 10000, 40, 4).Bit(4, 1),  // INTER-AX
    Number(54, 10, 10000, 44, 4).Bit(4, 2),  // EINMIS-R
    Number(64, 10, 10000, 48, 4).Bit(4, 3),  // FASE
};

constexpr FieldSpec kFinishA = Number(84, 10, 10000, 52, 4).Bit(4, 6);

constexpr FieldSpec kFace[] = {
    kAufA,
    FourColumnWhole(64, 9).Bit(4, 3),  // GRT
};
constexpr FieldSpec kFlat[] = {kFinishA};
constexpr FieldSpec kPocket[] = {
    FourColumnWhole(74, 10).Bit(4, 4),       // WA
    kFinishA,
    Number(94, 10, 10000, 56, 4).Bit(4, 7),  // FIN-RAD
};
constexpr FieldSpec k6300[] = {
    Number(104, 10, 10000, 44, 4).Bit(5, 0),  // EINMIS-R
    Number(114, 10, 10000, 48, 4).Bit(5, 1),  // FASE
};
constexpr FieldSpec k6600[] = {
    Lookup(104, 1, 19, kOneIsSet),           // flag at column 104
    Number(54, 10, 10000, 60, 4).Bit(4, 2),  // NUTBREI
};

constexpr RecordTable Unit(std::string_view code, FieldRows a, FieldRows b = {}, FieldRows c = {}) {
  return Record(code, kMachiningUnitHead, a, b, c).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("4000", kLine, kOpenOrClosed),
    Unit("4100", kLine, kLineSides, kOpenOrClosed),
    Unit("4200", kLine, kLineSides, kOpenOrClosed),
    Unit("4300", kLine, kLineSides),
    Unit("4400", kLine, kLineSides),
    Unit("5000", kChamfer, kOpenOrClosed),
    Unit("5100", kChamfer, kOpenOrClosed),
    Unit("5200", kChamfer),
    Unit("5300", kChamfer),
    Unit("6000", kFace, kFlat),
    Unit("6100", kFace, kFlat),
    Unit("6200", kFace, kPocket),
    Unit("6300", kFace, kPocket, k6300),
    Unit("6400", kFace, kPocket),
    Unit("6500", kFace, kPocket),
    Unit("6600", kFace, kPocket, k6600),
};

}  // namespace

RecordSet MillingUnitRecords() { return kTables; }

}  // namespace matrix_i
