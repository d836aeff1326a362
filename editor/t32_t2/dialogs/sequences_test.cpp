// The T2 shape and machining sequence dialogs, and the shape word deciding
// a shape line's code in the block dialog.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/general/case_support.h"
#include "editor/core/testing/block_builder.h"
#include "editor/t32_t2/dialogs/t2_cases.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class T2SequencesTest : public edtest::T2LineCaseTest {};

const std::string kTitle = Cols({{0, "SEQ"}, {8, "FORM"}, {17, "SPT-X"}, {27, "SPT-Z"}, {37, "EPT-X"}, {47, "EPT-Z"},
                                 {57, "ECKE"}, {67, "R/TH"}, {77, "RAUH"}, {87, "OBFL"}, {97, "FREI"}, {107, "M"}});
// Columns 11 to 15, 86 and from 117 on belong to no cell.
const std::string kCtr = Cols({{1, "5"}, {8, "CTR"}, {12, "K12"}, {27, "80."}, {37, "-55."}, {47, "90."},
                               {57, "-60."}, {77, "OB"}, {86, "x"}, {87, "RECHTS"}, {107, "3"}, {117, "FREE"}});
const std::string kLin = Cols({{1, "1"}, {8, "LIN"}, {16, "C"}, {17, "1."}, {27, "*"}, {37, "*"}, {47, "40."},
                               {57, "-20."}, {66, "R"}, {67, "2."}, {77, "*"}, {87, "3"}, {97, "1"}, {107, "8"}});

TEST_F(T2SequencesTest, ShapeLine) {
  const LineCase cases[] = {
      {"a CTR line shows its side words; OK writes them back", kTitle, kCtr,
       [](Driver& d) {
         d.ExpectCaption("Welle / Kopie FRM Sequenz").ExpectVisible(3378).ExpectVisible(3380)
             .ExpectVisible(3373, false).ExpectVisible(3377, false).ExpectSelection(3378, 0)
             .ExpectSelection(3380, 3).ExpectText(3355, "FORM").Ok();
       },
       kCtr},
      {"LIN in a CTR line: the edits, start point and radius unused, end point empty", kTitle, kCtr,
       [](Driver& d) {
         d.Select(3356, "LIN").ExpectVisible(3373).ExpectVisible(3378, false).ExpectText(3373, "*")
             .ExpectEnabled(3373, false).ExpectEnabled(3364, false).ExpectText(3366, "").ExpectEnabled(3366).Ok();
       },
       With(kCtr, {{8, "LIN"}, {27, "*  "}, {37, "*   "}, {47, "   "}, {57, "    "}, {77, "*        "},
                   {87, "      "}})},
      {"CTR in a LIN line: the point fields empty, the side words held none", kTitle, kLin,
       [](Driver& d) {
         d.Select(3356, "CTR").ExpectVisible(3378).ExpectVisible(3373, false).ExpectText(3364, "")
             .ExpectEnabled(3364).ExpectSelection(3378, -1).Ok();
       },
       With(kLin, {{8, "CTR"}, {27, " "}, {37, " "}, {47, "   "}, {57, "    "}, {77, " "}, {87, " "}})},
      {"CTR, then a side word picked", kTitle, kLin,
       [](Driver& d) { d.Select(3356, "CTR").Select(3380, "UNTEN").Ok(); },
       With(kLin, {{8, "CTR"}, {27, " "}, {37, " "}, {47, "   "}, {57, "    "}, {77, " "}, {87, "UNTEN"}})},
      {"KGL empties and enables the points and the radius", kTitle, kLin,
       [](Driver& d) { d.Select(3356, "KGL").ExpectEnabled(3364).ExpectEnabled(3373).ExpectText(3373, "").Ok(); },
       With(kLin, {{8, "KGL"}, {27, " "}, {37, " "}, {47, "   "}, {57, "    "}, {77, " "}})},
      {"lower-case ctr opens with the edits and stays", kTitle, With(kCtr, {{8, "ctr"}}),
       [](Driver& d) {
         d.ExpectVisible(3373).ExpectText(3373, "OB").ExpectSelection(3356, 4).ExpectText(3377, "RECHTS").Ok();
       },
       With(kCtr, {{8, "ctr"}})},
      {"key kinds: no sign at 17, 67 and 77, digits only at 107, a sign at 27", kTitle, kLin,
       [](Driver& d) {
         d.Select(3356, "KGL").SetText(3358, "-1.5").SetText(3372, "-,5").SetText(3373, "-2.").SetText(3383, "-1.2")
             .SetText(3364, "-3.").Key(0, ui::VK_ESCAPE).Ok();
       },
       With(kLin, {{8, "KGL"}, {17, "1.5"}, {27, "-3."}, {37, " "}, {47, "   "}, {57, "    "}, {67, ".5"},
                   {77, "2."}, {107, "12"}})},
      {"the hint of the focused field", kTitle, kLin, edtest::FocusHint(3366, 3369, "Wert6", "Endpunkt X"), kLin},
      {"a side word's hint", kTitle, kCtr, edtest::FocusHint(3380, 3369, "Wert13", "Ende CTR"), kCtr},
  };
  RunCases("1000", 3030, cases);
}

const std::string kSeq = Cols({{1, "1"}, {8, "ABC"}, {16, "R"}, {17, "0.5"}, {27, "30."}, {37, "-10."}, {47, "25."},
                               {57, "-12."}, {66, "C"}, {67, "0.5"}, {77, "5."}, {87, "1"}, {97, "4"}, {107, "5"},
                               {117, "FREE"}});

