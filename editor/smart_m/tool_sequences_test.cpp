// The Smart M tool sequence dialogs, run as a user would.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/smart_m/smart_m_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

class SmartMToolSequenceTest : public edtest::LineCaseTest {
 protected:
  SmartMToolSequenceTest() : edtest::LineCaseTest(SmartMFrame()) {}
};

// Headings of a tool line: the name's 14 columns, then the fields.
const std::string kToolTitle = Cols({{0, "SNr."}, {6, "WKZ-NAME123456"}, {20, "NENN-DM"}, {30, "PRIO"}, {35, "H1"},
                                     {47, "H2"}, {59, "H3"}, {71, "H4"}, {83, "H5"}, {95, "H6"}, {107, "UMF"},
                                     {113, "VORS"}, {119, "M1"}, {123, "M2"}, {127, "M3"}});

constexpr int kThreadPicker = 31000, kMetricSize = 33010, kTake = 33014;

// ---- Point tools: B000 ----

constexpr int kPointList = 22232, kPointHint = 23329;

TEST_F(SmartMToolSequenceTest, PointTools) {
  const std::string tap = Cols({{0, " 1"}, {6, "GEW.BOHR"}, {20, "M 10"}, {30, "2"}, {35, "8.5"}, {47, "20."},
                                {59, "GBO"}, {71, "*"}, {83, "FEST"}, {95, "1.5"}, {107, "12"}, {113, "0.3"},
                                {119, "8"}, {123, "9"}, {127, "1234"}});
  const std::string centre = Cols({{0, " 2"}, {6, "ZE.BOH."}, {20, "10."}, {47, "*"}, {59, "*"}, {71, "*"},
                                   {83, "9"}, {95, "ZE.BO"}});
  g_toolList = {ToolEntry("BOHRER", "5.", "C"), ToolEntry("ZE.BOH.", "10.", "", "90"),
                ToolEntry("TASTER", "6.", "")};
  const edtest::LineCase cases[] = {
      {"a * field opens disabled and comes back", kToolTitle, tap,
       [](Driver& d) {
         d.ExpectCaption("Punkte WKZ Sequenz").ExpectText(33005, "WKZ-Liste").ExpectText(23300, "WKZ-NAME123456")
             .ExpectText(23314, "GEW.BOHR").ExpectEnabled(23321, false).ExpectSelection(23320, 0)
             .ExpectSelection(23322, 0).Ok();
       },
       tap},
      {"a tap's cycle: ENTS opens the field after it empty, GBO marks it again", kToolTitle, tap,
       [](Driver& d) {
         d.Select(23320, "ENTS").ExpectText(23321, "").ExpectEnabled(23321).ExpectCount(23321, 0)
             .Select(23320, "GBO").ExpectEnabled(23321, false).Select(23320, "BOHRGE").ExpectEnabled(23321)
             .Type(23321, "3").Ok();
       },
       With(tap, {{59, "BOHRGE"}, {71, "3"}})},
      {"a tap's nominal size is built in the thread picker", kToolTitle, tap,
       [](Driver& d) {
         d.SetText(23318, "9.").Focus(23315).Expect(kThreadPicker).Type(kMetricSize, "12").Click(kTake).Ok()
             .Expect(11014).ExpectText(23315, "M 12").ExpectText(kPointHint, "Nenndurchmesser WKZ")
             .ExpectText(23318, "9.").Ok();
       },
       With(tap, {{20, "M 12"}, {35, "9. "}})},
      {"the thread picker cancelled keeps the size", kToolTitle, tap,
       [](Driver& d) { d.Focus(23315).Expect(kThreadPicker).Cancel().Expect(11014).ExpectText(23315, "M 10").Ok(); },
       tap},
      {"a centre drill from the list: its angle, fields 6 to 8 unused", kToolTitle, tap,
       [](Driver& d) {
         d.Select(kPointList, ToolEntry("ZE.BOH.", "10.", "", "90")).ExpectText(23314, "ZE.BOH.")
             .ExpectText(23315, "10.").ExpectText(23322, "90").ExpectSelection(23322, 1).ExpectCount(23322, 3)
             .ExpectEnabled(23319, false).ExpectEnabled(23320, false).ExpectEnabled(23321, false)
             .ExpectText(23317, "").ExpectSelection(kPointList, -1).Focus(23315).ExpectEnabled(23323).Ok();
       },
       Cols({{0, " 1"}, {6, "ZE.BOH."}, {20, "10."}, {47, "*"}, {59, "*"}, {71, "*"}, {83, "90"}})},
      {"a drill after a centre drill opens fields 6 to 9 empty", kToolTitle, centre,
       [](Driver& d) {
         d.Select(kPointList, ToolEntry("BOHRER", "5.", "C")).ExpectEnabled(23319).ExpectText(23322, "")
             .ExpectCount(23322, 4).Select(23322, "SPAN").Focus(23322).ExpectText(kPointHint, "Bohrzyklus").Ok();
       },
       Cols({{0, " 2"}, {6, "BOHRER"}, {20, "5."}, {29, "C"}, {83, "SPAN"}})},
      {"a value the list only begins with is shown chosen and kept", kToolTitle, centre,
       [](Driver& d) {
         d.ExpectSelection(23322, 1).ExpectSelection(23323, 0).Focus(23323)
             .ExpectText(kPointHint, "Zentrierbohrerzyklus").Ok();
       },
       centre},
      {"a tool without rules: the lists hold the values, typed text is written", kToolTitle,
       With(centre, {{6, "TASTER "}, {59, "  "}}),
       [](Driver& d) {
         d.ExpectCount(23320, 1).ExpectRow(23322, 0, "9").Type(23320, "12.5").Type(23322, "-1").Ok();
       },
       With(centre, {{6, "TASTER "}, {59, "12.5"}, {83, "-1"}})},
      {"the suffix takes letters only and is written upper-case", kToolTitle, centre,
       [](Driver& d) { d.Type(23316, "1a").ExpectText(23316, "a").Type(23318, "b7,").ExpectText(23318, "7.").Ok(); },
       With(centre, {{29, "A"}, {35, "7."}})},
      {"hints follow the tool kind, a dash keeps the hint shown", kToolTitle,
       With(centre, {{6, "H.SCHNIT"}, {59, "  "}}),
       [](Driver& d) {
         d.Focus(23318).ExpectText(kPointHint, "Durchmesser der Bohrung").Focus(23320)
             .ExpectText(kPointHint, "Durchmesser der Bohrung").Focus(23322)
             .ExpectText(kPointHint, "Durchmesser der Bohrung").Focus(23324)
             .ExpectText(kPointHint, "Umfangsgeschwindigkeit").Cancel();
       },
       With(centre, {{6, "H.SCHNIT"}, {59, "  "}})},
      {"the name's columns up to the nominal size are blanked, 0 to 5 kept", kToolTitle,
       With(centre, {{2, "1234"}, {17, "xyz"}}),
       [](Driver& d) { d.ExpectText(23314, "ZE.BOH.").Ok(); }, With(centre, {{2, "1234"}})},
      {"a value stops at its field's width", kToolTitle, centre,
       [](Driver& d) { d.SetText(23315, "123456789012345").Ok(); }, With(centre, {{20, "123456789"}})},
      {"Escape does not close the dialog, Enter confirms", kToolTitle, centre,
       [](Driver& d) { d.Key(0, ui::VK_ESCAPE).Key(0, ui::VK_RETURN); }, centre},
  };
  RunCases("B000", 11014, cases);
}

