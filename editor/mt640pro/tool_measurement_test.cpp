// The TRS and tool measurement unit dialogs, scripted in this program.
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

class Mt640ProToolMeasurementTest : public edtest::LineCaseTest {
 protected:
  Mt640ProToolMeasurementTest() { StartEditorLibrary(Mt640ProFrame()); }
};

const std::string kTrsTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "EINST-Nr"}, {27, "KOPF"}, {37, "SPDL"},
                                    {47, "DRUCK"}, {57, "FUTTER"}});
const std::string kTrs = Cols({{0, "7"}, {6, "TRS"}, {10, "FTLi"}, {17, "3"}, {27, "2->1"}, {37, "1"}, {47, "40"},
                               {57, "2"}, {67, "REST"}});

TEST_F(Mt640ProToolMeasurementTest, TransferUnit) {
  const LineCase cases[] = {
      {"FTLi offers the heads; WEL then blanks the type's last column", kTrsTitle, kTrs,
       [](Driver& d) {
         d.ExpectCaption("TRS Einheit").ExpectText(6136, "EINH").ExpectSelection(6138, 3).ExpectCount(24267, 2)
             .ExpectSelection(24267, 1).Select(6138, "WEL").ExpectCount(24267, 0).ExpectEnabled(24267).Ok();
       },
       With(kTrs, {{10, "WEL "}, {27, "    "}})},
      {"FTL again offers the heads with none selected", kTrsTitle, With(kTrs, {{10, "WEL "}, {27, "    "}}),
       [](Driver& d) { d.Select(6138, "FTL").ExpectCount(24267, 2).ExpectSelection(24267, -1).Ok(); },
       With(kTrs, {{10, "FTL "}, {27, "    "}})},
      {"BEW has no head: disabled, blanked on OK", kTrsTitle, With(kTrs, {{10, "BEW "}}),
       [](Driver& d) { d.ExpectEnabled(24267, false).ExpectCount(24267, 0).Ok(); },
       With(kTrs, {{10, "BEW "}, {27, "    "}})},
      {"a \"*\" type is disabled and offers no heads; digits only", kTrsTitle, With(kTrs, {{10, "*   "}}),
       [](Driver& d) {
         d.ExpectEnabled(6138, false).ExpectCount(24267, 0).SetText(6140, "").Type(6140, "-1.5").Ok();
       },
       With(kTrs, {{10, "*   "}, {17, "15"}})},
  };
  RunCases("1200", 11332, cases);
}

const std::string kUnitTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "KOR"}, {25, "KOR-WKZ"}, {100, "AUSGABE"}});
const std::string kUnit = Cols({{0, "8"}, {6, "WKZ-M"}, {17, "NEIN"}, {25, "BOHRER"}, {35, "AUS"}, {39, "8."}, {48, "c"},
                                {49, "KEEP-49"}, {100, "2"}, {110, "KEEP-110"}});

TEST_F(Mt640ProToolMeasurementTest, ToolMeasurementUnit) {
  g_toolList = {ToolEntry("GEW.BOHR", "INi", "M 8", "B")};
  const LineCase cases[] = {
      {"suffix upper-cased; 49 to 99 and from 110 kept", kUnitTitle, kUnit,
       [](Driver& d) {
         d.ExpectCaption("WKZ MES Einheit").ExpectSelection(3136, 1).ExpectSelection(3232, 2).Type(3226, "1").Ok();
       },
       With(kUnit, {{48, "C"}})},
      {"a pick fills the tool; the tap's size comes from the thread picker", kUnitTitle, kUnit,
       [](Driver& d) {
         d.Select(3054, 0).ExpectSelection(3223, 3).Focus(3225).Expect(3008).ExpectText(3103, "M 8").Cancel().Ok();
       },
       With(kUnit, {{25, "GEW.BOHR"}, {35, "INi"}, {39, "M 8"}, {48, "B"}})},
  };
  RunCases("1400", 3019, cases);
}

}  // namespace
}  // namespace editor
