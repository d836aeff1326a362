// The turning tool line dialog B400, scripted per unit that the block starts
// with.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

constexpr int kToolName = 3324, kDirection = 3325, kNominal = 3327, kSuffix = 3328, kType = 3332;
constexpr int kToolList = 3054, kRoughing = 3354, kFinishing = 3355, kHint = 3353;

class TurningToolTest : public edtest::LineCaseTest {
 protected:
  TurningToolTest() {
    g_toolList = {ToolEntry("DR-AUS", "AUS", "25.", "A"), ToolEntry("T.GBO", "PLA", "M 10.", "J"), "DREHEN"};
  }
  void RunFor(std::string_view unitToolKey, std::span<const LineCase> cases) {
    g_unitToolKey = std::string(unitToolKey);
    SCOPED_TRACE(g_unitToolKey);
    RunCases("B400", 3029, cases);
  }
};

const std::string kTitle = Cols({{0, "SNr."}, {6, "WKZ"}, {20, "NENN-D"}, {30, "PRIO"}, {35, "TYP"}, {47, "SCHN-T"},
                                 {59, "SCHN-L"}, {71, "VOR-Z"}, {83, "AUF-X"}, {95, "AUF-Z"}, {107, "V"},
                                 {113, "F"}, {119, "M"}, {123, "M"}, {127, "M"}});
// Columns 1 to 5 and the gaps between the cut data cells belong to no cell.
const std::string kTool = Cols({{0, "R"}, {1, " 1"}, {6, "DR-AUS"}, {15, "AUS"}, {20, "25."}, {29, "A"}, {30, "1"},
                                {35, "0"}, {45, "ab"}, {47, "2."}, {59, "*"}, {71, "0.3"}, {83, "*"}, {95, "*"},
                                {107, "200"}, {113, "0.25"}, {119, "8"}, {123, "*"}});

TEST_F(TurningToolTest, TurningUnitMarksAndTools) {
  const LineCase cases[] = {
      {"opens with roughing, the unit's types and the tool list; OK keeps the line", kTitle, kTool,
       [](Driver& d) {
         d.ExpectCaption("Drehen WKZ Sequenz").ExpectText(3323, "WKZ").ExpectText(3331, "TYP")
             .ExpectText(3350, "M").ExpectChecked(kRoughing).ExpectEnabled(kRoughing).ExpectCount(kType, 5)
             .ExpectSelection(kType, 0).ExpectCount(kToolList, 3).ExpectSelection(kToolList, -1)
             .ExpectFocus(kDirection).ExpectText(kHint, "WKZ-Ebene").ExpectEnabled(3337, false).Ok();
       },
       kTool},
      {"a blank mark is written as R", kTitle, With(kTool, {{0, " "}}), [](Driver& d) { d.Ok(); }, kTool},
      {"another mark stays", kTitle, With(kTool, {{0, "*"}}), [](Driver& d) { d.ExpectChecked(kRoughing).Ok(); },
       With(kTool, {{0, "*"}})},
      {"finishing takes the typed text and marks the roughing cells unused", kTitle, kTool,
       [](Driver& d) {
         d.SetText(3344, "150").Click(kFinishing).ExpectText(kHint, "Bearbeitungsart").ExpectText(3344, "150")
             .ExpectEnabled(kType, false).ExpectEnabled(3334, false).ExpectEnabled(3340).Ok();
       },
       With(kTool, {{0, "F"}, {35, "*"}, {47, "* "}, {83, " "}, {95, " "}, {107, "150"}})},
      {"roughing after finishing", kTitle, With(kTool, {{0, "F"}, {35, "*"}, {47, "* "}, {83, " "}, {95, " "}}),
       [](Driver& d) { d.ExpectChecked(kFinishing).Click(kRoughing).ExpectSelection(kType, 0).Ok(); },
       With(kTool, {{47, "  "}})},
      {"a tool picked fills its cells and empties the rest; the suffix is written upper case", kTitle, kTool,
       [](Driver& d) {
         d.SetText(3346, "0.3").Select(kToolList, ToolEntry("DR-AUS", "AUS", "25.", "A"))
             .ExpectText(kToolName, "DR-AUS").ExpectText(3346, "").ExpectEnabled(3337).ExpectSelection(kType, -1)
             .SetText(kSuffix, "b").Ok();
       },
       With(kTool, {{29, "B"}, {30, "  "}, {35, " "}, {45, "ab"}, {47, "  "}, {59, " "}, {71, "   "}, {83, " "},
                    {95, " "}, {107, "   "}, {113, "    "}, {119, " "}, {123, " "}})},
      {"a kind name alone empties direction, nominal and suffix", kTitle, kTool,
       [](Driver& d) { d.Select(kToolList, "DREHEN").ExpectText(kDirection, "").Ok(); },
       Cols({{0, "R"}, {1, " 1"}, {6, "DREHEN"}, {45, "ab"}})},
      {"the suffix takes letters only", kTitle, kTool,
       [](Driver& d) { d.SetText(kSuffix, "1").ExpectText(kSuffix, "A").SetText(kSuffix, "1.-c").Ok(); },
       With(kTool, {{29, "C"}})},
      {"a type without a rule for the unit changes nothing else", kTitle, kTool,
       [](Driver& d) { d.Select(kType, "3").Ok(); }, With(kTool, {{35, "3"}})},
      {"Cancel keeps the line", kTitle, With(kTool, {{0, " "}}),
       [](Driver& d) { d.Click(kFinishing).SetText(3344, "9").Cancel(); }, With(kTool, {{0, " "}})},
  };
  RunFor("30Wkz", cases);
}