// A nominal size that is no tap's opens no picker.
TEST_F(SmartMToolSequenceTest, OnlyATapOpensTheThreadPicker) {
  Driver d;
  d.Expect(11014).Focus(23315).ExpectText(kPointHint, "Nenndurchmesser WKZ").Type(23315, "6").Ok();
  std::string line = Cols({{6, "BOHRER"}, {20, "5."}});
  EXPECT_EQ(RunLine("B000", kToolTitle, line, d).line, With(line, {{20, "6 "}}));
  EXPECT_TRUE(d.Finished()) << d.Report();
}

// ---- Line tools: B100 ----

TEST_F(SmartMToolSequenceTest, LineTools) {
  const std::string drill = Cols({{0, " 1"}, {6, "SCHAFTFR"}, {20, "10."}, {30, "1"}, {35, "5."}, {47, "6."},
                                  {59, "RECHTS"}, {71, "G01"}, {83, "2."}, {95, "*"}, {107, "80"}, {127, "7"}});
  g_toolList = {ToolEntry("SCHAFTFR", "12.", "B"), ToolEntry("KRS.FRA", "20.", "")};
  const edtest::LineCase cases[] = {
      {"a blank mark opens as roughing and is written R", kToolTitle, drill,
       [](Driver& d) {
         d.ExpectCaption("Linien WKZ Sequenz").ExpectChecked(24430).ExpectText(24430, "schruppen")
             .ExpectText(24431, "schlichten").ExpectSelection(24420, 0).ExpectSelection(24421, 1).Ok();
       },
       With(drill, {{0, "R"}})},
      {"finishing marks field 9 unused, roughing opens it empty", kToolTitle, With(drill, {{0, "R"}}),
       [](Driver& d) {
         d.Click(24431).ExpectText(24422, "*").ExpectEnabled(24422, false)
             .ExpectText(24429, "Bearbeitungsart").Click(24430).ExpectText(24422, "").ExpectEnabled(24422)
             .Click(24431).Ok();
       },
       With(drill, {{0, "F"}, {83, "* "}})},
      {"a circular mill has no mark", kToolTitle, With(drill, {{0, "F"}, {6, "KRS.FRA "}}),
       [](Driver& d) { d.ExpectEnabled(24430, false).ExpectEnabled(24431, false).Ok(); },
       With(drill, {{0, " "}, {6, "KRS.FRA "}})},
      {"a new tool presets the fields after it", kToolTitle, With(drill, {{0, "R"}}),
       [](Driver& d) {
         d.Select(22232, ToolEntry("SCHAFTFR", "12.", "B")).ExpectText(24418, "?").ExpectSelection(24420, -1)
             .ExpectEnabled(24420, false).ExpectText(24422, "").ExpectText(24423, "*").ExpectText(24424, "")
             .ExpectSelection(24420, -1).ExpectSelection(24421, -1).Ok();
       },
       Cols({{0, "R1"}, {6, "SCHAFTFR"}, {20, "12."}, {29, "B"}, {35, "?"}, {47, "?"}, {59, "*"}, {95, "*"}})},
  };
  RunCases("B100", 11027, cases);
}

