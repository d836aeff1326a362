// Tool measurement unit and sequence dialogs, scripted.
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
const std::string kNoCells = ToolEntry("LASER");

class ToolMeasurementTest : public edtest::LineCaseTest {
 protected:
  ToolMeasurementTest() { g_toolList = {kBohrer, kNoCells}; }
};

const std::string kUnitTitle =
    Cols({{0, "UNo.  EINH"}, {17, "KOR"}, {25, "KOR-WKZ"}, {85, "N"}, {90, "MES-N"}, {100, "AUSGABE"}});
// Columns 0 to 5, 16, 49 to 84, 88, 89 and from 110 on belong to no field.
const std::string kUnit = Cols({{0, "  5"}, {6, "WKZ-M"}, {16, "|"}, {17, "NEIN"}, {25, "GEW.BOHR"}, {35, "AUS"},
                                {39, "M 8"}, {48, "C"}, {49, "middle"}, {85, "*"}, {88, "||"}, {90, "77"}, {100, "2"},
                                {110, "tail"}});
const std::string kOpenAt85 = Written(kUnit, {{85, 3, "5"}});
std::string Tool(std::string line, std::string_view tool, std::string_view direction, std::string_view size,
                 std::string_view suffix) {
  return Written(std::move(line), {{25, 10, tool}, {35, 4, direction}, {39, 9, size}, {48, 1, suffix}, {85, 3, ""}});
}

TEST_F(ToolMeasurementTest, Unit) {
  const std::string& t = kUnitTitle;
  const std::string& l = kUnit;
  const LineCase cases[] = {
      {"opens on the yes/no box; Tab passes the tool cell by", t, l,
       [](auto& d) {
         d.ExpectCaption("WKZ MES Einheit").ExpectFocus(3136).ExpectText(3136, "NEIN").ExpectText(3218, "EINH")
             .ExpectText(3221, "KOR-WKZ").ExpectText(3222, "GEW.BOHR").ExpectEnabled(3227, false)
             .ExpectCount(3054, 2).ExpectSelection(3054, -1).Key(0, ui::VK_TAB).ExpectFocus(3223).Ok();
       },
       l},
      {"a pick fills the tool cells and empties the value at 85, also when \"*\" disabled it", t, l,
       [](auto& d) {
         d.Select(3054, kBohrer).ExpectText(3223, "IN").ExpectEnabled(3227, false).ExpectText(3227, "").Ok();
       },
       Tool(l, "BOHRER", "IN", "12.5", "A")},
      {"an entry with empty cells empties the fields", t, l,
       [](auto& d) { d.Select(3054, kNoCells).ExpectText(3223, "").Ok(); }, Tool(l, "LASER", "", "", "")},
      {"the thread picker opens for the tap; its OK gives back the stored values of the other fields", t, l,
       [](auto& d) {
         d.SetText(3230, "999").Focus(3225).Expect(3008).ExpectText(3103, "M 8").Type(3095, "10").Click(3102).Ok()
             .ExpectText(3225, "M 10").ExpectText(3230, "77").Ok();
       },
       Written(l, {{39, 9, "M 10"}})},
      {"its Cancel keeps what was typed", t, l,
       [](auto& d) {
         d.SetText(3230, "999").Focus(3225).Expect(3008).Cancel().ExpectText(3225, "M 8").ExpectText(3230, "999").Ok();
       },
       Written(l, {{90, 10, "999"}})},
      {"no picker once another tool is picked", t, l,
       [](auto& d) { d.Select(3054, kBohrer).Focus(3225).SetText(3225, "8,5").Ok(); },
       Tool(l, "BOHRER", "IN", "8.5", "A")},
      {"the suffix takes letters and is upper-cased; the values at 85 and 90 digits only", t, kOpenAt85,
       [](auto& d) { d.SetText(3226, "7c").SetText(3227, "-1.").SetText(3230, "2,5").Ok(); },
       Written(kOpenAt85, {{48, 1, "C"}, {85, 3, "1"}, {90, 10, "25"}})},
  };
  RunCases("1400", 3019, cases);
}

TEST_F(ToolMeasurementTest, UnitWithoutTools) {
  g_toolList.clear();
  const LineCase cases[] = {
      {"the list is empty and the tool stays", kUnitTitle, kUnit,
       [](auto& d) { d.ExpectCount(3054, 0).Select(3223, "PLA").Ok(); }, Written(kUnit, {{35, 4, "PLA"}})},
  };
  RunCases("1400", 3019, cases);
}

const std::string kSequenceTitle = Cols({{0, "SNo."}, {6, "PTN"}, {54, "TOL-X"}, {74, "TOL-Z"}, {94, "WKZ.EINS"}});
// Columns 0 to 5, 18 to 53, 64 to 73, 84 to 93 and from 104 on belong to no field.
const std::string kSequence = Cols({{1, "   1"}, {6, "LASER MES"}, {18, "between"}, {54, "0.05"}, {64, "x"},
                                    {74, "0.1"}, {84, "y"}, {94, "1"}, {104, "tail"}});

TEST_F(ToolMeasurementTest, Sequence) {
  const std::string& t = kSequenceTitle;
  const std::string& l = kSequence;
  const std::string star = Written(l, {{6, 12, "*"}});
  const LineCase cases[] = {
      {"opens on the measuring type with its hint", t, l,
       [](auto& d) {
         d.ExpectCaption("WKZ MES Sequenz").ExpectFocus(3234).ExpectText(3241, "Messart").ExpectText(3233, "PTN")
             .ExpectText(3239, "WKZ.EINS").ExpectText(3234, "LASER MES").ExpectText(3240, "1").Ok();
       },
       l},
      {"a tool eye is stored as picked and changes no other field", t, l,
       [](auto& d) { d.Select(3234, "TOOL EYE #3").ExpectEnabled(3236).ExpectText(3236, "0.05").Ok(); },
       Written(l, {{6, 12, "TOOL EYE #3"}})},
      {"a \"*\" type opens disabled, showing none", t, star,
       [](auto& d) { d.ExpectEnabled(3234, false).ExpectText(3234, "").ExpectFocus(3236).Ok(); }, star},
      {"the limits take minus and period; comma and keypad decimal type a period", t, l,
       [](auto& d) {
         d.SetText(3236, "-0,5").SetText(3238, "2").Key(0, ui::VK_DECIMAL).Type(0, "5").Select(3240, "2").Ok();
       },
       Written(l, {{54, 10, "-0.5"}, {74, 10, "2.5"}, {94, 10, "2"}})},
      {"hint of limit X", t, l, FocusHint(3236, 3241, "Wert2", "Obergrenze X"), l},
      {"hint of limit Z", t, l, FocusHint(3238, 3241, "Wert3", "Obergrenze Z"), l},
      {"hint of the choice at 94", t, l, FocusHint(3240, 3241, "Wert4", "R\xFC" "ckstellen"), l},
  };
  RunCases("BA00", 3020, cases);
}

}  // namespace
}  // namespace editor
