// The fixed shape on the XY plane (C302). It reads as the Matrix I one but
// for a circle ("KRS"), whose centre is read over ten columns: the marker
// column of the next field belongs to the field, so that a "y" in column 46
// alone makes the first coordinate given, with the value 0.
#include "encoder/matrix_t/record_sets.h"

namespace matrix_t {
namespace {

using namespace encoder;

constexpr int kVIE = 16, kKRS = 17;
constexpr Test kSquare = ByteIn(8, {kVIE});
constexpr Test kCircle = ByteIn(8, {kKRS});

constexpr FieldSpec kHead[] = {
    Whole(1, 4, 2),
    Shape(8, 8, 8, ShapeCategory::Fes).Bit(4, 0),
    Number(17, 10, 10000, 68, 4).Bit(4, 5),  // Z value of the plane
};

// Start point and diagonal point of VIE, centre and radius of KRS, each
// coordinate of VIE behind its marker "x" or "y".
constexpr FieldSpec kShape[] = {
    Number(37, 9, 10000, 36, 4).When(kSquare).Bit(4, 7),
    Number(37, 10, 10000, 36, 4).When(kCircle).Bit(4, 7),
    Mark(36, 1, 14, 0, "x").When(BitSet(4, 7)),
    Number(47, 9, 10000, 40, 4).When(kSquare).Bit(5, 0),
    Number(47, 10, 10000, 40, 4).When(kCircle).Bit(5, 0),
    Mark(46, 1, 14, 1, "y").When(BitSet(5, 0)),
    Number(57, 9, 10000, 44, 4).When(kSquare).Bit(5, 1),
    Mark(56, 1, 14, 2, "x").When(kSquare).When(BitSet(5, 1)),
    Number(57, 10, 10000, 44, 4).When(kCircle).Bit(5, 1),
    Number(67, 9, 10000, 48, 4).When(kSquare).Bit(5, 2),
    Mark(66, 1, 14, 3, "y").When(BitSet(5, 2)),
};

// The four corners of VIE: a size, and a chamfer when the column before it
// holds "C".
constexpr auto kCorners = RowsFor<8>([](int k) {
  int i = k / 2, column = 77 + 10 * i;
  return k % 2 == 0 ? Number(column, 9, 10000, 52 + 4 * i, 4).When(kSquare).Bit(5, 3 + i)
                    : Mark(column - 1, 1, 9, i, "C").When(BitSet(5, 3 + i));
});

constexpr RecordTable kTables[] = {Record("C302", kHead, kShape, kCorners)};

}  // namespace

RecordSet FixedShapeRecords() { return kTables; }

}  // namespace matrix_t
