// Line milling unit dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/general/case_support.h"
#include "editor/matrix_i/milling_unit_cases.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;

class LineMillingUnitsTest : public edtest::MillingUnitTest {};

const std::string& kTitle = edtest::kMillingTitle;

TEST_F(LineMillingUnitsTest, CentreLine) {
  // Columns 84 to 93 and from 114 on belong to no field of this unit.
  const std::string line = Cols({{0, "1"}, {6, "LINIE MT"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "5."}, {54, "0.2"},
                                 {64, "12"}, {74, "0.1"}, {84, "gap"}, {94, "ZU"}, {104, "offen"}, {114, "tail"}});
  const LineCase cases[] = {
      {"labels come from the title row; the unit name is shown disabled", kTitle, line,
       [](auto& d) {
         d.ExpectCaption("Linie Mt Einheit").ExpectText(23500, "EINH").ExpectText(23501, "MODE")
             .ExpectText(23518, "POS-B").ExpectText(23505, "RT").ExpectText(23507, "").ExpectText(23508, "LINIE MT")
             .ExpectEnabled(23508, false).Ok();
       },
       line},
      {"an open-or-closed value that is no entry shows none and is kept; offen shows OFFEN", kTitle, line,
       [](auto& d) {
         d.ExpectSelection(23515, -1).ExpectText(23515, "").ExpectText(23514, "OFFEN").ExpectSelection(23512, -1).Ok();
       },
       line},
      {"* disables an open-or-closed box and is written back", kTitle, Written(line, {{94, 10, "*"}}),
       [](auto& d) { d.ExpectEnabled(23515, false).Select(23514, "GESCHL").Ok(); },
       Written(line, {{94, 10, "*"}, {104, 10, "GESCHL"}})},
      {"choosing 5 at 64 writes it with blanks to 73", kTitle, line, [](auto& d) { d.Select(23512, "5").Ok(); },
       Written(line, {{64, 10, "5"}})},
      {"text typed into a choice box is never taken", kTitle, line,
       [](auto& d) { d.Type(23512, "7").Type(23516, "1").Ok(); }, line},
  };
  RunCases("4000", 11200, cases);
}

TEST_F(LineMillingUnitsTest, RightHandLine) {
  const std::string line = Cols({{0, "2"}, {6, "LINIE RE"}, {17, "/Y"}, {24, "10."}, {34, "-2.5"}, {44, "5."}, {124, "1.5"}});
  const LineCase cases[] = {
      {"/Y is shown selected", kTitle, line,
       [](auto& d) { d.ExpectSelection(3695, 6).ExpectText(3695, "/Y").ExpectEnabled(3706).ExpectText(3704, "1.5").Ok(); },
       line},
      {"another plane and /Y again: both position fields empty and enabled", kTitle, line,
       [](auto& d) {
         d.Select(3695, "ZC").ExpectEnabled(3706, false).Select(3695, "/Y").ExpectText(3706, "").ExpectEnabled(3706)
             .ExpectText(3696, "").ExpectEnabled(3696).Ok();
       },
       Written(line, {{24, 10, ""}, {34, 10, ""}})},
  };
  RunCases("4100", 11201, cases);
}

}  // namespace
}  // namespace editor
