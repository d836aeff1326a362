// The result file's grammar: values, records, brackets, and the reading of
// keyword and value lines.
#include "camlink/engine/result_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using camlink::RecordKind;
using Effect = camlink::KeywordLine::Effect;

TEST(ResultFile, ValuesAreWrittenWithThreeDecimals) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{20.0, "20.000"},       {-15.0, "-15.000"}, {0.0005, "0.001"},     {-0.0004, "-0.000"},
               {1234567.25, "1234567.250"}, {1e-9, "0.000"}, {-0.0, "-0.000"}};
  for (const Case& c : cases) EXPECT_EQ(camlink::FormatValue(c.value), c.text) << c.value;
  EXPECT_EQ(camlink::FormatValue(camlink::RoundSmall(-0.0004)), "0.000");
  EXPECT_EQ(camlink::RoundSmall(-0.001), -0.001);
}

TEST(ResultFile, RecordsAndBrackets) {
  std::string out;
  camlink::ResultWriter writer(out);
  writer.StartChain(1);
  EXPECT_TRUE(writer.Record("LINIE", {20.0, 0.0, 20.0, -15.0}));
  writer.EndChain(1);
  EXPECT_EQ(out, "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -15.000 \n[ENDE KETTE 1]\n");
}

TEST(ResultFile, AValueThatIsNotFiniteWritesNothing) {
  std::string out;
  camlink::ResultWriter writer(out);
  EXPECT_FALSE(writer.Record("LINIE", {1.0, std::numeric_limits<double>::quiet_NaN(), 2.0, 3.0}));
  EXPECT_FALSE(writer.Record("VEX", {1.0, 2.0, std::numeric_limits<double>::infinity(), 3.0, 4.0}));
  EXPECT_EQ(out, "");
}

TEST(ResultFile, KeywordLines) {
  struct Case {
    const char* line;
    Effect effect;
    RecordKind kind;
  } cases[] = {
      {"[PUNKT_XC]", Effect::Kind, RecordKind::Point},   {"[linie]", Effect::Kind, RecordKind::Line},
      {"[LINIE_Y]", Effect::Kind, RecordKind::Line},     {"[RECHTS]", Effect::Kind, RecordKind::Right},
      {"[KAV]", Effect::Kind, RecordKind::Right},        {"[LINKS]", Effect::Kind, RecordKind::Left},
      {"[VEX]", Effect::Kind, RecordKind::Left},         {"[KREIS]", Effect::Kind, RecordKind::Circle},
      {"[UEBER]", Effect::Transition, RecordKind::Line}, {"[INDEX]", Effect::Index, RecordKind::None},
      {"[START KETTE 2]", Effect::ChainStart, RecordKind::None},
      {"[ENDE KETTE 2]", Effect::Nothing, RecordKind::None},
      // The first text of the list that the line holds decides.
      {"x [VEX] [LINIE]", Effect::Kind, RecordKind::Line},
  };
  for (const Case& c : cases) {
    camlink::KeywordLine read = camlink::ReadKeywordLine(c.line);
    EXPECT_EQ(read.effect, c.effect) << c.line;
    EXPECT_EQ(read.kind, c.kind) << c.line;
  }
}

TEST(ResultFile, ValueLinesAreCutAtBlanks) {
  using V = std::vector<std::string>;
  EXPECT_EQ(camlink::CutValues("20.000 0.000 20.000 -15.000 "), (V{"20.000", "0.000", "20.000", "-15.000"}));
  // One-character pieces go, so the later values move up; the text after the
  // last blank is not taken.
  EXPECT_EQ(camlink::CutValues("1.5 0 2.5  7.25"), (V{"1.5", "2.5"}));
  EXPECT_EQ(camlink::CutValues("1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0 9.0 "),
            (V{"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0"}));
  EXPECT_EQ(camlink::CutValues(""), V{});
}

}  // namespace
