// Sequence lines of the general units: conventional program (A100),
// measurement (A200), sub-program (A500), end unit (A600), blank contour
// (B800), workpiece measurement (B900) and tool measurement (BA00). They
// neither read nor change the unit state.
#include "encoder/matrix_i/record_rules.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kMeasuringPatternA200[] = {{"FLA-Z", 3}, {"FLA-C", 14}, {"TAS-C", 15}, {"ERHO-C", 16}};
constexpr Keyword kDirection[] = {{"REC", 0}, {"LNK", 1}};
// The inner blanks count: "INNEN  X" has two.
constexpr Keyword kMeasuringPatternB900[] = {
    {"AUSSEN X", 1},  {"AUSSEN Y", 2},  {"INNEN  X", 3},  {"INNEN  Y", 4},  {"TASCHE X", 5},
    {"TASCHE Y", 6},  {"TASCHE Z", 7},  {"ERHOE. X", 8},  {"ERHOE. Y", 9},  {"ERHOE. Z", 10},
    {"ABST. +X", 11}, {"ABST. -X", 12}, {"ABST. +Y", 13}, {"ABST. -Y", 14}, {"ABST. +Z", 15},
    {"ABST. -Z", 16}, {"NUTBREIT", 17}, {"SCHNITT.", 18}, {"EXT-FRA.", 19}, {"EXT.DRE.", 20},
};
constexpr Keyword kToolMeasuring[] = {
    {"LASER MES", 1}, {"TOOL EYE #1", 2}, {"TOOL EYE #2", 3}, {"TOOL EYE #3", 4}, {"TOOL EYE #4", 5},
};

// M/B: a leading "M" sets byte 19 to 0x80, then a leading "B" sets it to 0;
// the rest is the number.
void MOrB(FieldEnv& env, std::string_view text) {
  if (text.starts_with('M')) {
    env.Set(19, 0x80);
    text.remove_prefix(1);
  }
  if (text.starts_with('B')) {
    env.Set(19, 0);
    text.remove_prefix(1);
  }
  env.StoreNumber(text, 1, env.field->at, 2);
}

constexpr FieldSpec kSequenceNumber[] = {Whole(1, 4, 2)};

constexpr FieldSpec kA100Head[] = {
    Whole(1, 4, 2),
    Number(8, 5, 1, 20, 1).Bit(4, 0),
    Number(13, 5, 1, 22, 1).Bit(4, 1),
};
// DATEN1 to DATEN6: an address letter, and its value read only with it.
constexpr auto kA100Data = RowsFor<12>([](int k) {
  int i = k / 2, letterColumn = 18 + 12 * i, letterAt = 8 + i;
  return k % 2 == 0 ? Raw(letterColumn, 1, letterAt)
                    : Number(letterColumn + 2, 10, 10000, 36 + 4 * i, 4).When(ByteNotIn(letterAt, {0}));
});
constexpr FieldSpec kA100Tail[] = {
    Number(90, 7, 1, 60, 4).Bit(4, 2),
    Rule(97, 5, 24, MOrB).Bit(4, 3),
};

constexpr FieldSpec kA200[] = {
    Lookup(6, 10, 8, kMeasuringPatternA200),
    Number(17, 10, 10000, 36, 4).Bit(4, 0),
    Number(27, 10, 10000, 40, 4).NoStar().Bit(4, 1),
    Number(37, 10, 10000, 44, 4).Bit(4, 2),
    Number(47, 10, 10000, 72, 4).Bit(5, 1),
    Lookup(57, 10, 9, kDirection).NoStar().Bit(6, 0),
    Number(67, 10, 10000, 52, 4).Bit(4, 4),
    Number(77, 10, 10000, 56, 4).NoStar().Bit(4, 5),
    Number(87, 10, 10000, 60, 4).NoStar().Bit(4, 6),
};

