// Every line of a corpus of well-formed turning blocks, opened through the
// dispatcher and confirmed unchanged, comes back byte for byte; and a tool
// line opened through the editor's export follows the block's first unit.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "platform/files.h"
#include "platform/testing/temp_root.h"

namespace editor {
namespace {

constexpr std::string_view kCorpus = "editor/matrix_i/testdata/turning_blocks.txt";

class TurningRoundTripTest : public edtest::EditorTest {
 protected:
  std::string Corpus() {
    std::optional<std::string> text = platform::ReadFile(orvtest::SourcePath(kCorpus), platform::FileKind::kBlockText);
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
  }
};

TEST_F(TurningRoundTripTest, CorpusLinesComeBackUnchanged) {
  edtest::CorpusRoundTrip how;
  // The tool lines follow the unit their block starts with, as if each
  // block were edited on its own.
  how.beforeOpen = [](std::string_view code, const RecordEntry& entry) {
    if (entry.kind == LineKind::Unit) g_unitToolKey = std::string(code.substr(0, 2)) + "Wkz";
  };
  EXPECT_EQ(edtest::RoundTripCorpus(kCorpus, how),
            (std::set<std::string>{"3000", "3100", "3200", "3300", "3400", "3500", "3600", "3700", "A800", "A900",
                                   "AA00", "AB00", "AC00", "AD00", "B400"}));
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
