// The point, fixed and free contour shape dialogs, run as a user would. The
// cases use only what every milling editor's dialogs share (the free contour
// up to column 86), so each editor's test program runs them on its own.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/smart_m/testing/frame_under_test.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::With;
using ui::script::Driver;

class ShapeSequenceTest : public edtest::LineCaseTest {
 protected:
  ShapeSequenceTest() : edtest::LineCaseTest(edtest::MillingFrameUnderTest()) {}
};

// ---- Point shapes: C000 ----

const std::string kPointTitle = Cols({{0, "FNr."}, {8, "FORM"}, {17, "Z"}, {26, "X"}, {35, "Y"}, {44, "AN1"},
                                      {53, "AN2"}, {62, "T1"}, {71, "T2"}, {80, "F"}, {89, "N1"}, {98, "N2"},
                                      {107, "P1"}, {116, "P2"}, {125, "RUECK"}});
// Fields 5 to 13 (columns 44 to 124).
constexpr int kPatternFields[] = {23418, 23419, 23420, 23421, 23422, 23423, 23424, 23425, 23426};

// A choice field shows its value chosen ("0") or nothing ("", "*").
void ExpectPattern(Driver& d, std::initializer_list<std::string_view> values) {
  const int* id = kPatternFields;
  for (std::string_view value : values) {
    if (*id == 23422 || *id >= 23425) d.ExpectSelection(*id, value == "0" ? 0 : -1);
    else d.ExpectText(*id, value);
    d.ExpectEnabled(*id, value != "*");
    ++id;
  }
}

TEST_F(ShapeSequenceTest, PointPatterns) {
  const std::string line = Cols({{0, " 1"}, {8, "LNE"}, {17, "-5."}, {26, "10."}, {35, "20."}, {44, "30."},
                                 {53, "*"}, {62, "5."}, {80, "0"}, {89, "4"}, {107, "*"}, {116, "0"}, {125, "1"}});
  const edtest::LineCase cases[] = {
      {"PKT leaves fields 5 to 11 unused and presets the two rules", kPointTitle, line,
       [](Driver& d) {
         d.ExpectCaption("Punkte FRM Sequenz").ExpectSelection(23414, 1).ExpectText(23400, "FORM")
             .Select(23414, "PKT");
         ExpectPattern(d, {"*", "*", "*", "*", "*", "*", "*", "0", "0"});
         d.ExpectSelection(23425, 0).ExpectSelection(23426, 0).Focus(23425)
             .ExpectText(23428, "WKZ Bewegung: simu 0 / y-x 1 / x-y 2").Ok();
       },
       Cols({{0, " 1"}, {8, "PKT"}, {17, "-5."}, {26, "10."}, {35, "20."}, {44, "*"}, {53, "*"}, {62, "*"}, {71, "*"},
             {80, "*"}, {89, "*"}, {98, "*"}, {107, "0"}, {116, "0"}, {125, "1"}})},
      {"KRE after PKT opens 5, 7 and 10 empty", kPointTitle, line,
       [](Driver& d) {
         d.Select(23414, "PKT").Select(23414, "KRE");
         ExpectPattern(d, {"", "*", "", "*", "*", "", "*", "*", "*"});
         d.Ok();
       },
       Cols({{0, " 1"}, {8, "KRE"}, {17, "-5."}, {26, "10."}, {35, "20."}, {53, "*"}, {71, "*"}, {80, "*"},
             {98, "*"}, {107, "*"}, {116, "*"}, {125, "1"}})},
      {"RTW and GIT open fields 5 to 11 and 13, 12 gets 0", kPointTitle, line,
       [](Driver& d) {
         d.Select(23414, "GIT");
         ExpectPattern(d, {"", "", "", "", "", "", "", "0", ""});
         d.ExpectSelection(23425, 0).ExpectSelection(23426, -1).Focus(23425)
             .ExpectText(23428, "Bearbeiten Eckpunkte: ja 0 / nein 1").Ok();
       },
       Cols({{0, " 1"}, {8, "GIT"}, {17, "-5."}, {26, "10."}, {35, "20."}, {107, "0"}, {125, "1"}})},
      {"BOG and SEH", kPointTitle, line,
       [](Driver& d) {
         d.Select(23414, "BOG");
         ExpectPattern(d, {"", "", "", "*", "0", "", "*", "*", "0"});
         d.Select(23414, "SEH");
         ExpectPattern(d, {"", "*", "", "", "*", "*", "*", "0", "*"});
         d.Cancel();
       },
       line},
      {"a line opens as it is: a * disables its field whatever the pattern", kPointTitle, line,
       [](Driver& d) {
         d.ExpectEnabled(23419, false).ExpectEnabled(23425, false).ExpectEnabled(23418).ExpectEnabled(23414)
             .ExpectSelection(23422, 0).SetText(23418, "45.").Ok();
       },
       With(line, {{44, "45."}})},
      {"a pattern * is still a pattern field", kPointTitle, With(line, {{8, "*  "}}),
       [](Driver& d) { d.ExpectEnabled(23414).ExpectSelection(23414, -1).Ok(); }, With(line, {{8, "*  "}})},
      {"the hints of the numbered fields", kPointTitle, line,
       [](Driver& d) {
         d.Focus(23418).ExpectText(23428, "Winkel 1").Focus(23424).ExpectText(23428, "Anzahl 2").Focus(23427)
             .ExpectText(23428, "R\xFC" "ckkehr: Ausgangspunkt 0 / R-Punkt 1").Cancel();
       },
       line},
      {"columns 0 to 7 stay, 8 to 130 are the fields'", kPointTitle,
       With(line, {{2, "keep!"}, {17, "-5.123456"}}),
       [](Driver& d) { d.SetText(23415, "1").Ok(); }, With(line, {{2, "keep!"}, {17, "1        "}})},
  };
  RunCases("C000", 11017, cases);
}

