// The conventional program unit and sequence dialogs, scripted in this
// program. The G-code rules they share with the manual program are covered
// there; here what is their own.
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

class Mt640ProConventionalTest : public edtest::LineCaseTest {
 protected:
  Mt640ProConventionalTest() { StartEditorLibrary(Mt640ProFrame()); }
};

const std::string kUnitTitle =
    Cols({{0, "ENr."}, {6, "EINH"}, {17, "WECHSEL-PK"}, {67, "GETRIEBE"}, {77, "WERKZEUG"}, {87, "NOM-D"}});
const std::string kUnit = Cols({{0, "4"}, {6, "KONVEN"}, {17, "1"}, {27, "GAP"}, {67, "2"}, {77, "BOHRER"}, {87, "12."},
                                {97, "B"}, {98, "REST"}});

TEST_F(Mt640ProConventionalTest, Unit) {
  const LineCase defaults[] = {
      {"a default entry gives its whole text", kUnitTitle, kUnit,
       [](Driver& d) {
         d.ExpectCaption("FNL Einheit").ExpectText(6331, "NOM-D").ExpectText(6323, "KONVEN").ExpectSelection(24044, -1)
             .Select(24044, "KUGELFR").Ok();
       },
       With(kUnit, {{77, "KUGELFR"}})},
      {"# in upper case; no digits in #, no minus in NOM-D", kUnitTitle, kUnit,
       [](Driver& d) {
         d.SetText(6330, "").Type(6330, "1").SetText(6329, "").Type(6329, "-2,5").SetText(6325, "").Type(6325, "3.5")
             .Ok();
       },
       With(kUnit, {{67, "35"}, {87, "2.5"}, {97, " "}})},
      {"a lower-case letter is written upper-case", kUnitTitle, kUnit,
       [](Driver& d) { d.SetText(6330, "a").Ok(); }, With(kUnit, {{97, "A"}})},
  };
  g_toolList = {"SCHAFTFR", "KUGELFR"};
  RunCases("0600", 11024, defaults);

  const LineCase tools[] = {
      {"a tool-data entry gives its name only", kUnitTitle, kUnit,
       [](Driver& d) { d.ExpectSelection(24044, 0).Select(24044, 1).Ok(); }, With(kUnit, {{77, "SCHAFTFR"}})},
  };
  g_toolList = {ToolEntry("BOHRER", "AUS", "10.", "A"), ToolEntry("SCHAFTFR", "PLA", "20.")};
  RunCases("0600", 11024, tools);
}

const std::string kSeqTitle =
    PadToTextColumns("SEQ     G           DATEN-1     DATEN-2     DATEN-3     RADIUS              UPM       VORSCHUB");
const std::string kSeq = Cols({{1, "1"}, {8, "3"}, {13, "GAP"}, {18, "Y"}, {20, "10."}, {30, "Z"}, {32, "-5."},
                               {42, "C"}, {44, "90."}, {54, "GA"}, {56, "5."}, {66, "LUECKE"}, {117, "REST"}});

TEST_F(Mt640ProConventionalTest, Sequence) {
  const LineCase cases[] = {
      {"G 3 selects 3; address 1 offers X and Z only", kSeqTitle, kSeq,
       [](Driver& d) {
         d.ExpectCaption("FNL Sequenz").ExpectText(6331, "G").ExpectSelection(6332, 4).ExpectSelection(6334, -1)
             .ExpectSelection(6338, 2).ExpectSelection(6342, 5).ExpectCount(6334, 3).Ok();
       },
       kSeq},
      {"G 4, then 0, then 2", kSeqTitle, kSeq,
       [](Driver& d) {
         d.Select(6332, "4").ExpectEnabled(6335, false).ExpectEnabled(6347, false).Select(6332, "0")
             .ExpectEnabled(6335).ExpectEnabled(6347, false).Select(6332, "2").ExpectEnabled(6347).Ok();
       },
       Cols({{1, "1"}, {8, "2"}, {13, "GAP"}, {54, "GA"}, {66, "LUECKE"}, {117, "REST"}})},
      {"G 34 leaves the radius enabled with the variable hint", kSeqTitle, kSeq,
       [](Driver& d) {
         d.Select(6332, "34").Focus(6347).ExpectText(6333, "Variable").Focus(6353).ExpectText(6333, "Vorschub").Cancel();
       },
       kSeq},
  };
  RunCases("A100", 11025, cases);
}

}  // namespace
}  // namespace editor
