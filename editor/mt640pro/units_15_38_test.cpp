// The SIMULTAN unit and the manual-program unit and sequence dialogs, scripted
// in this program.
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

class Mt640ProManualTest : public edtest::LineCaseTest {
 protected:
  Mt640ProManualTest() { StartEditorLibrary(Mt640ProFrame()); }
};

TEST_F(Mt640ProManualTest, SimultaneousUnit) {
  const std::string title = PadToTextColumns("ENr.    EINH     SIMUL.NR. DRBE");
  const std::string line = Cols({{0, "3"}, {6, "SIMULTAN"}, {17, "2"}, {27, "500"}, {37, "REST"}});
  const LineCase cases[] = {
      {"fields from the line; \".\" and \"-\" cannot be typed", title, line,
       [](Driver& d) {
         d.ExpectCaption("Simultan").ExpectText(26003, "SIMUL.NR.").ExpectText(26002, "SIMULTAN").ExpectText(26004, "2")
             .ExpectText(26006, "500").Type(26004, ".-7").Type(26006, ",1").Ok();
       },
       With(line, {{17, "7  "}, {27, "1  "}})},
      {"a \"*\" field is disabled", title, With(line, {{27, "*  "}}),
       [](Driver& d) { d.ExpectEnabled(26006, false).Ok(); }, With(line, {{27, "*  "}})},
  };
  RunCases("1500", 11333, cases);
}

const std::string kUnitTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "WECHSEL-PK"}, {67, "GETRIEBE"}, {77, "WERKZEUG"}});
const std::string kUnit = Cols({{0, "4"}, {6, "MNL"}, {17, "1"}, {27, "GAP"}, {67, "2"}, {77, "BOHRER"}, {87, "IN"},
                                {91, "12."}, {100, "B"}, {101, "REST"}});

TEST_F(Mt640ProManualTest, ManualProgramUnit) {
  g_toolList = {ToolEntry("BOHRER", "AUS", "10.", "A"), ToolEntry("BOHRER", "IN", "12."), ToolEntry("SCHAFTFR", "PLA", "20.")};
  const LineCase cases[] = {
      {"the first entry that begins with the tool is selected", kUnitTitle, kUnit,
       [](Driver& d) {
         d.ExpectCaption("MNL Einheit").ExpectText(26040, "WERKZEUG").ExpectSelection(26041, 0).ExpectSelection(24046, 1)
             .ExpectSelection(26037, 1).Ok();
       },
       kUnit},
      {"a pick takes the tool name only", kUnitTitle, kUnit,
       [](Driver& d) { d.Select(26041, 2).Ok(); }, With(kUnit, {{77, "SCHAFTFR"}})},
      {"a tool no entry begins with selects nothing and is kept", kUnitTitle, With(kUnit, {{77, "FREMD "}}),
       [](Driver& d) { d.ExpectSelection(26041, -1).Ok(); }, With(kUnit, {{77, "FREMD "}})},
      {"suffix in upper case; keys by field", kUnitTitle, kUnit,
       [](Driver& d) {
         d.SetText(26044, "a").SetText(26043, "").Type(26043, "-1,5").SetText(26039, "").Type(26039, "-3.4")
             .Type(26041, "7").Type(24046, "1").Ok();
       },
       With(kUnit, {{67, "34"}, {91, "1.5"}, {100, "A"}})},
  };
  RunCases("3800", 11335, cases);
}

const std::string kSeqTitle = PadToTextColumns(
    "SEQ     G           DATEN-1     DATEN-2     DATEN-3     RADIUS/VARIABLE      UPM       VORSCHUB  M         KOR");
const std::string kSeq = Cols({{1, "1"}, {8, "1"}, {18, "X"}, {19, "i"}, {20, "10."}, {30, "Z"}, {32, "-5."}, {42, "C"},
                               {44, "90."}, {56, "*"}, {76, "S"}, {77, "1200"}, {86, "M"}, {87, "0.2"}, {97, "8"},
                               {107, "3"}, {117, "REST"}});

TEST_F(Mt640ProManualTest, ManualProgramSequence) {
  // G4 leaves address 1 "X" and the spindle, M code and offset fields empty;
  // the rest are marked unused.
  const std::string g4 = Cols({{1, "1"}, {8, "4"}, {18, "X"}, {19, "*"}, {30, "*"}, {31, "*"}, {32, "*"}, {42, "*"},
                               {43, "*"}, {44, "*"}, {56, "*"}, {86, "*"}, {87, "*"}, {117, "REST"}});
  const LineCase cases[] = {
      {"headings and choices from the line", kSeqTitle, kSeq,
       [](Driver& d) {
         d.ExpectCaption("MNL Sequenz").ExpectText(26007, "G").ExpectText(26022, "RADIUS/VAR").ExpectText(26032, "KOR")
             .ExpectSelection(26008, 2).ExpectSelection(26010, 1).ExpectEnabled(26023, false).Ok();
       },
       kSeq},
      {"G 4 presets the fields", kSeqTitle, kSeq,
       [](Driver& d) {
         d.Select(26008, "4").ExpectText(26009, "X").ExpectEnabled(26010, false).ExpectEnabled(26017, false)
             .ExpectEnabled(26029, false).ExpectEnabled(26026).Ok();
       },
       g4},
      {"G 1 afterwards empties every field but the radius", kSeqTitle, kSeq,
       [](Driver& d) { d.Select(26008, "4").Select(26008, "1").ExpectEnabled(26010).Ok(); },
       Cols({{1, "1"}, {8, "1"}, {56, "*"}, {117, "REST"}})},
      {"the radius hint follows the G code", kSeqTitle, With(kSeq, {{8, "2"}, {56, "5. "}}),
       [](Driver& d) {
         d.Focus(26023).ExpectText(26015, "Radius").Focus(26012).ExpectText(26015, "Daten 1").Select(26008, "34")
             .Focus(26023).ExpectText(26015, "Variable").Cancel();
       },
       With(kSeq, {{8, "2"}, {56, "5. "}})},
      {"a \"*\" S or V is disabled; decimal and whole-number keys", kSeqTitle, With(kSeq, {{76, "*"}}),
       [](Driver& d) {
         d.ExpectEnabled(26024, false).SetText(26012, "").Type(26012, "-1,5").SetText(26026, "").Type(26026, "-1.2")
             .Ok();
       },
       With(kSeq, {{20, "-1.5"}, {76, "*"}, {77, "12  "}})},
  };
  RunCases("AE00", 11334, cases);
}

}  // namespace
}  // namespace editor