TEST_F(TurningToolTest, CutOffGroovingAndOtherUnits) {
  const LineCase cutOff[] = {
      {"SCHNITT: finishing marks only the depth; no type choices", kTitle, kTool,
       [](Driver& d) { d.ExpectCount(kType, 0).Click(kFinishing).Ok(); },
       With(kTool, {{0, "F"}, {47, "* "}, {95, " "}})},
  };
  RunFor("33Wkz", cutOff);
  const LineCase grooving[] = {
      {"EINSTICH: roughing marks the allowance X", kTitle, With(kTool, {{83, " "}}),
       [](Driver& d) { d.Click(kRoughing).Ok(); }, With(kTool, {{47, "  "}})},
  };
  RunFor("35Wkz", grooving);
  const LineCase kopieren[] = {
      {"KOPIEREN: roughing sets a type no entry shows", kTitle, With(kTool, {{35, "2"}}),
       [](Driver& d) { d.ExpectSelection(kType, -1).Click(kFinishing).Click(kRoughing).Ok(); },
       With(kTool, {{47, "  "}})},
  };
  RunFor("31Wkz", kopieren);
  const LineCase common[] = {
      {"a block of another unit: the mark and the hint change, nothing else", kTitle, kTool,
       [](Driver& d) { d.ExpectCount(kType, 0).Click(kFinishing).ExpectText(kHint, "Bearbeitungsart").Ok(); },
       With(kTool, {{0, "F"}})},
  };
  RunFor("01Wkz", common);
}

const std::string kThreadTool = Cols({{1, " 1"}, {6, "GEWINDE"}, {15, "AUS"}, {35, "1i"}, {47, "3."}, {59, "*"},
                                      {71, "0.1"}, {107, "80"}, {113, "1.5"}});

TEST_F(TurningToolTest, ThreadAndDrillUnits) {
  const LineCase thread[] = {
      {"GEWINDE: no mark, the radio buttons disabled; an R is written blank", kTitle, With(kThreadTool, {{0, "R"}}),
       [](Driver& d) { d.ExpectEnabled(kRoughing, false).ExpectEnabled(kFinishing, false).ExpectCount(kType, 6).Ok(); },
       kThreadTool},
      {"type 0 marks the depth unused and empties the length; the blank mark becomes R", kTitle, kThreadTool,
       [](Driver& d) { d.Select(kType, "0").ExpectEnabled(3334, false).ExpectEnabled(3337).Ok(); },
       With(kThreadTool, {{0, "R"}, {35, "0 "}, {47, "* "}, {59, " "}})},
      {"type 2i marks the length unused", kTitle, With(kThreadTool, {{59, " "}}),
       [](Driver& d) { d.Select(kType, "2i").Ok(); },
       With(kThreadTool, {{0, "R"}, {35, "2i"}, {47, "  "}, {59, "*"}})},
  };
  RunFor("34Wkz", thread);
  const LineCase drill[] = {
      {"T.BOHREN: type 3i marks depth, length and Z feed unused", kTitle, kThreadTool,
       [](Driver& d) { d.ExpectCount(kType, 10).Select(kType, "3i").Ok(); },
       With(kThreadTool, {{0, "R"}, {35, "3i"}, {47, "* "}, {71, "*  "}})},
      {"any other type empties them", kTitle, kThreadTool, [](Driver& d) { d.Select(kType, "1").Ok(); },
       With(kThreadTool, {{0, "R"}, {35, "1 "}, {47, "  "}, {59, " "}, {71, "   "}})},
  };
  RunFor("36Wkz", drill);
}

