// Unit dialogs R.AUSBOH and KRS.FRAS, scripted: the 0/1 rule of KRS.FRAS and
// the choice boxes of both.
#include <gtest/gtest.h>

#include "editor/matrix_i/point_unit_cases.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;
using ui::script::Driver;

class BoringCircularMillingTest : public edtest::LineCaseTest {};

TEST_F(BoringCircularMillingTest, RAusboh) {
  const std::string t = edtest::PointTitle({{44, "DURCH"}, {54, "TIEFE"}, {64, "GRT"}, {74, "WA"}, {84, "VORGE-D"},
                                             {94, "VORGTIE"}, {104, "FASE"}, {114, "WA"}});
  // Columns 124 to 130 belong to no field.
  const std::string l = Cols({{0, "5"}, {6, "R. AUSBOH"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "30."}, {54, "20."},
                              {64, "1"}, {74, "4"}, {84, "28."}, {94, "20."}, {104, "0.5"}, {114, "*"}, {124, "tail"}});
  const LineCase cases[] = {
      {"opens with its choices; a \"*\" choice at 114 is disabled and empty", t, l,
       [](Driver& d) {
         d.ExpectCaption("R.Ausboh Einheit").ExpectText(3467, "GRT").ExpectText(3531, "MODE").ExpectText(3522, "1")
             .ExpectText(3521, "4").ExpectEnabled(3530, false).ExpectText(3530, "").Ok();
       },
       l},
      {"each choice changes only its own column", t, l,
       [](Driver& d) { d.Select(3522, "7").Ok(); }, Written(l, {{64, 10, "7"}})},
      {"the choice at 74", t, l, [](Driver& d) { d.Select(3521, "9").Ok(); }, Written(l, {{74, 10, "9"}})},
      {"the fields from 84 on", t, l,
       [](Driver& d) { d.SetText(3524, "1").SetText(3526, "2").SetText(3529, "3").Ok(); },
       Written(l, {{84, 10, "1"}, {94, 10, "2"}, {104, 10, "3"}})},
  };
  RunCases("2500", 3041, cases);
}

TEST_F(BoringCircularMillingTest, KrsFras) {
  constexpr int kTorn = 3539, kAt91 = 3549, kAt101 = 3551, kAt111 = 3554, kAt121 = 3555;
  const std::string t = edtest::PointTitle({{44, "TORN"}, {54, "DURCH"}, {64, "TIEFE"}, {74, "FASE"}, {84, "GRT"},
                                             {91, "VORGE-D"}, {101, "FASE"}, {111, "ABST.1"}, {121, "ABST.2"}});
  const std::string l = Cols({{0, "6"}, {6, "KRS.FRAS"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "0"}, {54, "40."},
                              {64, "10."}, {74, "1."}, {84, "4"}, {91, "38."}, {101, "0.5"}, {111, "*"}, {121, "*"}});
  const std::string oneButStars = Written(l, {{44, 10, "1"}});
  const LineCase cases[] = {
      {"0 at 44 with \"*\" at 111 and 121: those two are disabled", t, l,
       [](Driver& d) {
         d.ExpectCaption("Krs.Fras Einheit").ExpectText(3538, "TORN").ExpectText(kTorn, "0").ExpectEnabled(kAt91)
             .ExpectEnabled(kAt111, false).ExpectEnabled(kAt121, false).Ok();
       },
       l},
      {"picking 1: \"*\" at 91 and 101, 111 and 121 emptied and enabled", t, l,
       [](Driver& d) {
         d.Select(kTorn, "1").ExpectText(kAt91, "*").ExpectEnabled(kAt101, false).ExpectText(kAt111, "")
             .ExpectEnabled(kAt121).Ok();
       },
       Written(l, {{44, 10, "1"}, {91, 10, "*"}, {101, 10, "*"}, {111, 10, ""}, {121, 10, ""}})},
      {"values typed after picking 1 are written", t, l,
       [](Driver& d) { d.Select(kTorn, "1").SetText(kAt111, "5.").SetText(kAt121, "1234567890").Ok(); },
       Written(l, {{44, 10, "1"}, {91, 10, "*"}, {101, 10, "*"}, {111, 10, "5."}, {121, 10, "1234567890"}})},
      {"1 and then 0: the values at 91 and 101 are gone", t, l,
       [](Driver& d) {
         d.Select(kTorn, "1").Select(kTorn, "0").ExpectText(kAt91, "").ExpectText(kAt101, "").ExpectText(kAt111, "*")
             .Ok();
       },
       Written(l, {{91, 10, ""}, {101, 10, ""}})},
      {"1 with \"*\" at 111 and 121 on opening: only a pick changes the four", t, oneButStars,
       [](Driver& d) { d.ExpectEnabled(kAt111, false).ExpectEnabled(kAt91).Ok(); }, oneButStars},
      {"a pick at 44 gives text typed at 54 back its line value", t, l,
       [](Driver& d) { d.SetText(3541, "99").Select(kTorn, "1").ExpectText(3541, "40.").Ok(); },
       Written(l, {{44, 10, "1"}, {91, 10, "*"}, {101, 10, "*"}, {111, 10, ""}, {121, 10, ""}})},
      {"picking 4 at 84 writes it and six blanks up to 90", t, l, [](Driver& d) { d.Select(3547, "4").Ok(); },
       Written(l, {{84, 7, "4"}})},
  };
  RunCases("2600", 3042, cases);
}

}  // namespace
}  // namespace editor
