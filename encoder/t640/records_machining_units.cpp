// The turning units WEL .. T-GBO, the milling units FBR .. LNK and KRS, and
// the manual units MNL and FNL. Each given tool adds a layout entry.
#include "encoder/t640/record_rules.h"
#include "encoder/t640/record_sets.h"
#include "platform/columns.h"

namespace t640 {
namespace {

using namespace encoder;

constexpr FieldSpec kUnitNumber[] = {Whole(0, 4, 1)};
// The side, with no presence bit; the tables then set CurrentUnitSide from
// byte 6, also to 0 when it is empty.
constexpr FieldSpec kTurningSide[] = {SideField(kSideTurning)};
constexpr FieldSpec kMillingSide[] = {SideField(kSideMilling)};

constexpr FieldSpec Tool1(int column = 99, int width = 10) {
  return Rule(column, width, 42, ToolInSlot0).Bit(5, M(0x10));
}
constexpr FieldSpec Tool2(int column = 109, int width = 10, FieldRule slot = ToolInSlot1) {
  return Rule(column, width, 46, slot).Bit(5, M(0x20));
}
// The one tool of FBR, BRS and KRS: in bytes 46 and 49, yet slot 0.
constexpr FieldSpec OnlyToolSlot0(int column) { return Tool2(column, 10, ToolInSlot0); }
constexpr FieldSpec ModeField() { return Mode().Bit(4, M(0x02)); }

constexpr FieldSpec k1000[] = {
    ModeField(),
    Short(59, 14).Bit(4, M(0x10)), Short(69, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(89, 34).Bit(5, M(0x04)), Milli(79, 38).Bit(5, M(0x08)),
    Tool1(), Tool2(),
};

constexpr FieldSpec k1100[] = {
    Short(59, 14).Bit(4, M(0x10)), Short(69, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(39, 26).Bit(5, M(0x01)), Milli(49, 30).Bit(5, M(0x02)),
    Milli(89, 34).Bit(5, M(0x04)), Milli(79, 38).Bit(5, M(0x08)),
    Tool1(), Tool2(),
};

// FAS; SCH is the same without the mode.
constexpr FieldSpec kFasMode[] = {ModeField()};
constexpr FieldSpec k1300[] = {
    Short(59, 14).Bit(4, M(0x10)), Short(69, 16).Bit(4, M(0x20)),
    Milli(89, 34).Bit(5, M(0x04)), Milli(79, 38).Bit(5, M(0x08)),
    Tool1(), Tool2(),
};

// GEW: columns 16 and 17 as they stand choose between two fields.
bool PlainThreadMode(const FieldEnv& env) {
  std::string_view mode = platform::FieldRaw(env.line, 16, 2);
  return mode == "0 " || mode == "0i";
}
bool OtherThreadMode(const FieldEnv& env) { return !PlainThreadMode(env); }
constexpr Keyword kThreadSelection[] = {{"1", 1}, {"2", 2}};
constexpr FieldSpec k1400[] = {
    ModeField(),
    Lookup(19, 10, 10, kThreadSelection).Bit(4, M(0x04)),
    IntByte(49, 12).Bit(4, M(0x08)),
    IntByte(69, 14).When(Custom(PlainThreadMode)).Bit(4, M(0x10)),
    IntByte(79, 16).Bit(4, M(0x20)),
    IntByte(39, 18).Bit(4, M(0x40)),
    Milli(59, 22).Bit(4, M(0x80)),
    Milli(89, 34).When(Custom(OtherThreadMode)).Bit(5, M(0x04)),
    Fine(29, 38).Bit(5, M(0x08)),
    Tool2(99),
};

constexpr FieldSpec k1500[] = {
    ModeField(),
    IntByte(19, 10).Bit(4, M(0x04)),
    Short(59, 14).When(Custom(ModeIsNot<'0', '4', '5'>)).Bit(4, M(0x10)),
    Short(69, 16).Bit(4, M(0x20)),
    Milli(39, 18).When(Custom(ModeIsNot<'4', '5'>)).Bit(4, M(0x40)),
    Milli(29, 22).Bit(4, M(0x80)),
    Milli(49, 26).When(Custom(ModeIsNot<'0'>)).Bit(5, M(0x01)),
    Milli(89, 34).Bit(5, M(0x04)),
    Milli(79, 38).Bit(5, M(0x08)),
    Tool1().When(Custom(ModeIsNot<'0', '4', '5'>)),
    Tool2(109, 9),
};

constexpr FieldSpec k1600[] = {
    ModeField(),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 26).Bit(5, M(0x01)),
    Milli(39, 30).Bit(5, M(0x02)), Milli(49, 34).Bit(5, M(0x04)),
    IntByte(79, 16).Bit(4, M(0x20)), Milli(89, 38).Bit(5, M(0x08)),
    Tool2(99),
};

constexpr FieldSpec k1700[] = {
    Thread(19, 10, 18).Bit(4, M(0x40)),
    Fine(29, 38).Bit(5, M(0x08)),
    IntByte(79, 16).Bit(4, M(0x20)),
    Tool2(99),
};

// MNL and FNL: no side; their tool's layout entry has side 0.
constexpr FieldSpec kManual[] = {
    IntByte(17, 8).Bit(4, M(0x02)),
    IntByte(67, 10).Bit(4, M(0x04)),
    Tool2(87, 3),
};

constexpr FieldSpec k2000[] = {
    ModeField(),
    IntByte(79, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(39, 26).When(Custom(ModeIsNot<'3', '5'>)).Bit(5, M(0x01)),
    Milli(49, 30).When(Custom(ModeIsNot<'3', '5'>)).Bit(5, M(0x02)),
    Milli(59, 34).When(Custom(ModeIsNot<'3', '5'>)).Bit(5, M(0x04)),
    Milli(89, 38).Bit(5, M(0x08)),
    OnlyToolSlot0(99),
};

// FGH: its mode sets no presence bit.
constexpr FieldSpec k2100[] = {
    Mode(),
    IntByte(79, 16).Bit(4, M(0x20)),
    Thread(19, 10, 18).Bit(4, M(0x40)),
    Milli(39, 22).Bit(4, M(0x80)),
    Milli(49, 26).Bit(5, M(0x01)),
    Milli(89, 34).When(Custom(ModeIs<'1'>)).Bit(5, M(0x04)),
    Fine(29, 38).Bit(5, M(0x08)),
    Tool2(99),
};

constexpr FieldSpec k2200[] = {
    ModeField(),
    IntByte(79, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(89, 38).Bit(5, M(0x08)),
    OnlyToolSlot0(99),
};

constexpr Keyword kFetSelection[] = {{"0", 0}, {"1", 1}, {"2", 2}};
constexpr FieldSpec k2300[] = {
    ModeField(),
    Lookup(47, 1, 10, kFetSelection).When(Custom(ModeIs<'2', '3'>)),
    Short(59, 14).Bit(4, M(0x10)), Short(69, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(49, 26).Bit(5, M(0x01)),
    Milli(79, 34).Bit(5, M(0x04)), Milli(89, 38).Bit(5, M(0x08)),
    Tool1(), Tool2(),
};

constexpr FieldSpec k2400[] = {
    Short(49, 14).Bit(4, M(0x10)), Short(59, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(39, 26).Bit(5, M(0x01)),
    Milli(69, 34).Bit(5, M(0x04)), Milli(79, 38).Bit(5, M(0x08)),
    Tool1(89), Tool2(99),
};

// RCT and LNK: KOP's fields with those of columns 79 and 89 exchanged.
constexpr FieldSpec kContourUnit[] = {
    Short(59, 14).Bit(4, M(0x10)), Short(69, 16).Bit(4, M(0x20)),
    Milli(19, 18).Bit(4, M(0x40)), Milli(29, 22).Bit(4, M(0x80)),
    Milli(39, 26).Bit(5, M(0x01)), Milli(49, 30).Bit(5, M(0x02)),
    Milli(79, 34).Bit(5, M(0x04)), Milli(89, 38).Bit(5, M(0x08)),
    Tool1(), Tool2(),
};

// KRS: common fields, then one of two layouts by its mode (TORNAD).
constexpr FieldSpec k2800[] = {
    Whole(0, 4, 1),
    SideField(kSideMilling),
    Mode(),
    Milli(33, 18).Bit(4, M(0x40)),
    Milli(53, 22).Bit(4, M(0x80)),
    OnlyToolSlot0(113),
};
constexpr Test kTornado0 = ByteIn(8, {0});
constexpr Test kTornado1 = ByteIn(8, {1});
constexpr FieldSpec k2800Mode0[] = {
    Milli(43, 30).When(kTornado0).Bit(5, M(0x02)),
    Milli(73, 26).When(kTornado0).Bit(5, M(0x01)),
    IntByte(83, 16).When(kTornado0).Bit(4, M(0x20)),
    Milli(93, 34).When(kTornado0).Bit(5, M(0x04)),
    Milli(103, 38).When(kTornado0).Bit(5, M(0x08)),
};
constexpr Keyword kKrsDirection[] = {{"RCT", 0}, {"LNK", 1}};
constexpr FieldSpec k2800Mode1[] = {
    Lookup(23, 10, 10, kKrsDirection).When(kTornado1),
    Milli(43, 30).When(kTornado1).Bit(5, M(0x02)),
    IntByte(63, 26).When(kTornado1).Bit(5, M(0x01)),
    Milli(73, 34).When(kTornado1).Bit(5, M(0x04)),
    Milli(83, 38).When(kTornado1).Bit(5, M(0x08)),
    IntByte(93, 16).When(kTornado1).Bit(4, M(0x20)),
    Milli(103, 42).When(kTornado1).Bit(5, M(0x10)),
};

constexpr RecordTable Turning(std::string_view code, FieldRows a, FieldRows b = {}) {
  return Record(code, kUnitNumber, kTurningSide, a, b).SetsUnitSide(6);
}
constexpr RecordTable Milling(std::string_view code, FieldRows a, FieldRows b = {}) {
  return Record(code, kUnitNumber, kMillingSide, a, b).SetsUnitSide(6);
}

constexpr RecordTable kTables[] = {
    Turning("1000", k1000),
    Turning("1100", k1100),
    Turning("1200", kFasMode, k1300),
    Turning("1300", k1300),
    Turning("1400", k1400),
    Turning("1500", k1500),
    Turning("1600", k1600),
    Turning("1700", k1700),
    Record("1800", kUnitNumber, kManual),
    Milling("2000", k2000),
    Milling("2100", k2100),
    Milling("2200", k2200),
    Milling("2300", k2300),
    Milling("2400", k2400),
    Milling("2500", kContourUnit),
    Milling("2600", kContourUnit),
    Record("2700", kUnitNumber, kManual),
    Record("2800", k2800, k2800Mode0, k2800Mode1).SetsUnitSide(6),
};

}  // namespace

RecordSet MachiningUnitRecords() { return kTables; }

}  // namespace t640
