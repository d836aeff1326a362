// The measuring unit and its sequence dialogs, scripted; the type change
// through the main block dialog.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "editor/core/testing/block_builder.h"
#include "editor/t_plus/t_plus_frame.h"
#include "editor/t_plus/t_plus_state.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::FocusHint;
using edtest::LineCase;
using edtest::With;
using edtest::Written;
using ui::script::Driver;

class TPlusMeasurementTest : public edtest::LineCaseTest {
 protected:
  TPlusMeasurementTest() {
    StartEditorLibrary(TPlusFrame());
    g_measureTypeNew.clear();
    g_measureTypeOld.clear();
  }
};

const std::string kUnitTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "TYP"}, {25, "WKZ"}, {61, "SENSOR"}});
// Columns 13 to 16, 30 to 60 and from 66 on belong to no field.
const std::string kBei = Cols({{0, "5"}, {6, "MES"}, {10, "BEI"}, {13, "##"}, {17, "AUS"}, {25, "12"}, {29, "A"},
                               {40, "keep"}, {61, "3"}, {65, "b"}, {70, "TAIL"}});

TEST_F(TPlusMeasurementTest, Unit) {
  const std::string odd = With(kBei, {{10, "XYZ"}});
  const std::string zko = With(kBei, {{10, "ZKO"}});
  const LineCase cases[] = {
      {"OK without a change: both type globals the line's type", kUnitTitle, kBei,
       [](Driver& d) {
         d.ExpectCaption("MES Einheit").ExpectText(3174, "EINH").ExpectText(3185, "TYP").ExpectText(3197, "MES")
             .ExpectSelection(3184, 0).ExpectCount(3161, 2).ExpectSelection(3161, 0).Ok();
       },
       kBei},
      {"BEI to WER: 25 and 29 blank, \"*\" at 61 and 65, workpiece entries, the first shown", kUnitTitle, kBei,
       [](Driver& d) {
         d.Select(3184, "WER").ExpectCount(3161, 4).ExpectSelection(3161, 0).ExpectText(3181, "")
             .ExpectEnabled(3189, false).ExpectText(3190, "*").Select(3161, "WK.2").Ok();
       },
       Written(kBei, {{10, 3, "WER"}, {17, 8, "WK.2"}, {25, 3, ""}, {29, 1, ""}, {61, 3, "*"}, {65, 1, "*"}})},
      {"ZKO: the choice at 17 is disabled and empty, written blank", kUnitTitle, zko,
       [](Driver& d) { d.ExpectEnabled(3161, false).ExpectCount(3161, 0).Ok(); }, Written(zko, {{17, 8, ""}})},
      {"picking ZKO: \"*\" at 25 and 29, 61 and 65 free", kUnitTitle, kBei,
       [](Driver& d) { d.Select(3184, "ZKO").ExpectEnabled(3161, false).ExpectEnabled(3181, false).Ok(); },
       Written(kBei, {{10, 3, "ZKO"}, {17, 8, ""}, {25, 3, "*"}, {29, 1, "*"}, {61, 3, ""}, {65, 1, ""}})},
      {"EXT offers the axes, CKO the contours; the type list keeps nine entries", kUnitTitle, kBei,
       [](Driver& d) {
         d.Select(3184, "EXT").ExpectCount(3161, 2).Select(3184, "CKO").ExpectCount(3161, 4).ExpectCount(3184, 9)
             .Select(3161, "PLA VEX").Ok();
       },
       Written(kBei, {{10, 3, "CKO"}, {17, 8, "PLA VEX"}, {25, 3, ""}, {29, 1, ""}, {61, 3, ""}, {65, 1, ""}})},
      {"an unknown type selects none and offers AUS and IN", kUnitTitle, odd,
       [](Driver& d) { d.ExpectSelection(3184, -1).ExpectCount(3161, 2).Ok(); }, odd},
      {"letters keep their case at 29 and 65; digits and signs are refused there", kUnitTitle, kBei,
       [](Driver& d) { d.SetText(3182, "1x").SetText(3190, "-Q").SetText(3181, "-4.5a").Ok(); },
       Written(kBei, {{25, 3, "45"}, {29, 1, "x"}, {65, 1, "Q"}})},
  };
  RunCases("0400", 3015, cases);
  // The last case left the type as it was.
  EXPECT_EQ(g_measureTypeNew, "BEI");
  EXPECT_EQ(g_measureTypeOld, "BEI");
}

TEST_F(TPlusMeasurementTest, TypeGlobals) {
  struct Case {
    const char* name;
    std::function<void(Driver&)> steps;
    const char* typeNew;
  } cases[] = {
      {"OK after a change", [](Driver& d) { d.Select(3184, "CKO").Ok(); }, "CKO"},
      {"Cancel after a change", [](Driver& d) { d.Select(3184, "CKO").Cancel(); }, "BEI"},
  };
  for (const Case& c : cases) {
    Driver driver;
    driver.Expect(3015);
    c.steps(driver);
    RunLine("0400", kUnitTitle, kBei, driver);
    EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
    EXPECT_EQ(g_measureTypeNew, c.typeNew) << c.name;
    EXPECT_EQ(g_measureTypeOld, "BEI") << c.name;
  }
}

