// The tool line dialogs of this editor, scripted: their lines have no
// priority and no third M code, and the rules follow the block's first unit.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

class Mt640ProToolLineTest : public edtest::LineCaseTest {
 protected:
  Mt640ProToolLineTest() { StartEditorLibrary(Mt640ProFrame()); }
  void RunFor(std::string_view unitToolKey, std::string_view code, int idd, std::span<const LineCase> cases) {
    g_unitToolKey = std::string(unitToolKey);
    SCOPED_TRACE(g_unitToolKey);
    RunCases(code, idd, cases);
  }
};

constexpr int kSide = 3325, kNominal = 3327, kSuffix = 3328, kType = 3332, kToolList = 3054;
constexpr int kRoughing = 3354, kFinishing = 3355, kHint = 3353;

const std::string kTurningTitle = PadToTextColumns(
    "SNr.    WKZ         NOM          # TYP         TIEFE-1     TIEFE-2     TIEFE-3     SCHLIC-X    SCHLIC-Z    SCH.  "
    "VOR.  M   M");
// The block template's line, with marks in the columns no field covers.
const std::string kTurning = With(
    PadToTextColumns("R1    DREHEN   AUS  25.      A     0           3.          *           *           *           "
                     "*           130   0.35"),
    {{30, "PRIO"}, {127, "M3"}});

TEST_F(Mt640ProToolLineTest, TurningToolMarksTypesAndColumns) {
  g_toolList = {ToolEntry("DR-IN", "IN", "16.", "c"), ToolEntry("T.GBO", "PLA", "M 10.", "J")};
  const LineCase turning[] = {
      {"opens with its headings and roughing; the columns 30 to 34 and 127 to 130 are kept", kTurningTitle, kTurning,
       [](Driver& d) {
         d.ExpectCaption("Drehen WKZ Sequenz").ExpectText(3323, std::string(kTurningTitle.substr(8, 116)))
             .ExpectText(3331, "TYP").ExpectText(3349, "M").ExpectChecked(kRoughing).ExpectCount(kType, 5)
             .ExpectSelection(kType, 0).ExpectSelection(kSide, 0).ExpectEnabled(3337, false)
             .Do([](ui::script::Screen& s) { EXPECT_EQ(s.dialog().Template()->cx, 615); })
             .Ok();
       },
       kTurning},
      {"a blank mark becomes R", kTurningTitle, With(kTurning, {{0, " "}}), [](Driver& d) { d.Ok(); }, kTurning},
      {"F opens with finishing and the fields as they are", kTurningTitle, With(kTurning, {{0, "F"}}),
       [](Driver& d) { d.ExpectChecked(kFinishing).ExpectEnabled(3334).ExpectText(3334, "3.").Ok(); },
       With(kTurning, {{0, "F"}})},
      {"roughing sets TYP 0, empties TIEFE-1 and marks the allowances unused", kTurningTitle,
       With(kTurning, {{0, "F"}, {35, "2"}, {47, "9. "}, {83, "0.1"}, {95, "0.2"}}),
       [](Driver& d) {
         d.Click(kRoughing).ExpectText(kHint, "Bearbeitungsart").ExpectText(3334, "")
             .ExpectEnabled(3340, false).ExpectEnabled(3342, false).Ok();
       },
       With(kTurning, {{0, "R"}, {35, "0"}, {47, "   "}, {83, "*  "}, {95, "*  "}})},
      {"a tool pick fills the tool cells and empties the rest", kTurningTitle,
       kTurning,
       [](Driver& d) {
         d.Select(kToolList, 0).ExpectText(3324, "DR-IN").ExpectSelection(kSide, 1).ExpectEnabled(3337).Ok();
       },
       Cols({{0, "R"}, {1, "1"}, {6, "DR-IN"}, {15, "IN"}, {20, "16."}, {29, "C"}, {30, "PRIO"}, {127, "M3"}})},
      {"a suffix typed in lower case is written upper case; AUSi and IN select their own items", kTurningTitle,
       With(kTurning, {{15, "AUSi"}}),
       [](Driver& d) { d.ExpectSelection(kSide, 3).SetText(kSuffix, "").Type(kSuffix, "b1").Select(kSide, "IN").Ok(); },
       With(kTurning, {{15, "IN  "}, {29, "B"}})},
      {"T.GBO opens the picker on NOM; the designation is taken and the focus goes to the suffix", kTurningTitle,
       With(kTurning, {{6, "T.GBO  "}}),
       [](Driver& d) {
         d.Focus(kNominal).Expect(3008).Type(3095, "6").Click(3102).Ok().Expect(3029).ExpectText(kNominal, "M 6")
             .ExpectFocus(kSuffix).Ok();
       },
       With(kTurning, {{6, "T.GBO  "}, {20, "M 6"}})},
      {"GEWINDE opens no picker", kTurningTitle, With(kTurning, {{6, "GEWINDE"}}),
       [](Driver& d) { d.Focus(kNominal).ExpectFocus(kNominal).Ok(); }, With(kTurning, {{6, "GEWINDE"}})},
  };
  RunFor("30Wkz", "B400", 3029, turning);

  const std::string thread = With(kTurning, {{0, " "}, {6, "GEWINDE"}, {35, "0"}, {47, "* "}});
  const LineCase withoutMark[] = {
      {"the radio pair is disabled and the mark written blank", kTurningTitle, With(thread, {{0, "R"}}),
       [](Driver& d) { d.ExpectEnabled(kRoughing, false).ExpectEnabled(kFinishing, false).Ok(); }, thread},
      {"a type choice runs the field rules and makes the blank mark R", kTurningTitle, thread,
       [](Driver& d) { d.ExpectCount(kType, 6).Select(kType, "1i").ExpectEnabled(3334).ExpectEnabled(3337, false).Ok(); },
       With(thread, {{0, "R"}, {35, "1i"}, {47, " "}})},
  };
  RunFor("34Wkz", "B400", 3029, withoutMark);

  const LineCase otherUnit[] = {
      {"a block that starts with the common unit: no types, the radio pair changes only the mark", kTurningTitle,
       kTurning,
       [](Driver& d) { d.ExpectCount(kType, 0).ExpectEnabled(kFinishing).Click(kFinishing).Ok(); },
       With(kTurning, {{0, "F"}})},
  };
  RunFor("01Wkz", "B400", 3029, otherUnit);
}

