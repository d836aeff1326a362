// Point-pattern figure lines on the planes ZC (B802), XC (B902), ZY (BA02),
// XY (BB02) and /Y (BF02). Rows followed by a pattern list are read only for
// those patterns (byte 8); a marker "x" or "y" counts only with the value
// behind it.
#include "encoder/matrix_i/matrix_i_format.h"
#include "encoder/matrix_i/record_rules.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Test Pattern(ValueSet patterns) { return ByteIn(8, patterns); }
constexpr FieldSpec Flag(int column, int at) { return Lookup(column, 1, at, kOneIsSet); }

constexpr FieldSpec kHead[] = {
    Whole(1, 4, 2),
    Shape(8, 8, 8, ShapeCategory::Pkt).Bit(4, 0),
};

// SPT-R/x and SPT-C/y with their markers, then SPT-Z (ZC, XC, XY).
constexpr FieldSpec kMarkedStart[] = {
    Number(17, 9, 10000, 36, 4).Bit(4, 6),
    Mark(16, 1, 14, 0, "x").When(BitSet(4, 6)),
    Number(27, 9, 10000, 40, 4).Bit(4, 7),
    Mark(26, 1, 14, 1, "y").When(BitSet(4, 7)),
    Number(37, 10, 10000, 44, 4).Bit(5, 0),
};

// The arc fields of the ZC and XC planes, `shift` columns left of ZC's.
template <int shift>
constexpr FieldSpec kArcOf[] = {
    Whole(57 - shift, 10, 20).NoStar().When(Pattern({kBOG})).Bit(4, 1),                // Nr.
    Number(67 - shift, 10, 10000, 52, 4).NoStar().When(Pattern({kBOG})).Bit(5, 2),     // WINKL
    Flag(77 - shift, 16).NoStar().When(Pattern({kBOG})).Bit(4, 4),                     // Q
    Flag(82 - shift, 17).Bit(4, 5),                                                    // R
};

constexpr FieldSpec kB802[] = {Number(47, 10, 10000, 48, 4).Bit(5, 1)};  // SPT-Y

constexpr FieldSpec kZyStart[] = {
    Number(17, 10, 10000, 36, 4).Bit(4, 6),  // SPT-Z
    Number(27, 10, 10000, 40, 4).Bit(4, 7),  // SPT-Y
    Number(37, 10, 10000, 48, 4).Bit(5, 1),  // SPT-R
};

// The pattern fields of the ZY, XY and /Y planes from column 47 on (/Y: ten
// columns to the right).
template <int shift>
constexpr FieldSpec kPatternOf[] = {
    Number(47 + shift, 10, 10000, 56, 4).NoStar().When(Pattern({kLNE, kRTW, kGIT, kBOG})).Bit(5, 3),  // CZ/PZ, CX/PX
    Number(57 + shift, 10, 10000, 60, 4).NoStar().When(Pattern({kRTW, kGIT, kBOG})).Bit(5, 4),        // CY/PY
    Flag(67 + shift, 9).NoStar().When(Pattern({kRTW, kGIT})).Bit(5, 7),                               // F
    Number(72 + shift, 5, 1, 20, 2).NoStar().When(Pattern({kLNE, kRTW, kGIT, kBOG})).Bit(4, 1),       // M
    Number(77 + shift, 5, 1, 22, 2).NoStar().When(Pattern({kRTW, kGIT})).Bit(4, 2),                   // N
    Number(82 + shift, 10, 10000, 52, 4).NoStar().When(Pattern({kLNE})).Bit(5, 2),                    // WINKL
    Number(82 + shift, 10, 10000, 52, 4).When(Pattern({kBOG})).Bit(5, 2),
    Flag(92 + shift, 15).NoStar().When(Pattern({kRTW, kGIT})).Bit(4, 3),                              // P
    Flag(92 + shift, 15).When(Pattern({kPKT})).Bit(4, 3),
    Flag(97 + shift, 16).NoStar().When(Pattern({kLNE, kRTW, kGIT})).Bit(4, 4),                        // Q
    Flag(97 + shift, 16).When(Pattern({kBOG})).Bit(4, 4),
    Flag(102 + shift, 17).Bit(4, 5),                                                                   // R
};

// /Y: the pattern word sets no presence bit; the plane values come first.
constexpr FieldSpec kSlashYStart[] = {
    Whole(1, 4, 2),
    Shape(8, 8, 8, ShapeCategory::Pkt),
    Number(17, 10, 10000, 44, 4).Bit(5, 0),  // Z-KOR
    Number(27, 10, 10000, 48, 4).Bit(5, 1),  // R-KOR
    Number(37, 10, 10000, 36, 4).Bit(4, 6),  // SPT-X
    Number(47, 10, 10000, 40, 4).Bit(4, 7),  // SPT-Y
};

constexpr RecordTable kTables[] = {
    Record("B802", kHead, kMarkedStart, kB802, kArcOf<0>),
    Record("B902", kHead, kMarkedStart, kArcOf<10>),
    Record("BA02", kHead, kZyStart, kPatternOf<0>),
    Record("BB02", kHead, kMarkedStart, kPatternOf<0>),
    Record("BF02", kSlashYStart, kPatternOf<10>),
};

}  // namespace

RecordSet PointPatternRecords() { return kTables; }

}  // namespace matrix_i
