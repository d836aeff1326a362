// Tool lines of the point, line and face units. The tool name decides the
// nominal size's conversion and, in a point tool line, which fields follow;
// the line and face tool lines take the unit's kind from the unit before.
#include "encoder/core/conversions.h"
#include "encoder/m32/keywords.h"
#include "encoder/m32/m32_texts.h"
#include "encoder/m32/record_rules.h"
#include "encoder/m32/record_sets.h"
#include "platform/columns.h"

namespace m32 {
namespace {

using namespace encoder;

constexpr Keyword kCuttingAngles[] = {{"90", 0}, {"118", 1}, {"60", 2}};
constexpr Keyword kFinishing[] = {{"F", 2}};

// A reamer's return speed: "G00" rapid (byte 41 0x80), "G01" nothing, else
// the speed's low 24 bits in bytes 38-40.
void ReturnSpeed(FieldEnv& env, std::string_view text) {
  if (text == "G00") {
    env.Set(41, 0x80);
  } else if (text != "G01") {
    EncodeNumber(env.context, text, 1);
    for (int i = 1; i < 4; ++i) env.Set(37 + i, env.context.ValueBytes[static_cast<std::size_t>(i)]);
  }
}

// A tap's dwell time: the word for "fixed" is no dwell time.
bool DwellGiven(const FieldEnv& env) {
  std::string_view text = platform::Trim(platform::FieldRaw(env.line, 83, 12));
  return LookUpKeyword(DwellFixedWord(), text) == 0;
}

constexpr FieldSpec kLineNumber[] = {Whole(1, 4, 1)};
// A finishing line ("F" in column 0) adds 2 to byte 8, before the priority
// number's "I" adds 1.
constexpr FieldSpec kNumberAndMark[] = {Whole(1, 4, 1), Lookup(0, 1, 8, kFinishing)};

// Tool name (its kind from the trimmed nominal size), nominal size, the
// suffix only with a nominal size, priority number.
constexpr FieldSpec kTool[] = {
    Rule(6, 14, 9, ToolKindTrimmed).ValueAt(20, 10),
    Rule(20, 9, 18, NominalSize).Bit(5, M(0x01)),
    Suffix(29, 10).When(BitSet(5, M(0x01))),
    Rule(30, 5, 7, NumberAndI).Bit(4, M(0x08)),
};

constexpr ValueSet kTaps{4, 5, 6, 7, 8};
constexpr Test Kind(ValueSet kinds) { return ByteIn(9, kinds); }
// A kind field of 12 columns.
constexpr FieldSpec K(int column, int at, int byte, int mask, ValueSet kinds) {
  return Length(column, 12, at).Bit(byte, M(mask)).When(Kind(kinds));
}

constexpr FieldSpec kB000[] = {
    Number(119, 4, 1, 12, 2).Bit(4, M(0x02)),
    Number(123, 4, 1, 14, 2).Bit(4, M(0x04)),
    Length(35, 12, 22).Bit(5, M(0x02)).When(ByteNotIn(9, {17})),
    Number(107, 6, 1, 42, 4).Bit(5, M(0x40)).When(ByteNotIn(9, {17})),
    Length(113, 6, 46).Bit(5, M(0x80)).When(ByteNotIn(9, {17})),
    // Hole depth.
    K(47, 26, 5, 0x04, {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15}),
    // Column 59.
    K(59, 30, 5, 0x08, {2, 12, 13, 15}),
    Lookup(59, 12, 16, kTapCycles.words).When(Kind(kTaps)),
    Lookup(59, 12, 16, kBoringCycles.words).Bit(5, M(0x08)).When(Kind({11})),
    // Column 71; a tap's only with a cycle other than the first.
    Number(71, 12, 1, 36, 2).Bit(5, M(0x10)).When(Kind({2})),
    K(71, 34, 5, 0x10, kTaps).When(ByteNotIn(16, {0})),
    K(71, 34, 5, 0x10, {10, 11, 12, 13}),
    Lookup(71, 12, 16, kCuttingDirections.words).Bit(4, M(0x10)).When(Kind({15})),
    // Column 83.
    Lookup(83, 12, 17, kCuttingAngles).Bit(4, M(0x01)).When(Kind({1})),
    Lookup(83, 12, 17, kDrillCycles.words).When(Kind({2})),
    Number(83, 12, 100, 17, 1).Bit(4, M(0x01)).When(Kind(kTaps)).When(Custom(DwellGiven)),
    Whole(83, 12, 17).Bit(4, M(0x01)).When(Kind({11, 12, 15})),
    // Column 95.
    K(95, 38, 5, 0x20, {2, 4, 5, 6, 7, 8, 11, 12, 13, 15}),
    Rule(95, 12, 38, ReturnSpeed).Bit(5, M(0x20)).When(Kind({3})),
};

constexpr ValueSet kLineUnits = ValueSet::Range(0x40, 0x44);

// The fields of both layouts: approach points, speed, feed, M codes.
constexpr FieldSpec kApproachAndCutting[] = {
    Rule(35, 12, 22, QueryCoordinate<11, 1, 4>).Bit(5, M(0x02)),
    Rule(47, 12, 26, QueryCoordinate<11, 2, 8>).Bit(5, M(0x04)),
    Number(107, 6, 1, 42, 4).Bit(5, M(0x20)),
    Length(113, 6, 46).Bit(5, M(0x40)),
    Number(119, 4, 1, 12, 2).Bit(4, M(0x01)),
    Number(123, 4, 1, 14, 2).Bit(4, M(0x02)),
};

// The Z infeed is not read on a finishing line without "I".
constexpr FieldSpec kB100[] = {
    Lookup(59, 12, 17, kLineMethods.words).NoStar().Bit(5, M(0x80)),
    Rule(71, 12, 16, AxisFeed).Bit(4, M(0x04)),
    Length(83, 12, 30).NoStar().Bit(5, M(0x08)).When(ByteNotIn(8, {2})).When(UnitKindIn(kLineUnits)),
};
constexpr FieldSpec kB200[] = {
    Lookup(59, 12, 17, kFaceMethods.words).NoStar().Bit(5, M(0x80)),
    Rule(71, 12, 16, AxisFeed).NoStar().Bit(4, M(0x04)).When(UnitKindNotIn({0x60})),
    Length(83, 12, 30).NoStar().Bit(5, M(0x08)).When(ByteNotIn(8, {2})),
    Length(95, 12, 34).NoStar().Bit(5, M(0x10)),
};

constexpr RecordTable kRecords[] = {
    Record("B000", kLineNumber, kTool, kB000),
    Record("B100", kNumberAndMark, kTool, kApproachAndCutting, kB100).TakesUnitKind(2),
    Record("B200", kNumberAndMark, kTool, kApproachAndCutting, kB200).TakesUnitKind(2),
};

}  // namespace

RecordSet ToolRecords() { return kRecords; }

}  // namespace m32
