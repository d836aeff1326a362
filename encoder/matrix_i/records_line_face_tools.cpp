// Tool lines of the line and chamfer milling units (B100) and of the face
// milling units (B200). A B200 line is read in the twelve-column layout
// after the units 6000 and 6100, in the nine-column layout after 6200 to
// 6600, and not at all after any other unit. Each takes the unit's kind
// into byte 20.
#include "encoder/matrix_i/machining_rows.h"
#include "encoder/matrix_i/record_sets.h"
#include "platform/columns.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kCutDirection[] = {{"RECHTS", 16}, {"LINKS", 17}};
constexpr Keyword kMachiningPattern[] = {
    {"BEI-X", 1},  {"BEI-Y", 2},  {"EIN-X", 3}, {"EIN-Y", 4},   {"X-KURZ", 5},
    {"Y-KURZ", 6}, {"XB-AS", 7},  {"YB-AS", 8}, {"RECHTS", 16}, {"LINKS", 17},
};
constexpr Keyword kEntryMethod[] = {{"STAND", 0}, {"RAMPE", 1}, {"HELIX", 2}, {"ENTSP", 3}};

constexpr ValueSet kLineUnits = ValueSet::Range(0x40, 0x44);
constexpr int kFinishingOnly = 2;  // byte 8: "F" and no "R" after the priority

// An approach value: "?" alone sets the bit `alone` of byte 13 and stores 0;
// a leading "?" sets the bit `leading` and the rest is the value.
template <int alone, int leading>
void ApproachPoint(FieldEnv& env, std::string_view text) {
  if (text == "?") {
    env.SetBit(13, alone);
    return;
  }
  if (text.starts_with('?')) {
    env.SetBit(13, leading);
    text.remove_prefix(1);
  }
  env.StoreNumber(text, 10000, env.field->at, 4);
}

// Approach points X and Y, `width` columns each from column 35.
template <int width>
constexpr FieldSpec kApproach[] = {
    Rule(35, width, 40, ApproachPoint<0, 2>).Bit(4, 1),
    Rule(35 + width, width, 44, ApproachPoint<1, 3>).Bit(4, 2),
};

// Z feed: "G01" stores 0, "G00" 0x80, anything else its number x10.
void ZFeed(FieldEnv& env, std::string_view text) {
  if (text == "G00") env.Set(env.field->at, 0x80);
  else if (text != "G01") env.StoreNumber(text, 10, env.field->at, 1);
}

bool TrimmedIs(const FieldEnv& env, std::size_t column, std::size_t width, std::string_view word) {
  return platform::Trim(platform::FieldRaw(env.line, column, width)) == word;
}
bool ZFeedIsG01(const FieldEnv& env) { return TrimmedIs(env, 62, 9, "G01"); }
bool EntryIsEntsp(const FieldEnv& env) { return TrimmedIs(env, 71, 9, "ENTSP"); }

constexpr FieldSpec kB100[] = {
    Lookup(59, 12, 15, kCutDirection).NoStar().Bit(4, 7),
    Rule(71, 12, 14, ZFeed).Bit(5, 2),
    // Plunge Z: only under a line unit, and not on a plain finishing line.
    Number(83, 12, 10000, 48, 4).NoStar().When(ByteNotIn(8, {kFinishingOnly})).When(UnitKindIn(kLineUnits)).Bit(4, 3),
};

constexpr FieldSpec kB200Face[] = {
    Lookup(59, 12, 15, kMachiningPattern).NoStar().Bit(4, 7),
    Rule(71, 12, 14, ZFeed).Bit(5, 2),
    Number(83, 12, 10000, 48, 4).NoStar().When(CharIs(0, 'R')).Bit(4, 3),  // plunge Z
};

constexpr FieldSpec kB200Pocket[] = {
    Lookup(53, 9, 15, kMachiningPattern).NoStar().Bit(4, 7),
    Rule(62, 9, 14, ZFeed).Bit(5, 2),
    Lookup(71, 9, 16, kEntryMethod).NoStar().When(Custom(ZFeedIsG01)).Bit(5, 4),
    Number(80, 9, 10000, 76, 4).NoStar().When(Custom(EntryIsEntsp)).Bit(7, 4),  // plunge per cycle
    Number(89, 9, 10000, 48, 4).NoStar().When(CharIs(0, 'R')).Bit(4, 3),       // plunge Z
    Number(98, 9, 10000, 52, 4).NoStar().Bit(4, 4),                            // radial plunge
};

// Cutting speed, feed and the three M codes.
constexpr FieldSpec kTail[] = {
    Number(107, 6, 1, 60, 4).Bit(4, 5),
    Number(113, 6, 10000, 64, 4).Bit(4, 6),
    Number(119, 4, 1, 24, 2).Bit(5, 0),
    Number(123, 4, 1, 26, 2).Bit(5, 1),
    Number(127, 4, 1, 32, 2).Bit(7, 5),
};

constexpr RecordTable Tool(std::string_view code, FieldRows approach, FieldRows rows) {
  return Record(code, kMarkedToolHead, approach, rows, kTail).TakesUnitKind(20);
}

constexpr RecordTable kTables[] = {
    Tool("B100", kApproach<12>, kB100),
    Tool("B200", kApproach<12>, kB200Face).When(UnitKindIn({0x60, 0x61})),
    Tool("B200", kApproach<9>, kB200Pocket).When(UnitKindIn(ValueSet::Range(0x62, 0x66))),
};

}  // namespace

RecordSet LineFaceToolRecords() { return kTables; }

}  // namespace matrix_i
