// The fixed-shape figure dialogs, scripted: the fields a circle leaves
// unused, the plane's blocked value, the shape word's reset, the corner rule
// and the hints by plane and shape word.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class FixedFigureTest : public edtest::LineCaseTest {};

const std::string kBlank(kTextColumns, ' ');
const std::string kTitle = Cols({{0, "FRM     PTN      Z-KOR     R-KOR     CX/P1X    CY/P1Y    R/P3X     P3Y       "
                                     "CNR1      CNR2      CNR3      CNR4"}});

// Control ids of the ZC form: shape word, the values at 17 to 67, corner
// kinds and sizes, hint box.
constexpr int kZcShape = 24513, kZc17 = 24514, kZc27 = 24515, kZc37 = 24516, kZc47 = 24517, kZc57 = 24527,
              kZc67 = 24529, kZcHint = 24526;
constexpr int kZcCorners[] = {24518, 24519, 24520, 24521, 24522, 24523, 24524, 24525};

const std::string kZcCircle =
    Cols({{1, "1"}, {8, "KRS"}, {17, "*"}, {27, "0."}, {37, "10."}, {47, "20."}, {57, "15."}, {67, "9."}});
const std::string kZcSquare = Cols({{1, "2"}, {8, "VIE"}, {17, "*"}, {27, "0."}, {36, "q"}, {37, "-20."}, {46, "q"},
                                    {47, "-10."}, {56, "q"}, {57, "20."}, {66, "q"}, {67, "10."}, {76, "C"}, {77, "2."},
                                    {86, "R"}, {87, "3."}, {116, "FREI 116"}});

TEST_F(FixedFigureTest, ZcCircleSquareAndHints) {
  const LineCase cases[] = {
      {"a circle leaves 67 and the corners disabled and 67 as it was; blank corners stay blank", kTitle, kZcCircle,
       [](Driver& d) {
         d.ExpectCaption("Feste ZC FRM Sequenz").ExpectText(24528, "R/P3X").ExpectText(24512, "CNR4")
             .ExpectEnabled(kZc17, false).ExpectEnabled(kZc27).ExpectEnabled(kZc67, false);
         for (int id : kZcCorners) d.ExpectEnabled(id, false);
         d.Ok();
       },
       kZcCircle},
      {"a blank line: every field usable but 17", kTitle, kBlank,
       [](Driver& d) {
         d.ExpectEnabled(kZc17, false);
         for (int id : {kZcShape, kZc27, kZc37, kZc47, kZc57, kZc67}) d.ExpectEnabled(id);
         for (int id : kZcCorners) d.ExpectEnabled(id);
         d.Ok();
       },
       kBlank},
      {"a new shape word leaves the word and \"*\" at 17; the columns between the values stay", kTitle, kZcSquare,
       [](Driver& d) {
         d.Select(kZcShape, "KRS").ExpectText(kZc17, "*").ExpectText(kZc27, "").ExpectText(kZc37, "")
             .ExpectEnabled(kZc27).ExpectEnabled(kZc67, false).Select(kZcShape, "VIE").ExpectEnabled(kZc67).Ok();
       },
       Cols({{1, "2"}, {8, "VIE"}, {17, "*"}, {36, "q"}, {46, "q"}, {56, "q"}, {66, "q"}, {116, "FREI 116"}})},
      {"without a shape word 37, 47 and 57 keep the hint; 67 has its own", kTitle, kBlank,
       [](Driver& d) {
         d.Focus(kZc37).ExpectText(kZcHint, "Formtyp").Focus(kZc47).Focus(kZc57).ExpectText(kZcHint, "Formtyp")
             .Focus(kZc67).ExpectText(kZcHint, "C-Wert Diagonalpunkt").Cancel();
       },
       kBlank},
      {"a square's hints name start, diagonal point and corner", kTitle, kZcSquare,
       [](Driver& d) {
         // The numbers of the XC twin's marker cells are skipped.
         d.Focus(kZc37).ExpectText(kZcHint, "Z-Wert Startpunkt").Do([](auto&) { EXPECT_EQ(g_focusField, "Wert5"); })
             .Focus(kZc47).ExpectText(kZcHint, "C-Wert Startpunkt")
             .Focus(kZc57).ExpectText(kZcHint, "Z-Wert Diagonalpunkt").Focus(24521).ExpectText(kZcHint, "Ecke 2")
             .Focus(24520).ExpectText(kZcHint, "C-Fase, R-Rundung").Cancel();
       },
       kZcSquare},
      {"a circle's centre and radius", kTitle, kZcCircle,
       [](Driver& d) {
         d.Focus(kZc47).ExpectText(kZcHint, "C-Wert Mittelpunkt").Focus(kZc57).ExpectText(kZcHint, "Radius").Cancel();
       },
       kZcCircle},
  };
  RunCases("C002", 11312, cases);
}

