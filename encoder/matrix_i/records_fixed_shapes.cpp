// Fixed-shape figure lines (a square "VIE" or a circle "KRS") on the planes
// ZC (C002), XC (C102), ZY (C202), XY (C302) and /Y (C702). The shape's own
// fields are read only for these two words; a marker or a corner kind
// counts only with the value behind it.
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr int kVIE = 16, kKRS = 17;
constexpr Test kSquare = ByteIn(8, {kVIE});
constexpr Test kCircle = ByteIn(8, {kKRS});
constexpr Test kEither = ByteIn(8, {kVIE, kKRS});

constexpr FieldSpec kHead[] = {
    Whole(1, 4, 2),
    Shape(8, 8, 8, ShapeCategory::Fes).Bit(4, 0),
};

// The plane values. A "*" is given; the editor blocks the value a plane
// does not have, and its table does not read it.
constexpr FieldSpec kZValue = Number(17, 10, 10000, 68, 4).Bit(4, 5);
constexpr FieldSpec kRValue = Number(27, 10, 10000, 72, 4).Bit(4, 6);
constexpr FieldSpec kZcPlane[] = {kRValue};  // ZC, ZY
constexpr FieldSpec kXcPlane[] = {kZValue};  // XC, XY
constexpr FieldSpec kSlashYPlane[] = {kZValue, kRValue};

// Start point and diagonal point of VIE; centre and radius of KRS.
constexpr FieldSpec kShape[] = {
    Number(37, 10, 10000, 36, 4).When(kEither).Bit(4, 7),
    Number(47, 10, 10000, 40, 4).When(kEither).Bit(5, 0),
    Number(57, 10, 10000, 44, 4).When(kEither).Bit(5, 1),
    Number(67, 9, 10000, 48, 4).When(kSquare).Bit(5, 2),
};

// The same with a marker before each coordinate (XC, XY); the radius has
// none and is read ten columns wide.
constexpr FieldSpec kMarkedShape[] = {
    Number(37, 9, 10000, 36, 4).When(kEither).Bit(4, 7),
    Mark(36, 1, 14, 0, "x").When(BitSet(4, 7)),
    Number(47, 9, 10000, 40, 4).When(kEither).Bit(5, 0),
    Mark(46, 1, 14, 1, "y").When(BitSet(5, 0)),
    Number(57, 9, 10000, 44, 4).When(kSquare).Bit(5, 1),
    Mark(56, 1, 14, 2, "x").When(kSquare).When(BitSet(5, 1)),
    Number(57, 10, 10000, 44, 4).When(kCircle).Bit(5, 1),
    Number(67, 9, 10000, 48, 4).When(kSquare).Bit(5, 2),
    Mark(66, 1, 14, 3, "y").When(BitSet(5, 2)),
};

// The four corners of VIE: a size, and a chamfer when the column before it
// holds exactly "C".
constexpr auto kCorners = RowsFor<8>([](int k) {
  int i = k / 2, column = 77 + 10 * i;
  return k % 2 == 0 ? Number(column, 9, 10000, 52 + 4 * i, 4).When(kSquare).Bit(5, 3 + i)
                    : Mark(column - 1, 1, 9, i, "C").Untrimmed().When(BitSet(5, 3 + i));
});

constexpr RecordTable kTables[] = {
    Record("C002", kHead, kZcPlane, kShape, kCorners),
    Record("C102", kHead, kXcPlane, kMarkedShape, kCorners),
    Record("C202", kHead, kZcPlane, kShape, kCorners),
    Record("C302", kHead, kXcPlane, kMarkedShape, kCorners),
    Record("C702", kHead, kSlashYPlane, kShape, kCorners),
};

}  // namespace

RecordSet FixedShapeRecords() { return kTables; }

}  // namespace matrix_i
