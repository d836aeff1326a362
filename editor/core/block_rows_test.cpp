#include "editor/core/block_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/block_builder.h"

namespace editor {
namespace {

using edtest::R;
using ::testing::ElementsAre;

const std::string kSep = edtest::Separator();

class BlockRowsTest : public ::testing::Test {
 protected:
  const EditorFrame& frame = MatrixIFrame();
  LineKinds kinds = frame.Kinds();
  Block Make(std::initializer_list<R> rows) { return SplitBlockText(edtest::BlockOf(rows)); }
  std::size_t UnitRow(const Block& block) { return *UnitRowOf(block, kinds, block.rows.size() - 1); }
};

TEST_F(BlockRowsTest, DeleteNeedsAnotherRowOfTheKind) {
  Block one = Make({{kSep, "0000"}, {"H", "0000"}, {"1  BOHREN", "2000"}, {"WKZ", "0000"}, {" 1   A", "B000"}, {kSep, "0000"}});
  EXPECT_FALSE(DeleteLine(one, kinds, 4));
  EXPECT_FALSE(DeleteLine(one, kinds, 2));  // unit row
  EXPECT_FALSE(DeleteLine(one, kinds, 1));  // title row

  Block two = Make({{"WKZ", "0000"}, {" 1   A", "B000"}, {" 2   B", "B000"}});
  EXPECT_TRUE(DeleteLine(two, kinds, 1));
  RenumberLines(two, kinds);
  EXPECT_THAT(edtest::Summary(two), ElementsAre("0000:WKZ", "B000: 1   B"));

  // Both sequence ranges count as one kind.
  Block seq = Make({{" 1", "A600"}, {" 2", "B800"}});
  EXPECT_TRUE(DeleteLine(seq, kinds, 1));
  EXPECT_FALSE(DeleteLine(seq, kinds, 0));
}

TEST_F(BlockRowsTest, InsertCopiesTheCodeAndRenumbersTheKind) {
  Block block = Make({{kSep, "0000"}, {"U", "2000"}, {"FRM", "0000"}, {" 1   a", "B902"}, {" 2   b", "B902"},
                      {" 1   t", "B000"}, {kSep, "0000"}});
  EXPECT_FALSE(InsertLineAfter(block, kinds, 1));  // unit row
  EXPECT_TRUE(InsertLineAfter(block, kinds, 3));
  std::vector<std::size_t> changed = RenumberLines(block, kinds);
  EXPECT_THAT(changed, ElementsAre(4, 5));
  EXPECT_THAT(edtest::Summary(block), ElementsAre("0000:---", "2000:U", "0000:FRM", "B902: 1   a", "B902: 2",
                                                  "B902: 3   b", "B000: 1   t", "0000:---"));
  EXPECT_EQ(block.rows[4].text.size(), kTextColumns);
}

TEST_F(BlockRowsTest, RenumberCountsEachKindOverTheList) {
  Block block = Make({{"x9999abc", "A100"}, {"x9999", "B000"}, {"x", "B400"}, {"x", "B800"}, {"x", "0100"},
                      {"x", "BC02"}, {"x", "AD00"}});
  block.rows[6].text = "";  // an empty text row becomes the number alone
  RenumberLines(block, kinds);
  EXPECT_THAT(edtest::Summary(block), ElementsAre("A100:x1   abc", "B000:x1", "B400:x2", "B800:x2", "0100:x",
                                                  "BC02:x1", "AD00:2"));
}

// A sub-program block of the standard shape.
TEST_F(BlockRowsTest, SequenceDeleteAndInsertOnTheStandardShape) {
  Block block = Make({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"1     UNTER PR", "0500"}, {"SNr.", "0000"},
                      {" 1", "A500"}, {" 2", "A500"}, {kSep, "0000"}});
  std::size_t unit = 2;
  EXPECT_TRUE(HasUnitSequence(block, kinds, unit));
  EXPECT_TRUE(DeleteUnitSequence(block, kinds, unit));
  EXPECT_THAT(edtest::Summary(block), ElementsAre("0000:---", "0000:ENr.  EINH", "0500:1     UNTER PR", "0000:---"));
  EXPECT_FALSE(DeleteUnitSequence(block, kinds, unit));