const std::string kPointTitle = PadToTextColumns(
    "SNr.    WKZ         NOM-D        # BOH.D       BOHRTIE     VORGE D     VORGTIE     RT          TIEFE       SCH.  "
    "VOR.  M   M");
// The block template's line, with marks in the columns no field covers.
const std::string kDrill = With(
    PadToTextColumns(" 2    BOHRER        11.            11.         12.         1           100         BOHR        "
                     "5.5         19    0.115 8"),
    {{0, "X"}, {15, "AUSi"}, {30, "PRIO"}, {127, "M3"}});
constexpr int kKind1 = 3669, kKind2 = 3670, kKind3 = 3671, kKind4 = 3672, kPointHint = 3652;

TEST_F(Mt640ProToolLineTest, PointToolKindsAndColumns) {
  g_toolList = {ToolEntry("REIBAHLE", "AUS", "12.", "r"), ToolEntry("GEW.BOHR", "AUS", "M 8.", "")};
  const std::string centre = With(kDrill, {{6, "ZE.BOH."}, {47, "*  "}, {59, "*  "}, {71, "*  "}, {83, "118 "},
                                           {95, "ZE.BO"}});
  const LineCase cases[] = {
      {"opens with its headings; the columns 0 to 4, 15 to 18, 30 to 34 and 127 to 130 are kept", kPointTitle,
       kDrill,
       [](Driver& d) {
         d.ExpectCaption("Punkte WKZ Sequenz").ExpectText(3653, "WKZ").ExpectText(3665, "VORGE D")
             .ExpectText(3679, "M").ExpectCount(kKind3, 5).ExpectSelection(kKind3, 0).ExpectCount(kKind1, 1)
             .Do([](ui::script::Screen& s) { EXPECT_EQ(s.dialog().Template()->cx, 600); })
             .Ok();
       },
       kDrill},
      {"a centre drill offers angles and cycles", kPointTitle, centre,
       [](Driver& d) {
         d.ExpectCount(kKind3, 3).ExpectRow(kKind3, 2, "60").ExpectSelection(kKind3, 0).ExpectCount(kKind4, 2)
             .ExpectSelection(kKind4, 0).ExpectEnabled(3664, false).Ok();
       },
       centre},
      {"ENTS2 selects ENTS2, ENTS selects ENTS, bohr selects BOHR", kPointTitle, With(kDrill, {{83, "ENTS2"}}),
       [](Driver& d) { d.ExpectSelection(kKind3, 3).Ok(); }, With(kDrill, {{83, "ENTS2"}})},
      {"", kPointTitle, With(kDrill, {{83, "ENTS"}}), [](Driver& d) { d.ExpectSelection(kKind3, 2).Ok(); },
       With(kDrill, {{83, "ENTS"}})},
      {"", kPointTitle, With(kDrill, {{83, "bohr"}}), [](Driver& d) { d.ExpectSelection(kKind3, 0).Ok(); },
       With(kDrill, {{83, "bohr"}})},
      {"a kind field without a list offers its value; typed text in any kind field is written", kPointTitle, kDrill,
       [](Driver& d) {
         d.ExpectRow(kKind1, 0, "1").SetText(kKind1, "").Type(kKind1, "2,5").SetText(kKind3, "").Type(kKind3, "9")
             .Focus(kKind2).ExpectText(kPointHint, "Vorschubaktualisierungsrate").Ok();
       },
       With(kDrill, {{59, "2.5"}, {83, "9   "}})},
      {"a reamer from the list empties the rest, marks three fields unused and offers G00, G01", kPointTitle, kDrill,
       [](Driver& d) {
         d.Select(kToolList, 1).ExpectText(3654, "REIBAHLE").ExpectEnabled(kKind1, false).ExpectEnabled(kKind3, false)
             .ExpectEnabled(kKind4).ExpectCount(kKind4, 2).ExpectRow(kKind4, 1, "G01").Ok();
       },
       Cols({{0, "X"}, {1, "2"}, {6, "REIBAHLE"}, {15, "AUSi"}, {20, "12."}, {29, "R"}, {30, "PRIO"}, {59, "*"},
             {71, "*"}, {83, "*"}, {127, "M3"}})},
      {"a tap's NOM-D comes from the picker; the suffix is written upper case", kPointTitle,
       With(kDrill, {{6, "GEW.BOHR"}}),
       [](Driver& d) {
         d.Focus(3657).Expect(3008).Type(3095, "14").Click(3102).Ok().Expect(3048)
             .ExpectText(3657, "M 14").SetText(3658, "").Type(3658, "b").Ok();
       },
       With(kDrill, {{6, "GEW.BOHR"}, {20, "M 14"}, {29, "B"}})},
      {"another tool opens no picker", kPointTitle, kDrill,
       [](Driver& d) { d.Focus(3657).ExpectFocus(3657).ExpectText(kPointHint, "Nenndurchmesser WKZ").Ok(); }, kDrill},
  };
  RunFor("20Wkz", "B000", 3048, cases);
  const edtest::FocusProbe probes[] = {
      {"B000", 3048, 3657, "Wert3", "1.-."}, {"B000", 3048, 3658, "Wert4", "a"},
      {"B000", 3048, 3662, "Wert6", "1.-."}, {"B000", 3048, 3672, "Wert11", "1.-."},
      {"B000", 3048, 3675, "Wert12", "1"},  {"B000", 3048, 3676, "Wert13", "1.-."},
      {"B000", 3048, 3680, "Wert15", "1"},
  };
  RunProbes(probes);
}

