// Rows and rules that several 640MT Pro record tables share.
#pragma once
#include <string_view>

#include "encoder/core/field_table.h"
#include "encoder/core/record_encoder.h"

namespace mt640pro {

// The tool kind of the row's trimmed name and the untrimmed nominal
// columns; the nominal text is kept for the next tool line's layout entry.
void RememberedToolKind(encoder::FieldEnv& env, std::string_view name);
constexpr encoder::FieldSpec ToolName(int column, int width, int at, int nominalColumn, int nominalWidth) {
  return encoder::Rule(column, width, at, RememberedToolKind).ValueAt(nominalColumn, nominalWidth);
}

// Unit number, MODE (the side or plane, left for the tool lines), POS-B and
// POS-C of the machining units.
inline constexpr encoder::FieldSpec kMachiningUnitHead[] = {
    encoder::Whole(0, 4, 2),
    encoder::Side(17, 7, 20),
    encoder::Number(24, 10, 10000, 92, 4).NoStar().Bit(5, 3),
    encoder::Number(34, 10, 10000, 96, 4).NoStar().Bit(5, 4),
};

// A length x10000 with its presence bit in byte 4 (byte 5 from bit 8 on).
constexpr encoder::FieldSpec Length(int column, int at, int bit) {
  return encoder::Number(column, 10, 10000, at, 4).Bit(4 + bit / 8, bit % 8);
}

inline constexpr encoder::Keyword kZeroOne[] = {{"0", 0}, {"1", 1}};
inline constexpr encoder::Keyword kOneIsSet[] = {{"1", 1}};

}  // namespace mt640pro
