// Well-formed lines of the turning, drilling and milling units, their tool
// lines and figures, opened and confirmed unchanged, come back byte for byte:
// this editor's own classes on its corpus, the Matrix I classes it links as
// they are on the Matrix I corpora.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/mt640pro/mt640pro_frame.h"

namespace editor {
namespace {

class Mt640ProMachiningCorpusTest : public edtest::EditorTest {
 protected:
  Mt640ProMachiningCorpusTest() : EditorTest(Mt640ProFrame()) {}
};

std::set<std::string> Codes(std::initializer_list<const char*> codes) { return {codes.begin(), codes.end()}; }

TEST_F(Mt640ProMachiningCorpusTest, OwnClassesOnTheirCorpus) {
  const std::set<std::string> own =
      Codes({"3000", "3100", "3200", "3300", "3400", "3500", "3600", "3700", "B400", "B000", "2000", "2100", "2200",
             "2300", "2400", "2500", "2600", "2700", "2800", "2900", "2A00", "2B00", "4000", "4100", "4200",
             "4300", "4400", "5000", "5100", "5200", "5300", "6000", "6100", "6300", "6600", "B100", "B200"});
  edtest::CorpusRoundTrip how;
  // Opened in the block dialog: the tool lines follow the block's first unit.
  how.openedIn = edtest::OpenedIn::BlockDialog;
  how.opens = [&](std::string_view code, const RecordEntry*) { return own.count(std::string(code)) > 0; };
  EXPECT_EQ(edtest::RoundTripCorpus("editor/mt640pro/testdata/machining_lines.txt", how), own);
}

TEST_F(Mt640ProMachiningCorpusTest, FiguresOnTheirCorpus) {
  const std::set<std::string> figures =
      Codes({"C002", "C102", "C202", "C302", "C702", "C802", "C902", "CA02", "CB02", "CF02"});
  edtest::CorpusRoundTrip how;
  how.opens = [&](std::string_view code, const RecordEntry*) { return figures.count(std::string(code)) > 0; };
  EXPECT_EQ(edtest::RoundTripCorpus("editor/mt640pro/testdata/figure_lines.txt", how), figures);
}

TEST_F(Mt640ProMachiningCorpusTest, SharedClassesOnTheMatrixICorpora) {
  const std::set<std::string> shared =
      Codes({"2000", "2100", "2200", "2300", "2400", "2500", "2600", "2700", "2800", "2900", "2A00", "2B00", "B802",
             "B902", "BA02", "BB02", "BF02", "BA00"});
  edtest::CorpusRoundTrip how;
  how.opens = [&](std::string_view code, const RecordEntry*) { return shared.count(std::string(code)) > 0; };
  std::set<std::string> codes;
  for (const char* corpus : {"editor/matrix_i/testdata/point_units.txt", "editor/matrix_i/testdata/point_figures.txt",
                             "editor/core/general/testdata/lines_10_to_14.txt"})
    codes.merge(edtest::RoundTripCorpus(corpus, how));
  EXPECT_EQ(codes, shared);
}

}  // namespace
}  // namespace editor
