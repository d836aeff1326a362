// The sequence lines: blank contour of ROU, the measurement sequences of MES,
// the sub-program arguments and the G-code lines of MNL and FNL. Every field
// stands in a slot with a fixed presence bit.
#include "encoder/t640/record_rules.h"
#include "encoder/t640/record_sets.h"

namespace t640 {
namespace {

using namespace encoder;

constexpr FieldSpec kRunningNumber[] = {Whole(1, 5, 1)};

constexpr FieldSpec k4000[] = {
    Slot(Lookup(8, 3, 6, kTurningShapes)),
    Slot(Milli(27, 18)), Slot(Milli(37, 22)), Slot(Milli(47, 26)), Slot(Milli(57, 30, 9)),
    Slot(Milli(77, 42, 9)).When(ByteNotIn(6, {kCTR})),
};

constexpr FieldSpec k4100[] = {
    Slot(Milli(17, 18)), Slot(Milli(37, 22)), Slot(Milli(87, 34)), Slot(Milli(97, 38)), Slot(IntByte(107, 6)),
};
constexpr FieldSpec k4200[] = {
    Slot(Milli(17, 18)), Slot(Milli(37, 22)), Slot(Milli(57, 26)), Slot(Milli(77, 30)),
    Slot(Milli(87, 34)), Slot(Milli(97, 38)), Slot(IntByte(107, 6)),
};
constexpr FieldSpec k4300[] = {Slot(Milli(87, 34)), Slot(Milli(97, 38)), Slot(IntByte(107, 8))};
constexpr FieldSpec k4400[] = {Slot(IntByte(17, 8)), Slot(Milli(37, 26)), Slot(Milli(87, 34)), Slot(Milli(97, 38))};
constexpr FieldSpec k4500[] = {
    Slot(Milli(17, 18)), Slot(Milli(37, 22)), Slot(Milli(57, 26)),
    Slot(Milli(77, 30)), Slot(Milli(87, 34)), Slot(Milli(97, 38)),
};
constexpr Keyword kMeasuringDirection[] = {{"REC", 1}, {"LNK", 2}};
constexpr FieldSpec k4600[] = {
    Slot(Milli(17, 18)), Slot(Milli(37, 22)), Slot(Milli(47, 42)), Slot(Milli(57, 26)), Slot(Milli(67, 30)),
    Slot(Lookup(77, 10, 6, kMeasuringDirection)), Slot(Milli(87, 34)), Slot(Milli(97, 38)),
};

// Six arguments 16 columns apart: the address letter, "#" right after it
// (a variable number, 2 bytes) and the value three columns after it. An
// argument without its letter is skipped whole; with it, the value counts as
// given even when blank.
constexpr auto k4900 = RowsFor<24>([](int row) {
  int k = row / 4, letter = 7 + 16 * k, letterAt = 8 + 2 * k, valueAt = 22 + 4 * k;
  Test letterGiven = BitSet(SlotBit(letterAt).byte, SlotBit(letterAt).bit);
  switch (row % 4) {
    case 0: return Slot(Raw(letter, 1, letterAt));
    case 1: return Marker(letter + 1, k, "#", letterAt);
    case 2: return Slot(Number(letter, 1, 1, valueAt, 2)).ValueAt(letter + 3, 10).When(BitSet(2, k));
    default:
      return Slot(Number(letter, 1, 1000, valueAt, 4)).ValueAt(letter + 3, 10).When(letterGiven).When(BitClear(2, k));
  }
});

// MNL and FNL: G code, three address letters each with "i" and a value, a
// radius, speed, feed, M code and offset. In MNL a "*" leaves the second and
// third address, the radius and the feed out; in FNL it is given.
constexpr std::array<FieldSpec, 16> GCodeRows(std::string_view absent) {
  auto address = [absent](int letter, int at, int valueAt, int iBit, bool mayBeAbsent) {
    FieldSpec l = Slot(Raw(letter, 1, at));
    if (mayBeAbsent) l = l.AbsentWhen(absent);
    return std::array<FieldSpec, 3>{
        l, Marker(letter + 1, iBit, "i", at),
        Slot(Milli(letter, valueAt, 1)).ValueAt(letter + 2, 10).When(BitSet(SlotBit(at).byte, SlotBit(at).bit))};
  };
  auto d1 = address(18, 8, 22, 0, false), d2 = address(30, 10, 26, 1, true), d3 = address(42, 12, 30, 2, true);
  return {
      Slot(IntByte(8, 6, 5)),
      d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], d3[0], d3[1], d3[2],
      Slot(Fine(56, 42)).AbsentWhen(absent),
      Slot(Short(77, 14, 9)), Marker(76, 4, "V", 14),
      Slot(Fine(87, 46, 9)).AbsentWhen(absent), Marker(86, 3, "M", 46),
      Slot(Short(97, 16, 5)),
  };
}
constexpr auto k5600 = GCodeRows("*");
constexpr auto k6300 = GCodeRows("");
constexpr FieldSpec kToolOffset[] = {Slot(Short(107, 18, 5))};

constexpr RecordTable kTables[] = {
    Record("4000", kRunningNumber, k4000),
    Record("4100", kRunningNumber, k4100),
    Record("4200", kRunningNumber, k4200),
    Record("4300", kRunningNumber, k4300),
    Record("4400", kRunningNumber, k4400),
    Record("4500", kRunningNumber, k4500),
    Record("4600", kRunningNumber, k4600),
    Record("4900", kRunningNumber, k4900),
    Record("5600", kRunningNumber, k5600, kToolOffset),
    Record("6300", kRunningNumber, k6300, kToolOffset),
};

}  // namespace

RecordSet SequenceRecords() { return kTables; }

}  // namespace t640
