// The engine with the parameters of a 50-byte, most-significant-first
// control: what the Matrix I tables do not show.
#include <gtest/gtest.h>

#include "encoder/core/dispatch.h"
#include "encoder/core/record_encoder.h"
#include "encoder/core/testing/record_case.h"

namespace {

using namespace encoder;
using encodertest::Hex;
using encodertest::Line;

bool SecondUnitOrLater(const FieldEnv& env) { return env.context.recordCount() > 0; }

constexpr FieldSpec kUnit[] = {
    Whole(0, 4, 1),
    Number(10, 10, kLengthScale, 6, 4).Bit(5, 0),
    Number(20, 10, 1, 10, 2).ValueAt(20, 4).Bit(5, 1),
    Number(30, 10, 100, 12, 1).AbsentWhen("FEST").Bit(5, 2),
    Whole(40, 10, 13).When(CharIs(5, 'R')).Bit(4, 0),
    Whole(50, 10, 14).When(Custom(SecondUnitOrLater)),
};
constexpr FieldSpec kTool[] = {Whole(1, 4, 1)};
constexpr FieldSpec kOtherTool[] = {Whole(1, 4, 1), Whole(10, 10, 6)};

constexpr RecordTable kTables[] = {
    Record("0100", kUnit).StartsProgram().SetsUnitKind(),
    Record("2000", kUnit).SetsUnitKind(),
    Record("B100", kTool).When(UnitKindIn({0x20})).TakesUnitKind(2),
    Record("B100", kOtherTool).When(UnitKindIn({0x01})).TakesUnitKind(2),
};

ControlFormat SmallControl() {
  ControlFormat format;
  format.record = {
      .size = 50, .order = ByteOrder::BigEndian, .kindAt = 0, .subKindAt = -1, .presenceAt = 4, .presenceBytes = 2};
  format.lengthScale = 100000;
  return format;
}

TEST(Engine, ControlParametersAndStateDrivenDispatch) {
  ControlFormat format = SmallControl();
  RecordDispatch dispatch{kTables};
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::string> records;  // as hex, 50 bytes each, trailing zeros left out
  } cases[] = {
      {"length scale, value columns, absent word, line character",
       Line("2000", {{0, "7"}, {5, "R"}, {10, "1.5"}, {20, "12  9"}, {30, "FEST"}, {40, "5"}}) + "\n",
       {"200700000103000249F0000C0005"}},
      {"a line that does not start with R leaves the row out",
       Line("2000", {{0, "3"}, {30, "0.5"}, {40, "5"}}) + "\n",
       {"20030000000400000000000032"}},
      {"the tool table follows the unit before it",
       Line("2000", {{0, "1"}}) + "\n" + Line("B100", {{1, "4"}, {10, "9"}}) + "\n" + Line("0100", {}) + "\n" +
           Line("B100", {{1, "5"}, {10, "9"}}) + "\n",
       {"01", "B1050100000009"}},
      {"a custom test sees the records before the line",
       Line("2000", {{50, "6"}}) + "\n" + Line("2000", {{50, "6"}}) + "\n",
       {"20", "200000000000000000000000000006"}},
      {"no table for the state: no record", Line("B100", {{1, "4"}}) + "\n", {}},
  };
  for (const Case& c : cases) {
    EncodeContext context(format);
    dispatch.EncodeText(context, c.text);
    ASSERT_EQ(context.records.size(), 50 * c.records.size()) << c.name;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      std::string want = c.records[i] + std::string(100 - c.records[i].size(), '0');
      EXPECT_EQ(Hex(std::string_view(context.records).substr(50 * i, 50)), want) << c.name << ", record " << i;
    }
  }
}

TEST(Engine, SplittingTakesOnlyLinesEndedByNewline) {
  std::vector<std::pair<std::string, std::string>> got;
  SplitProgramText("ab0100\nx\r\n\nlast", [&](std::string_view code, std::string_view line) {
    got.emplace_back(std::string(code), std::string(line));
  });
  std::vector<std::pair<std::string, std::string>> want = {{"0100", "ab0100"}, {"x\r", "x\r"}, {"", ""}};
  EXPECT_EQ(got, want);
}

// A set taken without some codes: both tables of a code go, the others stay
// in their order.
TEST(Engine, SetWithoutSomeCodes) {
  std::vector<RecordTable> kept = Without(kTables, {"B100", "0100", "9900"});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].code, "2000");
  EXPECT_EQ(Without(kTables, {}).size(), std::size(kTables));
}

}  // namespace
