// Record tables: one table per record code, one row per field of the program
// line, read in row order. A row says where the field stands on the line,
// how its text is converted, where the result goes in the record, which
// presence bit it sets, and when it is read at all. What is no plain field
// is a small named function (a FieldRule) that a row refers to.
//
// A field is given when its text (trimmed, unless the row says Untrimmed) is
// not empty and is not the row's "absent" word ("*" with NoStar). A field
// that is not given, or whose conditions fail, writes nothing. A given field
// writes its bytes and sets its presence bit.
//
// Example rows:
//   Number(44, 10, 10000, 36, 4).Bit(4, 0)      EncodeNumber x10000 into 36-39
//   Whole(0, 4, 2)                              the unit number into byte 2
//   Side(17, 7, 20)                             SidePlaneCode into byte 20
//   Number(34, 10, 10000, 96, 4).NoStar().Bit(5, 4)
//   Lookup(59, 12, 14, kTapCycles).When(ByteIn(9, {4, 5, 6, 7, 8}))
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "encoder/core/keywords.h"

namespace encoder {

struct FieldEnv;
// A rule that is no plain field: gets the field's text (given, trimmed as
// the row says) and writes what it must; the engine then sets the row's
// presence bit.
using FieldRule = void (*)(FieldEnv& env, std::string_view text);
// A rule of a whole record, run after its fields.
using RecordRule = void (*)(FieldEnv& env);
// A condition that no Test kind expresses.
using TestRule = bool (*)(const FieldEnv& env);

// The conversions of the engine. A control-specific one is a Rule row.
enum class Conversion : std::uint8_t {
  Number,     // EncodeNumber x scale; the `bytes` low-order bytes of the value
  Raw,        // each character as one byte, from `at` on
  Lookup,     // a fixed keyword table, 1 byte
  Mark,       // sets bit `bit` of byte `at` when the text is `match`
  SidePlane,  // SidePlaneCode of the control, 1 byte
  Direction,  // ToolDirectionCode of the control, 1 byte
  Shape,      // ShapeElementCode of the control in `category`, 1 byte
  ToolKind,   // ToolKindCode with the untrimmed nominal columns, 1 byte
  Nominal,    // EncodeNominalSize by the tool kind in record byte `source`, 4 bytes
  Suffix,     // ToolSuffixCode, 1 byte
  Thread,     // EncodeThreadDesignation, 4 bytes
  Rule,       // `rule`
};

// Scale of a Number row: the control's length scale.
inline constexpr int kLengthScale = 0;

// Byte values 0..255 as a set.
struct ValueSet {
  std::array<std::uint64_t, 4> bits{};
  constexpr ValueSet() = default;
  constexpr ValueSet(std::initializer_list<int> values) {
    for (int v : values) bits[static_cast<std::size_t>(v & 255) >> 6] |= std::uint64_t{1} << (v & 63);
  }
  static constexpr ValueSet Range(int first, int last) {
    ValueSet s;
    for (int v = first; v <= last; ++v) s.bits[static_cast<std::size_t>(v) >> 6] |= std::uint64_t{1} << (v & 63);
    return s;
  }
  constexpr bool Has(int v) const {
    return v >= 0 && v < 256 && (bits[static_cast<std::size_t>(v) >> 6] >> (v & 63) & 1) != 0;
  }
};

// When a row is read (or, on a record table, when the table applies).
struct Test {
  enum class Kind : std::uint8_t {
    Always,
    ByteIn, ByteNotIn,          // record byte `at` in / not in `values`
    BitSet, BitClear,           // bit `bit` of record byte `at`
    UnitKindIn, UnitKindNotIn,  // CurrentUnitKind in / not in `values`
    CharIs,                     // the line's character at column `at` is `ch`
    Custom,                     // `rule`
  };
  Kind kind = Kind::Always;
  std::uint8_t at = 0;
  std::uint8_t bit = 0;
  char ch = 0;
  ValueSet values{};
  TestRule rule = nullptr;
};

constexpr Test MakeTest(Test::Kind kind, int at = 0, int bit = 0, char ch = 0, ValueSet values = {},
                        TestRule rule = nullptr) {
  return {kind, std::uint8_t(at), std::uint8_t(bit), ch, values, rule};
}
constexpr Test ByteIn(int at, ValueSet values) { return MakeTest(Test::Kind::ByteIn, at, 0, 0, values); }
constexpr Test ByteNotIn(int at, ValueSet values) { return MakeTest(Test::Kind::ByteNotIn, at, 0, 0, values); }
constexpr Test BitSet(int byte, int bit) { return MakeTest(Test::Kind::BitSet, byte, bit); }
constexpr Test BitClear(int byte, int bit) { return MakeTest(Test::Kind::BitClear, byte, bit); }
constexpr Test UnitKindIn(ValueSet kinds) { return MakeTest(Test::Kind::UnitKindIn, 0, 0, 0, kinds); }
constexpr Test UnitKindNotIn(ValueSet kinds) { return MakeTest(Test::Kind::UnitKindNotIn, 0, 0, 0, kinds); }
constexpr Test CharIs(int column, char ch) { return MakeTest(Test::Kind::CharIs, column, 0, ch); }
constexpr Test Custom(TestRule rule) { return MakeTest(Test::Kind::Custom, 0, 0, 0, {}, rule); }

struct Presence {
  std::int8_t byte = -1;  // -1: none
  std::uint8_t bit = 0;
};

struct FieldSpec {
  std::uint8_t column = 0;
  std::uint8_t width = 0;
  Conversion conversion = Conversion::Number;
  std::uint8_t at = 0;       // first record byte
  std::uint8_t bytes = 0;    // Number: bytes stored; Mark: the bit
  std::int32_t scale = 1;    // Number
  Presence presence;
  std::string_view absent;   // a text that counts as not given
  bool untrimmed = false;
  // The columns the value is read from when they are not those of the given
  // test; for ToolKind the nominal size's columns.
  std::uint8_t valueColumn = 0;
  std::uint8_t valueWidth = 0;
  std::string_view match;    // Mark
  KeywordTable keywords;     // Lookup
  ShapeCategory category = ShapeCategory::Dre;
  std::uint8_t source = 9;   // Nominal: the record byte holding the tool kind
  FieldRule rule = nullptr;
  std::array<Test, 2> when{};