  EXPECT_TRUE(InsertUnitSequence(block, kinds, unit, frame.sequenceTemplates));
  EXPECT_THAT(edtest::Summary(block),
              ElementsAre("0000:---", "0000:ENr.  EINH", "0500:1     UNTER PR",
                          "0000:SNr.   ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6",
                          "A500: 1", "0000:---"));
  EXPECT_EQ(block.rows[3].text.size(), kTextColumns);
}

TEST_F(BlockRowsTest, EndSequenceGoesAfterAnEndUnitWithoutSeparator) {
  Block block = Make({{kSep, "0000"}, {"ENr.", "0000"}, {"9     ENDE", "0400"}});
  EXPECT_TRUE(InsertUnitSequence(block, kinds, 2, frame.sequenceTemplates));
  EXPECT_THAT(edtest::Summary(block),
              ElementsAre("0000:---", "0000:ENr.", "0400:9     ENDE",
                          "0000:SNr.    DATEN1    DATEN2    DATEN3    DATEN4    DATEN5    DATEN6    DATEN7    DATEN8    DATEN9",
                          "A600: 1"));
  EXPECT_TRUE(DeleteUnitSequence(block, kinds, 2));
  EXPECT_EQ(block.rows.size(), 3u);
  // Units without a sequence template get nothing.
  Block other = Make({{"U", "2000"}, {kSep, "0000"}});
  EXPECT_FALSE(InsertUnitSequence(other, kinds, 0, frame.sequenceTemplates));
  EXPECT_EQ(other.rows.size(), 2u);
}

// In a list of several units only the unit in question is touched, and a
// separator is never taken for a heading.
TEST_F(BlockRowsTest, SequenceStepsStayInsideTheirUnit) {
  Block block = Make({{kSep, "0000"}, {"H", "0000"}, {"1 UNTER PR", "0500"}, {"SNr.", "0000"}, {" 1", "A500"},
                      {kSep, "0000"}, {kSep, "0000"}, {"H", "0000"}, {"2 KONVENT", "0600"}, {"SNr.", "0000"},
                      {" 2", "A100"}, {kSep, "0000"}, {"9 ENDE", "0400"}, {kSep, "0000"}, {" 3", "A600"}});
  EXPECT_TRUE(DeleteUnitSequence(block, kinds, 8));
  EXPECT_THAT(edtest::Summary(block),
              ElementsAre("0000:---", "0000:H", "0500:1 UNTER PR", "0000:SNr.", "A500: 1", "0000:---", "0000:---",
                          "0000:H", "0600:2 KONVENT", "0000:---", "0400:9 ENDE", "0000:---", "A600: 3"));
  EXPECT_TRUE(DeleteUnitSequence(block, kinds, 10));
  EXPECT_EQ(edtest::Summary(block).back(), "0000:---");
  EXPECT_TRUE(InsertUnitSequence(block, kinds, 8, frame.sequenceTemplates));
  EXPECT_EQ(block.rows[9].code, "0000");
  EXPECT_EQ(block.rows[10].code, "A100");
  EXPECT_EQ(block.rows[11].code, "0000");
  EXPECT_EQ(block.rows[12].code, "0400");
}

TEST_F(BlockRowsTest, HeadingRows) {
  Block block = Make({{" 1", "A600"}, {"H1", "0000"}, {"U", "2000"}, {"WKZ", "0000"}, {" 1", "B000"}, {"F1", "0000"},
                      {" 1", "B902"}, {"F2", "0000"}, {" 2", "B902"}, {"x", "0000"}, {" 2", "B000"}});
  struct Case {
    std::size_t sel;
    std::optional<std::size_t> heading;
  } cases[] = {
      {0, std::nullopt},  // the first row of its kind is the list's first row
      {2, 1}, {4, 3}, {10, 3}, {6, 5}, {8, 7}, {1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(HeadingRowFor(block, kinds, c.sel), c.heading) << c.sel;
  // A figure row without a title above it takes the row above the first figure row.
  Block figures = Make({{"U", "2000"}, {" 1", "B902"}, {" 2", "B902"}});
  EXPECT_EQ(HeadingRowFor(figures, kinds, 2), 0u);
}

TEST_F(BlockRowsTest, FigureRebuildReplacesTheUnitsOwnSection) {
  auto figures = std::span<const FigureTemplate>(frame.pointFigures);
  Block block = Make({{kSep, "0000"}, {"H", "0000"}, {"1 BOHREN XC", "2000"}, {"WKZ", "0000"}, {" 1", "B000"},
                      {"FRM", "0000"}, {" 1", "B902"}, {" 2", "B902"}, {kSep, "0000"}});
  RebuildFigureSection(block, kinds, 2, FigureTemplateFor(figures, "ZC"));
  EXPECT_THAT(edtest::Summary(block),
              ElementsAre("0000:---", "0000:H", "2000:1 BOHREN XC", "0000:WKZ", "B000: 1",
                          "0000:FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     SPT-Y     Nr.       WINKL     Q    R",
                          "B802: 1", "0000:---"));

  // A plane word without a template removes the section and keeps the separator.
  RebuildFigureSection(block, kinds, 2, FigureTemplateFor(figures, "QQ"));
  EXPECT_THAT(edtest::Summary(block), ElementsAre("0000:---", "0000:H", "2000:1 BOHREN XC", "0000:WKZ", "B000: 1", "0000:---"));

  // Without a figure section the new one goes before the closing separator.
  RebuildFigureSection(block, kinds, 2, FigureTemplateFor(std::span<const FigureTemplate>(frame.lineFigures), "/Y"));
  ASSERT_EQ(block.rows.size(), 8u);
  EXPECT_EQ(block.rows[5].code, "0000");
  EXPECT_EQ(block.rows[6].code, "CF02");
  EXPECT_TRUE(IsSeparator(block.rows[7]));
}

TEST_F(BlockRowsTest, FigureRebuildLeavesOtherUnitsAlone) {
  Block block = Make({{"H", "0000"}, {"1 BOHREN", "2000"}, {"FRM", "0000"}, {" 1", "B902"}, {kSep, "0000"},
                      {"H", "0000"}, {"2 FLACH", "6000"}, {"FRM", "0000"}, {" 2", "C902"}, {kSep, "0000"}});
  RebuildFigureSection(block, kinds, 1, FigureTemplateFor(std::span<const FigureTemplate>(frame.pointFigures), "XY"));
  std::vector<std::string> rows = edtest::Summary(block);
  EXPECT_EQ(rows[3], "BB02: 1");
  EXPECT_THAT(std::vector<std::string>(rows.begin() + 4, rows.end()),
              ElementsAre("0000:---", "0000:H", "6000:2 FLACH", "0000:FRM", "C902: 2", "0000:---"));
}

// Every figure heading and sequence heading fits the display columns.
TEST_F(BlockRowsTest, TemplatesFitTheDisplayColumns) {
  for (const FigureTemplate& t : frame.pointFigures) EXPECT_LE(t.heading.size(), kTextColumns) << t.plane;
  for (const FigureTemplate& t : frame.lineFigures) EXPECT_LE(t.heading.size(), kTextColumns) << t.plane;
  for (const SequenceTemplate& t : frame.sequenceTemplates) EXPECT_LE(t.heading.size(), kTextColumns) << t.unitCode;
}

}  // namespace
}  // namespace editor
