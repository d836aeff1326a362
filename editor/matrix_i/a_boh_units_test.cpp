// A.BOH unit dialogs T1, S1, T2 and S2, scripted.
#include <gtest/gtest.h>

#include "editor/matrix_i/point_unit_cases.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;
using ui::script::Driver;

class ABohUnitsTest : public edtest::LineCaseTest {};

TEST_F(ABohUnitsTest, T1) {
  const std::string t = edtest::PointTitle({{44, "DURCH"}, {54, "TIEFE"}, {64, "FASE"}, {74, "WA"}});
  const std::string l = Cols({{0, "7"}, {6, "A.BOH T1"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "20."}, {54, "30."},
                              {64, "0.5"}, {74, "2"}, {84, "tail"}});
  const LineCase cases[] = {
      {"opens with the positions disabled and the choice 2", t, l,
       [](Driver& d) {
         d.ExpectCaption("A.Boh T1 Einheit").ExpectText(3580, "WA").ExpectEnabled(3583, false)
             .ExpectEnabled(3573, false).ExpectText(3581, "2").Ok();
       },
       l},
      {"a new choice", t, l, [](Driver& d) { d.Select(3581, "8").Ok(); }, Written(l, {{74, 10, "8"}})},
  };
  RunCases("2800", 3044, cases);
}

TEST_F(ABohUnitsTest, S1) {
  const std::string t = edtest::PointTitle({{44, "DURCH"}, {54, "TIEFE"}, {64, "FASE"}, {74, "GRT"}, {84, "WA"},
                                             {94, "VORGE-D"}});
  const std::string l = Cols({{0, "8"}, {6, "A.BOH S1"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "20."}, {54, "30."},
                              {64, "0.5"}, {74, "1"}, {84, "2"}, {94, "3."}, {104, "tail"}});
  const LineCase cases[] = {
      {"/C empties and enables the field at 24, \"*\" at 34", t, l,
       [](Driver& d) {
         d.ExpectCaption("A.Boh S1 Einheit").Select(3585, "/C").ExpectEnabled(3601).ExpectEnabled(3587, false)
             .SetText(3601, "15").Ok();
       },
       Written(l, {{17, 7, "/C"}, {24, 10, "15"}, {34, 10, "*"}})},
      {"both choices and the field at 94", t, l,
       [](Driver& d) { d.Select(3595, "5").Select(3597, "6").SetText(3599, "7").Ok(); },
       Written(l, {{74, 10, "5"}, {84, 10, "6"}, {94, 10, "7"}})},
  };
  RunCases("2900", 3045, cases);
}

TEST_F(ABohUnitsTest, T2) {
  const std::string t = edtest::PointTitle({{44, "FS-DIA"}, {54, "FS-DEP"}, {64, "FASE"}, {74, "GRT"}, {84, "WA"},
                                             {94, "DURCH"}, {104, "TIEFE"}, {114, "FASE"}, {124, "WA"}});
  const std::string l = Cols({{0, "9"}, {6, "A.BOH T2"}, {17, "ZY"}, {24, "*"}, {34, "5."}, {44, "30."}, {54, "5."},
                              {64, "0.5"}, {74, "1"}, {84, "2"}, {94, "20."}, {104, "25."}, {114, "0.3"}, {124, "*"}});
  const LineCase cases[] = {
      {"a \"*\" choice at 124 opens disabled and empty and is written back", t, l,
       [](Driver& d) {
         d.ExpectCaption("A.Boh T2 Einheit").ExpectText(3622, "WA").ExpectText(3621, "FASE")
             .ExpectEnabled(3623, false).ExpectText(3623, "").Ok();
       },
       l},
      {"the field at 114 and the choices at 74 and 84", t, l,
       [](Driver& d) { d.SetText(3620, "1.5").Select(3613, "3").Select(3615, "4").Ok(); },
       Written(l, {{74, 10, "3"}, {84, 10, "4"}, {114, 10, "1.5"}})},
  };
  RunCases("2A00", 3046, cases);
}

TEST_F(ABohUnitsTest, S2) {
  const std::string t = edtest::PointTitle({{44, "FS-DIA"}, {54, "FS-DEP"}, {64, "FASE"}, {74, "GRT"}, {78, "WA"},
                                             {82, "VORGE-D"}, {92, "DURCH"}, {102, "TIEFE"}, {112, "FASE"}, {122, "GRT"},
                                             {126, "WA"}});
  // Column 130 belongs to no field.
  const std::string l = Cols({{0, "10"}, {6, "A.BOH S2"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "30."}, {54, "5."},
                              {64, "0.5"}, {74, "1"}, {78, "2"}, {82, "18."}, {92, "20."}, {102, "25."}, {112, "0.3"},
                              {122, "3"}, {126, "4"}, {130, "|"}});
  const LineCase cases[] = {
      {"picking 5 in the second cell writes it with three blanks; 82 keeps its field", t, l,
       [](Driver& d) {
         d.ExpectCaption("A.Boh S2 Einheit").ExpectText(3642, "WA").ExpectText(3644, "VORGE-D").Select(3643, "5").Ok();
       },
       Written(l, {{78, 4, "5"}})},
      {"a value longer than the field at 64 is cut to it: the cells after it keep theirs", t, l,
       [](Driver& d) { d.SetText(3639, "12345678901").ExpectText(3639, "1234567890").Ok(); },
       Written(l, {{64, 10, "1234567890"}})},
      {"the second pair of cells", t, l, [](Driver& d) { d.Select(3652, "8").Select(3627, "9").Ok(); },
       Written(l, {{122, 4, "8"}, {126, 4, "9"}})},
  };
  RunCases("2B00", 3047, cases);
}

}  // namespace
}  // namespace editor