  constexpr FieldSpec Bit(int byte, int bit) const {
    FieldSpec f = *this;
    f.presence = {std::int8_t(byte), std::uint8_t(bit)};
    return f;
  }
  constexpr FieldSpec NoStar() const { return AbsentWhen("*"); }
  constexpr FieldSpec AbsentWhen(std::string_view word) const { FieldSpec f = *this; f.absent = word; return f; }
  constexpr FieldSpec Untrimmed() const { FieldSpec f = *this; f.untrimmed = true; return f; }
  constexpr FieldSpec ValueAt(int column, int width) const {
    FieldSpec f = *this;
    f.valueColumn = std::uint8_t(column);
    f.valueWidth = std::uint8_t(width);
    return f;
  }
  // Up to two conditions, all of which must hold.
  constexpr FieldSpec When(Test test) const {
    FieldSpec f = *this;
    f.when[f.when[0].kind == Test::Kind::Always ? 0 : 1] = test;
    return f;
  }
};

// The rows.
constexpr FieldSpec Number(int column, int width, int scale, int at, int bytes) {
  FieldSpec f;
  f.column = std::uint8_t(column);
  f.width = std::uint8_t(width);
  f.conversion = Conversion::Number;
  f.at = std::uint8_t(at);
  f.bytes = std::uint8_t(bytes);
  f.scale = scale;
  return f;
}
// A whole number, truncated toward zero, its low 8 bits.
constexpr FieldSpec Whole(int column, int width, int at) { return Number(column, width, 1, at, 1); }
constexpr FieldSpec Of(Conversion conversion, int column, int width, int at) {
  FieldSpec f = Number(column, width, 1, at, 1);
  f.conversion = conversion;
  return f;
}
constexpr FieldSpec Raw(int column, int width, int at) { return Of(Conversion::Raw, column, width, at); }
constexpr FieldSpec Lookup(int column, int width, int at, KeywordTable keywords) {
  FieldSpec f = Of(Conversion::Lookup, column, width, at);
  f.keywords = keywords;
  return f;
}
constexpr FieldSpec Mark(int column, int width, int byte, int bit, std::string_view match) {
  FieldSpec f = Of(Conversion::Mark, column, width, byte);
  f.bytes = std::uint8_t(bit);
  f.match = match;
  return f;
}
constexpr FieldSpec Side(int column, int width, int at) { return Of(Conversion::SidePlane, column, width, at); }
constexpr FieldSpec Direction(int column, int width, int at) { return Of(Conversion::Direction, column, width, at); }
constexpr FieldSpec Shape(int column, int width, int at, ShapeCategory category) {
  FieldSpec f = Of(Conversion::Shape, column, width, at);
  f.category = category;
  return f;
}
constexpr FieldSpec ToolKind(int column, int width, int at, int nominalColumn, int nominalWidth) {
  return Of(Conversion::ToolKind, column, width, at).ValueAt(nominalColumn, nominalWidth);
}
constexpr FieldSpec Nominal(int column, int width, int at, int kindAt = 9) {
  FieldSpec f = Of(Conversion::Nominal, column, width, at);
  f.bytes = 4;
  f.source = std::uint8_t(kindAt);
  return f;
}
constexpr FieldSpec Suffix(int column, int at) { return Of(Conversion::Suffix, column, 1, at); }
constexpr FieldSpec Thread(int column, int width, int at) {
  FieldSpec f = Of(Conversion::Thread, column, width, at);
  f.bytes = 4;
  return f;
}
constexpr FieldSpec Rule(int column, int width, int at, FieldRule rule) {
  FieldSpec f = Of(Conversion::Rule, column, width, at);
  f.rule = rule;
  return f;
}

using FieldRows = std::span<const FieldSpec>;

// N rows made by make(0) .. make(N - 1), for fields that repeat by column.
template <std::size_t N, class Make>
constexpr std::array<FieldSpec, N> RowsFor(Make make) {
  std::array<FieldSpec, N> rows{};
  for (std::size_t k = 0; k < N; ++k) rows[k] = make(static_cast<int>(k));
  return rows;
}

struct ByteValue {
  std::uint8_t at = 0;
  std::uint8_t value = 0;
};

// One record code. Byte `kindAt` takes the code's first hex pair and
// `subKindAt` its second (RecordFormat); then the constants, then the rows
// of `parts` in order (families share leading or trailing rows this way).
struct RecordTable {
  std::string_view code;
  std::array<FieldRows, 4> parts{};
  Test when{};                // the table applies only when this holds
  bool startsProgram = false; // discards the records before it
  bool setsUnitKind = false;  // CurrentUnitKind := the kind byte
  std::int8_t unitSideFrom = -1;  // CurrentUnitSide := this record byte, after the rows
  std::int8_t unitKindTo = -1;    // this record byte := CurrentUnitKind
  std::int8_t unitSideTo = -1;    // this record byte := CurrentUnitSide
  std::array<ByteValue, 2> constants{};
  RecordRule finish = nullptr;