const std::string kMillingTitle = PadToTextColumns(
    "SNr.    WKZ         NOM-D        # ANF-1       ANF-2       BA.AR       AVS         ST-A        SB-R        SCH.  "
    "VOR.  M   M");
// The block template's line, with marks in the columns no field covers.
const std::string kMill = With(
    PadToTextColumns("R1    SCHAFTFR      10.      A     ?           ?           *                                   *     "
                     "      76    0.123"),
    {{2, "234"}, {15, "AUSi"}, {30, "PRIO"}, {127, "M3"}});

TEST_F(Mt640ProToolLineTest, LineToolMarksAndNewTools) {
  g_toolList = {ToolEntry("SCHAFTFR", "AUS", "12.", "b"), "KRS.FRA"};
  const std::string chamfer = With(kMill, {{0, " "}, {6, "KRS.FRA "}});
  const LineCase cases[] = {
      {"opens with its headings and roughing; the columns the dialog does not own are kept", kMillingTitle, kMill,
       [](Driver& d) {
         d.ExpectCaption("Linien WKZ Sequenz").ExpectText(24400, "WKZ").ExpectText(24405, "BA.AR")
             .ExpectChecked(24430).ExpectCount(24420, 2).ExpectCount(24421, 2).ExpectEnabled(24420, false)
             .Do([](ui::script::Screen& s) { EXPECT_EQ(s.dialog().Template()->cx, 600); })
             .Ok();
       },
       kMill},
      {"a blank mark is written R; a mark S stays", kMillingTitle, With(kMill, {{0, " "}}),
       [](Driver& d) { d.Ok(); }, kMill},
      {"", kMillingTitle, With(kMill, {{0, "S"}}), [](Driver& d) { d.ExpectChecked(24430).Ok(); },
       With(kMill, {{0, "S"}})},
      {"a chamfer tool has no pass: the pair is disabled and the mark written blank", kMillingTitle,
       With(chamfer, {{0, "F"}}),
       [](Driver& d) { d.ExpectEnabled(24430, false).ExpectEnabled(24431, false).Ok(); }, chamfer},
      {"a pick after a chamfer tool: plunge Z \"*\" by the blank mark, then R; roughing empties it", kMillingTitle,
       chamfer,
       [](Driver& d) {
         d.Select(kToolList, 1).ExpectText(24422, "*").ExpectEnabled(24422, false).ExpectChecked(24430)
             .Click(24430).ExpectEnabled(24422).Ok();
       },
       Cols({{0, "R"}, {1, "1234"}, {6, "SCHAFTFR"}, {15, "AUSi"}, {20, "12."}, {29, "B"}, {30, "PRIO"},
             {35, "?"}, {47, "?"}, {59, "*"}, {95, "*"}, {127, "M3"}})},
      {"a pick of a default entry: no nominal size, no suffix", kMillingTitle, kMill,
       [](Driver& d) { d.Select(kToolList, 0).Ok(); },
       Cols({{0, " "}, {1, "1234"}, {6, "KRS.FRA"}, {15, "AUSi"}, {30, "PRIO"}, {35, "?"}, {47, "?"}, {59, "*"},
             {95, "*"}, {127, "M3"}})},
      {"the method and the Z feed select by prefix; a pick writes the item", kMillingTitle,
       With(kMill, {{59, "li"}, {71, "g01"}}),
       [](Driver& d) { d.ExpectSelection(24420, 0).ExpectSelection(24421, 1).Select(24420, "RECHTS").Ok(); },
       With(kMill, {{59, "RECHTS"}, {71, "g01"}})},
  };
  RunFor("41Wkz", "B100", 11216, cases);
  const LineCase outside[] = {
      {"in an outside unit a new tool leaves the method to the user", kMillingTitle, kMill,
       [](Driver& d) { d.Select(kToolList, 1).ExpectEnabled(24420).Ok(); },
       Cols({{0, "R"}, {1, "1234"}, {6, "SCHAFTFR"}, {15, "AUSi"}, {20, "12."}, {29, "B"}, {30, "PRIO"},
             {35, "?"}, {47, "?"}, {95, "*"}, {127, "M3"}})},
  };
  RunFor("43Wkz", "B100", 11216, outside);
}

