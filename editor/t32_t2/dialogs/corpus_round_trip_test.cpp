// Every line of a corpus of well-formed T2 blocks (every code of the
// catalogue), confirmed unchanged, comes back byte for byte, code included:
// line by line through the dispatcher and in the block dialog.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/t32_t2/t2_frame.h"

namespace editor {
namespace {

class T2CorpusTest : public edtest::EditorTest {
 protected:
  T2CorpusTest() : edtest::EditorTest(T2Frame()) {}
};

// The common unit opens its value list first: its cases are in its own test.
bool OpensAlone(std::string_view code, const RecordEntry*) { return code != "8000"; }

TEST_F(T2CorpusTest, LinesComeBackUnchanged) {
  std::set<std::string> every;
  for (const RecordEntry& entry : T2Frame().catalogue)
    if (entry.code != "8000") every.insert(std::string(entry.code));
  for (edtest::OpenedIn where : {edtest::OpenedIn::Dispatcher, edtest::OpenedIn::BlockDialog})
    EXPECT_EQ(edtest::RoundTripCorpus("editor/t32_t2/testdata/t2_blocks.txt", {.openedIn = where, .opens = OpensAlone}),
              every);
}

}  // namespace
}  // namespace editor
