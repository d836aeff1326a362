// Workpiece measurement unit and sequence dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::FocusHint;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::Written;

const std::string kBohrer = ToolEntry("BOHRER", "IN", "12.5", "A");
const std::string kFraeser = ToolEntry("FRAESER", "", "20", "b");
const std::string kTap = ToolEntry("GEW.BOHR", "PLA", "M 10");

class WorkpieceMeasurementTest : public edtest::LineCaseTest {
 protected:
  WorkpieceMeasurementTest() { g_toolList = {kTap, kBohrer, kFraeser}; }
};

const std::string kUnitTitle = Cols({{0, "UNo."}, {8, "EINH"}, {17, "KOR"}, {25, "KOR-WKZ"}, {49, "KOMP.DAT"},
                                     {61, "SNS-WKZ"}, {85, "N"}, {90, "MES-N"}, {100, "AUSGAB"}});
// Columns 0 to 5, 16, 59, 60, 88, 89 and from 110 on belong to no field.
const std::string kUnit = Cols({{0, "  2"}, {6, "WKS-M"}, {16, "|"}, {17, "JA"}, {25, "TASTER"}, {35, "IN"},
                                {39, "10."}, {48, "A"}, {49, "DURCH"}, {59, "||"}, {61, "SENSOR"}, {71, "AUS"},
                                {75, "M 8"}, {84, "B"}, {85, "12"}, {88, "||"}, {90, "345"}, {100, "1"},
                                {110, "rest"}});
const std::string kStarSize = Written(kUnit, {{39, 9, "*"}});
// The tool cells of the KOR group (25) or the SNS group (61).
std::string Tool(std::string line, std::size_t at, std::string_view tool, std::string_view direction,
                 std::string_view size, std::string_view suffix) {
  return Written(std::move(line), {{at, 10, tool}, {at + 10, 4, direction}, {at + 14, 9, size}, {at + 23, 1, suffix}});
}

TEST_F(WorkpieceMeasurementTest, Unit) {
  const std::string& t = kUnitTitle;
  const std::string& l = kUnit;
  const LineCase cases[] = {
      {"opens on the yes/no box; both tool lists sorted, nothing selected", t, l,
       [](auto& d) {
         d.ExpectCaption("WKS MES Einheit").ExpectFocus(3184).ExpectText(3174, "EINH").ExpectText(3197, "WKS-M")
             .ExpectText(3178, "TASTER").ExpectText(3179, "IN").ExpectText(3161, "DURCH").ExpectCount(3198, 3)
             .ExpectCount(3199, 3).ExpectRow(3198, 0, kBohrer).ExpectRow(3199, 2, kTap).ExpectSelection(3198, -1)
             .ExpectSelection(3199, -1).Do([](auto&) { EXPECT_EQ(g_focusField, "Wert2"); }).Ok();
       },
       l},
      {"a KOR pick fills the KOR group only, after taking what was typed", t, l,
       [](auto& d) {
         d.SetText(3192, "7").Select(3198, kBohrer).ExpectText(3179, "IN").ExpectText(3192, "7").Ok();
       },
       Written(Tool(l, 25, "BOHRER", "IN", "12.5", "A"), {{85, 3, "7"}})},
      {"an SNS pick without a direction shows none; the suffix is upper-cased", t, l,
       [](auto& d) { d.Select(3199, kFraeser).ExpectText(3187, "").ExpectText(3190, "b").Ok(); },
       Tool(l, 61, "FRAESER", "", "20", "B")},
      {"the thread picker opens on the size of the tap's group only", t, l,
       [](auto& d) {
         d.Select(3199, kTap).Focus(3181).SetText(3194, "999").Focus(3189).Expect(3008).ExpectText(3103, "M 10")
             .Type(3095, "12").Click(3102).Ok().ExpectText(3189, "M 12").ExpectText(3194, "345").Ok();
       },
       Tool(l, 61, "GEW.BOHR", "PLA", "M 12", "")},
      {"a cancelled thread picker changes nothing and keeps what was typed", t, l,
       [](auto& d) {
         d.Select(3199, kTap).SetText(3194, "999").Focus(3189).Expect(3008).Cancel().ExpectText(3189, "M 10")
             .ExpectText(3194, "999").Ok();
       },
       Written(Tool(l, 61, "GEW.BOHR", "PLA", "M 10", ""), {{90, 10, "999"}})},
      {"suffixes take letters only; the values at 85 and 90 digits only", t, l,
       [](auto& d) { d.SetText(3182, "1x").SetText(3190, "c.").SetText(3192, "-1.5").SetText(3194, "2,0").Ok(); },
       Written(l, {{48, 1, "X"}, {84, 1, "C"}, {85, 3, "15"}, {90, 10, "20"}})},
      {"the tool cell keeps the key class of the field before it", t, l,
       [](auto& d) {
         d.Focus(3182).Click(3178).Do([](auto&) { EXPECT_EQ(g_focusField, "Wert6"); }).Ok();
       },
       l},
      {"a \"*\" field stays disabled when a pick fills it", t, kStarSize,
       [](auto& d) {
         d.ExpectEnabled(3181, false).Select(3198, kBohrer).ExpectEnabled(3181, false).ExpectText(3181, "12.5").Ok();
       },
       Tool(l, 25, "BOHRER", "IN", "12.5", "A")},
  };
  RunCases("1100", 3015, cases);
}

