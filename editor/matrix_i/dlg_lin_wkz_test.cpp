// The line tool sequence dialog, scripted: the roughing/finishing mark, the
// defaults of a new tool by the block's first unit, and the frame the three
// milling tool dialogs share (disabled "*" fields, the direction list, the
// tool list, Escape and Enter).
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::Written;
using ui::script::Driver;

const std::string kMill = ToolEntry("SCHAFTFR", "IN", "16.", "K");
const std::string kChamfer = ToolEntry("KRS.FRA", "AUS", "20.", "L");
const std::string kCentre = ToolEntry("ZE.BOH.", "PLA", "10.", "M");

class LineToolTest : public edtest::LineCaseTest {
 protected:
  LineToolTest() { g_toolList = {kMill, kChamfer, kCentre}; }
};

const std::string kTitle =
    Cols({{0, "SNr."}, {6, "WKZ"}, {15, "RI"}, {20, "NOM-D"}, {29, "#"}, {30, "VORR"}, {35, "ANF-X"}, {47, "ANF-Y"},
          {59, "BA.AR"}, {71, "AVS"}, {83, "ST-A"}, {95, "SB-R"}, {107, "V"}, {113, "F"}, {119, "M"}, {123, "M"},
          {127, "M"}});
const std::string kFinish = Cols({{0, "F"}, {1, "1"}, {6, "SCHAFTFR"}, {15, "AUS"}, {20, "20."}, {29, "A"}, {30, "1"},
                                  {35, "10."}, {47, "-5."}, {59, "RECHTS"}, {71, "G00"}, {83, "*"}, {95, "0.5"},
                                  {107, "150"}, {113, "0.08"}, {119, "8"}, {123, "9"}, {127, "10"}});
const std::string kRough = Written(kFinish, {{0, 1, "R"}, {83, 12, "5."}});
const std::string kBlankMark = Written(kRough, {{0, 1, ""}});
const std::string kKrsFra = Written(kRough, {{0, 1, ""}, {6, 9, "KRS.FRA"}});

TEST_F(LineToolTest, Cases) {
  const std::string& t = kTitle;
  const LineCase cases[] = {
      {"opens with the headings, the values and the mark", t, kFinish,
       [](Driver& d) {
         d.ExpectCaption("Linien WKZ Sequenz").ExpectText(24400, "WKZ      RI").ExpectText(24401, "NOM-D")
             .ExpectText(24413, "M").ExpectText(24414, "SCHAFTFR").ExpectSelection(3933, 0)
             .ExpectSelection(24420, 1).ExpectSelection(24421, 0).ExpectChecked(24431).ExpectChecked(24430, false)
             .ExpectEnabled(24422, false).ExpectText(24422, "*").ExpectCount(3054, 3).ExpectText(24429, "").Ok();
       },
       kFinish},
      {"a blank mark becomes \"R\" for a tool that roughs", t, kBlankMark,
       [](Driver& d) { d.ExpectChecked(24430).Ok(); }, kRough},
      {"KRS.FRA neither roughs nor finishes: no radio pair, a blank mark", t, Written(kKrsFra, {{0, 1, "R"}}),
       [](Driver& d) { d.ExpectEnabled(24430, false).ExpectEnabled(24431, false).Ok(); }, kKrsFra},
      {"another mark stays as it is", t, Written(kRough, {{0, 1, "X"}}), [](Driver& d) { d.Ok(); },
       Written(kRough, {{0, 1, "X"}})},
      {"\"Schlichten\" marks the plunge Z unused, \"Schruppen\" empties it", t, kRough,
       [](Driver& d) {
         d.Click(24431).ExpectText(24422, "*").ExpectEnabled(24422, false).ExpectText(24429, "Bearbeitungsart")
             .Click(24430).ExpectText(24422, "").ExpectEnabled(24422).SetText(24422, "3").Click(24431).Ok();
       },
       Written(kRough, {{0, 1, "F"}, {83, 12, "*"}})},
      {"choosing ZE.BOH. takes the radio pair away and blanks the mark", t, kRough,
       [](Driver& d) {
         d.Select(3054, kCentre).ExpectEnabled(24430, false).ExpectEnabled(24431, false).ExpectText(24414, "ZE.BOH.")
             .Ok();
       },
       Written(kRough, {{0, 1, ""}, {6, 9, "ZE.BOH."}, {15, 4, "PLA"}, {20, 9, "10."}, {29, 1, "M"}, {30, 5, ""},
                        {35, 12, "?"}, {47, 12, "?"}, {59, 12, "*"}, {71, 12, ""}, {83, 12, ""}, {95, 12, "*"},
                        {107, 6, ""}, {113, 6, ""}, {119, 4, ""}, {123, 4, ""}, {127, 4, ""}})},
      {"from a blank mark a new tool gets the plunge Z \"*\", then the mark \"R\"", t, kKrsFra,
       [](Driver& d) {
         d.Select(3054, kMill).ExpectText(24422, "*").ExpectEnabled(24422, false).ExpectChecked(24430)
             .ExpectEnabled(24430).Click(24430).ExpectText(24422, "").ExpectEnabled(24422).Ok();
       },
       Written(kRough, {{6, 9, "SCHAFTFR"}, {15, 4, "IN"}, {20, 9, "16."}, {29, 1, "K"}, {30, 5, ""}, {35, 12, "?"},
                        {47, 12, "?"}, {59, 12, "*"}, {71, 12, ""}, {83, 12, ""}, {95, 12, "*"}, {107, 6, ""},
                        {113, 6, ""}, {119, 4, ""}, {123, 4, ""}, {127, 4, ""}})},
      {"a direction not in the list shows none and is written back", t, Written(kFinish, {{15, 4, "XX"}}),
       [](Driver& d) { d.ExpectSelection(3933, -1).ExpectText(3933, "").Ok(); }, Written(kFinish, {{15, 4, "XX"}})},
      {"a chosen entry is written; typed text in a list is not", t, kFinish,
       [](Driver& d) { d.Select(3933, "AUSi").Select(24421, "G01").Type(24420, "1").Ok(); },
       Written(kFinish, {{15, 4, "AUSi"}, {71, 12, "G01"}})},
      {"Escape is dropped; Enter ends with OK", t, kFinish,
       [](Driver& d) {
         d.SetText(24418, "1,5").Key(24418, ui::VK_ESCAPE).ExpectText(24418, "1.5").Key(0, ui::VK_RETURN);
       },
       Written(kFinish, {{35, 12, "1.5"}})},
  };
  RunCases("B100", 11216, cases);
}

