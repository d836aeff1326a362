// Figure lines: point patterns on ZC, XC, ZY and XY, fixed shapes on all
// five planes. (The free contours are the Matrix I's, ZC's too.) Fields that belong to one pattern or
// shape are read only when byte 8 holds its code. A marker column before a
// coordinate counts only when the coordinate is given.
#include "encoder/mt640pro/record_rules.h"
#include "encoder/mt640pro/record_sets.h"

namespace mt640pro {
namespace {

using namespace encoder;

enum Pattern : int { kPKT = 1, kLNE = 2, kRTW = 3, kGIT = 4, kBOG = 6 };
enum FixedShape : int { kVIE = 16, kKRS = 17 };

constexpr Test For(ValueSet codes) { return ByteIn(8, codes); }
constexpr FieldSpec Coordinate(int column, int width, int at, int byte, int bit) {
  return Number(column, width, 10000, at, 4).Bit(byte, bit);
}
// The marker before a field's columns: `match` sets bit `bit` of `byte`.
constexpr FieldSpec Marker(int column, int width, int byte, int bit, std::string_view match) {
  return Mark(column, width, byte, bit, match).ValueAt(column - 1, 1);
}
constexpr FieldSpec Flag(int column, int at, int byte, int bit) {
  return Lookup(column, 1, at, kOneIsSet).Bit(byte, bit);
}

constexpr FieldSpec kPatternWord[] = {Whole(1, 4, 2), Shape(8, 8, 8, ShapeCategory::Pkt)};

// SPT-R/x and SPT-C/y with their markers, then SPT-Z (ZC, XC, XY).
constexpr FieldSpec kMarkedStart[] = {
    Coordinate(17, 9, 36, 4, 6), Marker(17, 9, 14, 0, "x"),
    Coordinate(27, 9, 40, 4, 7), Marker(27, 9, 14, 1, "y"),
    Coordinate(37, 10, 44, 5, 0),
};

constexpr FieldSpec kB802[] = {
    Coordinate(47, 10, 48, 5, 1),  // SPT-Y
    Flag(82, 17, 4, 5),            // R
    Whole(57, 10, 20).NoStar().Bit(4, 1).When(For({kBOG})),               // Nr.
    Coordinate(67, 10, 52, 5, 2).NoStar().When(For({kBOG})),              // WINKL
    Flag(77, 16, 4, 4).NoStar().When(For({kBOG})),                        // Q
};
constexpr FieldSpec kB902[] = {
    Flag(72, 17, 4, 5),
    Whole(47, 10, 20).NoStar().Bit(4, 1).When(For({kBOG})),
    Coordinate(57, 10, 52, 5, 2).NoStar().When(For({kBOG})),
    Flag(67, 16, 4, 4).NoStar().When(For({kBOG})),
};

constexpr FieldSpec kZyStart[] = {
    Coordinate(17, 10, 36, 4, 6),  // SPT-Z
    Coordinate(27, 10, 40, 4, 7),  // SPT-Y
    Coordinate(37, 10, 48, 5, 1),  // SPT-R
};
// R, then the pattern fields of ZY and XY.
constexpr FieldSpec kYPattern[] = {
    Flag(102, 17, 4, 5),
    Coordinate(47, 10, 56, 5, 3).NoStar().When(For({kLNE, kRTW, kGIT, kBOG})),  // CZ/PZ, CX/PX
    Coordinate(57, 10, 60, 5, 4).NoStar().When(For({kRTW, kGIT, kBOG})),        // CY/PY
    Flag(67, 9, 5, 7).NoStar().When(For({kRTW, kGIT})),                         // F
    Number(72, 5, 1, 20, 2).NoStar().Bit(4, 1).When(For({kLNE, kRTW, kGIT, kBOG})),  // M
    Number(77, 5, 1, 22, 2).NoStar().Bit(4, 2).When(For({kRTW, kGIT})),              // N
    Coordinate(82, 10, 52, 5, 2).NoStar().When(For({kLNE})),                     // WINKL
    Coordinate(82, 10, 52, 5, 2).When(For({kBOG})),
    Flag(92, 15, 4, 3).When(For({kPKT})),                                        // P
    Flag(92, 15, 4, 3).NoStar().When(For({kRTW, kGIT})),
    Flag(97, 16, 4, 4).NoStar().When(For({kLNE, kRTW, kGIT})),                   // Q
    Flag(97, 16, 4, 4).When(For({kBOG})),
};

constexpr FieldSpec kShapeWord[] = {Whole(1, 4, 2), Shape(8, 8, 8, ShapeCategory::Fes).Bit(4, 0)};
constexpr FieldSpec kAt17[] = {Coordinate(17, 10, 68, 4, 5)};
constexpr FieldSpec kAt27[] = {Coordinate(27, 10, 72, 4, 6)};
// The shape fields on ZC, ZY and /Y.
constexpr FieldSpec kPlainShape[] = {
    Coordinate(37, 10, 36, 4, 7).When(For({kVIE, kKRS})),
    Coordinate(47, 10, 40, 5, 0).When(For({kVIE, kKRS})),
    Coordinate(57, 10, 44, 5, 1).When(For({kVIE, kKRS})),
    Coordinate(67, 9, 48, 5, 2).When(For({kVIE})),
    Coordinate(77, 9, 52, 5, 3).When(For({kVIE})),
    Marker(77, 9, 9, 0, "C").When(For({kVIE})),
};
// On XC and XY the corners carry markers; a circle's field at 57 has none.
constexpr FieldSpec kMarkedCorners[] = {
    Coordinate(57, 9, 44, 5, 1).When(For({kVIE})), Marker(57, 9, 14, 2, "x").When(For({kVIE})),
    Coordinate(57, 10, 44, 5, 1).When(For({kKRS})),
    Coordinate(67, 9, 48, 5, 2).When(For({kVIE})), Marker(67, 9, 14, 3, "y").When(For({kVIE})),
    Coordinate(77, 9, 52, 5, 3).When(For({kVIE})), Marker(77, 9, 9, 0, "C").When(For({kVIE})),
};
constexpr FieldSpec kXcCentre[] = {
    Coordinate(37, 9, 36, 4, 7).When(For({kVIE, kKRS})), Marker(37, 9, 14, 0, "x").When(For({kVIE, kKRS})),
    Coordinate(47, 9, 40, 5, 0).When(For({kVIE, kKRS})), Marker(47, 9, 14, 1, "y").When(For({kVIE, kKRS})),
};
// XY reads a circle's centre over ten columns.
constexpr FieldSpec kXyCentre[] = {
    Coordinate(37, 9, 36, 4, 7).When(For({kVIE})),  Marker(37, 9, 14, 0, "x").When(For({kVIE})),
    Coordinate(47, 9, 40, 5, 0).When(For({kVIE})),  Marker(47, 9, 14, 1, "y").When(For({kVIE})),
    Coordinate(37, 10, 36, 4, 7).When(For({kKRS})), Marker(37, 10, 14, 0, "x").When(For({kKRS})),
    Coordinate(47, 10, 40, 5, 0).When(For({kKRS})), Marker(47, 10, 14, 1, "y").When(For({kKRS})),
};

constexpr RecordTable kTables[] = {
    Record("B802", kPatternWord, kMarkedStart, kB802),
    Record("B902", kPatternWord, kMarkedStart, kB902),
    Record("BA02", kPatternWord, kZyStart, kYPattern),
    Record("BB02", kPatternWord, kMarkedStart, kYPattern),
    Record("C002", kShapeWord, kAt27, kPlainShape),
    Record("C202", kShapeWord, kAt27, kPlainShape),
    Record("C102", kShapeWord, kAt17, kXcCentre, kMarkedCorners),
    Record("C302", kShapeWord, kAt17, kXyCentre, kMarkedCorners),
    Record("C702", kShapeWord, kAt17, kAt27, kPlainShape),
};

}  // namespace

RecordSet FigureRecords() { return kTables; }

}  // namespace mt640pro