  constexpr RecordTable StartsProgram() const { RecordTable t = *this; t.startsProgram = true; return t; }
  constexpr RecordTable SetsUnitKind() const { RecordTable t = *this; t.setsUnitKind = true; return t; }
  constexpr RecordTable SetsUnitSide(int from) const {
    RecordTable t = *this;
    t.unitSideFrom = std::int8_t(from);
    return t;
  }
  constexpr RecordTable TakesUnitKind(int to) const { RecordTable t = *this; t.unitKindTo = std::int8_t(to); return t; }
  constexpr RecordTable TakesUnitSide(int to) const { RecordTable t = *this; t.unitSideTo = std::int8_t(to); return t; }
  constexpr RecordTable Constant(int at, int value) const {
    RecordTable t = *this;
    t.constants[t.constants[0].at == 0 ? 0 : 1] = {std::uint8_t(at), std::uint8_t(value)};
    return t;
  }
  constexpr RecordTable When(Test test) const { RecordTable t = *this; t.when = test; return t; }
  constexpr RecordTable Finish(RecordRule rule) const { RecordTable t = *this; t.finish = rule; return t; }
};

constexpr RecordTable Record(std::string_view code, FieldRows a, FieldRows b = {}, FieldRows c = {},
                             FieldRows d = {}) {
  RecordTable t;
  t.code = code;
  t.parts = {a, b, c, d};
  return t;
}

using RecordSet = std::span<const RecordTable>;

}  // namespace encoder