// ---- Fixed shapes: C100 ----

const std::string kFixedTitle = Cols({{0, "FNr."}, {7, "FORM"}, {17, "X"}, {27, "Y"}, {37, "R/X"}, {47, "Y"},
                                      {57, "ECKE1"}, {67, "ECKE2"}, {77, "ECKE3"}, {87, "ECKE4"}});
constexpr int kSizes[] = {24517, 24519, 24521, 24523, 24525};
constexpr int kLetters[] = {24518, 24520, 24522, 24524};

TEST_F(ShapeSequenceTest, FixedShapes) {
  const std::string circle = Cols({{0, " 1"}, {7, "KRS"}, {17, "10."}, {27, "20."}, {37, "5."}, {47, "7."},
                                   {56, "C"}, {57, "2."}, {66, "R"}, {97, "keep"}});
  const std::string square = Cols({{0, " 1"}, {7, "VIE"}, {17, "0."}, {27, "0."}, {37, "50."}, {47, "40."},
                                   {56, "C"}, {57, "1."}, {67, "2"}, {76, "R"}, {97, "keep"}});
  const edtest::LineCase cases[] = {
      {"a circle: its sizes are *, its corner letters disabled and blanked on OK", kFixedTitle, circle,
       [](Driver& d) {
         d.ExpectCaption("Fest FRM Sequenz");
         // The headings above the corner letters are hidden and never filled.
         for (int id : {24505, 24507, 24509, 24511}) d.ExpectVisible(id, false).ExpectText(id, "");
         for (int id : kSizes) d.ExpectText(id, "*").ExpectEnabled(id, false);
         for (int id : kLetters) d.ExpectEnabled(id, false);
         d.Focus(24514).ExpectText(24526, "X-Wert Mittelpunkt").Ok();
       },
       Cols({{0, " 1"}, {7, "KRS"}, {17, "10."}, {27, "20."}, {37, "5."}, {47, "*"}, {57, "*"}, {67, "*"}, {77, "*"},
             {87, "*"}, {97, "keep"}})},
      {"a rectangle's corner with a size and no letter gets R, a letter without a size stays", kFixedTitle, square,
       [](Driver& d) {
         d.ExpectSelection(24518, 0).ExpectSelection(24520, -1).ExpectSelection(24522, 1)
             .Focus(24514).ExpectText(24526, "X-Wert Startpunkt").Focus(24516)
             .ExpectText(24526, "X-Wert Diagonalpunkt").Ok();
       },
       With(square, {{66, "R"}})},
      {"VIE empties and opens every field, KRS then marks the sizes", kFixedTitle, circle,
       [](Driver& d) {
         d.Select(24513, "VIE");
         for (int id : kSizes) d.ExpectText(id, "").ExpectEnabled(id);
         for (int id : kLetters) d.ExpectEnabled(id).ExpectSelection(id, -1);
         d.ExpectText(24514, "").Select(24518, "C").SetText(24519, "3.").Select(24513, "KRS");
         for (int id : kSizes) d.ExpectText(id, "*").ExpectEnabled(id, false);
         d.Select(24513, "VIE").Select(24520, "C").SetText(24525, "4.").Ok();
       },
       Cols({{0, " 1"}, {7, "VIE"}, {66, "C"}, {86, "R"}, {87, "4."}, {97, "keep"}})},
      {"an unknown shape keeps the hint and uses every field", kFixedTitle, With(square, {{7, "XYZ"}}),
       [](Driver& d) {
         d.ExpectSelection(24513, -1).Focus(24517).ExpectText(24526, "Y-Wert Diagonalpunkt").Focus(24514)
             .ExpectText(24526, "Y-Wert Diagonalpunkt").Ok();
       },
       With(square, {{7, "XYZ"}, {66, "R"}})},
      {"a * corner letter of a rectangle stays enabled", kFixedTitle, With(square, {{56, "*"}}),
       [](Driver& d) { d.ExpectEnabled(24518).Focus(24519).ExpectText(24526, "Ecke 1").Ok(); },
       With(square, {{56, "*"}, {66, "R"}})},
  };
  RunCases("C100", 11036, cases);
}

