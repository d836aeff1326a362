// Unit lines of the point-machining, line, chamfer and face units. The line,
// chamfer and face units leave their kind for the tool lines after them;
// the point-machining units leave CurrentUnitKind as it is.
#include "encoder/m32/keywords.h"
#include "encoder/m32/record_rules.h"
#include "encoder/m32/record_sets.h"

namespace m32 {
namespace {

using namespace encoder;

// Fields of 10 columns with the presence bit given by its byte and mask.
constexpr FieldSpec L(int column, int at, int byte, int mask) { return Length(column, 10, at).Bit(byte, M(mask)); }
constexpr FieldSpec W(int column, int at, int byte, int mask) { return Whole(column, 10, at).Bit(byte, M(mask)); }

constexpr FieldSpec kUnitNumber[] = {Whole(0, 4, 1)};

constexpr FieldSpec k2000[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), L(37, 26, 5, 0x04)};
constexpr FieldSpec k2100[] = {L(17, 38, 5, 0x01), L(27, 42, 5, 0x02), L(37, 26, 5, 0x04),
                               W(47, 8, 5, 0x20),  L(57, 18, 5, 0x08), L(67, 22, 5, 0x10)};
constexpr FieldSpec k2200[] = {L(17, 38, 5, 0x01), L(27, 42, 5, 0x02), L(37, 18, 5, 0x04), L(47, 22, 5, 0x08),
                               L(57, 26, 5, 0x10)};
// The pre-machining tool's bit is set for any given word.
constexpr FieldSpec k2300[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), L(37, 26, 5, 0x04),
                               Lookup(47, 10, 16, kReamingPreTools.words).Bit(5, M(0x08)), Whole(57, 10, 17)};
constexpr FieldSpec k2400[] = {Thread(17, 10, 18).Bit(5, M(0x01)),
                               L(27, 22, 5, 0x02),
                               L(37, 26, 5, 0x04),
                               L(47, 30, 5, 0x08),
                               L(57, 34, 5, 0x10),
                               Whole(67, 10, 17)};
constexpr FieldSpec k2500[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), W(37, 6, 5, 0x40), W(47, 7, 5, 0x20),
                               L(57, 38, 5, 0x08), L(67, 42, 5, 0x10), L(77, 26, 5, 0x04), W(87, 9, 5, 0x80)};
// Columns 17-26 are not read; a "*" at 67 or 77 is no value.
constexpr FieldSpec k2600[] = {L(27, 18, 5, 0x01), L(37, 22, 5, 0x02),          L(47, 26, 5, 0x04),
                               W(57, 6, 5, 0x20),  L(67, 38, 5, 0x08).NoStar(), L(77, 46, 5, 0x10).NoStar()};
constexpr FieldSpec k2700[] = {Thread(17, 10, 18).Bit(5, M(0x01)),
                               L(27, 22, 5, 0x02),
                               L(37, 26, 5, 0x04),
                               L(47, 30, 5, 0x08),
                               L(57, 34, 5, 0x10),
                               L(67, 38, 5, 0x20),
                               L(77, 42, 5, 0x40),
                               L(87, 46, 5, 0x80),
                               W(97, 8, 4, 0x01),
                               Whole(107, 10, 17)};
constexpr FieldSpec k2800[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), L(37, 26, 5, 0x04), W(47, 7, 5, 0x08)};
constexpr FieldSpec k2900[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), L(37, 26, 5, 0x04),
                               W(47, 6, 5, 0x10),  W(57, 7, 5, 0x20),  L(67, 30, 5, 0x08)};
constexpr FieldSpec k2A00[] = {L(17, 38, 5, 0x01), L(27, 42, 5, 0x02), L(37, 46, 5, 0x04),
                               W(47, 8, 5, 0x80),  W(57, 9, 4, 0x01),  L(67, 18, 5, 0x08),
                               L(77, 22, 5, 0x10), L(87, 26, 5, 0x20), W(97, 7, 5, 0x40)};
