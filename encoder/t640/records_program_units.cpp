// The units without machining: common unit, ROU, M CODE, MES, ENDE, TRS, SEP
// and UNTER PR.
#include "encoder/t640/layout_list.h"
#include "encoder/t640/record_rules.h"
#include "encoder/t640/record_sets.h"
#include "encoder/t640/t640_format.h"

namespace t640 {
namespace {

using namespace encoder;

constexpr FieldSpec kUnitNumber[] = {Whole(0, 4, 1)};

// A material name of more than 8 characters runs into bytes 14 .. 16, where
// the count of columns 48 .. 57 then lands on it.
constexpr FieldSpec k0100[] = {
    Raw(6, 11, 6).Bit(4, M(0x02)),      Short(48, 14).Bit(4, M(0x10)), Milli(18, 18).Bit(4, M(0x40)),
    Milli(28, 22).Bit(4, M(0x80)),      Milli(38, 26).Bit(5, M(0x01)), Milli(58, 30).Bit(5, M(0x02)),
    Milli(68, 34).Bit(5, M(0x04)),      Milli(78, 38).Bit(5, M(0x08)),
};

void StartProgramLayout(FieldEnv& env) {
  if (auto* context = dynamic_cast<T640Context*>(&env.context)) StartLayoutList(context->LayoutList);
}

constexpr FieldSpec k0200[] = {SideField(kSideTurning)};

// Twelve M codes of 8 columns, in groups of four with 6 columns between.
constexpr auto k0300 = RowsFor<12>([](int k) {
  return Short(21 + 8 * k + 6 * (k / 4), 18 + 2 * k, 8).Bit(4 + k / 8, k % 8);
});

void MCodeLayout(FieldEnv& env) {
  if (auto* context = dynamic_cast<T640Context*>(&env.context))
    AppendLayoutEntry(context->LayoutList, 3, env.Byte(1), 0, 0, 0, 0);
}

constexpr Keyword kMeasurementTypes[] = {{"BEI", 33}, {"ABS", 34}, {"EST", 35}, {"BRT", 36}, {"VER", 37},
                                         {"WER", 38}, {"EXT", 39}, {"ZKO", 40}, {"CKO", 41}};
constexpr Keyword kMeasuringPoints[] = {{"AUS", 1},      {"IN", 2},       {"X", 3},        {"Z", 4},
                                        {"WK.1", 5},     {"WK.2", 6},     {"WK.3", 7},     {"WK.4", 8},
                                        {"AUS VEX", 9},  {"AUS KAV", 10}, {"PLA VEX", 11}, {"PLA KAV", 12}};
constexpr FieldSpec k0400[] = {
    Lookup(10, 3, 6, kMeasurementTypes),
    Lookup(17, 8, 8, kMeasuringPoints).Bit(4, M(0x02)),
    Rule(25, 3, 42, Tool).Bit(5, M(0x10)),
    Rule(61, 3, 46, Tool).Bit(5, M(0x20)),
};

constexpr Keyword kSelect01[] = {{"0", 0}, {"1", 1}};
constexpr Keyword kSelect012[] = {{"0", 0}, {"1", 1}, {"2", 2}};
// The selections are not given as "*"; the numbers are, as 0.
constexpr FieldSpec k0500[] = {
    Lookup(17, 10, 8, kSelect01).NoStar().Bit(4, M(0x02)),
    Lookup(27, 10, 14, kSelect012).NoStar().Bit(4, M(0x10)),
    Short(37, 22).Bit(4, M(0x20)),
    Lookup(47, 10, 12, kSelect01).NoStar().Bit(4, M(0x08)),
    Short(57, 10).Bit(4, M(0x04)),
    Milli(67, 18).Bit(4, M(0x40)),
};

constexpr Keyword kTransferModes[] = {{"FTL", 49}, {"WEL", 50}, {"BEW", 51}, {"FTLi", 52}};
constexpr Keyword kTransferDirections[] = {{"1->2", 1}, {"2->1", 2}};
constexpr ValueSet kLoaderModes{49, 52};
constexpr FieldSpec k0800[] = {
    Lookup(10, 4, 6, kTransferModes),
    IntByte(17, 16).Bit(4, M(0x20)),
    Lookup(27, 10, 8, kTransferDirections).When(ByteIn(6, kLoaderModes)).Bit(4, M(0x02)),
    IntByte(27, 8).When(ByteNotIn(6, kLoaderModes)).Bit(4, M(0x02)),
    IntByte(37, 10).Bit(4, M(0x04)),
    IntByte(47, 12).Bit(4, M(0x08)),
    IntByte(57, 14).Bit(4, M(0x10)),
};

constexpr Keyword kSeparationModes[] = {{"EINZ", 1}, {"SYNC", 2}};
constexpr FieldSpec k0900[] = {
    Lookup(17, 10, 10, kSeparationModes).Bit(4, M(0x04)),
    IntByte(27, 8).Bit(4, M(0x02)),
    IntByte(37, 12).Bit(4, M(0x01)),
};

constexpr FieldSpec k0B00[] = {
    Number(17, 10, 1, 18, 4).Bit(4, M(0x02)),
    Short(27, 10).Bit(4, M(0x04)),
};

// The sub-program's number, as its record holds it, in the layout list.
void SubProgramLayout(FieldEnv& env) {
  if (auto* context = dynamic_cast<T640Context*>(&env.context))
    AppendLayoutEntry(context->LayoutList, 11, env.Byte(1), env.Byte(18), env.Byte(19), env.Byte(20), env.Byte(21));
}

constexpr RecordTable kTables[] = {
    Record("0100", k0100).StartsProgram().Finish(StartProgramLayout),
    Record("0200", kUnitNumber, k0200).SetsUnitSide(6),
    Record("0300", kUnitNumber, k0300).Finish(MCodeLayout),
    Record("0400", kUnitNumber, k0400),
    Record("0500", kUnitNumber, k0500),
    Record("0800", kUnitNumber, k0800),
    Record("0900", kUnitNumber, k0900),
    Record("0B00", kUnitNumber, k0B00).Finish(SubProgramLayout),
};

}  // namespace

RecordSet ProgramUnitRecords() { return kTables; }

}  // namespace t640
