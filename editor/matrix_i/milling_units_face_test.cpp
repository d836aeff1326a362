// Face milling unit dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/general/case_support.h"
#include "editor/matrix_i/milling_unit_cases.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::IdAt;
using edtest::LineCase;
using edtest::Written;

class FaceMillingUnitsTest : public edtest::MillingUnitTest {};

const std::string kTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "MODE"}, {24, "POS-B"}, {34, "POS-C"}, {44, "AUF-A"},
                                 {54, "NUTBREI"}, {64, "GRT"}, {74, "WA"}, {84, "FIN-A"}, {94, "FIN-RAD"},
                                 {104, "EINMIS-R"}, {114, "FASE"}});

TEST_F(FaceMillingUnitsTest, Pocket) {
  const std::string line = Cols({{0, "13"}, {6, "TASCHE"}, {17, "XY"}, {24, "*"}, {34, "0."}, {44, "5."}, {64, "1"},
                                 {74, "1"}, {84, "0.1"}, {94, "0.1"}, {104, "99."}, {114, "0."}, {124, "tail"}});
  const LineCase cases[] = {
      {"opens with 24 disabled and both choices at 1; OK keeps the line", kTitle, line,
       [](auto& d) {
         d.ExpectCaption("Tasche Einheit").ExpectEnabled(3921, false).ExpectText(3909, "1").ExpectText(3911, "1")
             .ExpectText(3916, "EINMIS-R").ExpectText(3917, "FASE").Ok();
       },
       line},
  };
  RunCases("6300", 11214, cases);
}

TEST_F(FaceMillingUnitsTest, Groove) {
  const std::string line = Cols({{0, "16"}, {6, "NUTEN"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "2."}, {54, "8."}});
  const LineCase cases[] = {
      {"/Y enables and empties both position fields; OK leaves 24 to 43 blank", kTitle, line,
       [](auto& d) {
         d.ExpectEnabled(3935, false).ExpectEnabled(3921, false).ExpectText(3924, "NUTBREI").Select(3919, "/Y")
             .ExpectEnabled(3935).ExpectEnabled(3921).ExpectText(3935, "").Ok();
       },
       Written(line, {{17, 7, "/Y"}, {24, 10, ""}, {34, 10, ""}})},
  };
  RunCases("6600", 11215, cases);
}

TEST_F(FaceMillingUnitsTest, Boss) {
  const std::string line = Cols({{0, "12"}, {6, "ERHOEHUNG"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "2."}, {64, "12"},
                                 {74, "1"}, {84, "0.1"}, {94, "0.2"}});
  const LineCase cases[] = {
      {"choosing 3 at 74 writes it with blanks to 83", kTitle, line, [](auto& d) { d.Select(3865, "3").Ok(); },
       Written(line, {{74, 10, "3"}})},
      {"a digit typed into the box without choosing keeps the old value", kTitle, line,
       [](auto& d) { d.Type(3865, "7").ExpectText(3865, "7").Ok(); }, line},
      {"a choice 12 shows no entry and is kept; * disables its box", kTitle, Written(line, {{74, 10, "*"}}),
       [](auto& d) { d.ExpectSelection(3863, -1).ExpectEnabled(3865, false).ExpectText(3842, "FIN-A").Ok(); },
       Written(line, {{74, 10, "*"}})},
  };
  RunCases("6200", 11211, cases);
}

// Boss, pocket with boss and pocket with recess differ only in caption and ids.
TEST_F(FaceMillingUnitsTest, BossLayoutsAreOne) {
  const std::string line = Cols({{0, "12"}, {6, "UNIT"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "2."}, {104, "tail"}});
  const std::string expect =
      Written(line, {{17, 7, "ZY"}, {34, 10, "1"}, {44, 10, "2"}, {64, 10, "3"}, {74, 10, "4"}, {84, 10, "5"}, {94, 10, "6"}});
  for (std::string_view code : {"6200", "6400", "6500"}) {
    std::string c(code);
    const LineCase cases[] = {{c.c_str(), kTitle, line,
                               [&c](auto& d) {
                                 d.Select(IdAt(c, 17), "ZY").SetText(IdAt(c, 34), "1").SetText(IdAt(c, 44), "2")
                                     .Select(IdAt(c, 64), "3").Select(IdAt(c, 74), "4").SetText(IdAt(c, 84), "5")
                                     .SetText(IdAt(c, 94), "6").Ok();
                               },
                               expect}};
    RunCases(code, edtest::IddOf(code), cases);
  }
}

}  // namespace
}  // namespace editor
