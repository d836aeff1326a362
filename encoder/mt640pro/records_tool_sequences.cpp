// Tool lines: turning (B400), point (B000), line (B100) and face (B200)
// tools. Each carries the kind of the unit before it (byte 20) and writes a
// layout entry for that unit; B000 reads the fields behind the suffix by
// the tool kind in byte 9.
#include "encoder/mt640pro/layout_list.h"
#include "encoder/mt640pro/record_rules.h"
#include "encoder/mt640pro/record_sets.h"
#include "encoder/core/conversions.h"

namespace mt640pro {
namespace {

using namespace encoder;

constexpr FieldSpec kNominal[] = {Nominal(20, 9, 36).Bit(4, 0), Suffix(29, 11).When(BitSet(4, 0))};

// B400. After a thread unit (0x34) TIEFE-2 is a count.
constexpr FieldSpec kB400[] = {
    Whole(35, 10, 15).NoStar().Bit(4, 7),                                           // TYP
    Number(47, 10, 10000, 48, 4).NoStar().Bit(6, 0),                                // TIEFE-1
    Number(59, 10, 10000, 52, 4).NoStar().Bit(6, 1).When(UnitKindNotIn({0x34})),   // TIEFE-2
    Whole(59, 10, 28).NoStar().Bit(7, 0).When(UnitKindIn({0x34})),
    Number(71, 10, 10000, 56, 4).NoStar().Bit(6, 2),                                // TIEFE-3
    Number(83, 10, 10000, 68, 4).NoStar().Bit(6, 3),                                // SCHLIC-X
    Number(95, 10, 10000, 72, 4).NoStar().Bit(6, 4),                                // SCHLIC-Z
    Number(107, 6, 1, 60, 2).NoStar().Bit(4, 5),                                    // SCH.
    Number(113, 6, 10000, 64, 4).NoStar().Bit(4, 6),                                // VOR.
    Number(119, 3, 1, 24, 2).Bit(5, 0),                                             // M
    Number(123, 3, 1, 26, 2).Bit(5, 1),
};

// B000 by tool kind (byte 9).
constexpr ValueSet kTaps = ValueSet::Range(4, 8);
constexpr Test Kinds(ValueSet kinds) { return ByteIn(9, kinds); }

constexpr Keyword kPointAngle[] = {{"90", 0}, {"118", 1}, {"60", 2}};
constexpr Keyword kDrillCycle[] = {{"BOHR", 1}, {"SPAN", 2}, {"ENTS", 3}, {"ENTS2", 4}, {"AUTO", 5}};
constexpr Keyword kTapCycle[] = {{"GEW.", 0}, {"ENTS", 1}, {"BOHRGE", 2}};
constexpr Keyword kBoringCycle[] = {{"ZYKLUS1", 0}, {"ZYKLUS2", 1}, {"ZYKLUS3", 2}};
constexpr Keyword kMillingHand[] = {{"LINKS", 0}, {"RECHTS", 1}, {"LINKSh", 2}, {"RECHTSh", 3}};

// A reamer's TIEFE: "G00" and "G01" are marks in byte 59, any other text a
// number in bytes 56 to 58.
void ReamerDepth(FieldEnv& env, std::string_view text) {
  if (text == "G00") {
    env.Set(59, 0x80);
  } else if (text != "G01") {
    EncodeNumber(env.context, text, 1);
    StoreValueBytes(env.context, env.RecordBuffer, 56, 3);
  }
}

constexpr FieldSpec kB000[] = {
    Number(119, 4, 1, 24, 2).Bit(5, 1),  // M
    Number(123, 4, 1, 26, 2).Bit(5, 2),
    // Not for ENTSPAN (17): BOH.D, SCH., VOR.
    Number(35, 12, 10000, 40, 4).Bit(4, 1).When(ByteNotIn(9, {17})),
    Number(107, 6, 1, 60, 4).Bit(4, 6).When(ByteNotIn(9, {17})),
    Number(113, 6, 10000, 64, 4).Bit(4, 7).When(ByteNotIn(9, {17})),
    // BOHRTIE
    Number(47, 12, 10000, 44, 4).Bit(4, 2).When(Kinds({2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15})),
    // VORGE D
    Number(59, 12, 10000, 48, 4).Bit(4, 3).When(Kinds({2, 12, 13, 15})),
    Lookup(59, 12, 14, kTapCycle).When(Kinds(kTaps)),
    Lookup(59, 12, 14, kBoringCycle).Bit(4, 3).When(Kinds({11})),
    // VORGTIE; a tap's only after a cycle other than "GEW."
    Number(71, 12, 1, 52, 2).Bit(4, 4).When(Kinds({2})),
    Number(71, 12, 10000, 52, 4).Bit(4, 4).When(Kinds({10, 11, 12, 13})),
    Number(71, 12, 10000, 52, 4).Bit(4, 4).When(Kinds(kTaps)).When(ByteNotIn(14, {0})),
    Lookup(71, 12, 14, kMillingHand).Bit(5, 4).When(Kinds({15})),
    // RT
    Lookup(83, 12, 15, kPointAngle).Bit(5, 0).When(Kinds({1})),
    Lookup(83, 12, 15, kDrillCycle).When(Kinds({2})),
    Number(83, 12, 100, 15, 1).AbsentWhen("FEST").Bit(5, 0).When(Kinds(kTaps)),
    Whole(83, 12, 15).Bit(5, 0).When(Kinds({11, 12, 15})),
    // TIEFE
    Number(95, 12, 10000, 56, 4).Bit(4, 5).When(Kinds({2, 4, 5, 6, 7, 8, 11, 12, 13, 15})),
    Rule(95, 12, 56, ReamerDepth).Bit(4, 5).When(Kinds({3})),
};

// ANF-1 and ANF-2: "?" alone is a mark in byte 13; a "?" before a number is
// another mark, and the number is stored.
void StartValue(FieldEnv& env, std::string_view text) {
  int k = env.field->column == 35 ? 0 : 1;
  if (text == "?") {
    env.SetBit(13, k);
    return;
  }
  if (text.front() == '?') {
    text.remove_prefix(1);
    env.SetBit(13, k + 2);
  }
  env.StoreNumber(text, 10000, env.field->at, 4);
}

// AVS: "G01" 0, "G00" 128, else tenths.
void Approach(FieldEnv& env, std::string_view text) {
  if (text == "G00") env.Set(14, 128);
  else if (text != "G01") env.StoreNumber(text, 10, 14, 1);
}

constexpr Keyword kLineSide[] = {{"RECHTS", 16}, {"LINKS", 17}};
constexpr Keyword kFaceApproach[] = {{"BEI-X", 1},  {"BEI-Y", 2},  {"EIN-X", 3},  {"EIN-Y", 4},   {"X-KURZ", 5},
                                     {"Y-KURZ", 6}, {"XB-AS", 7},  {"YB-AS", 8},  {"RECHTS", 16}, {"LINKS", 17}};

// The nominal size, then ANF-1 and ANF-2.
constexpr FieldSpec kNominalAndStart[] = {
    Nominal(20, 9, 36).Bit(4, 0),
    Suffix(29, 11).When(BitSet(4, 0)),
    Rule(35, 12, 40, StartValue).Bit(4, 1),
    Rule(47, 12, 44, StartValue).Bit(4, 2),
};
constexpr FieldSpec kB100Approach[] = {
    Lookup(59, 12, 15, kLineSide).NoStar().Bit(4, 7),  // BA.AR
    Rule(71, 12, 14, Approach).Bit(5, 2),              // AVS
    // ST-A: not on a finishing line, and only after a line unit.
    Number(83, 12, 10000, 48, 4).NoStar().Bit(4, 3).When(BitClear(8, 1)).When(UnitKindIn(ValueSet::Range(0x40, 0x44))),
};
constexpr FieldSpec kB200Approach[] = {
    Lookup(59, 12, 15, kFaceApproach).NoStar().Bit(4, 7),
    Rule(71, 12, 14, Approach).Bit(5, 2),
    Number(83, 12, 10000, 48, 4).NoStar().Bit(4, 3).When(CharIs(0, 'R')),
};
// SB-R (column 95) is not read.
constexpr FieldSpec kMillingTail[] = {
    Number(107, 6, 1, 60, 4).Bit(4, 5),      // SCH.
    Number(113, 6, 10000, 64, 4).Bit(4, 6),  // VOR.
    Number(119, 4, 1, 24, 2).Bit(5, 0),      // M
    Number(123, 4, 1, 26, 2).Bit(5, 1),
};

// The entry of the unit the line belongs to. Byte 8 is 0 on a B000 line
// and byte 10 0 on any but a B400 line, so one rule serves all four.
void ToolLayout(FieldEnv& env) {
  LayoutContext* c = LayoutOf(env);
  if (c == nullptr) return;
  AppendLayoutEntry(*c, {.kind = c->CurrentUnitKind,
                         .unitNumber = c->CurrentUnitNumber,
                         .a3 = env.Byte(8) / 2,
                         .a4 = c->CurrentUnitSide,
                         .a5 = env.Byte(2),
                         .a6 = env.Byte(9),
                         .a7 = env.Byte(10),
                         .a8 = env.Byte(11)});
}

// The heads: "F" in column 0 gives byte 8 = 2; line number, "#", tool.
constexpr FieldSpec kB400Head[] = {Mark(0, 1, 8, 1, "F").Untrimmed(), Whole(1, 3, 2), Whole(33, 1, 19).Bit(7, 3),
                                   ToolName(6, 9, 9, 20, 9), Direction(15, 4, 10)};
constexpr FieldSpec kB000Head[] = {Whole(0, 4, 2), Whole(33, 1, 19).Bit(7, 3), ToolName(6, 9, 9, 20, 9)};
constexpr FieldSpec kB100Head[] = {Mark(0, 1, 8, 1, "F").Untrimmed(), Whole(1, 3, 2), Whole(33, 1, 19).Bit(7, 3),
                                   ToolName(6, 9, 9, 20, 9)};
constexpr FieldSpec kB200Head[] = {Mark(0, 1, 8, 1, "F").Untrimmed(), Whole(1, 3, 2), ToolName(6, 9, 9, 20, 9)};

constexpr RecordTable kTables[] = {
    Record("B400", kB400Head, kNominal, kB400).TakesUnitKind(20).TakesUnitSide(30).Finish(ToolLayout),
    Record("B000", kB000Head, kNominal, kB000).TakesUnitKind(20).Finish(ToolLayout),
    Record("B100", kB100Head, kNominalAndStart, kB100Approach, kMillingTail).TakesUnitKind(20).Finish(ToolLayout),
    Record("B200", kB200Head, kNominalAndStart, kB200Approach, kMillingTail).TakesUnitKind(20).Finish(ToolLayout),
};

}  // namespace

RecordSet ToolSequenceRecords() { return kTables; }

}  // namespace mt640pro