TEST_F(WorkpieceMeasurementTest, UnitTabOrderAndEmptyToolLists) {
  g_toolList.clear();
  const LineCase cases[] = {
      {"the tool lists follow the fields; the read-only tool cells come last", kUnitTitle, kUnit,
       [](auto& d) {
         d.ExpectCount(3198, 0).ExpectCount(3199, 0).Focus(3196).Key(0, ui::VK_TAB).ExpectFocus(3198)
             .Key(0, ui::VK_TAB).ExpectFocus(3199).Key(0, ui::VK_TAB).ExpectFocus(ui::IDOK).Key(0, ui::VK_TAB)
             .ExpectFocus(ui::IDCANCEL).Key(0, ui::VK_TAB).ExpectFocus(3178).Key(0, ui::VK_TAB).ExpectFocus(3186)
             .Ok();
       },
       kUnit},
  };
  RunCases("1100", 3015, cases);
}

const std::string kSequenceTitle = Cols({{0, "SNo."}, {6, "PTN"}, {17, "SPT-X"}, {27, "SPT-Y"}, {37, "SPT-Z"},
                                         {57, "EPT-X"}, {67, "EPT-Y"}, {77, "EPT-Z"}, {87, "TOL-1"}, {97, "TOL-2"},
                                         {107, "B"}, {117, "RICH"}});
// Columns 0 to 5, 14, 16 and from 127 on belong to no field.
const std::string kSequence =
    Cols({{1, "   1"}, {6, "NUTBREIT"}, {14, "|"}, {15, "1"}, {16, "|"}, {17, "1."}, {27, "2."}, {37, "3."},
          {47, "4."}, {57, "5."}, {67, "6."}, {77, "7."}, {87, "0.1"}, {97, "-0.1"}, {107, "1"}, {117, "X"},
          {127, "tail"}});
// The line with the pattern, sides, start X, Y, Z, C, end X, Y, Z, limits,
// reference and axis written, as many as given.
std::string Measurement(std::initializer_list<std::string_view> values) {
  static constexpr std::size_t kColumns[] = {6, 15, 17, 27, 37, 47, 57, 67, 77, 87, 97, 107, 117};
  std::string line = kSequence;
  std::size_t i = 0;
  for (std::string_view value : values) {
    line = Written(line, {{kColumns[i], i == 0 ? 8u : i == 1 ? 1u : 10u, value}});
    ++i;
  }
  return line;
}

