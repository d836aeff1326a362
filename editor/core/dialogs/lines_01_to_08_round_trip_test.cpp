// Well-formed lines of the general units and their sequences, opened through
// the dispatcher and confirmed unchanged, come back byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"

namespace editor {
namespace {

class GeneralLinesRoundTripTest : public edtest::EditorTest {};

TEST_F(GeneralLinesRoundTripTest, UnchangedLinesComeBackByteForByte) {
  EXPECT_EQ(edtest::RoundTripCorpus("editor/core/dialogs/testdata/lines_01_to_08.txt"),
            (std::set<std::string>{"0100", "0400", "0500", "0600", "0700", "0800", "A100", "A200", "A500", "A600"}));
}

}  // namespace
}  // namespace editor
