// The program join part by part: which lines of a macro are given and which
// unit rows are numbered.
#include "camlink/engine/program_join.h"

#include <gtest/gtest.h>

#include "camlink/testing/addin_fixture.h"

namespace {

using camtest::Line;

constexpr camlink::UnitRange kTPlusStop[] = {{0x29, 0xFF}};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0, end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1)
    lines.push_back(text.substr(pos, end - pos));
  return lines;
}
std::string Sep() { return Line(edtest::Separator(), "0000"); }
std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ProgramJoin, MacroLines) {
  struct Case {
    const char* name;
    std::string macro;
    std::string given;
  } cases[] = {
      {"one unit block", Sep() + Line("ENr.", "0000") + Line("7  X", "1000") + Line(" 1", "5000") + Sep() + "*\n",
       Line("ENr.", "0000") + Line("1  X", "1000") + Line(" 1", "5000") + Sep()},
      // A macro saved from a two-chain result holds the block twice.
      {"two chains",
       Sep() + Line("ENr.", "0000") + Line("1  X", "2400") + Line(" 1", "6200") + Sep() + Line("ENr.", "0000") +
           Line("1  X", "2400") + Line(" 1", "6200") + Sep(),
       Line("ENr.", "0000") + Line("1  X", "2400") + Line(" 1", "6200") + Sep() + Line("ENr.", "0000") +
           Line("2  X", "2400") + Line(" 1", "6200") + Sep()},
      {"a single counted line", Sep() + Line("7  X", "1000") + Sep(), Line("7  X", "1000")},
      // Lines that begin with "0000" and "*" lines are never given.
      {"skipped lines", Line("0000", "0000") + Line("ENr.", "0000") + Line("*", "1000") + Line("12345", "1000"),
       Line("ENr.", "0000") + Line("1  45", "1000")},
  };
  for (const Case& c : cases) {
    camlink::ProgramJoin join(kTPlusStop, "0500");
    EXPECT_TRUE(join.Macro(Lines(c.macro)));
    EXPECT_EQ(Text(join.lines), c.given) << c.name;
  }
}

TEST(ProgramJoin, CommonAndEndBlocks) {
  camlink::ProgramJoin join(kTPlusStop, "0500");
  join.Common(Lines("*\n" + camtest::CommonBlock() + Line(" 1", "5000") + Line("after", "0100")));
  EXPECT_EQ(Text(join.lines), camtest::CommonBlock());
  join.lines.clear();
  EXPECT_TRUE(join.End(Lines(Sep() + camtest::EndBlock("9") + "*\n" + Line(" 1", "2900"))));
  EXPECT_EQ(Text(join.lines), camtest::EndBlock("1"));
}

// Three columns hold the unit numbers up to 999; a row is never made longer.
TEST(ProgramJoin, UnitNumbersStopAt999) {
  std::string block = Sep() + Line("ENr.", "0000") + Line("1  X", "1000") + Sep();
  std::string many;
  for (int i = 0; i < 999; ++i) many += block;
  camlink::ProgramJoin join(kTPlusStop, "0500");
  EXPECT_TRUE(join.Macro(Lines(many)));
  EXPECT_EQ(join.lines[3 * 998 + 1], Line("999X", "1000").substr(0, 135));
  EXPECT_FALSE(join.End(Lines(camtest::EndBlock("1"))));
  EXPECT_FALSE(camlink::ProgramJoin(kTPlusStop, "0500").Macro(Lines(many + block)));
}

}  // namespace
