// Every line of the corpus, opened in its dialog and confirmed unchanged,
// comes back byte for byte: each line through the dispatcher, and each
// block through the main block dialog (which rebuilds nothing then).
#include <gtest/gtest.h>

#include <set>

#include "editor/core/record_dialog.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/core/testing/line_tables.h"
#include "editor/t_plus/t_plus_frame.h"
#include "editor/t_plus/t_plus_state.h"

namespace editor {
namespace {

class TPlusCorpusTest : public edtest::EditorTest {
 protected:
  TPlusCorpusTest() : EditorTest(TPlusFrame()) {}
};

TEST_F(TPlusCorpusTest, LinesComeBackUnchanged) {
  const std::set<std::string> all{"0100", "0200", "0300", "0400", "0500", "0800", "0900", "0B00", "1000",
                                  "1100", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "4000",
                                  "4100", "4200", "4300", "4400", "4500", "4600", "4900", "5000", "5100", "5200",
                                  "5300", "5400", "5500", "5600", "2000", "2100", "2200", "2300", "2400",
                                  "2500", "2600", "2700", "2800", "6000", "6100", "6200", "6300"};
  for (edtest::OpenedIn how : {edtest::OpenedIn::Dispatcher, edtest::OpenedIn::BlockDialog}) {
    g_measureTypeNew.clear();
    g_measureTypeOld.clear();
    g_millTypeNew.clear();
    g_millTypeOld.clear();
    edtest::CorpusRoundTrip trip{.openedIn = how};
    trip.opens = [](std::string_view, const RecordEntry* entry) {
      return entry != nullptr && FindRecordDialog(entry->dialogClass) != nullptr;
    };
    EXPECT_EQ(edtest::RoundTripCorpus("editor/t_plus/dialogs/testdata/lines.txt", trip), all);
  }
}

// The tables are transcribed by hand. The catalogue names the caption text,
// not the resource's.
TEST_F(TPlusCorpusTest, TablesFitTheirForms) { edtest::CheckLineTables(TPlusFrame(), false); }

}  // namespace
}  // namespace editor