constexpr FieldSpec k2B00[] = {L(17, 38, 5, 0x01), L(27, 42, 5, 0x02), L(37, 46, 5, 0x04), W(47, 8, 4, 0x02),
                               W(57, 9, 4, 0x04),  L(67, 30, 5, 0x08), L(77, 18, 5, 0x10), L(87, 22, 5, 0x20),
                               L(97, 26, 5, 0x40), W(107, 6, 5, 0x80), W(117, 7, 4, 0x01)};

// Line units: L1, and L2 with one more length. Columns 57-66 are not read.
constexpr FieldSpec kLine1[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), L(37, 26, 5, 0x04), W(47, 17, 5, 0x10),
                                L(67, 34, 5, 0x20)};
constexpr FieldSpec kLine2[] = {L(77, 38, 5, 0x40)};
// Chamfer units; columns 47-56 are not read.
constexpr FieldSpec kChamfer[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), L(37, 26, 5, 0x04), L(57, 30, 5, 0x08)};
// Face units: F1; F2 adds two fields, F3 (pocket) and F4 (slot) one or two
// more. Columns 37-46 are read only by F4.
constexpr FieldSpec kFace1[] = {L(17, 18, 5, 0x01), L(27, 22, 5, 0x02), W(47, 6, 5, 0x08), L(67, 34, 5, 0x40)};
constexpr FieldSpec kFace2[] = {W(57, 7, 5, 0x10), L(77, 38, 5, 0x80)};
constexpr FieldSpec kFace3[] = {L(87, 26, 4, 0x01), L(97, 30, 4, 0x02)};
constexpr FieldSpec kFace4[] = {L(37, 42, 5, 0x04)};

constexpr RecordTable kRecords[] = {
    Record("2000", kUnitNumber, k2000),
    Record("2100", kUnitNumber, k2100),
    Record("2200", kUnitNumber, k2200),
    Record("2300", kUnitNumber, k2300),
    Record("2400", kUnitNumber, k2400),
    Record("2500", kUnitNumber, k2500),
    Record("2600", kUnitNumber, k2600),
    Record("2700", kUnitNumber, k2700),
    Record("2800", kUnitNumber, k2800),
    Record("2900", kUnitNumber, k2900),
    Record("2A00", kUnitNumber, k2A00),
    Record("2B00", kUnitNumber, k2B00),
    Record("4000", kUnitNumber, kLine1).SetsUnitKind(),
    Record("4100", kUnitNumber, kLine1, kLine2).SetsUnitKind(),
    Record("4200", kUnitNumber, kLine1, kLine2).SetsUnitKind(),
    Record("4300", kUnitNumber, kLine1, kLine2).SetsUnitKind(),
    Record("4400", kUnitNumber, kLine1, kLine2).SetsUnitKind(),
    Record("5000", kUnitNumber, kChamfer).SetsUnitKind(),
    Record("5100", kUnitNumber, kChamfer).SetsUnitKind(),
    Record("5200", kUnitNumber, kChamfer).SetsUnitKind(),
    Record("5300", kUnitNumber, kChamfer).SetsUnitKind(),
    Record("6000", kUnitNumber, kFace1).SetsUnitKind(),
    Record("6100", kUnitNumber, kFace1).SetsUnitKind(),
    Record("6200", kUnitNumber, kFace1, kFace2).SetsUnitKind(),
    Record("6300", kUnitNumber, kFace1, kFace2, kFace3).SetsUnitKind(),
    Record("6400", kUnitNumber, kFace1, kFace2).SetsUnitKind(),
    Record("6500", kUnitNumber, kFace1, kFace2).SetsUnitKind(),
    Record("6600", kUnitNumber, kFace1, kFace2, kFace4).SetsUnitKind(),
};

}  // namespace

RecordSet MillingUnitRecords() { return kRecords; }

}  // namespace m32
