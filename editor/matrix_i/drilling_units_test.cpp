// Drilling unit dialogs BOHREN, ANSENKEN, R.SENKEN and REIBEN, scripted.
#include <gtest/gtest.h>

#include "editor/matrix_i/point_unit_cases.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;
using ui::script::Driver;

class DrillingUnitsTest : public edtest::LineCaseTest {};

TEST_F(DrillingUnitsTest, Bohren) {
  const std::string t = edtest::PointTitle({{44, "DURCH"}, {54, "TIEFE"}, {64, "FASE"}});
  // Values stand indented; from 74 on the line belongs to no field.
  const std::string l = Cols({{0, "1"}, {6, "BOHREN"}, {17, " XC"}, {24, "*"}, {34, "*"}, {44, "  7."},
                              {54, "20."}, {64, "0.5"}, {74, "0123456789"}, {127, "tail"}});
  const LineCase cases[] = {
      {"unchanged, the values are written back left-aligned, the rest as it was", t, l,
       [](Driver& d) {
         d.ExpectCaption("Bohren Einheit").ExpectText(3443, "DURCH").ExpectText(3444, "7.")
             .ExpectEnabled(3450, false).ExpectEnabled(3442, false).Ok();
       },
       Written(l, {{17, 7, "XC"}, {44, 10, "7."}})},
      {"every field written at its column", t, l,
       [](Driver& d) {
         d.Select(3440, "/Y").SetText(3450, "1").SetText(3442, "2").SetText(3444, "3").SetText(3446, "4")
             .SetText(3448, "5").Ok();
       },
       Written(l, {{17, 7, "/Y"}, {24, 10, "1"}, {34, 10, "2"}, {44, 10, "3"}, {54, 10, "4"}, {64, 10, "5"}})},
  };
  RunCases("2000", 3036, cases);
}

TEST_F(DrillingUnitsTest, Ansenken) {
  const std::string t = edtest::PointTitle({{44, "FS-DIA"}, {54, "FS-DEP"}, {64, "FASE"}, {74, "GRT"},
                                             {84, "DURCH"}, {94, "TIEFE"}});
  const std::string l = Cols({{0, "2"}, {6, "ANSENKEN"}, {17, "ZC"}, {24, "*"}, {34, "*"}, {44, "10."}, {54, "1."},
                              {64, "0.5"}, {74, "9"}, {84, "8."}, {94, "20."}, {104, "tail"}});
  const std::string star = Written(l, {{74, 10, "*"}});
  const LineCase cases[] = {
      {"the choice at 74 shows its entry", t, l,
       [](Driver& d) { d.ExpectText(3461, "GRT").ExpectText(3462, "9").ExpectCount(3462, 9).Ok(); }, l},
      {"a \"*\" choice opens disabled and empty and is written back", t, star,
       [](Driver& d) { d.ExpectEnabled(3462, false).ExpectText(3462, "").Ok(); }, star},
      {"picking 3 writes it with nine blanks", t, l, [](Driver& d) { d.Select(3462, "3").Ok(); },
       Written(l, {{74, 10, "3"}})},
      {"the fields after the choice", t, l, [](Driver& d) { d.SetText(3464, "6,5").SetText(3466, "").Ok(); },
       Written(l, {{84, 10, "6.5"}, {94, 10, ""}})},
  };
  RunCases("2100", 3037, cases);
}

TEST_F(DrillingUnitsTest, RSenken) {
  const std::string t = edtest::PointTitle({{44, "FS-DIA"}, {54, "FS-DEP"}, {64, "DURCH"}, {74, "TIEFE"}, {84, "FASE"}});
  const std::string l = Cols({{0, "3"}, {6, "R. SENKEN"}, {17, "XY"}, {24, "*"}, {34, "45."}, {44, "20."}, {54, "3."},
                              {64, "9."}, {74, "15."}, {84, "0.3"}, {94, "tail"}});
  const LineCase cases[] = {
      {"opens with its labels", t, l,
       [](Driver& d) { d.ExpectCaption("R.Senken Einheit").ExpectText(3479, "FASE").ExpectText(3480, "0.3").Ok(); },
       l},
      {"its last fields", t, l, [](Driver& d) { d.SetText(3478, "-2").SetText(3480, "1.").Ok(); },
       Written(l, {{74, 10, "-2"}, {84, 10, "1."}})},
  };
  RunCases("2200", 3038, cases);
}

TEST_F(DrillingUnitsTest, Reiben) {
  const std::string t = edtest::PointTitle({{44, "DURCH"}, {54, "TIEFE"}, {64, "FASE"}, {74, "VOR-REIB"}});
  const std::string l = Cols({{0, "4"}, {6, "REIBEN"}, {17, "ZY"}, {24, "*"}, {34, "90."}, {44, "10."}, {54, "15."},
                              {64, "0.3"}, {74, "bohrst."}, {84, "tail"}});
  const std::string start = Written(l, {{74, 10, "BOHR"}});
  const LineCase cases[] = {
      {"a lower-case word shows its entry and is written back as it stands", t, l,
       [](Driver& d) { d.ExpectCaption("Reiben Einheit").ExpectText(3494, "BOHRST.").Ok(); }, l},
      {"the start of a word shows the first entry it begins", t, start,
       [](Driver& d) { d.ExpectText(3494, "BOHRER").Ok(); }, start},
      {"picking an entry writes it", t, l, [](Driver& d) { d.Select(3494, "SFRA").Ok(); },
       Written(l, {{74, 10, "SFRA"}})},
      {"the choice box drops full stop, comma and minus; the field at 44 turns a comma into a full stop", t, l,
       [](Driver& d) {
         d.Key(3494, ui::VK_OEM_PERIOD).Key(0, ui::VK_OEM_COMMA).Key(0, ui::VK_OEM_MINUS).ExpectText(3494, "BOHRST.")
             .SetText(3488, "9,5").Ok();
       },
       Written(l, {{44, 10, "9.5"}})},
  };
  RunCases("2300", 3039, cases);
}

}  // namespace
}  // namespace editor
