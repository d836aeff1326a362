// Every line of a corpus of well-formed blocks of these units, opened through
// the dispatcher with its section's heading and confirmed unchanged, comes
// back byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/dispatcher.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/editor_fixture.h"
#include "platform/files.h"
#include "platform/testing/temp_root.h"

namespace editor {
namespace {

class CorpusRoundTripTest : public edtest::EditorTest {};

TEST_F(CorpusRoundTripTest, LinesComeBackUnchanged) {
  std::optional<std::string> text =
      platform::ReadFile(orvtest::SourcePath("editor/core/general/testdata/lines_10_to_14.txt"));
  ASSERT_TRUE(text.has_value());
  Block block = SplitBlockText(*text);
  std::set<std::string> codes;
  for (std::size_t row = 0; row < block.rows.size(); ++row) {
    ASSERT_FALSE(block.rows[row].isVerbatim) << "row " << row;
    if (block.rows[row].IsTitle()) continue;
    const RecordEntry* entry = MatrixIFrame().Record(RecordKey(block.rows[row].code));
    ASSERT_NE(entry, nullptr) << block.rows[row].code;
    codes.insert(block.rows[row].code);
    ui::script::Driver driver;
    driver.Expect(entry->idd).Ok();
    EditBlockLine(block, row);
    EXPECT_TRUE(driver.Finished()) << "row " << row << "\n" << driver.Report();
  }
  EXPECT_EQ(JoinBlockText(block), *text);
  EXPECT_EQ(codes, (std::set<std::string>{"1000", "B800", "1100", "B900", "1200", "1300", "1400", "BA00"}));
}

}  // namespace
}  // namespace editor
