// Free-contour figure lines on the planes ZC (C802), XC (C902), ZY (CA02),
// XY (CB02) and /Y (CF02): one line per element, every field read for
// every element word. R-VORS, its "v" mark and RT (columns 107 to 130) have
// no place in the record.
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kPosition[] = {{"LI", 1}, {"RE", 2}, {"UN", 3}, {"OB", 4}};

// The start-point mark "S" (exact, not trimmed), the line number and the
// element word, read from column 7 so that both dialogs' columns count.
constexpr FieldSpec kHead[] = {
    Mark(0, 1, 12, 0, "S").Untrimmed(),
    Whole(1, 4, 2),
    Shape(7, 9, 8, ShapeCategory::Bel).Bit(4, 0),
};

constexpr FieldSpec kZKor = Number(17, 10, 10000, 68, 4).Bit(5, 0);
constexpr FieldSpec kRKor = Number(27, 10, 10000, 72, 4).Bit(5, 1);
constexpr FieldSpec kFirst = Number(37, 10, 10000, 40, 4).Bit(4, 6);
constexpr FieldSpec kSecond = Number(47, 10, 10000, 44, 4).Bit(4, 7);

// The plane values each plane reads, and the end point: ten columns wide,
// or nine behind a marker "x" or "y" on the XC and XY planes.
constexpr FieldSpec kZcPlane[] = {kRKor, kFirst, kSecond};  // ZC, ZY
constexpr FieldSpec kXcPlane[] = {  // XC, XY

    kZKor,
    Number(37, 9, 10000, 40, 4).Bit(4, 6),
    Mark(36, 1, 14, 0, "x").When(BitSet(4, 6)),
    Number(47, 9, 10000, 44, 4).Bit(4, 7),
    Mark(46, 1, 14, 1, "y").When(BitSet(4, 7)),
};
constexpr FieldSpec kSlashYPlane[] = {kZKor, kRKor, kFirst, kSecond};

constexpr FieldSpec kTail[] = {
    Number(57, 10, 10000, 48, 4).Bit(5, 2),      // R/th
    Number(67, 10, 10000, 52, 4).Bit(5, 3),      // I
    Number(77, 10, 10000, 56, 4).Bit(5, 4),      // J
    Lookup(87, 9, 13, kPosition).Bit(4, 1),      // P
    Number(97, 10, 10000, 60, 4).Bit(5, 5),      // CNR
    Mark(96, 1, 9, 0, "C").Untrimmed().When(BitSet(5, 5)),  // a chamfer
};

constexpr RecordTable kTables[] = {
    Record("C802", kHead, kZcPlane, kTail),
    Record("C902", kHead, kXcPlane, kTail),
    Record("CA02", kHead, kZcPlane, kTail),
    Record("CB02", kHead, kXcPlane, kTail),
    Record("CF02", kHead, kSlashYPlane, kTail),
};

}  // namespace

RecordSet FreeContourRecords() { return kTables; }

}  // namespace matrix_i
