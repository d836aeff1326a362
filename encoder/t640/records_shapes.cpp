// The shape lines under the turning and milling units. Every field stands in
// a slot with a fixed presence bit; "(*)" fields are not given as "*".
#include "encoder/t640/record_rules.h"
#include "encoder/t640/record_sets.h"

namespace t640 {
namespace {

using namespace encoder;

constexpr FieldSpec kRunningNumber[] = {Whole(1, 5, 1)};

constexpr FieldSpec Feed(int column) { return Slot(Rule(column, 10, 46, FinishingFeed)); }
constexpr Test kNotCtr = ByteNotIn(6, {kCTR});

// Start and end points of the turning shapes; the end point Z is 9 columns
// wide where column 66 holds the end point type.
constexpr FieldSpec kStartPoint[] = {Slot(Milli(27, 18)).NoStar(), Slot(Milli(37, 22)).NoStar()};
constexpr FieldSpec kEndPointTyped[] = {
    Slot(Milli(47, 26)), Slot(Milli(57, 30, 9)),
    Slot(Milli(67, 38)), Marker(66, 4, "R", 38), Marker(66, 5, "$", 38),
};
constexpr FieldSpec kEndPoint[] = {Slot(Milli(47, 26)), Slot(Milli(57, 30))};
constexpr FieldSpec kFeed[] = {Feed(87)};

// The shape type comes first: the radius and the feed of 5000 depend on it.
constexpr FieldSpec k5000Head[] = {
    Whole(1, 5, 1), Slot(Lookup(8, 3, 6, kTurningShapes)), Slot(Milli(17, 34)), Marker(16, 3, "R", 34),
};
constexpr FieldSpec k5400Head[] = {Whole(1, 5, 1), Slot(Milli(17, 34)), Marker(16, 3, "R", 34)};
constexpr FieldSpec k5000Tail[] = {Slot(Milli(77, 42, 9)).NoStar().When(kNotCtr), Feed(87).When(kNotCtr)};
constexpr FieldSpec k5400Tail[] = {Slot(Milli(77, 42, 9)).NoStar(), Feed(87)};
constexpr FieldSpec k5500[] = {Slot(Milli(37, 22)), Slot(Milli(57, 30))};

constexpr Keyword kPatterns[] = {{"PKT", 17}, {"KRE", 18}, {"LIN", 23}};
constexpr FieldSpec k6000[] = {
    Slot(Lookup(8, 3, 6, kPatterns)),
    Slot(Short(77, 8)).NoStar(),
    Slot(IntByte(97, 10)).NoStar(),
    Slot(Milli(17, 18, 9)), Marker(16, 0, "x", 18),
    Slot(Milli(27, 22)), Marker(26, 1, "y", 22),
    Slot(Milli(37, 26)),
    Slot(Milli(47, 30)).NoStar(),
    Slot(Milli(87, 34)).NoStar(),
    Slot(Milli(57, 38)).NoStar(),
    Slot(Milli(67, 42)).NoStar(),
};

// FET: which of the Y, R and Z end values count follows from the side of
// the unit above (mode 2 codes: AUS 17, AUSi 18, PLA .. HNTi 21 .. 24).
constexpr FieldSpec k6100[] = {
    Slot(Milli(17, 18)), Slot(Milli(27, 22)), Slot(Milli(37, 26)),
    Slot(Milli(47, 30)).NoStar().When(Custom(UnitSideIn<17, 18>)),
    Slot(Milli(57, 34)).NoStar().When(Custom(UnitSideIn<21, 22, 23, 24>)),
    Slot(Milli(67, 42, 9)).NoStar().When(Custom(UnitSideIn<17, 18>)),
    Feed(77),
};

constexpr Keyword kContourElements[] = {{"STP", 19}, {"LIN", 20}, {"REC", 21}, {"LNK", 22}};
constexpr FieldSpec k6200[] = {
    Slot(Lookup(8, 3, 6, kContourElements)),
    Slot(Milli(17, 18, 9)).NoStar(), Marker(16, 2, "x", 18),
    Slot(Milli(27, 22, 9)), Marker(26, 3, "y", 22),
    Slot(Milli(37, 26)).NoStar(),
    Slot(Milli(47, 30, 9)).NoStar(),
    Slot(Milli(57, 38)).NoStar(), Marker(56, 4, "R", 38),
    Slot(Milli(67, 42, 9)).NoStar(),
    Feed(77).NoStar(),
};

constexpr RecordTable kTables[] = {
    Record("5000", k5000Head, kStartPoint, kEndPointTyped, k5000Tail),
    Record("5100", kRunningNumber, kStartPoint, kEndPointTyped, kFeed),
    Record("5200", kRunningNumber, kStartPoint, kEndPoint, kFeed),
    Record("5300", kRunningNumber, kStartPoint, kEndPoint),
    Record("5400", k5400Head, kStartPoint, kEndPointTyped, k5400Tail),
    Record("5500", kRunningNumber, k5500),
    Record("6000", kRunningNumber, k6000),
    Record("6100", kRunningNumber, k6100),
    Record("6200", kRunningNumber, k6200),
};

}  // namespace

RecordSet ShapeRecords() { return kTables; }

}  // namespace t640
