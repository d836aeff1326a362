// The 640T field rules that several record tables share, and the shorthands
// of its tables.
#pragma once
#include <string_view>

#include "encoder/core/field_table.h"
#include "encoder/core/keywords.h"
#include "encoder/core/record_encoder.h"

namespace t640 {

// The presence bit of a mask as the tables give it (byte 5, 0x20 -> bit 5).
constexpr int M(int mask) { return __builtin_ctz(static_cast<unsigned>(mask)); }

// A 10-column number field in thousandths (lengths), in hundred-thousandths,
// as 2 bytes, or as one whole byte.
constexpr encoder::FieldSpec Milli(int column, int at, int width = 10) {
  return encoder::Number(column, width, 1000, at, 4);
}
constexpr encoder::FieldSpec Fine(int column, int at, int width = 10) {
  return encoder::Number(column, width, 100000, at, 4);
}
constexpr encoder::FieldSpec Short(int column, int at, int width = 10) {
  return encoder::Number(column, width, 1, at, 2);
}
constexpr encoder::FieldSpec IntByte(int column, int at, int width = 10) { return encoder::Whole(column, width, at); }
// The unit's mode, column 16.
constexpr encoder::FieldSpec Mode() { return encoder::Whole(16, 1, 8); }

// The sequence and shape records keep every field in a slot whose presence
// bit is fixed: 2-byte slots at 6 .. 16 take bits 0 .. 5 of byte 4, 4-byte
// slots at 18 .. 46 bits 6 and 7 of byte 4 and 0 .. 5 of byte 5.
constexpr encoder::Presence SlotBit(int at) {
  int index = at < 18 ? (at - 6) / 2 : 6 + (at - 18) / 4;
  return {static_cast<std::int8_t>(4 + index / 8), static_cast<std::uint8_t>(index % 8)};
}
constexpr encoder::FieldSpec Slot(encoder::FieldSpec f) { return f.Bit(SlotBit(f.at).byte, SlotBit(f.at).bit); }
// A marker beside the field in slot `slotAt`: bit `bit` of byte 2 when the
// field was taken and the column is exactly `match`.
constexpr encoder::FieldSpec Marker(int column, int bit, std::string_view match, int slotAt) {
  return encoder::Mark(column, 1, 2, bit, match).When(encoder::BitSet(SlotBit(slotAt).byte, SlotBit(slotAt).bit));
}

// The side keywords: mode 1 for the turning units and ROU, mode 2 for the
// milling units.
inline constexpr encoder::Keyword kSideTurning[] = {
    {"AUS", 1}, {"AUSi", 2}, {"IN", 3}, {"INi", 4}, {"PLA", 5}, {"PLAi", 6}, {"HNT", 7}, {"HNTi", 8},
};
inline constexpr encoder::Keyword kSideMilling[] = {
    {"AUS", 17}, {"AUSi", 18}, {"IN", 19}, {"INi", 20}, {"PLA", 21}, {"PLAi", 22}, {"HNT", 23}, {"HNTi", 24},
    {"aus", 33}, {"ausi", 34}, {"in", 35}, {"ini", 36}, {"pla", 37}, {"plai", 38}, {"hnt", 39}, {"hnti", 40},
};
constexpr encoder::FieldSpec SideField(encoder::KeywordTable mode) { return encoder::Lookup(10, 4, 6, mode); }

// Turning shape types.
inline constexpr int kCTR = 5;
inline constexpr encoder::Keyword kTurningShapes[] = {{"LIN", 1}, {"KGL", 2}, {"VEX", 3}, {"KAV", 4}, {"CTR", kCTR}};

// A tool field: its number (a whole byte) at the row's byte, the code of the
// suffix four columns after the field's first at the row's byte + 3.
void Tool(encoder::FieldEnv& env, std::string_view text);
// The same, then a layout entry for the tool in slot 0 or 1 of its unit.
void ToolInSlot0(encoder::FieldEnv& env, std::string_view text);
void ToolInSlot1(encoder::FieldEnv& env, std::string_view text);

// A finishing feed whose type stands in the column before it: "v" puts the
// whole number of the field's first column in the row's byte; otherwise the
// field in thousandths, 4 bytes, and bit 7 of byte 2.
void FinishingFeed(encoder::FieldEnv& env, std::string_view text);

// The trimmed mode (column 16) is / is not one of the digits.
template <char... Digits>
bool ModeIs(const encoder::FieldEnv& env) {
  char mode = env.line.size() > 16 ? env.line[16] : ' ';
  return ((mode == Digits) || ...);
}
template <char... Digits>
bool ModeIsNot(const encoder::FieldEnv& env) {
  return !ModeIs<Digits...>(env);
}
// CurrentUnitSide is one of the codes.
template <int... Sides>
bool UnitSideIn(const encoder::FieldEnv& env) {
  return ((env.context.CurrentUnitSide == Sides) || ...);
}

}  // namespace t640