TEST_F(Mt640ProToolLineTest, FaceToolMethodsAndNewTools) {
  g_toolList = {ToolEntry("PLANFR", "AUS", "50.", "a"), ToolEntry("ZE.BOH.", "", "8.", "")};
  const std::string face = With(
      PadToTextColumns("R1    PLANFR        10.      A     ?           ?                       *                        "
                       "           76    0.123"),
      {{30, "PRIO"}, {127, "M3"}});
  const std::string picked = Cols({{0, "R"}, {1, "1"}, {6, "PLANFR"}, {20, "50."}, {29, "A"}, {30, "PRIO"},
                                   {35, "?"}, {47, "?"}, {127, "M3"}});
  struct Unit {
    const char* key;
    int methods;
    std::string expect;  // after a pick of PLANFR
  } units[] = {
      {"60Wkz", 8, With(picked, {{71, "*"}})},
      {"61Wkz", 4, picked},
      {"63Wkz", 2, picked},
      {"66Wkz", 2, With(picked, {{59, "*"}})},
  };
  for (const Unit& u : units) {
    const LineCase cases[] = {
        {"the method list by unit; a new tool's method and Z feed by unit", kMillingTitle, face,
         [&](Driver& d) {
           d.ExpectCaption("Fl\xE4" "chen WKZ Sequenz").ExpectCount(24204, u.methods).Select(kToolList, 0).Ok();
         },
         u.expect},
    };
    RunFor(u.key, "B200", 11329, cases);
  }
  const LineCase centre[] = {
      {"a centre drill uses neither plunge and has no pass", kMillingTitle, face,
       [](Driver& d) {
         d.Select(kToolList, 1).ExpectEnabled(24208, false).ExpectEnabled(24210, false).ExpectEnabled(24219, false)
             .Ok();
       },
       Cols({{0, " "}, {1, "1"}, {6, "ZE.BOH."}, {20, "8."}, {30, "PRIO"}, {35, "?"}, {47, "?"}, {83, "*"},
             {95, "*"}, {127, "M3"}})},
  };
  RunFor("61Wkz", "B200", 11329, centre);
  const edtest::FocusProbe probes[] = {
      {"B200", 11329, 24198, "Wert4", "a"},  {"B200", 11329, 24204, "Wert8", "1.-."},
      {"B200", 11329, 24208, "Wert10", "1.-."}, {"B200", 11329, 24212, "Wert12", "1"},
      {"B200", 11329, 24218, "Wert15", "1"},  {"B100", 11216, 24426, "Wert14", "1"},
  };
  RunProbes(probes);
}

}  // namespace
}  // namespace editor