// The cut side of a new tool is left to the user in the blocks of units 43,
// 44, 52 and 53 only: the block's first unit decides.
TEST_F(SmartMToolSequenceTest, LineToolCutSideByTheBlocksFirstUnit) {
  g_toolList = {ToolEntry("SCHAFTFR", "12.", "")};
  for (const char* key : {"43Wkz", "41Wkz"}) {
    g_unitToolKey = key;
    bool own = std::string_view(key) == "43Wkz";
    Driver d;
    d.Expect(11027).Select(22232, g_toolList[0]).ExpectSelection(24420, -1).ExpectEnabled(24420, own)
        .Cancel();
    RunLine("B100", kToolTitle, Cols({{0, "F"}}), d);
    EXPECT_TRUE(d.Finished()) << key << d.Report();
  }
}

// ---- Face tools: B200 ----

// One line, read on the 9-column layout (blocks of units other than 60 and
// 61) and on the 12-column one.
const std::string kFaceLine = Cols({{0, "F"}, {6, "PLANFR"}, {20, "80."}, {35, "1"}, {44, "2"}, {53, "RECHTS"},
                                    {62, "G01"}, {71, "HELIX"}, {80, "4"}, {89, "5"}, {98, "6"}, {107, "500"}});

TEST_F(SmartMToolSequenceTest, FaceToolLayoutByTheBlocksFirstUnit) {
  g_toolList = {ToolEntry("PLANFR", "100.", "A")};
  struct Case {
    const char* key;
    std::function<void(Driver&)> steps;
    std::string expect;
  } cases[] = {
      {"63Wkz",
       [](Driver& d) {
         d.ExpectCaption("Fl\xE4" "chen WKZ Sequenz").ExpectText(25322, "RECHTS").ExpectCount(25322, 2)
             .ExpectText(25324, "HELIX").ExpectSelection(25324, 2).ExpectText(25325, "4").ExpectText(25326, "5")
             .ExpectChecked(25335).Ok();
       },
       kFaceLine},
      {"60Wkz",
       [](Driver& d) {
         d.ExpectText(25320, "1        2").ExpectText(25321, "RECHTS").ExpectCount(25322, 8).ExpectText(25324, "")
             .ExpectEnabled(25324, false).ExpectEnabled(25325, false).ExpectText(25326, "5")
             .Select(25323, "G01").ExpectEnabled(25324, false).Select(25322, "YB-AS").Ok();
       },
       Cols({{0, "F"}, {6, "PLANFR"}, {20, "80."}, {35, "1        2"}, {47, "RECHTS"}, {59, "YB-AS"}, {71, "G01"},
             {83, "5"}, {95, "6"}, {107, "500"}})},
      {"61Wkz",
       [](Driver& d) { d.ExpectCount(25322, 4).Select(22232, 0).ExpectSelection(25323, -1).ExpectEnabled(25323).Ok(); },
       Cols({{0, "F"}, {6, "PLANFR"}, {20, "100."}, {29, "A"}, {35, "?"}, {47, "?"}, {83, "*"}})},
      {"60Wkz",
       [](Driver& d) { d.Select(22232, 0).ExpectEnabled(25323, false).Ok(); },
       Cols({{0, "F"}, {6, "PLANFR"}, {20, "100."}, {29, "A"}, {35, "?"}, {47, "?"}, {71, "*"}, {83, "*"}})},
  };
  for (const Case& c : cases) {
    g_unitToolKey = c.key;
    Driver d;
    d.Expect(11035);
    c.steps(d);
    EXPECT_EQ(RunLine("B200", kToolTitle, kFaceLine, d).line, c.expect) << c.key;
    EXPECT_TRUE(d.Finished()) << c.key << d.Report();
  }
}