const std::string kTap = Cols({{1, " 1"}, {6, "T.GBO"}, {15, "PLA"}, {20, "M 10."}, {29, "J"}, {30, "4"},
                               {107, "20"}, {113, "1.5"}});

TEST_F(TurningToolTest, TapNominalSizeFromTheThreadPicker) {
  const LineCase cases[] = {
      {"the picker opens on the nominal size; after OK the focus is in the suffix", kTitle, kTap,
       [](Driver& d) {
         d.Focus(kNominal).Expect(3008).ExpectText(3103, "M 10.").Type(3095, "8").Click(3102).Ok()
             .ExpectText(kNominal, "M 8").ExpectFocus(kSuffix).ExpectText(kHint, "WKZ-ID").Ok();
       },
       With(kTap, {{20, "M 8  "}})},
      {"Cancel keeps the size; the focus goes to the suffix all the same", kTitle, kTap,
       [](Driver& d) { d.Focus(kNominal).Expect(3008).Cancel().ExpectFocus(kSuffix).Ok(); }, kTap},
      {"another tool's nominal size is typed", kTitle, With(kTap, {{6, "T.GBO2"}}),
       [](Driver& d) { d.SetText(kNominal, "12,5").ExpectText(kHint, "Nenndurchmesser WKZ").Ok(); },
       With(kTap, {{6, "T.GBO2"}, {20, "12.5 "}})},
  };
  RunFor("37Wkz", cases);
}

// Focus names, hints and key classes: a probe typed into each field shows
// its class.
TEST_F(TurningToolTest, FocusNamesHintsAndKeys) {
  struct Case {
    int id;
    const char* focusName;
    const char* hint;
    const char* typed;  // "1.-,a" after the filter
  } cases[] = {
      {kDirection, "Wert2", "WKZ-Ebene", "1.-."},
      {kNominal, "Wert3", "Nenndurchmesser WKZ", "1.-."},
      {kSuffix, "Wert4", "WKZ-ID", "a"},
      {3330, "Wert5", "Vorrang-Nr.", "1"},
      {kType, "Wert6", "Typ", "1"},
      {3334, "Wert7", "max Schnittiefe Grob.", "1.-."},
      {3337, "Wert8", "Schnittl\xE4nge pro Durchg.", "1.-."},
      {3338, "Wert9", "Z-Achsen-Vorschub", "1.-."},
      {3340, "Wert10", "Schlichtzugabe X", "1.-."},
      {3342, "Wert11", "Schlichtzugabe Z", "1.-."},
      {3344, "Wert12", "Umfangsgeschwindigkeit", "1"},
      {3346, "Wert13", "Vorschub", "1.-."},
      {3348, "Wert14", "M-Code", "1"},
      {3351, "Wert15", "M-Code", "1"},
      {3352, "Wert16", "M-Code", "1"},
  };
  const std::string blank(kTextColumns, ' ');
  for (const Case& c : cases) {
    Driver driver;
    driver.Expect(3029).Type(c.id, "1.-,a").ExpectText(c.id, c.typed).ExpectText(kHint, c.hint)
        .Do([&](ui::script::Screen&) { EXPECT_EQ(g_focusField, c.focusName) << c.id; });
    driver.Cancel();
    RunLine("B400", "", blank, driver);
    EXPECT_TRUE(driver.Finished()) << c.id << "\n" << driver.Report();
  }
  // The read-only tool name has no focus name: the last one stays.
  Driver driver;
  driver.Expect(3029).Focus(3352).Focus(kToolName).Do([](ui::script::Screen&) { EXPECT_EQ(g_focusField, "Wert16"); })
      .Cancel();
  RunLine("B400", "", blank, driver);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

}  // namespace
}  // namespace editor
