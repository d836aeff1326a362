// The T Plus steps around a line edit: milling type scan, sequence part
// rebuilds and the KRS title, on blocks and through the main block dialog.
#include "editor/t_plus/sequence_rebuilds.h"

#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/t_plus/t_plus_frame.h"
#include "editor/t_plus/t_plus_state.h"
#include "ui/script/driver.h"

namespace editor {
namespace {

using edtest::BlockOf;
using edtest::Summary;
const std::string kSep = edtest::Separator();

class TPlusStepsTest : public edtest::EditorTest {
 protected:
  TPlusStepsTest() : edtest::EditorTest(TPlusFrame()) {
    g_measureTypeNew.clear();
    g_measureTypeOld.clear();
    g_millTypeNew.clear();
    g_millTypeOld.clear();
    g_krsTitleVariant = 0;
  }
  // Runs the dispatcher's steps for row `sel` as after a cancelled dialog.
  std::vector<std::string> After(std::string_view text, std::size_t sel, int key) {
    Block block = SplitBlockText(text);
    LineEditOutcome outcome{block.rows.size()};
    AfterTPlusLineEdit(block, sel, key, outcome);
    return Summary(block);
  }
};

// A measuring unit with two sequence rows, then a second unit.
const std::string kMeasure = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 MES", "0400"}, {"SEQ", "0000"},
                                      {" 1", "4100"}, {" 2", "4100"}, {kSep, "0000"}, {"ENr.", "0000"},
                                      {"2 MNL", "1800"}, {"SEQ", "0000"}, {" 3", "5600"}, {kSep, "0000"}});

TEST_F(TPlusStepsTest, MeasureTypeChangeRebuildsTheUnitsSequencePart) {
  struct Case {
    const char* type;
    std::vector<std::string> rows;  // rows 3 on of the measuring unit
  } cases[] = {
      {"CKO", {"0000:SEQ              SPT-X               SPT-Z     SPT-C     MES-BRT   C-KOR     RICHT     FESTE.    BEWG",
               "4600: 1", "0000:---"}},
      {"EST", {"0000:SEQ              SPT-X               SPT-Z               EPT-X               EPT-Z     TOL-1     TOL-2     B",
               "4200: 1", "0000:---"}},
      {"XYZ", {}},  // a type without a sequence part: the part goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    g_measureTypeOld = "BEI";
    g_measureTypeNew = c.type;
    std::vector<std::string> expected = {"0000:---", "0000:ENr.", "0400:1 MES"};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    // The second unit stays as it was.
    for (const char* row : {"0000:ENr.", "1800:2 MNL", "0000:SEQ", "5600: 3", "0000:---"}) expected.push_back(row);
    EXPECT_EQ(After(kMeasure, 2, 0x04), expected);
    EXPECT_EQ(g_measureTypeOld, c.type);
  }
  // Without sequence rows only the type is taken over.
  g_measureTypeOld = "BEI";
  g_measureTypeNew = "WER";
  std::string bare = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 MES", "0400"}, {kSep, "0000"}});
  EXPECT_EQ(After(bare, 2, 0x04), Summary(SplitBlockText(bare)));
  EXPECT_EQ(g_measureTypeOld, "WER");
}

TEST_F(TPlusStepsTest, MillingTypeScanAndRebuild) {
  std::string block = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 FBR     BOHREN", "2000"}, {"SEQ", "0000"},
                               {" 1", "6000"}, {" 2", "6000"}, {kSep, "0000"}});
  ScanMillingType(SplitBlockText(block));
  EXPECT_EQ(g_millTypeNew, "BOHREN");

  // Same first three letters in any case: nothing.
  g_millTypeOld = "boh";
  g_unitKind = "LIN";
  EXPECT_EQ(After(block, 2, 0x20), Summary(SplitBlockText(block)));

  g_millTypeOld = "RAUM";
  EXPECT_EQ(After(block, 2, 0x20),
            (std::vector<std::string>{"0000:---", "0000:ENr.", "2000:1 FBR     BOHREN",
                                      "0000:SEQ     FIG      EPT-R/x   EPT-W/y   EPT-Z     EPT-Y/C   E-CNR     RADIUS    RT",
                                      "6200: 1", "0000:---"}));
  EXPECT_EQ(g_millTypeOld, "BOHREN");

  // A unit kind outside PKT, FET and LIN rebuilds nothing and keeps the old type.
  g_millTypeOld = "RAUM";
  g_unitKind = "";
  EXPECT_EQ(After(block, 2, 0x20), Summary(SplitBlockText(block)));
  EXPECT_EQ(g_millTypeOld, "RAUM");
}

TEST_F(TPlusStepsTest, KrsTitleFollowsTheVariant) {
  std::string block = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 KRS", "2800"}, {kSep, "0000"}});
  for (int variant : {0, 3}) {
    g_krsTitleVariant = variant;
    std::vector<std::string> rows = After(block, 2, 0x28);
    EXPECT_EQ(rows[1], "0000:" + std::string(KrsUnitTitle(variant)));
    EXPECT_EQ(rows.size(), 4u);
  }
  EXPECT_NE(KrsUnitTitle(0), KrsUnitTitle(1));
}

TEST_F(TPlusStepsTest, TheMainDialogRunsTheSteps) {
  // The KRS unit's dialog, cancelled, still rewrites its title row; the type
  // scanned on selection differs from the last one edited, but the dialog
  // hands both globals its own type when it opens: nothing is rebuilt.
  std::string block = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1     KRS AUS   0", "2800"}, {"SEQ", "0000"},
                               {" 1   7", "6000"}, {kSep, "0000"}});
  g_millTypeOld = "PLA";
  ui::script::Driver driver;
  driver.Expect(3000).Select(3000, 2).Expect(11029).Cancel().Expect(3000).ExpectCount(3000, 6).Ok();
  std::string out = RunBlockEditor(block, false);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(Summary(SplitBlockText(out)),
            (std::vector<std::string>{"0000:---", "0000:" + std::string(KrsUnitTitle(0)), "2800:1     KRS AUS   0",
                                      "0000:SEQ", "6000: 1   7", "0000:---"}));
  EXPECT_EQ(g_unitKind, "PKT");
  EXPECT_EQ(g_millTypeOld, "AUS");
}

}  // namespace
}  // namespace editor
