// Shape lines of the milling units: point patterns, fixed shapes and free
// contours. The shape word decides which fields follow; no state passes.
#include "encoder/m32/keywords.h"
#include "encoder/m32/record_rules.h"
#include "encoder/m32/record_sets.h"

namespace m32 {
namespace {

using namespace encoder;

constexpr Keyword kStartMark[] = {{"S", 1}};

constexpr FieldSpec kLineNumber[] = {Whole(1, 4, 1)};

// Shape types 1 "PKT" .. 7 "SEH"; 0 reads only the first five fields.
constexpr Test ShapeType(ValueSet types) { return ByteIn(6, types); }
constexpr FieldSpec kC000[] = {
    Shape(8, 9, 6, ShapeCategory::Pkt),
    Length(17, 9, 18).Bit(4, M(0x08)),
    Length(26, 9, 22).Bit(5, M(0x02)),
    Length(35, 9, 26).Bit(5, M(0x04)),
    Whole(125, 1, 17).NoStar().Bit(4, M(0x10)),
    Angle(44, 9, 30).Bit(5, M(0x08)).When(ShapeType(ValueSet::Range(2, 7))),
    Angle(53, 9, 34).Bit(5, M(0x10)).When(ShapeType({3, 4, 6})),
    Length(62, 9, 38).Bit(5, M(0x20)).When(ShapeType(ValueSet::Range(2, 7))),
    Length(71, 9, 42).Bit(5, M(0x40)).When(ShapeType({3, 4, 7})),
    Whole(80, 1, 7).NoStar().When(ShapeType({2, 3, 4, 6})),
    Whole(89, 9, 13).NoStar().Bit(5, M(0x80)).When(ShapeType(ValueSet::Range(2, 6))),
    Whole(98, 9, 14).NoStar().Bit(4, M(0x01)).When(ShapeType({3, 4})),
    Whole(107, 1, 15).NoStar().Bit(4, M(0x02)).When(ShapeType({1, 3, 4, 7})),
    Whole(116, 1, 16).NoStar().Bit(4, M(0x04)).When(ShapeType({1, 2, 3, 4, 6})),
};

// The word is read from 7-16 when 8-16 are given. "VIE" (16): start and
// diagonal point and four corners; "KRS" (17): centre and radius.
constexpr FieldSpec kC100[] = {
    Shape(8, 9, 6, ShapeCategory::Fes).ValueAt(7, 10),
    Length(17, 10, 18).Bit(5, M(0x02)).When(ShapeType({16, 17})),
    Length(27, 10, 22).Bit(5, M(0x04)).When(ShapeType({16, 17})),
    Length(37, 10, 26).Bit(5, M(0x08)).When(ShapeType({16, 17})),
    Length(47, 9, 30).Bit(5, M(0x10)).When(ShapeType({16})),
    Rule(57, 9, 34, Corner<1>).Bit(5, M(0x20)).When(ShapeType({16})),
    Rule(67, 9, 38, Corner<2>).Bit(5, M(0x40)).When(ShapeType({16})),
    Rule(77, 9, 42, Corner<4>).Bit(5, M(0x80)).When(ShapeType({16})),
    Rule(87, 9, 46, Corner<8>).Bit(4, M(0x01)).When(ShapeType({16})),
};

// Column 37 is an angle on a "LINIE" (32) line and a radius on an arc.
constexpr FieldSpec kC200[] = {
    Lookup(0, 1, 10, kStartMark),
    Shape(7, 10, 6, ShapeCategory::Bel),
    Rule(17, 10, 22, QueryCoordinate<8, 1, 0>).Bit(5, M(0x02)),
    Rule(27, 10, 26, QueryCoordinate<8, 2, 0>).Bit(5, M(0x04)),
    Angle(37, 10, 30).Bit(5, M(0x08)).When(ByteIn(6, {32})),
    Length(37, 10, 30).Bit(5, M(0x08)).When(ByteNotIn(6, {32})),
    Length(47, 10, 34).Bit(5, M(0x10)),
    Length(57, 10, 38).Bit(5, M(0x20)),
    Lookup(67, 9, 17, kIntersections.words),
    Rule(77, 10, 42, Corner<1>).Bit(5, M(0x40)),
};

constexpr RecordTable kRecords[] = {
    Record("C000", kLineNumber, kC000),
    Record("C100", kLineNumber, kC100),
    Record("C200", kLineNumber, kC200),
};

}  // namespace

RecordSet ShapeRecords() { return kRecords; }

}  // namespace m32