TEST_F(WorkpieceMeasurementTest, Sequence) {
  const std::string& t = kSequenceTitle;
  const std::string& l = kSequence;
  const std::string starSides = Measurement({"NUTBREIT", "*"});
  const LineCase cases[] = {
      {"opens on the pattern box with its hint; the sides box enabled", t, l,
       [](auto& d) {
         d.ExpectCaption("WKS MES Sequenz").ExpectFocus(3200).ExpectText(3203, "Messart").ExpectText(3200, "NUTBREIT")
             .ExpectText(3199, "PTN").ExpectText(3225, "RICH").ExpectEnabled(3202).ExpectText(3202, "1")
             .ExpectText(3224, "X").Ok();
       },
       l},
      {"AUSSEN X: one or two sides, no Y, no end point, no reference", t, l,
       [](auto& d) {
         d.Select(3200, "AUSSEN X").ExpectEnabled(3202).ExpectText(3202, "0").ExpectText(3224, "Z")
             .ExpectEnabled(3207, false).ExpectEnabled(3213, false).ExpectEnabled(3217, false)
             .ExpectEnabled(3223, false).ExpectText(3223, "").ExpectText(3205, "").ExpectText(3219, "").Ok();
       },
       Measurement({"AUSSEN X", "0", "", "*", "", "", "*", "*", "*", "", "", "*", "Z"})},
      {"INNEN  X as AUSSEN X", t, l, [](auto& d) { d.Select(3200, "INNEN  X").ExpectEnabled(3202).Ok(); },
       Measurement({"INNEN  X", "0", "", "*", "", "", "*", "*", "*", "", "", "*", "Z"})},
      {"AUSSEN Y: no sides, no start X", t, l,
       [](auto& d) { d.Select(3200, "AUSSEN Y").ExpectEnabled(3202, false).ExpectEnabled(3205, false).Ok(); },
       Measurement({"AUSSEN Y", "", "*", "", "", "", "*", "*", "*", "", "", "*", "Z"})},
      {"TASCHE Z after AUSSEN X: the sides box empty and disabled, reference 0", t, l,
       [](auto& d) {
         d.Select(3200, "AUSSEN X").Select(3200, "TASCHE Z").ExpectEnabled(3202, false).ExpectText(3202, "")
             .ExpectText(3223, "0").ExpectText(3224, "Z").ExpectEnabled(3213).Ok();
       },
       Measurement({"TASCHE Z", "", "", "", "", "", "", "", "", "", "", "0", "Z"})},
      {"EXT-FRA.: no end point, reference or axis", t, l,
       [](auto& d) { d.Select(3200, "EXT-FRA.").ExpectEnabled(3224, false).ExpectText(3224, "").Ok(); },
       Measurement({"EXT-FRA.", "", "", "", "", "", "*", "*", "*", "", "", "*", "*"})},
      {"one side opens end X, end Z and the reference; two sides close them again", t, l,
       [](auto& d) {
         d.Select(3200, "AUSSEN X").Select(3202, "1").ExpectEnabled(3213).ExpectEnabled(3217).ExpectEnabled(3223)
             .ExpectEnabled(3207, false).ExpectEnabled(3215, false).SetText(3213, "8").Select(3202, "0")
             .ExpectEnabled(3213, false).ExpectText(3213, "*").Ok();
       },
       Measurement({"AUSSEN X", "0", "", "*", "", "", "*", "*", "*", "", "", "*", "Z"})},
      {"one side", t, l, [](auto& d) { d.Select(3200, "INNEN  X").Select(3202, "1").SetText(3213, "8").Ok(); },
       Measurement({"INNEN  X", "1", "", "*", "", "", "8", "*", "", "", "", "", "Z"})},
      {"a \"*\" sides value opens enabled, showing none, and is written back", t, starSides,
       [](auto& d) { d.ExpectEnabled(3202).ExpectText(3202, "").Ok(); }, starSides},
      {"hint of the sides", t, l, FocusHint(3202, 3203, "Wert2", "0: Beidseitig / 1: Einseitig"), l},
      {"hint of start C", t, l, FocusHint(3211, 3203, "Wert6", "Startpunkt C"), l},
      {"hint of end Y", t, l, FocusHint(3215, 3203, "Wert8", "Endpunkt Y"), l},
      {"hint of the upper limit", t, l, FocusHint(3219, 3203, "Wert10", "Obergrenze "), l},
      {"hint of the lower limit", t, l, FocusHint(3221, 3203, "Wert11", "Untergrenze "), l},
      {"hint of the reference", t, l, FocusHint(3223, 3203, "Wert12", "Bezug 0: Startpkt / 1: Endpkt"), l},
      {"hint of the axis", t, l, FocusHint(3224, 3203, "Wert13", "Richtungs-Achse"), l},
  };
  RunCases("B900", 3016, cases);
}

}  // namespace
}  // namespace editor
