// The M32 field rules that several record tables share, and the shorthands
// of its tables.
#pragma once
#include <string_view>

#include "encoder/core/field_table.h"
#include "encoder/core/record_encoder.h"

namespace m32 {

// The presence bit of a mask as the tables give it (byte 5, 0x20 -> bit 5).
constexpr int M(int mask) { return __builtin_ctz(static_cast<unsigned>(mask)); }

// A length: the control's length scale, four bytes.
constexpr encoder::FieldSpec Length(int column, int width, int at) {
  return encoder::Number(column, width, encoder::kLengthScale, at, 4);
}
// An angle: 0.0001 degree whatever the unit of lengths, four bytes.
constexpr encoder::FieldSpec Angle(int column, int width, int at) { return encoder::Number(column, width, 10000, at, 4); }

// The M32 context of a rule (null when the tables run in a plain context).
class M32Context;
M32Context* ContextOf(encoder::FieldEnv& env);

void StoreLength(encoder::FieldEnv& env, std::string_view text, int at);

// A number with a trailing "I": the "I" adds 1 to the next byte.
void NumberAndI(encoder::FieldEnv& env, std::string_view text);
// ToolKindCode of the tool name (the row's columns) with this trimmed
// nominal-size text (the row's value columns).
void ToolKindTrimmed(encoder::FieldEnv& env, std::string_view nominal);
// A tap's nominal size as a thread designation, every other as a length.
void NominalSize(encoder::FieldEnv& env, std::string_view text);
// An address letter or digit: "0".."9" 0..9, "A" 10 .. "Z" 35.
void AddressCode(encoder::FieldEnv& env, std::string_view text);

// "G01" 0, "G00" 0x80, anything else in tenths.
void AxisFeed(encoder::FieldEnv& env, std::string_view text);

// A coordinate that may be "?": alone it adds `alone` to byte `markAt` and
// stores nothing; as a prefix (when `leading` is not 0) it adds `leading`
// and the rest is the length.
template <int markAt, int alone, int leading>
void QueryCoordinate(encoder::FieldEnv& env, std::string_view text) {
  if (text == "?") {
    env.Set(markAt, env.Byte(markAt) + alone);
    return;
  }
  if (leading != 0 && text.starts_with('?')) {
    env.Set(markAt, env.Byte(markAt) + leading);
    text.remove_prefix(1);
  }
  StoreLength(env, text, env.field->at);
}

// A corner length whose column before it may hold "C" (chamfer), which adds
// `chamfer` to byte 7; "R" (rounding) adds nothing.
template <int chamfer>
void Corner(encoder::FieldEnv& env, std::string_view text) {
  StoreLength(env, text, env.field->at);
  int mark = env.field->column - 1;
  if (static_cast<std::size_t>(mark) < env.line.size() && env.line[static_cast<std::size_t>(mark)] == 'C')
    env.Set(7, env.Byte(7) + chamfer);
}

// True when the line's character at `column` is there and not blank.
template <int column>
bool NotBlankAt(const encoder::FieldEnv& env) {
  return static_cast<std::size_t>(column) < env.line.size() && env.line[column] != ' ';
}

}  // namespace m32
