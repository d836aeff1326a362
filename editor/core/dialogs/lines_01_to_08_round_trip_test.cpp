// Well-formed lines of the general units and their sequences, opened in
// their dialogs and confirmed unchanged, come back byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/editor_fixture.h"
#include "platform/testing/temp_root.h"

namespace editor {
namespace {

class GeneralLinesRoundTripTest : public edtest::EditorTest {};

TEST_F(GeneralLinesRoundTripTest, UnchangedLinesComeBackByteForByte) {
  std::string corpus = orvtest::ReadBytes(orvtest::SourcePath("editor/core/dialogs/testdata/lines_01_to_08.txt"));
  ASSERT_FALSE(corpus.empty());
  const std::set<std::string> codes = {"0100", "0400", "0500", "0600", "0700", "0800", "A100", "A200", "A500", "A600"};
  std::set<std::string> seen;
  std::string heading;
  for (std::size_t at = 0, end; (end = corpus.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = corpus.substr(at, end - at);
    ASSERT_EQ(line.size(), kTextColumns + 4) << line;
    std::string text = line.substr(0, kTextColumns), code = line.substr(kTextColumns);
    if (code == "0000") {
      if (text.find_first_not_of('-') != std::string::npos) heading = text;
      continue;
    }
    ASSERT_TRUE(codes.count(code)) << code;
    seen.insert(code);
    const RecordEntry* entry = MatrixIFrame().Record(RecordKey(code));
    ASSERT_NE(entry, nullptr);
    ui::script::Driver driver;
    driver.Expect(entry->idd).Ok();
    LineRun run = RunLine(code, heading, text, driver);
    EXPECT_TRUE(driver.Finished()) << code << "\n" << driver.Report();
    EXPECT_EQ(run.line, text) << code;
  }
  EXPECT_EQ(seen, codes);
}

}  // namespace
}  // namespace editor