TEST_F(SmartMToolSequenceTest, FaceToolPlungeFields) {
  g_unitToolKey = "63Wkz";
  const std::string roughing = With(kFaceLine, {{0, "R"}});
  const edtest::LineCase cases[] = {
      {"G00 marks the plunge method and per cycle unused, G01 opens them", kToolTitle, roughing,
       [](Driver& d) {
         d.Select(25323, "G00").ExpectEnabled(25324, false).ExpectText(25325, "*")
             .ExpectEnabled(25325, false).Select(25323, "G01").ExpectEnabled(25324)
             .ExpectEnabled(25325).Select(25324, "RAMPE").ExpectText(25325, "*").ExpectEnabled(25325, false)
             .Select(25324, "ENTSP").ExpectText(25325, "").ExpectEnabled(25325).Type(25325, "2").Ok();
       },
       With(roughing, {{71, "ENTSP"}, {80, "2"}})},
      {"finishing marks the plunge Z unused, roughing opens it", kToolTitle, roughing,
       [](Driver& d) {
         d.Click(25335).ExpectText(25326, "*").ExpectEnabled(25326, false).Click(25334).ExpectEnabled(25326).Ok();
       },
       With(roughing, {{89, " "}})},
      {"a centre drill has no mark", kToolTitle, With(kFaceLine, {{6, "ZE.BOH."}}),
       [](Driver& d) { d.ExpectEnabled(25334, false).Ok(); }, With(kFaceLine, {{0, " "}, {6, "ZE.BOH."}})},
  };
  RunCases("B200", 11035, cases);
}

// The key filter by the focused field: the suffix takes letters, the
// counts and M codes digits, every other field decimals.
TEST_F(SmartMToolSequenceTest, KeysByFocusedField) {
  const edtest::FocusProbe probes[] = {
      {"B000", 11014, 23315, "Wert2", "1.-."}, {"B000", 11014, 23316, "Wert3", "a"},
      {"B000", 11014, 23317, "Wert4", "1"},    {"B000", 11014, 23318, "Wert5", "1.-."},
      {"B000", 11014, 23324, "Wert11", "1"},   {"B000", 11014, 23325, "Wert12", "1.-."},
      {"B000", 11014, 23326, "Wert13", "1"},   {"B000", 11014, 23328, "Wert15", "1"},
      {"B100", 11027, 24416, "Wert3", "a"},    {"B100", 11027, 24417, "Wert4", "1"},
      {"B100", 11027, 24422, "Wert9", "1.-."}, {"B100", 11027, 24424, "Wert11", "1"},
      {"B100", 11027, 24427, "Wert14", "1"},   {"B200", 11035, 25318, "Wert3", "a"},
      {"B200", 11035, 25326, "Wert11", "1.-."}, {"B200", 11035, 25328, "Wert13", "1"},
      {"B200", 11035, 25329, "Wert14", "1.-."}, {"B200", 11035, 25332, "Wert17", "1"},
  };
  RunProbes(probes);
}

// Every tool and shape line of a corpus of well-formed blocks, each opened in
// its block's dialog and confirmed, comes back byte for byte.
TEST_F(SmartMToolSequenceTest, CorpusLinesComeBackUnchanged) {
  edtest::CorpusRoundTrip how{.openedIn = edtest::OpenedIn::BlockDialog,
                              .opens = [](std::string_view code, const RecordEntry*) { return code[0] >= 'B'; },
                              .beforeOpen = {}};
  std::set<std::string> codes = edtest::RoundTripCorpus("editor/smart_m/testdata/sequence_lines.txt", how);
  EXPECT_EQ(codes, (std::set<std::string>{"B000", "B100", "B200", "C000", "C100", "C200"}));
}

}  // namespace
}  // namespace editor
