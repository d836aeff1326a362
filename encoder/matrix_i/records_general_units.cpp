// Unit lines of the general units: common, end, sub-program, conventional
// program, M-code and measurement units, the number-only line, and the
// blank contour, workpiece measurement, transfer, separation and tool
// measurement units. Each sets CurrentUnitKind and leaves the side alone.
#include "encoder/matrix_i/record_rules.h"
#include "encoder/matrix_i/record_sets.h"

namespace matrix_i {
namespace {

using namespace encoder;

constexpr Keyword kReturnPoint[] = {{"WKZW.PKT", 0}, {"NULL.PKT", 1}, {"FEST.PKT", 2},
                                    {"BELI.PKT", 3}, {"WEGF.1", 4},   {"WEGF.2", 5}};
constexpr Keyword kInvertedSwitch[] = {{"1", 0}, {"0", 1}};
constexpr Keyword kReturn[] = {{"ZURUECK", 0}, {"NICHT ZURUECK", 1}};
constexpr Keyword kCorrection[] = {{"JA", 0}, {"NEIN", 1}};
constexpr Keyword kCompensationData[] = {{"DURCH", 0}, {"LAENGE", 1}};
constexpr Keyword kTransferKind[] = {{"FTL", 1}, {"WEL", 2}, {"BEW", 3}};
constexpr Keyword kTransferStation[] = {{"1->2", 1}, {"2->1", 2}};
constexpr Keyword kSeparationType[] = {{"EINZ", 1}, {"SYNC", 2}};

// EINST-Nr: a direction keyword, else a whole number.
void TransferStation(FieldEnv& env, std::string_view text) {
  int code = LookUpKeyword(kTransferStation, text);
  if (code != 0) env.Set(env.field->at, code);
  else env.StoreNumber(text, 1, env.field->at, 1);
}

constexpr FieldSpec kUnitNumber[] = {Whole(0, 4, 2)};

// The common unit reads no number. A material of more than 8 characters
// reaches bytes 92-94, which the second count then overwrites.
constexpr FieldSpec k0100[] = {
    Raw(6, 11, 84).Bit(4, 0),
    Number(18, 10, 10000, 64, 4).Bit(5, 0),
    Number(28, 10, 10000, 68, 4).Bit(5, 1),
    Number(38, 10, 10000, 72, 4).Bit(5, 2),
    Number(48, 10, 10000, 76, 4).Bit(5, 3),
    Lookup(58, 10, 10, kZeroOne).Bit(4, 7),
    Number(68, 10, 1, 22, 4).Bit(6, 0),
    Number(78, 10, 1, 92, 4).Bit(5, 7),
};

constexpr FieldSpec k0400[] = {
    Lookup(17, 10, 9, kZeroOne).NoStar().Bit(4, 1),
    Number(27, 10, 1, 24, 2).Bit(4, 5),
    Number(37, 10, 10000, 68, 4).Bit(4, 7),
    Lookup(47, 10, 10, kZeroOne).NoStar().Bit(4, 2),
    Lookup(57, 10, 12, kReturnPoint).NoStar().Bit(4, 4),
    Raw(67, 20, 36).NoStar(),
    Lookup(107, 10, 14, kInvertedSwitch).NoStar().Bit(4, 6),
};

constexpr FieldSpec k0500[] = {
    Raw(17, 20, 36).Bit(4, 0),
    Number(47, 10, 1, 24, 2).Bit(4, 1),
};

// Tool: name, direction, nominal size, and the suffix only with a nominal size.
constexpr FieldSpec k0600[] = {
    ToolKind(15, 10, 9, 31, 9),
    Direction(27, 4, 10),
    Nominal(31, 9, 36).Bit(4, 0),
    Suffix(40, 11).When(BitSet(4, 0)),
    Rule(41, 10, 22, PriorityNumber).Bit(5, 3),
    Lookup(61, 15, 24, kReturn),
};

// Two groups of four M codes, each followed by six columns not read.
constexpr FieldSpec k0700[] = {
    Rule(16, 3, 22, PriorityNumber).Bit(5, 3),
    Number(21, 8, 1, 36, 2).Bit(4, 0),
    Number(29, 8, 1, 38, 2).Bit(4, 1),
    Number(37, 8, 1, 40, 2).Bit(4, 2),
    Number(45, 8, 1, 42, 2).Bit(4, 3),
    Number(59, 8, 1, 44, 2).Bit(4, 4),
    Number(67, 8, 1, 46, 2).Bit(4, 5),
    Number(75, 8, 1, 48, 2).Bit(4, 6),
    Number(83, 8, 1, 50, 2).Bit(4, 7),
    Number(97, 8, 1, 52, 2).Bit(6, 0),
    Number(105, 8, 1, 54, 2).Bit(6, 1),
    Number(113, 8, 1, 56, 2).Bit(6, 2),
    Number(121, 8, 1, 58, 2).Bit(6, 3),
};

constexpr FieldSpec k0800[] = {
    ToolKind(15, 10, 9, 31, 9),
    Direction(27, 4, 10),
    Nominal(31, 9, 36).Bit(4, 0),
    Suffix(40, 11).When(BitSet(4, 0)),
    Rule(41, 10, 22, PriorityNumber).Bit(5, 3),
    Whole(51, 10, 13),
};

constexpr FieldSpec k1000[] = {Side(10, 4, 20)};

// The priority, value and output that both measurement units end with.
constexpr FieldSpec kMeasurementTail[] = {
    Rule(85, 4, 22, PriorityNumber).Bit(5, 3),
    Number(90, 10, 1, 24, 2).Bit(6, 0),
    Whole(100, 10, 13),
};

// The correction tool's kind goes to byte 16, but its nominal size is
// converted by the kind in byte 9, which the sensor tool sets only later:
// the correction tool's nominal size is always read x10000.
constexpr FieldSpec k1100[] = {
    Lookup(17, 8, 28, kCorrection),
    ToolKind(25, 10, 16, 39, 9),
    Direction(35, 4, 17),
    Nominal(39, 9, 40).Bit(4, 1),
    Suffix(48, 18).When(BitSet(4, 1)),
    Lookup(49, 10, 15, kCompensationData).NoStar(),
    ToolKind(61, 10, 9, 75, 9),
    Direction(71, 4, 10),
    Nominal(75, 9, 36).Bit(4, 0),
    Suffix(84, 11).When(BitSet(4, 0)),
};

// The values at columns 77, 87 and 97 land in 52, 44 and 48.
constexpr FieldSpec k1200[] = {
    Lookup(10, 7, 20, kTransferKind),
    Rule(17, 10, 22, TransferStation).Bit(4, 1),
    Whole(27, 10, 24).NoStar().Bit(4, 2),
    Whole(37, 10, 26).NoStar().Bit(4, 3),
    Whole(47, 10, 28).NoStar().Bit(4, 4),
    Number(57, 10, 10000, 36, 4).NoStar().Bit(5, 0),
    Number(67, 10, 10000, 40, 4).NoStar().Bit(5, 1),
    Number(77, 10, 10000, 52, 4).NoStar().Bit(5, 4),
    Number(87, 10, 10000, 44, 4).NoStar().Bit(5, 2),
    Number(97, 10, 10000, 48, 4).NoStar().Bit(5, 3),
    Number(107, 10, 10000, 64, 4).NoStar().Bit(5, 5),
};

constexpr FieldSpec k1300[] = {
    Lookup(17, 7, 20, kSeparationType).Bit(4, 2),
    Whole(27, 10, 22).Bit(4, 1),
    Whole(37, 10, 24).NoStar().Bit(4, 3),
};

constexpr FieldSpec k1400[] = {
    Lookup(17, 8, 28, kCorrection),
    ToolKind(25, 10, 9, 39, 9),
    Direction(35, 4, 10),
    Nominal(39, 9, 36).Bit(4, 0),
    Suffix(48, 11).When(BitSet(4, 0)),
};

constexpr RecordTable kTables[] = {
    Record("0100", k0100).StartsProgram().SetsUnitKind().Constant(8, 1).Constant(14, 1),
    Record("0400", kUnitNumber, k0400).SetsUnitKind(),
    Record("0500", kUnitNumber, k0500).SetsUnitKind(),
    Record("0600", kUnitNumber, k0600).SetsUnitKind(),
    Record("0700", kUnitNumber, k0700).SetsUnitKind(),
    Record("0800", kUnitNumber, k0800).SetsUnitKind(),
    Record("0B00", kUnitNumber).SetsUnitKind(),
    Record("1000", kUnitNumber, k1000).SetsUnitKind(),
    Record("1100", kUnitNumber, k1100, kMeasurementTail).SetsUnitKind(),
    Record("1200", kUnitNumber, k1200).SetsUnitKind(),
    Record("1300", kUnitNumber, k1300).SetsUnitKind(),
    Record("1400", kUnitNumber, k1400, kMeasurementTail).SetsUnitKind(),
};

}  // namespace

RecordSet GeneralUnitRecords() { return kTables; }

}  // namespace matrix_i