// ---- Free contours: C200 ----

const std::string kFreeTitle = Cols({{0, "FNr."}, {7, "FORM"}, {17, "X"}, {27, "Y"}, {37, "R/TH"}, {47, "I"},
                                     {57, "J"}, {67, "P"}, {77, "ECKE"}, {87, "RAUH"}, {97, "FEIN"}});

TEST_F(ShapeSequenceTest, FreeContours) {
  const std::string arc = Cols({{0, "S1"}, {7, "RECHTS"}, {17, "10."}, {27, "20."}, {37, "5."}, {47, "*"},
                                {67, "OBEN"}, {76, "C"}, {77, "1."}});
  const edtest::LineCase cases[] = {
      {"the start point stays ticked, a * field disabled", kFreeTitle, arc,
       [](Driver& d) {
         d.ExpectCaption("Beliebig FRM Sequenz").ExpectVisible(25407, false).ExpectText(25407, "").ExpectText(25423, "Startpunkt:").ExpectChecked(25423)
             .ExpectEnabled(25415, false).ExpectSelection(25411, 1).ExpectSelection(25417, 1)
             .ExpectSelection(25418, 1).Focus(25414).ExpectText(25422, "Radius").Ok();
       },
       arc},
      {"clearing the tick blanks column 0", kFreeTitle, arc,
       [](Driver& d) { d.Check(25423, false).Ok(); }, With(arc, {{0, " "}})},
      {"any other character at column 0 opens unticked and is blanked", kFreeTitle, With(arc, {{0, "X"}}),
       [](Driver& d) { d.ExpectChecked(25423, false).Ok(); }, With(arc, {{0, " "}})},
      {"an element empties every other field and marks nothing", kFreeTitle, arc,
       [](Driver& d) {
         d.Select(25411, "LINIE").ExpectText(25415, "").ExpectEnabled(25415).ExpectSelection(25417, -1)
             .ExpectSelection(25418, -1).Focus(25414).ExpectText(25422, "Winkel zw. X-Achse + Bearbeitung")
             .Focus(25416).ExpectText(25422, "Y-Achsen-Vektor").Select(25417, "RECHTS").SetText(25419, "2.")
             .Ok();
       },
       Cols({{0, "S1"}, {7, "LINIE"}, {67, "RECHTS"}, {77, "2."}})},
      {"the corner letter's empty entry clears it", kFreeTitle, arc,
       [](Driver& d) { d.Select(25418, 0).Focus(25419).ExpectText(25422, "Ecke").Ok(); }, With(arc, {{76, " "}})},
  };
  RunCases("C200", 11037, cases);
}

// Every shape dialog: "," types ".", letters nothing; the point shape's
// counts take digits only.
TEST_F(ShapeSequenceTest, KeysByFocusedField) {
  const edtest::FocusProbe probes[] = {
      {"C000", 11017, 23415, "Wert2", "1.-."},  {"C000", 11017, 23421, "Wert8", "1.-."},
      {"C000", 11017, 23423, "Wert10", "1"},    {"C000", 11017, 23424, "Wert11", "1"},
      {"C100", 11036, 24514, "Wert2", "1.-."},  {"C100", 11036, 24525, "Wert13", "1.-."},
      {"C200", 11037, 25413, "Wert3", "1.-."},  {"C200", 11037, 25419, "Wert9", "1.-."},
  };
  RunProbes(probes);
}

}  // namespace
}  // namespace editor
