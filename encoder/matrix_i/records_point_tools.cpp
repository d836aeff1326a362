// The tool line of the point-machining units (B000). It takes the unit's
// kind into byte 20; its tool kind (byte 9) decides which of the hole depth
// and the four kind fields it reads.
#include "encoder/matrix_i/record_rules.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kCuttingAngle[] = {{"90", 0}, {"118", 1}, {"60", 2}};
constexpr Keyword kDrillingCycle[] = {{"BOHR", 1}, {"SPAN", 2}, {"ENTS", 3}, {"ENTS2", 4}, {"AUTO", 5}};
constexpr Keyword kTapCycle[] = {{"GEW.", 0}, {"ENTS", 1}, {"BOHRGE", 2}};
constexpr Keyword kBoringCycle[] = {{"ZYKLUS1", 0}, {"ZYKLUS2", 1}, {"ZYKLUS3", 2}};
constexpr Keyword kCuttingDirection[] = {{"LINKS", 0}, {"RECHTS", 1}, {"LINKSh", 2}, {"RECHTSh", 3}};

constexpr int kChipBreaker = 17;  // "ENTSPAN": no hole diameter, speed or feed

// A reamer's return speed: "G00" sets the top bit of byte 59, "G01" stores
// nothing, a number goes to bytes 56-58.
void ReturnSpeed(FieldEnv& env, std::string_view text) {
  if (text == "G00") env.Set(59, 0x80);
  else if (text != "G01") env.StoreNumber(text, 1, env.field->at, 3);
}

constexpr FieldSpec kHead[] = {
    Whole(0, 4, 2),
    ToolKind(6, 9, 9, 20, 9),
    Direction(15, 4, 10),
    Nominal(20, 9, 36).Bit(4, 0),
    Suffix(29, 11).When(BitSet(4, 0)),
    Rule(30, 5, 22, PriorityNumber).Bit(5, 3),
    Number(119, 4, 1, 24, 2).Bit(5, 1),  // M codes
    Number(123, 4, 1, 26, 2).Bit(5, 2),
    Number(127, 4, 1, 32, 2).Bit(7, 5),
    Number(35, 12, 10000, 40, 4).When(ByteNotIn(9, {kChipBreaker})).Bit(4, 1),  // hole diameter
    Number(107, 6, 1, 60, 4).When(ByteNotIn(9, {kChipBreaker})).Bit(4, 6),      // cutting speed
    Number(113, 6, 10000, 64, 4).When(ByteNotIn(9, {kChipBreaker})).Bit(4, 7),  // feed
};

constexpr Test Kind(ValueSet kinds) { return ByteIn(9, kinds); }
constexpr FieldSpec HoleDepth(ValueSet kinds) { return Number(47, 12, 10000, 44, 4).When(Kind(kinds)).Bit(4, 2); }
constexpr FieldSpec KindField(int n, int scale, int at, ValueSet kinds) {
  return Number(47 + 12 * n, 12, scale, at, 4).When(Kind(kinds));
}
constexpr ValueSet kTaps = ValueSet::Range(4, 8);

constexpr FieldSpec kByKind[] = {
    // 1 ZE.BOH.
    Lookup(83, 12, 15, kCuttingAngle).When(Kind({1})).Bit(5, 0),
    // 2 BOHRER
    HoleDepth({2}),
    KindField(1, 10000, 48, {2}).Bit(4, 3),                     // feed correction distance
    Number(71, 12, 1, 52, 2).When(Kind({2})).Bit(4, 4),         // feed update rate
    Lookup(83, 12, 15, kDrillingCycle).When(Kind({2})),
    KindField(4, 10000, 56, {2}).Bit(4, 5),                     // advance in Z
    // 3 REIBAHLE
    HoleDepth({3}),
    Rule(95, 12, 56, ReturnSpeed).When(Kind({3})).Bit(4, 5),
    // 4 to 8 GEW.BOHR
    HoleDepth(kTaps),
    Lookup(59, 12, 14, kTapCycle).When(Kind(kTaps)),
    KindField(2, 10000, 52, kTaps).When(ByteNotIn(14, {0})).Bit(4, 4),
    Number(83, 12, 100, 15, 1).AbsentWhen("FEST").When(Kind(kTaps)).Bit(5, 0),  // dwell time
    KindField(4, 10000, 56, kTaps).Bit(4, 5),                   // pitch
    // 10 H.SCHNIT
    HoleDepth({10}),
    KindField(2, 10000, 52, {10}).Bit(4, 4),                    // through-hole depth
    // 11 BOHRST.
    HoleDepth({11}),
    Lookup(59, 12, 14, kBoringCycle).When(Kind({11})).Bit(4, 3),
    KindField(2, 10000, 52, {11}).Bit(4, 4),                    // face boring depth
    Whole(83, 12, 15).When(Kind({11})).Bit(5, 0),               // surface roughness
    KindField(4, 10000, 56, {11}).Bit(4, 5),                    // advance in diameter
    // 12 R.BOHR.
    HoleDepth({12}),
    KindField(1, 10000, 48, {12}).Bit(4, 3),                    // through-hole diameter
    KindField(2, 10000, 52, {12}).Bit(4, 4),                    // through-hole depth
    Whole(83, 12, 15).When(Kind({12})).Bit(5, 0),               // surface roughness
    KindField(4, 10000, 56, {12}).Bit(4, 5),                    // advance in diameter
    // 13 KRS.FRA
    HoleDepth({13}),
    KindField(1, 10000, 48, {13}).Bit(4, 3),                    // chamfer size
    KindField(2, 10000, 52, {13}).Bit(4, 4),                    // collision depth
    KindField(4, 10000, 56, {13}).Bit(4, 5),
    // 15 SCHAFTFR
    HoleDepth({15}),
    KindField(1, 10000, 48, {15}).Bit(4, 3),                    // pre-drilled hole diameter
    Lookup(71, 12, 14, kCuttingDirection).When(Kind({15})).Bit(5, 4),
    Whole(83, 12, 15).When(Kind({15})).Bit(5, 0),               // surface roughness
    KindField(4, 10000, 56, {15}).Bit(4, 5),                    // advance in diameter
};

constexpr RecordTable kTables[] = {Record("B000", kHead, kByKind).TakesUnitKind(20)};

}  // namespace

RecordSet PointToolRecords() { return kTables; }

}  // namespace matrix_i
