// The workpiece measurement unit and sequence dialogs, scripted in this
// program. The pattern rules they share with the Matrix I dialogs are
// checked here on this control's columns.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/mt640pro/mt640pro_frame.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

class Mt640ProMeasurementTest : public edtest::LineCaseTest {
 protected:
  Mt640ProMeasurementTest() { StartEditorLibrary(Mt640ProFrame()); }
};

const std::string kUnitTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "KOR"}, {25, "KOR-WKZ"}, {49, "KOMP.DAT"},
                                     {61, "SNS-WKZ"}, {100, "AUSGAB"}});
const std::string kUnit = Cols({{0, "5"}, {6, "WKS-M"}, {17, "JA"}, {25, "GEW.BOHR"}, {35, "AUS"}, {39, "M10"},
                                {48, "a"}, {49, "DURCH"}, {61, "TASTER"}, {71, "IN"}, {75, "6."}, {84, "b"},
                                {85, "REST-85"}, {100, "1"}});

TEST_F(Mt640ProMeasurementTest, Unit) {
  g_toolList = {ToolEntry("TASTER", "PLA", "4.", "C"), ToolEntry("BOHRER", "AUS", "8.")};
  const LineCase cases[] = {
      {"suffixes upper-cased; 85 to 99 kept", kUnitTitle, kUnit,
       [](Driver& d) { d.ExpectCaption("WKS MES Einheit").ExpectText(3174, "EINH").ExpectSelection(3196, 1).Ok(); },
       With(kUnit, {{48, "A"}, {84, "B"}})},
      {"an SNS-WKZ pick leaves KOR-WKZ alone", kUnitTitle, kUnit,
       [](Driver& d) { d.Select(3199, 1).ExpectSelection(3187, 2).Ok(); },
       With(kUnit, {{48, "A"}, {61, "TASTER"}, {71, "PLA"}, {75, "4."}, {84, "C"}})},
      {"a KOR-WKZ pick leaves SNS-WKZ alone", kUnitTitle, kUnit,
       [](Driver& d) { d.Select(3198, 0).Ok(); },
       With(kUnit, {{25, "BOHRER  "}, {35, "AUS"}, {39, "8. "}, {48, " "}, {84, "B"}})},
      {"the tap's nominal size opens the thread picker; the sensor's does not", kUnitTitle, kUnit,
       [](Driver& d) {
         d.Focus(3189).Type(3189, "a7").Focus(3181).Expect(3008).ExpectText(3103, "M10").Cancel().Ok();
       },
       With(kUnit, {{48, "A"}, {75, "7 "}, {84, "B"}})},
  };
  RunCases("1100", 3015, cases);
}

const std::string kSeqTitle = Cols({{0, "SNr."}, {6, "PTN"}, {17, "SPT-X"}, {27, "SPT-Y"}, {37, "SPT-Z"},
                                    {57, "EPT-X"}, {87, "TOL-1"}, {107, "B"}, {117, "RICH"}});
const std::string kSeq = Cols({{1, "1"}, {6, "TASCHE X"}, {15, "1"}, {17, "10."}, {27, "20."}, {37, "-5."},
                               {47, "KEEP-47"}, {57, "1."}, {67, "2."}, {77, "3."}, {87, "0.1"}, {97, "-0.1"},
                               {107, "0"}, {117, "X"}, {127, "EN"}});

TEST_F(Mt640ProMeasurementTest, Sequence) {
  const LineCase cases[] = {
      {"opens with the sides enabled; AUSSEN X, then sides 1", kSeqTitle, kSeq,
       [](Driver& d) {
         d.ExpectCaption("WKS MES Sequenz").ExpectEnabled(3202).Select(3200, "AUSSEN X").ExpectEnabled(3207, false)
             .ExpectEnabled(3213, false).ExpectSelection(3224, 1).Select(3202, "1").ExpectEnabled(3213)
             .ExpectEnabled(3217).ExpectEnabled(3223).ExpectEnabled(3215, false).Ok();
       },
       Cols({{1, "1"}, {6, "AUSSEN X"}, {15, "1"}, {27, "*"}, {47, "KEEP-47"}, {67, "*"}, {117, "Z"}, {127, "EN"}})},
      {"any other pattern clears the points, B 0, RICH Z, sides off", kSeqTitle, kSeq,
       [](Driver& d) { d.Select(3200, "TASCHE Z").ExpectEnabled(3202, false).Ok(); },
       Cols({{1, "1"}, {6, "TASCHE Z"}, {47, "KEEP-47"}, {107, "0"}, {117, "Z"}, {127, "EN"}})},
      {"EXT-FRA. marks the end point, B and RICH unused", kSeqTitle, kSeq,
       [](Driver& d) { d.Select(3200, "EXT-FRA.").ExpectEnabled(3224, false).Ok(); },
       Cols({{1, "1"}, {6, "EXT-FRA."}, {47, "KEEP-47"}, {57, "*"}, {67, "*"}, {77, "*"}, {107, "*"}, {117, "*"},
             {127, "EN"}})},
  };
  RunCases("B900", 3016, cases);
}

}  // namespace
}  // namespace editor
