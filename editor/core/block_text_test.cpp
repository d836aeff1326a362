#include "editor/core/block_text.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/block_builder.h"

namespace editor {
namespace {

TEST(BlockText, SplitJoinPassesEveryLineThrough) {
  std::string good = edtest::Line(" 1  DATA", "A600");
  struct Case {
    const char* name;
    std::string text;
    std::size_t rows;
    std::size_t verbatim;
  } cases[] = {
      {"well-formed", good + good, 2, 0},
      {"empty line", good + "\n" + good, 3, 1},
      {"short line", good + "SHORT0000\n", 2, 1},
      {"long line", good + std::string(140, 'x') + "\n", 2, 1},
      {"CR LF line of 135", good + std::string(134, 'x') + "\r\n", 2, 1},
      {"CR LF line of 136", good + std::string(kTextColumns, ' ') + "A600\r\n", 2, 1},
      {"unterminated last line", good + "TAIL", 1, 0},
      {"no line end at all", std::string(kLineLength, 'x'), 0, 0},
      {"empty text", "", 0, 0},
  };
  for (const Case& c : cases) {
    Block block = SplitBlockText(c.text);
    EXPECT_EQ(block.rows.size(), c.rows) << c.name;
    std::size_t verbatim = 0;
    for (const BlockRow& row : block.rows) verbatim += row.isVerbatim;
    EXPECT_EQ(verbatim, c.verbatim) << c.name;
    EXPECT_EQ(JoinBlockText(block), c.text) << c.name;
  }
}

TEST(BlockText, WellFormedRowsSplitAtColumn131) {
  Block block = SplitBlockText(edtest::Line("ABC", "C902"));
  ASSERT_EQ(block.rows.size(), 1u);
  EXPECT_EQ(block.rows[0].text, PadToTextColumns("ABC"));
  EXPECT_EQ(block.rows[0].code, "C902");
  EXPECT_FALSE(block.rows[0].isVerbatim);
}

TEST(BlockText, VerbatimRowsHaveNoKindAndAreNoTitles) {
  LineKinds kinds = MatrixIFrame().Kinds();
  Block block = SplitBlockText(std::string(kTextColumns, ' ') + "A600\r\n" + std::string(kTextColumns, ' ') + "0000\r\n");
  ASSERT_EQ(block.rows.size(), 2u);
  EXPECT_EQ(kinds.OfRow(block.rows[0]), LineKind::None);
  EXPECT_FALSE(block.rows[1].IsTitle());
}

TEST(BlockText, RecordKey) {
  struct Case {
    const char* code;
    int key;
  } cases[] = {
      {"2000", 0x20}, {"C902", 0x2C9}, {"0000", 0}, {"B802", 0x2B8}, {"c902", 0x2C9}, {"A100", 0xA1},
      {"    ", 0},    {"XYZW", 0},     {"00 1", 0x100}, {"20G0", 0x0},  {"0100", 0x1},   {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordKey(c.code), c.key) << c.code;
}

// The Matrix I ranges at and around every boundary.
TEST(BlockText, MatrixIKindBoundaries) {
  LineKinds kinds = MatrixIFrame().Kinds();
  struct Case {
    int key;
    LineKind kind;
  } cases[] = {
      {0x00, LineKind::None},      {0x01, LineKind::Unit},      {0x66, LineKind::Unit},
      {0x67, LineKind::None},      {0xA0, LineKind::None},      {0xA1, LineKind::Sequence},
      {0xA6, LineKind::Sequence},  {0xA7, LineKind::None},      {0xA8, LineKind::Figure},
      {0xAD, LineKind::Figure},    {0xAE, LineKind::None},      {0xAF, LineKind::None},
      {0xB0, LineKind::Tool},      {0xB4, LineKind::Tool},      {0xB5, LineKind::None},
      {0xB7, LineKind::None},      {0xB8, LineKind::Sequence},  {0xBA, LineKind::Sequence},
      {0xBB, LineKind::None},      {0x2B7, LineKind::None},     {0x2B8, LineKind::Figure},
      {0x2BC, LineKind::Figure},   {0x2CF, LineKind::Figure},   {0x2D0, LineKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(kinds.OfKey(c.key), c.kind) << std::hex << c.key;
}

// The catalogue is transcribed by hand: every row's key must be its code's
// key, its kind the kind of that key, and keys unique.
TEST(BlockText, CatalogueAgreesWithCodesAndKinds) {
  const EditorFrame& frame = MatrixIFrame();
  LineKinds kinds = frame.Kinds();
  std::set<int> keys;
  for (const RecordEntry& entry : frame.catalogue) {
    EXPECT_EQ(RecordKey(entry.code), entry.key) << entry.code;
    EXPECT_EQ(kinds.OfKey(entry.key), entry.kind) << entry.code;
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.code;
    bool point = entry.key >= 0x20 && entry.key <= 0x2B;
    bool line = (entry.key >= 0x40 && entry.key <= 0x44) || (entry.key >= 0x50 && entry.key <= 0x53) ||
                (entry.key >= 0x60 && entry.key <= 0x66);
    EXPECT_EQ(entry.unitKind, point ? "PKT" : line ? "LIN" : "") << entry.code;
  }
}

}  // namespace
}  // namespace editor
