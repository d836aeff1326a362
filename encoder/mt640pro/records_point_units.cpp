// Unit lines of the point-machining units 2000 to 2B00. Each leaves its
// kind, number and MODE (byte 20, 0 when blank) for the tool lines after it.
// The unit's name at column 6 is not read.
#include "encoder/mt640pro/record_rules.h"
#include "encoder/mt640pro/record_sets.h"

namespace mt640pro {
namespace {

using namespace encoder;

// A count with its presence bit in byte 4 (byte 5 from bit 8 on).
constexpr FieldSpec Count(int column, int width, int at, int bit) {
  return Whole(column, width, at).Bit(4 + bit / 8, bit % 8);
}

constexpr FieldSpec k2000[] = {Length(44, 36, 0), Length(54, 40, 1), Length(64, 44, 2)};  // BOHREN
constexpr FieldSpec k2100[] = {                                                           // ANSENKEN
    Length(44, 56, 0), Length(54, 60, 1), Length(64, 44, 2), Count(74, 10, 11, 5), Length(84, 36, 3),
    Length(94, 40, 4)};
constexpr FieldSpec k2200[] = {  // R.SENKEN
    Length(44, 56, 0), Length(54, 60, 1), Length(64, 36, 2), Length(74, 40, 3), Length(84, 44, 4)};
constexpr Keyword kPreReaming[] = {{"BOHRER", 1}, {"BOHRST.", 2}, {"SFRA", 3}};
constexpr FieldSpec k2300[] = {  // REIBEN
    Length(44, 36, 0), Length(54, 40, 1), Length(64, 44, 2), Lookup(74, 10, 18, kPreReaming).Bit(4, 3)};
constexpr FieldSpec k2400[] = {  // GEW.BOH.
    Thread(44, 10, 36).Bit(4, 0), Length(54, 40, 1), Length(64, 44, 2), Length(74, 48, 3), Length(84, 52, 4)};
constexpr FieldSpec k2500[] = {  // R.AUSBOH
    Length(44, 36, 0), Length(54, 40, 1),    Count(64, 10, 9, 6),  Count(74, 10, 10, 5),
    Length(84, 56, 3), Length(94, 60, 4),    Length(104, 44, 2),   Count(114, 10, 12, 7)};
constexpr FieldSpec k2600[] = {  // KRS.FRAS; TORN has no bit
    Whole(44, 10, 13),
    Length(54, 36, 0),
    Length(64, 40, 1),
    Length(74, 44, 2),
    Count(84, 7, 9, 5),
    Length(91, 56, 3).NoStar(),
    Length(101, 64, 4).NoStar(),
    Length(111, 48, 6).NoStar(),
    Length(121, 52, 7).NoStar(),
};
constexpr FieldSpec k2700[] = {  // SGEW.BOH
    Thread(44, 10, 36).Bit(4, 0), Length(54, 40, 1),  Length(64, 44, 2), Length(74, 48, 3), Length(84, 52, 4),
    Length(94, 56, 5),            Length(104, 60, 6), Length(114, 64, 7), Count(124, 7, 11, 8)};
constexpr FieldSpec k2800[] = {  // A.BOH T1
    Length(44, 36, 0), Length(54, 40, 1), Length(64, 44, 2), Count(74, 10, 10, 3)};
constexpr FieldSpec k2900[] = {  // A.BOH S1
    Length(44, 36, 0), Length(54, 40, 1), Length(64, 44, 2), Count(74, 10, 9, 4), Count(84, 10, 10, 5),
    Length(94, 48, 3)};
constexpr FieldSpec k2A00[] = {  // A.BOH T2
    Length(44, 56, 0),  Length(54, 60, 1),   Length(64, 64, 2),   Count(74, 10, 11, 7), Count(84, 10, 12, 8),
    Length(94, 36, 3),  Length(104, 40, 4),  Length(114, 44, 5),  Count(124, 7, 10, 6)};
constexpr FieldSpec k2B00[] = {  // A.BOH S2
    Length(44, 56, 0),  Length(54, 60, 1),  Length(64, 64, 2),  Count(74, 4, 11, 9), Count(78, 4, 12, 10),
    Length(82, 48, 3),  Length(92, 36, 4),  Length(102, 40, 5), Length(112, 44, 6), Count(122, 4, 9, 7),
    Count(126, 5, 10, 8)};

constexpr RecordTable Unit(std::string_view code, FieldRows rows) {
  return Record(code, kMachiningUnitHead, rows).SetsUnitKind().SetsUnitSide(20);
}

constexpr RecordTable kTables[] = {
    Unit("2000", k2000), Unit("2100", k2100), Unit("2200", k2200), Unit("2300", k2300),
    Unit("2400", k2400), Unit("2500", k2500), Unit("2600", k2600), Unit("2700", k2700),
    Unit("2800", k2800), Unit("2900", k2900), Unit("2A00", k2A00), Unit("2B00", k2B00),
};

}  // namespace

RecordSet PointUnitRecords() { return kTables; }

}  // namespace mt640pro
