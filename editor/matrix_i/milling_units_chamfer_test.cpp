// Chamfer milling unit dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/general/case_support.h"
#include "editor/matrix_i/milling_unit_cases.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;

class ChamferMillingUnitsTest : public edtest::MillingUnitTest {};

const std::string kTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "MODE"}, {24, "POS-B"}, {34, "POS-C"}, {44, "INTER-AX"},
                                 {54, "EINMIS-R"}, {64, "FASE"}});

TEST_F(ChamferMillingUnitsTest, RightHandChamfer) {
  const std::string line = Cols({{0, "6"}, {6, "FASE RE"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "1."}, {54, "0.5"},
                                 {64, "0.3"}, {74, "gap"}, {94, "OFFEN"}, {104, "GESCHL"}, {114, "tail"}});
  const LineCase cases[] = {
      {"labels from the title row, the chamfer a decimal edit box", kTitle, line,
       [](auto& d) {
         d.ExpectCaption("Fase Re Einheit").ExpectText(3775, "INTER-AX").ExpectText(3777, "EINMIS-R")
             .ExpectText(3779, "FASE").ExpectText(3826, "").SetText(3780, "0,45").Ok();
       },
       Written(line, {{64, 10, "0.45"}})},
      {"GESCHL at 94 is written with blanks to 103", kTitle, line, [](auto& d) { d.Select(3827, "GESCHL").Ok(); },
       Written(line, {{94, 10, "GESCHL"}})},
  };
  RunCases("5000", 11205, cases);
}

TEST_F(ChamferMillingUnitsTest, OutsideChamfer) {
  const std::string line = Cols({{0, "8"}, {6, "FASE AU"}, {17, "XC"}, {24, "1."}, {34, "*"}, {44, "1."}, {74, "no field"}});
  const LineCase cases[] = {
      {"XYi: * at 24 and disabled, 34 emptied and enabled", kTitle, line,
       [](auto& d) {
         d.ExpectEnabled(3806, false).Select(3804, "XYi").ExpectText(3814, "*").ExpectEnabled(3814, false)
             .ExpectText(3806, "").ExpectEnabled(3806).Ok();
       },
       Written(line, {{17, 7, "XYi"}, {24, 10, "*"}, {34, 10, ""}})},
  };
  RunCases("5200", 11207, cases);
}

}  // namespace
}  // namespace editor
