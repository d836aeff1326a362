// Every line whose dialog this library holds, opened through the dispatcher
// with its section's heading and confirmed unchanged, comes back byte for
// byte: this editor's corpus, and the Matrix I corpora for the classes it
// shares with that editor.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/editor_state.h"
#include "editor/core/record_dialog.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/mt640pro/mt640pro_frame.h"

namespace editor {
namespace {

class Mt640ProCorpusTest : public edtest::EditorTest {
 protected:
  Mt640ProCorpusTest() : EditorTest(Mt640ProFrame()) {}
};

TEST_F(Mt640ProCorpusTest, LinesComeBackUnchanged) {
  edtest::CorpusRoundTrip own;
  own.opens = [](std::string_view, const RecordEntry* entry) {
    return entry != nullptr && FindRecordDialog(entry->dialogClass) != nullptr;
  };
  std::set<std::string> codes = edtest::RoundTripCorpus("editor/mt640pro/testdata/unit_lines.txt", own);
  EXPECT_EQ(codes, (std::set<std::string>{"0100", "0400", "0600", "A100", "0700", "0800", "1100", "B900", "1200", "1400", "1500", "3800", "AE00"}));

  const std::set<std::string> shared{"0500", "A500", "A200", "1000", "B800", "1300",
                                     "A800", "A900", "AA00", "AB00", "AC00", "AD00"};
  edtest::CorpusRoundTrip matrixI;
  matrixI.opens = [&](std::string_view code, const RecordEntry*) { return shared.count(std::string(code)) > 0; };
  std::set<std::string> sharedCodes;
  for (const char* corpus : {"editor/core/dialogs/testdata/lines_01_to_08.txt",
                             "editor/core/general/testdata/lines_10_to_14.txt",
                             "editor/matrix_i/testdata/turning_blocks.txt"})
    sharedCodes.merge(edtest::RoundTripCorpus(corpus, matrixI));
  EXPECT_EQ(sharedCodes, shared);
}

}  // namespace
}  // namespace editor
