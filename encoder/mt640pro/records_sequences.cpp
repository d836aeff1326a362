// Sequence lines of the program-level units: sub-program arguments (A500),
// G-code lines of "KONVENT" and "MNL" (A100, AE00), the measurement points
// of "MMS" (A200), of "WERKST.M" (B900) and of "WERKZ.M" (BA00). None of
// them touches the current unit or the layout list.
#include "encoder/mt640pro/record_rules.h"
#include "encoder/mt640pro/record_sets.h"

namespace mt640pro {
namespace {

using namespace encoder;

constexpr FieldSpec kSequenceNumber[] = {Whole(1, 4, 2)};

// An argument value after a "#" in the column after its letter is a plain
// number, flagged in byte 20; otherwise a length.
void ArgumentValue(FieldEnv& env, std::string_view text) {
  int letter = env.field->column;
  int k = (letter - 7) / 16;
  if (static_cast<std::size_t>(letter + 1) < env.line.size() && env.line[letter + 1] == '#') {
    env.StoreNumber(text, 1, env.field->at, 2);
    env.SetBit(20, k);
  } else {
    env.StoreNumber(text, 10000, env.field->at, 4);
  }
}

// ARGM 1 .. 6, 16 columns each: the letter, then the value, both read only
// when the letter is given.
constexpr auto kA500Letters = RowsFor<6>([](int k) { return Raw(7 + 16 * k, 1, 8 + k).Bit(6, 1 + k); });
constexpr auto kA500Values = RowsFor<6>(
    [](int k) { return Rule(7 + 16 * k, 1, 36 + 4 * k, ArgumentValue).ValueAt(10 + 16 * k, 10).Bit(4, 2 + k); });

// DATEN-1 .. 3, 12 columns each: letter, an "i" mark, the value; mark and
// value read only when the letter is given.
constexpr auto kGCodeData = RowsFor<9>([](int row) {
  int k = row / 3, letter = 18 + 12 * k;
  switch (row % 3) {
    case 0:
      return Raw(letter, 1, 8 + k).Bit(6, 1 + k);
    case 1:
      return Mark(letter, 1, 18, k, "i").ValueAt(letter + 1, 1);
    default:
      return Number(letter, 1, 10000, 36 + 4 * k, 4).ValueAt(letter + 2, 10).Bit(k == 0 ? 6 : 7, k == 0 ? 7 : k - 1);
  }
});
constexpr FieldSpec kGCodeHead[] = {Whole(1, 5, 2), Number(8, 5, 1, 20, 1).Bit(4, 0)};
constexpr FieldSpec kGCodeTail[] = {
    Number(56, 10, 100000, 64, 4).Bit(7, 4),                                          // RADIUS
    Number(77, 9, 1, 60, 2).Bit(4, 2),                                                // UPM
    Mark(77, 9, 18, 7, "V").ValueAt(76, 1),  Number(87, 9, 100000, 68, 4).Bit(7, 5),  // VORSCHUB
    Mark(87, 9, 18, 6, "M").ValueAt(86, 1),  Number(97, 5, 1, 24, 2).Bit(4, 3),       // M
    Number(107, 5, 1, 26, 2).Bit(6, 6),                                               // KOR
};

constexpr Keyword kMeasurePattern[] = {{"FLA-Z", 3}, {"FLA-C", 14}, {"TAS-C", 15}, {"ERHO-C", 16}};
constexpr Keyword kDirection[] = {{"REC", 0}, {"LNK", 1}};
constexpr FieldSpec kA200[] = {
    Lookup(6, 10, 8, kMeasurePattern),                 // PTN
    Number(17, 10, 10000, 36, 4).Bit(4, 0),            // X
    Number(27, 10, 10000, 40, 4).NoStar().Bit(4, 1),   // Y
    Number(37, 10, 10000, 44, 4).Bit(4, 2),            // Z
    Number(47, 10, 10000, 72, 4).Bit(5, 1),            // C
    Lookup(57, 10, 9, kDirection).NoStar().Bit(6, 0),  // RICHT.
    Number(67, 10, 10000, 52, 4).Bit(4, 4),            // R
    Number(77, 10, 10000, 56, 4).NoStar().Bit(4, 5),   // D/L
    Number(87, 10, 10000, 60, 4).NoStar().Bit(4, 6),   // K
};

constexpr Keyword kWorkpiecePattern[] = {
    {"AUSSEN X", 1},  {"AUSSEN Y", 2},  {"INNEN  X", 3},  {"INNEN  Y", 4},  {"TASCHE X", 5},
    {"TASCHE Y", 6},  {"TASCHE Z", 7},  {"ERHOE. X", 8},  {"ERHOE. Y", 9},  {"ERHOE. Z", 10},
    {"ABST. +X", 11}, {"ABST. -X", 12}, {"ABST. +Y", 13}, {"ABST. -Y", 14}, {"ABST. +Z", 15},
    {"ABST. -Z", 16}, {"NUTBREIT", 17}, {"SCHNITT.", 18}, {"EXT-FRA.", 19}, {"EXT.DRE.", 20},
};
// SPT-X .. TOL-2: eight lengths; the gap at column 47 is no field.
constexpr auto kB900Points = RowsFor<8>([](int k) {
  int column = k < 3 ? 17 + 10 * k : 27 + 10 * k;
  return Number(column, 10, 10000, 36 + 4 * k, 4).NoStar().Bit(4, k);
});
constexpr FieldSpec kB900[] = {
    Lookup(6, 8, 8, kWorkpiecePattern),  // PTN
    Lookup(15, 1, 12, kOneIsSet),
};
// RICH (column 117) has no byte of its own in the record.
constexpr FieldSpec kB900Tail[] = {Whole(107, 10, 10).NoStar().Bit(6, 1)};  // B

constexpr Keyword kToolPattern[] = {
    {"LASER MES", 1}, {"TOOL EYE #1", 2}, {"TOOL EYE #2", 3}, {"TOOL EYE #3", 4}, {"TOOL EYE #4", 5}};
constexpr FieldSpec kBA00[] = {
    Lookup(6, 15, 8, kToolPattern),                   // PTN
    Number(54, 10, 10000, 60, 4).NoStar().Bit(4, 6),  // TOL-X
    Number(74, 10, 10000, 64, 4).NoStar().Bit(4, 7),  // TOL-Z
    Whole(94, 10, 11).NoStar().Bit(6, 2),             // WKZ.EINS
};

constexpr RecordTable kTables[] = {
    Record("A500", kSequenceNumber, kA500Letters, kA500Values),
    Record("A100", kGCodeHead, kGCodeData, kGCodeTail),
    Record("AE00", kGCodeHead, kGCodeData, kGCodeTail),
    Record("A200", kSequenceNumber, kA200),
    Record("B900", kSequenceNumber, kB900, kB900Points, kB900Tail),
    Record("BA00", kSequenceNumber, kBA00),
};

}  // namespace

RecordSet SequenceRecords() { return kTables; }

}  // namespace mt640pro
