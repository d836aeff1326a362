// The point tool sequence dialog, scripted: the kind lists and hints that
// follow the tool name, the fields a new tool leaves unused, and the thread
// picker of a tap.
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

const std::string kTap = ToolEntry("GEW.BOHR", "PLAi", "M 10", "J");
const std::string kThrough = ToolEntry("H.SCHNIT", "AUS", "20.", "F");
const std::string kDrill = ToolEntry("BOHRER", "IN", "6.8", "A");
const std::string kCentre = ToolEntry("ZE.BOH.", "AUS", "10.", "C");

class PointToolTest : public edtest::LineCaseTest {
 protected:
  PointToolTest() { g_toolList = {kTap, kThrough, kDrill, kCentre, "TASTER"}; }
};

const std::string kTitle =
    Cols({{0, "SNr."}, {6, "WKZ"}, {15, "RI"}, {20, "NOM-D"}, {29, "#"}, {30, "VORR"}, {35, "BOHR-D"}, {47, "TIEFE"},
          {59, "WKZ-DAT1"}, {71, "WKZ-DAT2"}, {83, "WKZ-DAT3"}, {95, "WKZ-DAT4"}, {107, "V"}, {113, "F"}, {119, "M"},
          {123, "M"}, {127, "M"}});
// Column 0 holds no mark in a point tool line: whatever stands there stays.
const std::string kBohrer = Cols({{0, "X"}, {1, "2"}, {6, "BOHRER"}, {15, "IN"}, {20, "8.5"}, {29, "B"}, {30, "3"},
                                  {35, "8.5"}, {47, "20."}, {59, "0."}, {71, "0"}, {83, "BOHR"}, {95, "0."},
                                  {107, "70"}, {113, "0.15"}, {119, "8"}, {123, "9"}, {127, "10"}});
const std::string kGewBohr = Written(kBohrer, {{6, 9, "GEW.BOHR"}, {20, 9, "M 8"}, {59, 12, "GEW."}, {71, 12, "*"},
                                               {83, 12, "FEST"}, {95, 12, "1.25"}});
const std::string kTaster = Written(kBohrer, {{6, 9, "TASTER"}, {59, 12, "1."}, {71, 12, "2."}, {83, 12, ""}});
const std::string kZeBoh = Written(kBohrer, {{6, 9, "ZE.BOH."}, {83, 12, "90"}, {95, 12, "ZE.BO"}});

// The cells of a chosen tool and every field from the priority on emptied.
std::string NewTool(std::string_view name, std::string_view direction, std::string_view size,
                    std::string_view suffix) {
  return Written(kBohrer, {{6, 9, name}, {15, 4, direction}, {20, 9, size}, {29, 1, suffix}, {30, 5, ""},
                           {35, 12, ""}, {47, 12, ""}, {59, 12, ""}, {71, 12, ""}, {83, 12, ""}, {95, 12, ""},
                           {107, 6, ""}, {113, 6, ""}, {119, 4, ""}, {123, 4, ""}, {127, 4, ""}});
}

