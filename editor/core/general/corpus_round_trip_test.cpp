// Every line of a corpus of well-formed blocks of these units, opened through
// the dispatcher with its section's heading and confirmed unchanged, comes
// back byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"

namespace editor {
namespace {

class CorpusRoundTripTest : public edtest::EditorTest {};

TEST_F(CorpusRoundTripTest, LinesComeBackUnchanged) {
  EXPECT_EQ(edtest::RoundTripCorpus("editor/core/general/testdata/lines_10_to_14.txt"),
            (std::set<std::string>{"1000", "B800", "1100", "B900", "1200", "1300", "1400", "BA00"}));
}

}  // namespace
}  // namespace editor
