// Every line of a corpus of well-formed turning blocks, opened through the
// dispatcher and confirmed unchanged, comes back byte for byte; and a tool
// line opened through the editor's export follows the block's first unit.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/dispatcher.h"
#include "editor/core/editor_state.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/editor_fixture.h"
#include "platform/files.h"
#include "platform/testing/temp_root.h"

namespace editor {
namespace {

class TurningRoundTripTest : public edtest::EditorTest {
 protected:
  std::string Corpus() {
    std::optional<std::string> text =
        platform::ReadFile(orvtest::SourcePath("editor/matrix_i/testdata/turning_blocks.txt"));
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
  }
};

TEST_F(TurningRoundTripTest, CorpusLinesComeBackUnchanged) {
  std::string text = Corpus();
  Block block = SplitBlockText(text);
  std::set<std::string> codes;
  for (std::size_t row = 0; row < block.rows.size(); ++row) {
    ASSERT_FALSE(block.rows[row].isVerbatim) << "row " << row;
    if (block.rows[row].IsTitle()) continue;
    const std::string code = block.rows[row].code;
    const RecordEntry* entry = MatrixIFrame().Record(RecordKey(code));
    ASSERT_NE(entry, nullptr) << code;
    // The tool lines follow the unit their block starts with, as if each
    // block were edited on its own.
    if (entry->kind == LineKind::Unit) g_unitToolKey = code.substr(0, 2) + "Wkz";
    codes.insert(code);
    ui::script::Driver driver;
    driver.Expect(entry->idd).Ok();
    EditBlockLine(block, row);
    EXPECT_TRUE(driver.Finished()) << "row " << row << "\n" << driver.Report();
  }
  EXPECT_EQ(JoinBlockText(block), text);
  EXPECT_EQ(codes, (std::set<std::string>{"3000", "3100", "3200", "3300", "3400", "3500", "3600", "3700", "A800",
                                          "A900", "AA00", "AB00", "AC00", "AD00", "B400"}));
}

TEST_F(TurningRoundTripTest, ToolLineThroughTheExport) {
  edtest::EditorLibrary library(root);
  std::string text = Corpus();
  // The GEWINDE block: its tool line has no roughing or finishing mark.
  Block all = SplitBlockText(text);
  std::size_t unit = 0;
  while (unit < all.rows.size() && all.rows[unit].code != "3400") ++unit;
  ASSERT_LT(unit, all.rows.size());
  std::string block;
  for (std::size_t row = unit - 2; row < all.rows.size(); ++row) {
    block += all.rows[row].text + all.rows[row].code + "\n";
    if (row > unit && all.rows[row].code == "0000" && all.rows[row].text.find_first_not_of('-') == std::string::npos)
      break;
  }
  ui::script::Driver driver;
  driver.Expect(3000).Select(3000, 4).Expect(3029).ExpectEnabled(3354, false).ExpectCount(3332, 6).Select(3332, "0")
      .Ok().Expect(3000).Ok();
  std::string out = library.Edit(block);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  ASSERT_EQ(out.size(), block.size());
  std::string toolLine = out.substr(4 * 136, 131);
  EXPECT_EQ(toolLine.substr(0, 1), "R");
  EXPECT_EQ(toolLine.substr(35, 12), "0           ");
  EXPECT_EQ(toolLine.substr(47, 1), "*");
}

}  // namespace
}  // namespace editor
