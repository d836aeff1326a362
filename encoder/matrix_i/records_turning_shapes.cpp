// Shape lines of the turning units: A800 (3000, 3100), A900 (3200), AA00
// (3300), AB00 (3400), AC00 (3500) and AD00 (3600, 3700). They neither read
// nor change the unit state. A corner mark counts only with its corner's
// value.
#include "encoder/core/record_encoder.h"
#include "encoder/matrix_i/record_sets.h"
#include "platform/columns.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr int kCTR = 5;  // the element word "CTR": two CTR words instead of R/th and RT
constexpr Keyword kCtrWords[] = {{"OBEN", 1}, {"UNTEN", 2}, {"LINKS", 3}, {"RECHTS", 4}};

// RT: with "v" in column 86, the single column 87 as a whole number into
// byte 64; otherwise the number x10000 into 64-67 and bit 7 of byte 9.
void RoughnessValue(FieldEnv& env, std::string_view text) {
  if (platform::Trim(platform::FieldRaw(env.line, 86, 1)) == "v") {
    env.StoreNumber(platform::FieldRaw(env.line, 87, 1), 1, env.field->at, 1);
    return;
  }
  env.StoreNumber(text, 10000, env.field->at, 4);
  env.SetBit(9, 7);
}

constexpr FieldSpec kNumber = Whole(1, 4, 2);                                        // FRM
constexpr FieldSpec kStartCorner = Number(17, 10, 10000, 52, 4).Bit(5, 2);           // S-CNR
constexpr FieldSpec kStartCornerR = Mark(16, 1, 9, 3, "R").When(BitSet(5, 2));
constexpr FieldSpec kEndCorner = Number(67, 10, 10000, 56, 4).Bit(5, 3);             // E-CNR
constexpr FieldSpec kEndCornerR = Mark(66, 1, 9, 4, "R").When(BitSet(5, 3));
constexpr FieldSpec kEndCornerDollar = Mark(66, 1, 9, 5, "$").When(BitSet(5, 3));
// R/th (WINKL on AC00): given by nine columns, its value read over ten (the
// RT mark column included).
constexpr FieldSpec kAngle = Number(77, 9, 10000, 60, 4).ValueAt(77, 10).NoStar().Bit(5, 4);
constexpr FieldSpec kRoughness = Rule(87, 10, 64, RoughnessValue).NoStar().Bit(5, 5);  // RT

constexpr FieldSpec kPoints[] = {
    kNumber,
    Number(27, 10, 10000, 36, 4).NoStar().Bit(4, 6),  // SPT-X
    Number(37, 10, 10000, 40, 4).NoStar().Bit(4, 7),  // SPT-Z
    Number(47, 10, 10000, 44, 4).Bit(5, 0),           // EPT-X
    Number(57, 9, 10000, 48, 4).Bit(5, 1),            // EPT-Z
};

// The element word comes first: CTR decides what columns 77 to 96 hold.
constexpr FieldSpec kA800Element[] = {Shape(8, 8, 8, ShapeCategory::Dre).Bit(4, 0)};
constexpr FieldSpec kA800[] = {
    kStartCorner,
    kStartCornerR,
    kEndCorner,
    kEndCornerR,
    kEndCornerDollar,
    kAngle.When(ByteNotIn(8, {kCTR})),
    kRoughness.When(ByteNotIn(8, {kCTR})),
    Lookup(77, 9, 13, kCtrWords).ValueAt(77, 10).NoStar().When(ByteIn(8, {kCTR})),
    Lookup(87, 10, 14, kCtrWords).NoStar().When(ByteIn(8, {kCTR})),
};

constexpr FieldSpec kA900[] = {kEndCorner, kEndCornerR, kEndCornerDollar, kRoughness};
constexpr FieldSpec kAA00[] = {kRoughness};
// The end corner of a groove takes "R" only.
constexpr FieldSpec kAC00[] = {kStartCorner, kStartCornerR, kEndCorner, kEndCornerR, kAngle, kRoughness};

// A drilled shape reads SPT-Z with "*" as given.
constexpr FieldSpec kAD00[] = {
    kNumber,
    Number(37, 10, 10000, 40, 4).Bit(4, 7),  // SPT-Z
    Number(57, 9, 10000, 48, 4).Bit(5, 1),   // EPT-Z
};

constexpr RecordTable kTables[] = {
    Record("A800", kA800Element, kPoints, kA800),
    Record("A900", kPoints, kA900),
    Record("AA00", kPoints, kAA00),
    Record("AB00", kPoints),
    Record("AC00", kPoints, kAC00),
    Record("AD00", kAD00),
};

}  // namespace

RecordSet TurningShapeRecords() { return kTables; }

}  // namespace matrix_i
