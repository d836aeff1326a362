// Unit lines of the program level: common, AGP, correction, end,
// sub-program, conventional, M-code, MMS, pallet change and indexing units
// and the number-only line. None of them sets CurrentUnitKind.
#include <climits>
#include <cstdint>

#include "encoder/core/conversions.h"
#include "encoder/m32/keywords.h"
#include "encoder/m32/m32_format.h"
#include "encoder/m32/m32_texts.h"
#include "encoder/m32/record_rules.h"
#include "encoder/m32/record_sets.h"

namespace m32 {
namespace {

using namespace encoder;

constexpr Keyword kMaterials[] = {{"GG25", 1},    {"GGG45", 2},   {"C45", 3},     {"L.STAHL", 4}, {"VA", 5},
                                  {"ALU", 6},     {"KUPFER", 7},  {"MAT. 1", 16}, {"MAT. 2", 17}, {"MAT. 3", 18},
                                  {"MAT. 4", 19}, {"MAT. 5", 20}, {"MAT. 6", 21}, {"MAT. 7", 22}, {"MAT. 8", 23}};
constexpr Keyword kFlag[] = {{"1", 1}};
constexpr Keyword kFlagOfThree[] = {{"1", 1}, {"2", 2}};

// The mode's bit is set only for a known mode word.
void CommonMode(FieldEnv& env, std::string_view text) {
  int mode = LookUpKeyword(kModeWords.words, text);
  if (mode == 0) return;
  env.Set(env.field->at, mode);
  env.SetBit(5, 6);
}

// Binary digits up to the first other character, low 8 bits.
void BinaryDigits(FieldEnv& env, std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    if (c != '0' && c != '1') break;
    value = value << 1 | unsigned(c - '0');
  }
  env.Set(env.field->at, int(value & 0xFF));
}

// The number after a zero point word's prefix, moved by `offset`; as every
// number, outside the 32-bit range 0x80000000 (the sum is not wrapped).
std::int32_t OffsetNumber(std::string_view text, int offset) {
  std::int64_t sum = std::int64_t{ScaledNumber(text, 1)} + offset;
  return sum < INT32_MIN || sum > INT32_MAX ? INT32_MIN : static_cast<std::int32_t>(sum);
}

// G54 .. G59, G54.1P<n>, and the letters of the further zero points.
void ZeroPointWord(FieldEnv& env, std::string_view text) {
  int code;
  if (text.starts_with("G54.1P")) code = OffsetNumber(text.substr(6), 16);
  else if (text.starts_with("G5")) code = OffsetNumber(text.substr(2), -3);
  else if (text == "J" || text == "K") code = text.front() - 59;
  else code = static_cast<unsigned char>(text.front()) - 58;
  env.Set(env.field->at, code);
}

// A sub-program argument letter: "A" 10 .. "Z" 35.
void ArgumentLetter(FieldEnv& env, std::string_view text) {
  env.Set(env.field->at, static_cast<unsigned char>(text.front()) - 55);
}

void ClearG94(FieldEnv& env) {
  if (M32Context* context = ContextOf(env)) context->G94Flag = false;
}

constexpr FieldSpec kUnitNumber[] = {Whole(0, 4, 1)};

// The three fields after the mode are read only in mode 2 ("5*2").
constexpr FieldSpec k0100[] = {
    Lookup(8, 8, 7, kMaterials).Bit(5, 0),
    Length(17, 14, 18).Bit(5, 1),
    Lookup(31, 13, 11, kFlag).Bit(5, 7),
    Rule(44, 16, 10, CommonMode),
    Rule(60, 13, 15, BinaryDigits).NoStar().Bit(5, 5).When(ByteIn(10, {2})),
    Length(73, 10, 22).NoStar().Bit(5, 3).When(ByteIn(10, {2})),
    Length(83, 10, 26).NoStar().Bit(5, 4).When(ByteIn(10, {2})),
};

// The field at 87 comes before the one at 77 in the record.
constexpr FieldSpec k0200[] = {
    Whole(17, 10, 6),
    Rule(27, 10, 7, ZeroPointWord).Bit(4, 0),
    Length(37, 10, 18).NoStar().Bit(5, 0),
    Length(47, 10, 22).NoStar().Bit(5, 1),
    Number(57, 10, 10000, 26, 4).NoStar().Bit(5, 2),
    Length(67, 10, 30).NoStar().Bit(5, 3),
    Number(77, 10, 10000, 38, 4).NoStar().Bit(5, 6),
    Number(87, 10, 10000, 34, 4).NoStar().Bit(5, 5),
};

constexpr FieldSpec k0300[] = {
    Length(17, 10, 18).Bit(5, 0),
    Length(27, 10, 22).Bit(5, 1),
    Number(37, 10, 10000, 26, 4).Bit(5, 2),
    Length(47, 10, 30).Bit(5, 3),
};

// The numbers are given by 10 columns and read from 14.
constexpr FieldSpec k0400[] = {
    Lookup(17, 10, 6, kFlag).NoStar().Bit(5, 1),
    Lookup(27, 10, 7, kFlag).NoStar().Bit(5, 2),
    Lookup(37, 10, 8, kFlagOfThree).NoStar().Bit(5, 3),
    Number(47, 10, 10000, 22, 4).ValueAt(47, 14).NoStar().Bit(5, 5),
    Number(57, 10, 10000, 26, 4).ValueAt(57, 14).NoStar().Bit(5, 6),
    Number(67, 10, 10000, 30, 4).ValueAt(67, 14).NoStar().Bit(5, 7),
    Number(77, 10, 10000, 34, 4).ValueAt(77, 14).NoStar().Bit(4, 0),
};

// Five address pairs: a letter and, two columns on, its value, read
// whenever the letter is there (a blank value is 0). The second number's
// columns take in the first letter.
constexpr FieldSpec k0500[] = {
    Number(17, 10, 1, 14, 2).Bit(5, 0),
    Number(27, 10, 1, 16, 2).Bit(5, 1),
    Rule(35, 1, 6, ArgumentLetter).Bit(5, 2),
    Number(37, 8, 10000, 18, 4).When(Custom(NotBlankAt<35>)),
    Rule(45, 1, 7, ArgumentLetter).Bit(5, 3),
    Number(47, 8, 10000, 22, 4).When(Custom(NotBlankAt<45>)),
    Rule(55, 1, 8, ArgumentLetter).Bit(5, 4),
    Number(57, 8, 10000, 26, 4).When(Custom(NotBlankAt<55>)),
    Rule(65, 1, 9, ArgumentLetter).Bit(5, 5),
    Number(67, 8, 10000, 30, 4).When(Custom(NotBlankAt<65>)),
    Rule(75, 1, 10, ArgumentLetter).Bit(5, 6),
    Number(77, 8, 10000, 34, 4).When(Custom(NotBlankAt<75>)),
};

// Tool, nominal size, and the suffix only with a nominal size.
constexpr FieldSpec k0600[] = {
    Rule(15, 11, 9, ToolKindTrimmed).ValueAt(26, 10),
    Rule(26, 9, 18, NominalSize).Bit(5, 0),
    Suffix(35, 10).When(BitSet(5, 0)),
    Rule(36, 4, 7, NumberAndI).Bit(4, 3),
};

// Columns 61 to 70 are not read.
constexpr FieldSpec k0700[] = {
    Rule(16, 5, 7, NumberAndI).Bit(4, 3),  Number(21, 10, 1, 18, 2).Bit(5, 0), Number(31, 10, 1, 20, 2).Bit(5, 1),
    Number(41, 10, 1, 22, 2).Bit(5, 2),    Number(51, 10, 1, 24, 2).Bit(5, 3), Number(71, 10, 1, 26, 2).Bit(5, 4),
    Number(81, 10, 1, 28, 2).Bit(5, 5),    Number(91, 10, 1, 30, 2).Bit(5, 6), Number(101, 10, 1, 32, 2).Bit(5, 7),
};

// The tool kind follows the nominal size's columns as they stand.
constexpr FieldSpec k0800[] = {
    ToolKind(15, 11, 9, 31, 10),
    Rule(31, 9, 18, NominalSize).Bit(5, 0),
    Suffix(40, 10).When(BitSet(5, 0)),
    Rule(41, 10, 7, NumberAndI).Bit(4, 3),
    Whole(51, 10, 17),
};

constexpr FieldSpec k0A00[] = {Number(17, 8, 1, 6, 2).Bit(5, 0)};

// Columns 53 to 76 are not read.
constexpr FieldSpec k0C00[] = {
    Length(17, 12, 22).Bit(5, 2),
    Length(29, 12, 26).Bit(5, 3),
    Length(41, 12, 30).Bit(5, 4),
    Number(77, 12, 10000, 18, 4).NoStar().Bit(5, 1),
    Lookup(89, 12, 6, kIndexDirections.words).NoStar().Bit(5, 0),
};

constexpr RecordTable kRecords[] = {
    Record("0100", k0100).StartsProgram(),
    Record("0200", kUnitNumber, k0200),
    Record("0300", kUnitNumber, k0300),
    Record("0400", kUnitNumber, k0400),
    Record("0500", kUnitNumber, k0500),
    Record("0600", kUnitNumber, k0600).Finish(ClearG94),
    Record("0700", kUnitNumber, k0700),
    Record("0800", kUnitNumber, k0800),
    Record("0A00", kUnitNumber, k0A00),
    Record("0B00", kUnitNumber),
    Record("0C00", kUnitNumber, k0C00),
};

}  // namespace

RecordSet ProgramUnitRecords() { return kRecords; }

}  // namespace m32