// The XC form: its markers, the blocked value at 27 and the corner rule.
constexpr int kXcShape = 4051, kXc17 = 4054, kXc27 = 4056, kXc37 = 4058, kXcHint = 4052;
constexpr int kXcMarker36 = 24531, kXcMarker56 = 24533;
constexpr int kXcKind2 = 4068, kXcSize2 = 4070, kXcKind3 = 4071, kXcSize3 = 4073;

const std::string kXcSquare = Cols({{1, "1"}, {8, "VIE"}, {17, "-2."}, {27, "*"}, {36, "x"}, {37, "-20."}, {46, "y"},
                                    {47, "-10."}, {57, "20."}, {66, "y"}, {67, "10."}, {76, "R"}, {77, "1."}});

TEST_F(FixedFigureTest, XcMarkersAndCorners) {
  const LineCase cases[] = {
      {"a size without a kind is a rounding; a kind without a size is dropped", kTitle, kXcSquare,
       [](Driver& d) { d.SetText(kXcSize2, "1,5").Select(kXcKind3, "C").ExpectText(kXcSize3, "").Ok(); },
       With(kXcSquare, {{86, "R"}, {87, "1.5"}})},
      {"a corner size \"*\" without a kind gets \"R\"", kTitle, With(kXcSquare, {{97, "*"}}),
       [](Driver& d) { d.ExpectEnabled(kXcSize3, false).ExpectEnabled(kXcKind3).Ok(); },
       With(kXcSquare, {{96, "R"}, {97, "*"}})},
      {"a chosen kind replaces the line's", kTitle, kXcSquare,
       [](Driver& d) { d.Select(kXcKind2, "C").SetText(kXcSize2, "4.").Select(4065, "C").Ok(); },
       With(kXcSquare, {{76, "C"}, {86, "C"}, {87, "4."}})},
      {"\"VIE\" chosen: the word and \"*\" at 27, every other field and marker blank", kTitle,
       With(kXcSquare, {{8, "KRS"}}),
       [](Driver& d) {
         d.Select(kXcShape, "VIE").ExpectText(kXcMarker36, "").ExpectText(kXc27, "*").ExpectEnabled(kXc27, false).Ok();
       },
       Cols({{1, "1"}, {8, "VIE"}, {27, "*"}})},
      {"27 stays disabled and as it was whatever it holds; markers stay usable with \"*\"", kTitle,
       With(kXcSquare, {{27, "5."}, {36, "*"}}),
       [](Driver& d) {
         d.ExpectEnabled(kXc27, false).ExpectEnabled(kXcMarker36).ExpectEnabled(kXc17).Select(kXcMarker56, "x").Ok();
       },
       With(kXcSquare, {{27, "5."}, {36, "*"}, {56, "x"}})},
      {"a field marked \"*\" in the line is usable after a new shape word", kTitle, With(kXcSquare, {{37, "*   "}}),
       [](Driver& d) {
         d.ExpectEnabled(kXc37, false).Select(kXcShape, "KRS").ExpectEnabled(kXc37).ExpectText(kXc37, "")
             .Focus(kXc37).ExpectText(kXcHint, "X-Wert Mittelpunkt").SetText(kXc37, "3.").Ok();
       },
       Cols({{1, "1"}, {8, "KRS"}, {27, "*"}, {37, "3."}})},
  };
  RunCases("C102", 11314, cases);
}

TEST_F(FixedFigureTest, ZyAndSlashYPlanes) {
  const std::string zyCircle = Cols({{8, "KRS"}, {17, "*"}, {27, "30."}, {37, "-10."}, {47, "5."}, {57, "8."}});
  const LineCase zy[] = {
      {"ZY names Y for the second coordinate", kTitle, zyCircle,
       [](Driver& d) {
         d.ExpectEnabled(4027, false).Focus(4033).ExpectText(4025, "Y-Wert Mittelpunkt").Focus(4031)
             .ExpectText(4025, "Z-Wert Mittelpunkt").Focus(4035).ExpectText(4025, "Radius").Cancel();
       },
       zyCircle},
  };
  RunCases("C202", 11313, zy);
  const std::string slashY = Cols({{8, "VIE"}, {17, "1."}, {27, "2."}, {36, "q"}, {57, "10."}, {86, "C"}, {87, "1."}});
  const LineCase cases[] = {
      {"/Y uses both corrections; a new word leaves no \"*\"", kTitle, slashY,
       [](Driver& d) {
         d.ExpectEnabled(28004).ExpectEnabled(28006).Focus(28012).ExpectText(28002, "X-Wert Diagonalpunkt")
             .Select(28001, "KRS").ExpectEnabled(28004).ExpectEnabled(28006).ExpectEnabled(28014, false).Ok();
       },
       Cols({{8, "KRS"}, {36, "q"}})},
  };
  RunCases("C702", 11332, cases);
}

}  // namespace
}  // namespace editor