TEST_F(LineToolTest, EmptyToolList) {
  g_toolList.clear();
  Driver d;
  d.Expect(11216).ExpectCount(3054, 0).Ok();
  EXPECT_EQ(RunLine("B100", kTitle, kFinish, d).line, kFinish);
  EXPECT_TRUE(d.Finished()) << d.Report();
}

// A new tool: "?" in both approach fields and "*" in the radial plunge; the
// direction of cut left to the user only in units 43, 44, 52 and 53 (the
// block's first unit); the plunge Z by the mark held before the choice.
TEST_F(LineToolTest, NewToolDefaults) {
  struct Case {
    const char* unitToolKey;
    std::string line;
    std::string_view cut;
    std::string_view plunge;
  } cases[] = {
      {"43Wkz", kRough, "", ""},  {"44Wkz", kFinish, "", "*"}, {"52Wkz", kRough, "", ""},
      {"53Wkz", kRough, "", ""},  {"40Wkz", kRough, "*", ""},  {"50Wkz", kFinish, "*", "*"},
      {"", kBlankMark, "*", ""},
  };
  for (const Case& c : cases) {
    g_unitToolKey = c.unitToolKey;
    Driver d;
    d.Expect(11216).Select(3054, kMill).ExpectEnabled(24420, c.cut.empty()).ExpectEnabled(24422, c.plunge.empty())
        .ExpectEnabled(24423, false).Ok();
    std::string mark = c.line.substr(0, 1) == " " ? "R" : c.line.substr(0, 1);
    EXPECT_EQ(RunLine("B100", kTitle, c.line, d).line,
              Written(c.line, {{0, 1, mark}, {6, 9, "SCHAFTFR"}, {15, 4, "IN"}, {20, 9, "16."}, {29, 1, "K"},
                               {30, 5, ""}, {35, 12, "?"}, {47, 12, "?"}, {59, 12, c.cut}, {71, 12, ""},
                               {83, 12, c.plunge}, {95, 12, "*"}, {107, 6, ""}, {113, 6, ""}, {119, 4, ""},
                               {123, 4, ""}, {127, 4, ""}}))
        << c.unitToolKey;
    EXPECT_TRUE(d.Finished()) << c.unitToolKey << "\n" << d.Report();
  }
}

}  // namespace
}  // namespace editor