// ARGM 1 to ARGM 6: the address letter (with the presence bit), the variable
// mark "#" and the value, both read only with the letter; a variable number
// is 2 bytes x1, a value 4 bytes x10000.
constexpr auto kA500 = RowsFor<24>([](int k) {
  int i = k / 4, column = 7 + 16 * i;
  Test letterGiven = BitSet(4, 2 + i);
  switch (k % 4) {
    case 0: return Raw(column, 1, 8 + i).Bit(4, 2 + i);
    case 1: return Mark(column + 1, 1, 20, i, "#").Untrimmed().When(letterGiven);
    case 2: return Number(column + 3, 10, 1, 36 + 4 * i, 2).When(letterGiven).When(BitSet(20, i));
    default: return Number(column + 3, 10, 10000, 36 + 4 * i, 4).When(letterGiven).When(BitClear(20, i));
  }
});

// Nine address-value pairs: the letter as a 16-bit character code, the
// value read only with the letter (then written even when blank).
constexpr auto kA600 = RowsFor<18>([](int k) {
  int i = k / 2;
  int byte = i < 8 ? 4 : 5, bit = i < 8 ? i : 0;
  return k % 2 == 0 ? Raw(7 + 10 * i, 1, 8 + 2 * i).Bit(byte, bit)
                    : Number(8 + 10 * i, 10, 10000, 36 + 4 * i, 4).When(BitSet(byte, bit));
});

constexpr FieldSpec kB800[] = {
    Shape(8, 10, 8, ShapeCategory::Dre).Bit(4, 0),
    Number(27, 10, 10000, 36, 4).NoStar().Bit(4, 6),
    Number(37, 10, 10000, 40, 4).NoStar().Bit(4, 7),
    Number(47, 10, 10000, 44, 4).Bit(5, 0),
    Number(57, 10, 10000, 48, 4).Bit(5, 1),
    Number(77, 10, 10000, 60, 4).NoStar().Bit(5, 4),
};

// RICH (column 117) is read by the editor only: byte 20 stays 0.
constexpr FieldSpec kB900[] = {
    Lookup(6, 8, 8, kMeasuringPatternB900),
    Mark(15, 1, 12, 0, "1"),
    Number(17, 10, 10000, 36, 4).NoStar().Bit(4, 0),
    Number(27, 10, 10000, 40, 4).NoStar().Bit(4, 1),
    Number(37, 10, 10000, 44, 4).NoStar().Bit(4, 2),
    Number(47, 10, 10000, 76, 4).NoStar().Bit(5, 2),
    Number(57, 10, 10000, 48, 4).NoStar().Bit(4, 3),
    Number(67, 10, 10000, 52, 4).NoStar().Bit(4, 4),
    Number(77, 10, 10000, 56, 4).NoStar().Bit(4, 5),
    Number(87, 10, 10000, 60, 4).NoStar().Bit(4, 6),
    Number(97, 10, 10000, 64, 4).NoStar().Bit(4, 7),
    Whole(107, 10, 10).NoStar().Bit(6, 1),
};

constexpr FieldSpec kBA00[] = {
    Lookup(6, 15, 8, kToolMeasuring),
    Number(54, 10, 10000, 60, 4).NoStar().Bit(4, 6),
    Number(74, 10, 10000, 64, 4).NoStar().Bit(4, 7),
    Whole(94, 10, 11).NoStar().Bit(6, 2),
};

constexpr RecordTable kTables[] = {
    Record("A100", kA100Head, kA100Data, kA100Tail), Record("A200", kSequenceNumber, kA200),
    Record("A500", kSequenceNumber, kA500), Record("A600", kSequenceNumber, kA600),
    Record("B800", kSequenceNumber, kB800), Record("B900", kSequenceNumber, kB900),
    Record("BA00", kSequenceNumber, kBA00),
};

}  // namespace

RecordSet GeneralSequenceRecords() { return kTables; }

}  // namespace matrix_i
