// The M code and MMS unit dialogs, scripted in this program.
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

class Mt640ProUnits0708Test : public edtest::LineCaseTest {
 protected:
  Mt640ProUnits0708Test() { StartEditorLibrary(Mt640ProFrame()); }
};

TEST_F(Mt640ProUnits0708Test, MCodeUnit) {
  const std::string title = Cols({{0, "ENr.  EINH"}, {21, "M1"}, {121, "M12"}});
  // Columns 16 to 20 and 53 to 58 lie between the fields.
  const std::string line = Cols({{0, "2"}, {6, "M CODE"}, {16, "GAP"}, {21, "8"}, {53, "GAP-53"}, {121, "*"}});
  const LineCase cases[] = {
      {"only digits; the gaps kept; \"*\" disabled", title, line,
       [](Driver& d) {
         d.ExpectCaption("M-Code Einheit").ExpectText(3046, "M1").ExpectEnabled(3071, false).ExpectVisible(3045, false)
             .ExpectVisible(3059, false).SetText(3060, "")
             .Type(3060, "1.-a2").SetText(3064, "12345678").Ok();
       },
       With(line, {{21, "12"}, {59, "12345678"}})},
  };
  RunCases("0700", 3005, cases);
}

const std::string kMmsTitle = Cols({{0, "ENr."}, {6, "EINH"}, {15, "WERKZEUG"}, {31, "NOM-D"}});
const std::string kMms = Cols({{0, "6"}, {6, "MMS"}, {15, "TASTER"}, {27, "IN"}, {31, "6."}, {40, "b"}, {41, "OLD-41"},
                               {51, "KEEP"}});

TEST_F(Mt640ProUnits0708Test, MmsUnit) {
  g_toolList = {ToolEntry("TASTER", "AUS", "45.", "A"), ToolEntry("GEW.BOHR", "PLA", "M 10"), "KUGELFR"};
  const LineCase cases[] = {
      {"OK upper-cases the suffix and clears 41 to 49", kMmsTitle, kMms,
       [](Driver& d) { d.ExpectCaption("MMS Einheit").ExpectSelection(3128, 1).Ok(); },
       With(kMms, {{40, "B         "}})},
      {"a tool-data entry fills the four fields", kMmsTitle, kMms,
       [](Driver& d) {
         d.Select(3054, "TASTER    AUS       45.       A         ").ExpectSelection(3128, 0).ExpectText(3130, "45.")
             .Ok();
       },
       With(kMms, {{15, "TASTER"}, {27, "AUS"}, {31, "45."}, {40, "A         "}})},
      {"a direction no entry begins with selects nothing and stays", kMmsTitle, With(kMms, {{27, "HNT"}}),
       [](Driver& d) { d.ExpectSelection(3128, -1).Focus(3130).Ok(); },
       With(kMms, {{27, "HNT"}, {40, "B         "}})},
      {"the tap's nominal size comes from the thread picker", kMmsTitle, With(kMms, {{15, "GEW.BOHR"}}),
       [](Driver& d) { d.Focus(3130).Expect(3008).ExpectText(3103, "6.").Cancel().ExpectText(3130, "6.").Cancel(); },
       With(kMms, {{15, "GEW.BOHR"}})},
  };
  RunCases("0800", 3011, cases);
}

}  // namespace
}  // namespace editor