TEST_F(T2SequencesTest, MachiningSequences) {
  struct Case {
    const char* code;
    int idd;
    const char* caption;
    std::function<void(Driver&)> steps;
    std::string expect;
  } cases[] = {
      // Start Z, end Z and the M code only.
      {"1800", 11026, "T.Bohren FRM Sequenz",
       [](Driver& d) { d.SetText(16293, "-1.5").SetText(16296, "2,").SetText(16298, "-7.").Ok(); },
       With(kSeq, {{37, "-1.5"}, {57, "2.  "}, {107, "7"}})},
      // The four point coordinates, all with sign and point.
      {"1500", 11024, "Gewinde FRM Sequenz",
       [](Driver& d) {
         d.SetText(16261, "-1.5").SetText(16264, "-2,5").SetText(16266, "-3.").SetText(16268, "-4.").Ok();
       },
       With(kSeq, {{27, "-1.5"}, {37, "-2.5"}, {47, "-3."}, {57, "-4. "}})},
      {"1300", 11022, "Fase FRM Sequenz",
       [](Driver& d) {
         d.SetText(16237, "-1.5").SetText(16239, "-2.5").Select(16235, "$").Select(16241, "7").Ok();
       },
       With(kSeq, {{66, "$"}, {67, "1.5"}, {87, "25"}, {97, "7"}})},
      {"1700", 11025, "Einstich FRM Sequenz",
       [](Driver& d) {
         d.SetText(16283, "-1.5").SetText(16285, "-2.5").SetText(16272, "-3,").SetText(16291, "-9").Ok();
       },
       With(kSeq, {{17, "3. "}, {67, "1.5"}, {77, "9 "}, {87, "25"}})},
      {"1400", 11023, "Schnitt FRM Sequenz", [](Driver& d) { d.SetText(16255, "1.").SetText(16259, "-2").Ok(); },
       With(kSeq, {{87, "1"}, {107, "2"}})},
  };
  for (const Case& c : cases) {
    const LineCase run[] = {{c.code, kTitle, kSeq,
                             [&c](Driver& d) {
                               d.ExpectCaption(c.caption);
                               c.steps(d);
                             },
                             c.expect}};
    RunCases(c.code, c.idd, run);
  }
}

TEST_F(T2SequencesTest, MachiningSequenceHintsAndUnusedFields) {
  const std::string star = With(kSeq, {{47, "*  "}});
  const LineCase cases[] = {
      {"the end point's hint", kTitle, kSeq, edtest::FocusHint(16233, 16227, "Wert6", "Endpunkt X"), kSeq},
      {"a \"*\" is disabled and written back", kTitle, star,
       [](Driver& d) { d.ExpectEnabled(16233, false).ExpectText(16233, "*").Key(0, ui::VK_ESCAPE).Ok(); }, star},
  };
  RunCases("1300", 11022, cases);
}

// In the block dialog: the shape word decides the code after OK of a shape
// line's dialog; Cancel, and lines of other kinds, keep their code.
TEST_F(T2SequencesTest, CodeRuleInTheBlockDialog) {
  struct Case {
    const char* code;
    const char* word;
    const char* pick;  // nullptr: none
    bool ok;
    const char* expect;
  } cases[] = {
      {"1000", "LIN", "KGL", true, "1100"},  {"1000", "LIN", "KGL", false, "1000"},
      {"1000", "LIN", "KAV", true, "1200"},  {"1100", "KGL", "VEX", true, "1200"},
      {"1000", "LIN", "CTR", true, "1900"},  {"1900", "CTR", "LIN", true, "1000"},
      {"1000", "kav", nullptr, true, "1200"}, {"1100", "   ", nullptr, true, "1100"},
      {"1200", "ctr", nullptr, true, "1900"}, {"1900", "CTR", nullptr, false, "1900"},
      // A machining sequence keeps its code whatever stands at 8 to 10.
      {"1300", "KGL", nullptr, true, "1300"}, {"1800", "CTR", nullptr, true, "1800"},
      // A code without a dialog opens nothing and keeps its code.
      {"1600", "KGL", nullptr, true, "1600"},
  };
  for (const Case& c : cases) {
    std::string data = With(kLin, {{8, c.word}});
    std::string block = edtest::BlockOf({{"ENr.  EINH", "0000"}, {"1     WEL", "8400"}, {kTitle, "0000"}, {data, c.code}});
    Driver driver;
    driver.Expect(3000).Select(3000, 3);
    if (const RecordEntry* entry = T2Frame().Record(RecordKey(c.code)); FindRecordDialog(entry ? entry->dialogClass : "")) {
      driver.Expect(entry->idd);
      if (c.pick) driver.Select(3356, c.pick);
      if (c.ok) driver.Ok();
      else driver.Cancel();
      driver.Expect(3000);
    }
    driver.Ok();
    Block out = SplitBlockText(RunBlockEditor(block, false));
    EXPECT_TRUE(driver.Finished()) << c.code << " " << c.word << "\n" << driver.Report();
    ASSERT_EQ(out.rows.size(), 4u);
    EXPECT_EQ(out.rows[3].code, c.expect) << c.code << " " << c.word << (c.pick ? c.pick : "") << " " << c.ok;
  }
}

}  // namespace
}  // namespace editor
