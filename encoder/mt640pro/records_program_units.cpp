// Unit lines of the units that machine nothing: common, end, sub-program,
// conventional, M code, measurement, workpiece and tool measurement,
// transfer, separation, simultaneous and manual units. Six of them write
// their own layout entry. "0400", "0600", "1200" and "3800" leave the
// current unit as it was.
#include "encoder/mt640pro/layout_list.h"
#include "encoder/mt640pro/record_rules.h"
#include "encoder/mt640pro/record_sets.h"

namespace mt640pro {
namespace {

using namespace encoder;

constexpr Keyword kFixedPosition[] = {{"0", 0}, {"1", 1}, {"2", 2}};
constexpr Keyword kCorrection[] = {{"JA", 0}, {"NEIN", 1}};
constexpr Keyword kCompensationData[] = {{"DURCH", 0}, {"LAENGE", 1}};
constexpr Keyword kTransferKind[] = {{"FTL", 1}, {"WEL", 2}, {"BEW", 3}, {"FTLi", 4}};
constexpr Keyword kTransferHead[] = {{"1->2", 1}, {"2->1", 2}};
constexpr Keyword kSeparationType[] = {{"EINZ", 1}, {"SYNC", 2}};

constexpr FieldSpec kUnitNumber[] = {Whole(0, 4, 2)};

// A material of nine or more characters reaches byte 92, which TR2 DIA.
// then overwrites.
constexpr FieldSpec k0100[] = {
    Raw(6, 11, 84).Bit(4, 0),                // MAT.
    Number(18, 10, 10000, 64, 4).Bit(5, 0),  // MAX-AD
    Number(28, 10, 10000, 68, 4).Bit(5, 1),  // MIN-ID
    Number(38, 10, 10000, 72, 4).Bit(5, 2),  // LAENGE
    Number(48, 10, 10000, 76, 4).Bit(5, 3),  // PLANAUF
    Number(68, 10, 10000, 92, 4).Bit(5, 7),  // TR2 DIA.
    Number(58, 10, 1, 22, 4).Bit(6, 0),      // DRBE
};

constexpr FieldSpec k0400[] = {
    Lookup(17, 10, 10, kZeroOne).NoStar().Bit(4, 2),        // ZAEHLEN
    Lookup(27, 10, 12, kFixedPosition).NoStar().Bit(6, 4),  // FESTE POS
    Number(37, 10, 1, 80, 4).Bit(6, 5),                     // TNr.
    Lookup(47, 10, 9, kZeroOne).NoStar().Bit(4, 1),         // KONTI.
    Number(57, 10, 1, 24, 2).Bit(6, 2),                     // A.S.
    Number(67, 10, 10000, 84, 4).Bit(6, 6),                 // KORR.
};

constexpr FieldSpec k0500[] = {
    Number(17, 20, 1, 36, 4).Bit(4, 0),  // TNr.
    Number(47, 10, 1, 24, 2).Bit(4, 1),  // A.S.
};

constexpr FieldSpec kConventionalHead[] = {
    Whole(17, 10, 24).Bit(5, 4),  // WECHSEL-PKT
    Whole(67, 10, 26).Bit(5, 5),  // GETRIEBE
    ToolName(77, 10, 9, 87, 9),   // WERKZEUG
};
constexpr FieldSpec kManualDirection[] = {Direction(87, 4, 10)};
constexpr FieldSpec kConventionalTail[] = {
    Nominal(91, 9, 36).Bit(4, 0),                                     // NOM-D
    Suffix(100, 11).When(BitSet(4, 0)), Whole(102, 1, 19).Bit(7, 3),  // #
};

// M1 .. M12: four to a group, the groups 14 columns apart.
constexpr auto k0700 = RowsFor<12>([](int k) {
  int column = 21 + 8 * k + 6 * (k / 4);
  return Number(column, 8, 1, 36 + 2 * k, 2).Bit(k < 8 ? 4 : 6, k % 8);
});

constexpr FieldSpec k0800[] = {
    ToolName(15, 10, 9, 31, 9),
    Direction(27, 4, 10),
    Nominal(31, 9, 36).Bit(4, 0),
    Suffix(40, 11).When(BitSet(4, 0)),
};

// The correction tool's nominal size is read while byte 9 is still 0, so it
// is always scaled by 10000.
constexpr FieldSpec k1100[] = {
    Lookup(17, 8, 28, kCorrection),  // KOR
    ToolName(25, 10, 16, 39, 9),     // KOR-WKZ
    Direction(35, 4, 17),
    Nominal(39, 9, 40).Bit(4, 1),
    Suffix(48, 18).When(BitSet(4, 1)),
    Lookup(49, 10, 15, kCompensationData).NoStar(),  // KOMP.DAT
    ToolName(61, 10, 9, 75, 9),                      // SNS-WKZ
    Direction(71, 4, 10),
    Nominal(75, 9, 36).Bit(4, 0),
    Suffix(84, 11).When(BitSet(4, 0)),
    Whole(100, 10, 13),          // AUSGAB
    Whole(88, 1, 19).Bit(7, 3),  // #
};

constexpr FieldSpec k1400[] = {
    Lookup(17, 8, 28, kCorrection),  // KOR
    ToolName(25, 10, 9, 39, 9),      // KOR-WKZ
    Direction(35, 4, 10),
    Nominal(39, 9, 36).Bit(4, 0),
    Suffix(48, 11).When(BitSet(4, 0)),
    Whole(100, 10, 13),          // AUSGABE
    Whole(88, 1, 19).Bit(7, 3),  // #
};

// KOPF names a direction after "FTL" and "FTLi", a number after the others.
constexpr FieldSpec k1200[] = {
    Lookup(10, 4, 20, kTransferKind),
    Whole(17, 10, 30).Bit(4, 5),                                           // EINST-Nr
    Lookup(27, 10, 22, kTransferHead).When(ByteIn(20, {1, 4})).Bit(4, 1),  // KOPF
    Whole(27, 10, 22).When(ByteNotIn(20, {1, 4})).Bit(4, 1),
    Whole(37, 10, 24).Bit(4, 2),  // SPDL
    Whole(47, 10, 26).Bit(4, 3),  // DRUCK
    Whole(57, 10, 28).Bit(4, 4),  // FUTTER
};

constexpr FieldSpec k1300[] = {
    Lookup(17, 7, 20, kSeparationType).Bit(4, 2),  // TYP
    Whole(27, 10, 22).Bit(4, 1),                   // KOPF
    Whole(37, 10, 24).NoStar().Bit(4, 3),          // SPDL
};

constexpr FieldSpec k1500[] = {
    Whole(17, 10, 19).Bit(7, 3),         // SIMUL.NR.
    Number(27, 10, 1, 22, 2).Bit(6, 0),  // DRBE
};

// An entry of the unit's kind and number (0 for the common unit, whose byte
// 2 is 0) with entry bytes taken from record bytes.
struct Copy {
  int to, from;
};
template <int Kind, Copy... copies>
void UnitLayout(FieldEnv& env) {
  if (LayoutContext* c = LayoutOf(env))
    AppendUnitLayoutEntry(*c, Kind, env.Byte(2), {{copies.to, env.Byte(copies.from)}...});
}
void SeparationLayout(FieldEnv& env) {
  if (LayoutContext* c = LayoutOf(env))
    AppendUnitLayoutEntry(*c, 19, env.Byte(2), {{8, env.Byte(20) + 10 * env.Byte(22)}});
}
constexpr RecordRule kCommonLayout = UnitLayout<1>;
constexpr RecordRule kSubProgramLayout = UnitLayout<5, Copy{16, 36}, Copy{17, 37}, Copy{18, 38}, Copy{19, 39}>;
constexpr RecordRule kConventionalLayout = UnitLayout<6, Copy{16, 9}, Copy{18, 11}>;
constexpr RecordRule kManualLayout = UnitLayout<56, Copy{16, 9}, Copy{17, 10}, Copy{18, 11}>;
constexpr RecordRule kTransferLayout = UnitLayout<18, Copy{4, 20}>;

constexpr RecordTable kTables[] = {
    Record("0100", k0100).Constant(11, 1).StartsProgram().SetsUnitKind().Finish(kCommonLayout),
    Record("0400", kUnitNumber, k0400),
    Record("0500", kUnitNumber, k0500).SetsUnitKind().Finish(kSubProgramLayout),
    Record("0600", kUnitNumber, kConventionalHead, kConventionalTail).Finish(kConventionalLayout),
    Record("0700", kUnitNumber, k0700).SetsUnitKind(),
    Record("0800", kUnitNumber, k0800).SetsUnitKind(),
    Record("1100", kUnitNumber, k1100).SetsUnitKind(),
    Record("1200", kUnitNumber, k1200).Finish(kTransferLayout),
    Record("1300", kUnitNumber, k1300).SetsUnitKind().Finish(SeparationLayout),
    Record("1400", kUnitNumber, k1400).SetsUnitKind(),
    Record("1500", kUnitNumber, k1500).SetsUnitKind(),
    Record("3800", kUnitNumber, kConventionalHead, kManualDirection, kConventionalTail).Finish(kManualLayout),
};

}  // namespace

RecordSet ProgramUnitRecords() { return kTables; }

}  // namespace mt640pro