TEST_F(TPlusMeasurementTest, Sequences) {
  const std::string title = Cols({{0, "SEQ"}, {17, "SPT-X"}, {37, "SPT-Z"}, {77, "RICHT"}, {107, "B"}});
  const std::string bei = Cols({{1, "1"}, {17, "100."}, {37, "-20."}, {87, "0.05"}, {97, "-0.05"}, {107, "1"}});
  const std::string cko = Cols({{1, "1"}, {17, "50."}, {47, "90."}, {77, "REC"}, {97, "10."}});
  struct Run {
    const char* code;
    int idd;
    std::string line;
    LineCase c;
  } runs[] = {
      {"4100", 11003, bei,
       {"BEI: headings, sorted reference choice, comma to period", title, bei,
        [](Driver& d) {
          d.ExpectCaption("MES BEI Sequenz").ExpectText(6000, "SPT-X").ExpectText(6007, "B").ExpectSelection(6008, 1)
              .Select(6008, "0").SetText(3174, "-1,5").Ok();
        },
        Written(bei, {{17, 10, "-1.5"}, {107, 10, "0"}})}},
      {"4100", 11003, bei, {"BEI hint", title, bei, FocusHint(6008, 6009, "Wert5", "Bezugspunkt, 0=Startpkt./1-umgek."), bei}},
      {"4200", 11004, bei, {"two-point hint", title, bei, FocusHint(6016, 6025, "Wert3", "X-Koordinate 2. Pkt"), bei}},
      {"4300", 11005, bei, {"WER hint", title, bei, FocusHint(6030, 6028, "Wert2", "Tol-Grenze Z"), bei}},
      {"4400", 11006, bei,
       {"EXT: a whole section number", title, bei,
        [](Driver& d) { d.ExpectCaption("MES EXT Sequenz").SetText(6034, "-2.5").SetText(6037, "-2.5").Ok(); },
        Written(bei, {{17, 10, "25"}, {37, 10, "-2.5"}})}},
      {"4500", 11007, bei, {"ZKO hint", title, bei, FocusHint(6049, 6054, "Wert4", "Z-Achsen Wert"), bei}},
      {"4600", 11008, cko,
       {"CKO: LNK before REC", title, cko,
        [](Driver& d) {
          d.ExpectCaption("MES CKO Sequenz").ExpectRow(6071, 0, "LNK").ExpectSelection(6071, 1).Select(6071, "LNK")
              .Focus(6065).ExpectText(6057, "C-Achsen Wert").Ok();
        },
        Written(cko, {{77, 10, "LNK"}})}},
  };
  for (const Run& r : runs) RunCases(r.code, r.idd, std::span(&r.c, 1));
}

// A type change on a block of the standard shape replaces its sequence part.
TEST_F(TPlusMeasurementTest, TypeChangeRebuildsTheSequencePart) {
  const std::string kSep = edtest::Separator();
  std::string unit = PadToTextColumns("5     MES BEI    AUS     12  A");
  std::string block = edtest::BlockOf({{kSep, "0000"}, {"ENr.    EINH     TYP     WKZ", "0000"}, {unit, "0400"},
                                       {"SEQ              SPT-X", "0000"}, {" 1               100.", "4100"},
                                       {" 2               *", "4100"}, {kSep, "0000"}});
  Driver driver;
  driver.Expect(3000).Select(3000, 2).Expect(3015).Select(3184, "WER").Ok().Expect(3000).Ok();
  std::string out = RunBlockEditor(block, false);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  std::string written = Cols({{0, "5"}, {6, "MES"}, {10, "WER"}, {61, "*"}, {65, "*"}}).substr(0, 66);
  EXPECT_EQ(edtest::Summary(SplitBlockText(out)),
            (std::vector<std::string>{
                "0000:---", "0000:ENr.    EINH     TYP     WKZ", "0400:" + written,
                "0000:SEQ                                                                                    TOL-X     TOL-Z     WKZ.EINS",
                "4300: 1", "0000:---"}));
  EXPECT_EQ(g_measureTypeOld, "WER");

  // Cancelled: nothing changes.
  Driver cancel;
  cancel.Expect(3000).Select(3000, 2).Expect(3015).Select(3184, "CKO").Cancel().Expect(3000).Ok();
  EXPECT_EQ(RunBlockEditor(block, false), block);
  EXPECT_TRUE(cancel.Finished()) << cancel.Report();
}

}  // namespace
}  // namespace editor