TEST_F(PointToolTest, Cases) {
  const std::string& t = kTitle;
  const LineCase cases[] = {
      {"opens with the headings, the values and the drill's lists", t, kBohrer,
       [](Driver& d) {
         d.ExpectCaption("Punkte WKZ Sequenz").ExpectText(3653, "WKZ").ExpectText(3656, "NOM-D")
             .ExpectText(3659, "VORR").ExpectText(3668, "WKZ-DAT4").ExpectText(3681, "M").ExpectText(3654, "BOHRER")
             .ExpectText(3655, "IN").ExpectSelection(3655, 1).ExpectCount(3655, 6).ExpectCount(3671, 5)
             .ExpectText(3671, "BOHR").ExpectCount(3669, 1).ExpectRow(3669, 0, "0.").ExpectText(3669, "0.")
             .ExpectCount(3054, 5).ExpectSelection(3054, -1).ExpectText(3652, "").Ok();
       },
       kBohrer},
      {"a direction is shown only when an entry equals it", t, Written(kBohrer, {{15, 4, "in"}}),
       [](Driver& d) { d.ExpectSelection(3655, -1).ExpectText(3655, "").Ok(); }, Written(kBohrer, {{15, 4, "in"}})},
      {"H.SCHNIT marks 59, 83 and 95 unused and empties the other fields", t, kBohrer,
       [](Driver& d) {
         d.Select(3054, kThrough).ExpectText(3654, "H.SCHNIT").ExpectText(3655, "AUS").ExpectText(3657, "20.")
             .ExpectText(3669, "*").ExpectEnabled(3669, false).ExpectEnabled(3671, false)
             .ExpectEnabled(3672, false).ExpectEnabled(3670).ExpectText(3670, "").ExpectText(3662, "")
             .ExpectSelection(3054, -1).Ok();
       },
       Written(NewTool("H.SCHNIT", "AUS", "20.", "F"), {{59, 12, "*"}, {83, 12, "*"}, {95, 12, "*"}})},
      {"BOHRER after H.SCHNIT empties and enables all twelve; lists follow the tool", t, kBohrer,
       [](Driver& d) {
         d.Select(3054, kThrough).Select(3054, kDrill).ExpectEnabled(3669).ExpectText(3669, "")
             .ExpectEnabled(3671).ExpectCount(3671, 5).ExpectSelection(3671, -1).ExpectCount(3655, 6).Ok();
       },
       NewTool("BOHRER", "IN", "6.8", "A")},
      {"a new centre drill: 47 to 82 unused, the cutting angle left for a choice", t, kBohrer,
       [](Driver& d) {
         d.Select(3054, kCentre).ExpectEnabled(3664, false).ExpectEnabled(3670, false).ExpectText(3671, "")
             .ExpectCount(3671, 3).ExpectCount(3672, 2).Select(3671, "90").Ok();
       },
       Written(NewTool("ZE.BOH.", "AUS", "10.", "C"), {{47, 12, "*"}, {59, 12, "*"}, {71, 12, "*"}, {83, 12, "90"}})},
      {"a built-in kind fills the name alone", t, kBohrer, [](Driver& d) { d.Select(3054, "TASTER").Ok(); },
       NewTool("TASTER", "", "", "")},
      {"without lists a field offers its own value; typed and chosen text is stored", t, kTaster,
       [](Driver& d) {
         d.ExpectCount(3670, 1).ExpectRow(3670, 0, "2.").ExpectRow(3671, 0, "").Type(3670, "2,5").Type(3672, "7")
             .Select(3669, "1.").Ok();
       },
       Written(kTaster, {{71, 12, "2.5"}, {95, 12, "7"}})},
      {"a \"*\" field is disabled and kept; a new tool enables it", t, Written(kBohrer, {{47, 12, "*"}}),
       [](Driver& d) {
         d.ExpectEnabled(3664, false).ExpectText(3664, "*").Select(3054, kDrill).ExpectEnabled(3664)
             .ExpectText(3664, "").Ok();
       },
       NewTool("BOHRER", "IN", "6.8", "A")},
      {"a tap's nominal size comes from the thread picker, by click and by Tab", t, kGewBohr,
       [](Driver& d) {
         d.Click(3657).Expect(3008).ExpectText(3103, "M 8").Type(3095, "10").Click(3102).Ok()
             .ExpectText(3657, "M 10").ExpectText(3652, "Nenndurchmesser WKZ").Focus(3655).Key(0, ui::VK_TAB)
             .Expect(3008).ExpectText(3103, "M 10").Cancel().ExpectText(3657, "M 10").Ok();
       },
       Written(kGewBohr, {{20, 9, "M 10"}})},
      {"Cancel in the thread picker keeps the size", t, kGewBohr,
       [](Driver& d) { d.Focus(3657).Expect(3008).Type(3095, "12").Click(3102).Cancel().Ok(); }, kGewBohr},
      {"another tool's nominal size is a numeric field", t, kBohrer,
       [](Driver& d) { d.SetText(3657, "9,5").ExpectFocus(3657).Ok(); }, Written(kBohrer, {{20, 9, "9.5"}})},
      {"Cancel keeps the line", t, kBohrer, [](Driver& d) { d.Select(3054, kDrill).Cancel(); }, kBohrer},
  };
  RunCases("B000", 3048, cases);
}

// The hints of the four kind fields follow the tool; where the kind has
// none, the hint box keeps its text.
TEST_F(PointToolTest, KindFieldHints) {
  struct Case {
    std::string line;
    int id;
    const char* hint;
  } cases[] = {
      {kBohrer, 3669, "Vorschubkorrekturdistanz"}, {kBohrer, 3672, "Bohrfortschritt in Z-Richtung"},
      {kZeBoh, 3669, "Tiefe der Bohrung"},         {kZeBoh, 3671, "Schneidwinkel"},
      {kGewBohr, 3672, "Steigung"},                {kTaster, 3670, "Tiefe der Bohrung"},
  };
  for (const Case& c : cases) {
    Driver d;
    d.Expect(3048).Focus(3664).Focus(c.id).ExpectText(3652, c.hint).Cancel();
    RunLine("B000", kTitle, c.line, d);
    EXPECT_TRUE(d.Finished()) << c.id << " " << c.hint << "\n" << d.Report();
  }
}

}  // namespace
}  // namespace editor
