// The free-contour figure dialogs, scripted: the start point in column 0,
// the element word's reset, the plane's blocked value, the corner rule, the
// hints by element word and the tab order.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/matrix_i/figure_dialog.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class FreeFigureTest : public edtest::LineCaseTest {};

int At(int column) { return ValueIdAt(column); }
constexpr int kHint = kFigureHintBox;
constexpr int kXcStart = 4192;

const std::string kXcTitle = Cols({{0, "FRM     PTN      Z-KOR     R-KOR     R/x       C/y       R/th      I         J"
                                       "         P         CNR       R-VORS    RT"}});
const std::string kXc = Cols({{0, "S"}, {1, "1"}, {7, "LINIE"}, {17, "0."}, {27, "*"}, {36, "x"}, {37, "-50."},
                              {46, "y"}, {47, "90."}, {57, "45."}, {87, "LI"}, {96, "C"}, {97, "1."}, {107, "0.2"},
                              {116, "v"}, {117, "3.2"}});

TEST_F(FreeFigureTest, XcStartPointCornerAndElement) {
  const LineCase cases[] = {
      {"\"S\" opens ticked; unticked, column 0 becomes blank", kXcTitle, kXc,
       [](Driver& d) {
         d.ExpectCaption("Beliebige XC FRM Sequenz").ExpectText(HeadingIdAt(37), "R/x")
             .ExpectText(HeadingIdAt(117), "RT").ExpectChecked(kXcStart).Check(kXcStart, false).Ok();
       },
       With(kXc, {{0, " "}})},
      {"a lower-case \"s\" opens unticked and is written as a blank", kXcTitle, With(kXc, {{0, "s"}}),
       [](Driver& d) { d.ExpectChecked(kXcStart, false).Ok(); }, With(kXc, {{0, " "}})},
      {"ticked, column 0 becomes \"S\"", kXcTitle, With(kXc, {{0, " "}}),
       [](Driver& d) { d.Check(kXcStart).Ok(); }, kXc},
      {"a corner size with a blank kind is written with \"R\"", kXcTitle, With(kXc, {{96, " "}}),
       [](Driver& d) { d.ExpectText(At(96), "").Ok(); }, With(kXc, {{96, "R"}})},
      {"without a size the corner stays blank whatever kind is chosen", kXcTitle, kXc,
       [](Driver& d) { d.SetText(At(97), "").Select(At(96), "C").Ok(); }, With(kXc, {{96, "   "}})},
      {"an element word empties every value, cells, position, kind and \"v\" too; \"*\" at 27", kXcTitle, kXc,
       [](Driver& d) {
         d.Select(At(7), "RECHTS").ExpectText(At(27), "*").ExpectEnabled(At(27), false);
         for (int column : {17, 36, 37, 46, 57, 87, 96, 97, 116, 117})
           d.ExpectText(At(column), "").ExpectEnabled(At(column));
         d.ExpectChecked(kXcStart).Ok();
       },
       Cols({{0, "S"}, {1, "1"}, {7, "RECHTS"}, {27, "*"}})},
      {"27 is disabled whatever it holds and goes back unchanged; \"*\" fields too; the cells stay usable", kXcTitle,
       With(kXc, {{27, "5."}, {36, "*"}, {57, "*  "}}),
       [](Driver& d) {
         d.ExpectEnabled(At(27), false).ExpectEnabled(At(36)).ExpectEnabled(At(57), false).ExpectEnabled(At(17)).Ok();
       },
       With(kXc, {{27, "5."}, {36, "*"}, {57, "*  "}})},
      {"text typed into a combo box is not taken; a chosen entry is", kXcTitle, kXc,
       [](Driver& d) { d.Type(At(87), "12").Type(At(116), "1").Select(At(46), "").Ok(); }, With(kXc, {{46, " "}})},
      {"hints of a line, then of an arc", kXcTitle, kXc,
       [](Driver& d) {
         d.ExpectText(kHint, "Formtyp").Focus(At(67)).ExpectText(kHint, "X-Achsen-Vektor").Focus(At(77))
             .ExpectText(kHint, "Y-Achsen-Vektor").Focus(At(57)).ExpectText(kHint, "Winkel zw. Z-Achse + Bearbeitung")
             .Focus(At(97)).ExpectText(kHint, "Ecke ").Focus(At(37)).ExpectText(kHint, "R/x Wert")
             .Select(At(7), "LINKS").Focus(At(67)).ExpectText(kHint, "X-Wert Mittelpunkt").Focus(At(57))
             .ExpectText(kHint, "Radius").Cancel();
       },
       kXc},
      {"the check box comes after the last field, before OK", kXcTitle, kXc,
       [](Driver& d) {
         d.Focus(At(117)).Key(0, ui::VK_TAB).ExpectFocus(kXcStart).Key(0, ui::VK_TAB).ExpectFocus(ui::IDOK).Cancel();
       },
       kXc},
  };
  RunCases("C902", 11318, cases);
}

const std::string kZcTitle = Cols({{0, "FRM     PTN      Z-KOR     R-KOR     Z         C         R/th      I         J"
                                       "         P         CNR       R-VORS    RT"}});
const std::string kZc = Cols({{1, "3"}, {8, "LINIE"}, {17, "*"}, {36, "#"}, {37, "-60."}, {46, "#"}, {47, "180."},
                              {67, "-55."}, {77, "135."}});

TEST_F(FreeFigureTest, ZcWritesTheElementFromColumn8) {
  const LineCase cases[] = {
      {"read from 7, written from 8; 17 disabled and as it was; 36 and 46 are no fields", kZcTitle,
       With(kZc, {{7, "LINIE "}, {17, "5."}}),
       [](Driver& d) { d.ExpectText(At(7), "LINIE").ExpectEnabled(At(17), false).Ok(); }, With(kZc, {{17, "5."}})},
      {"an element word puts \"*\" at 17", kZcTitle, kZc,
       [](Driver& d) { d.Select(At(7), "LINKS").ExpectText(At(17), "*").Ok(); },
       Cols({{1, "3"}, {8, "LINKS"}, {17, "*"}, {36, "#"}, {46, "#"}})},
      {"the hints of the ZC plane", kZcTitle, kZc,
       [](Driver& d) {
         d.Focus(At(67)).ExpectText(kHint, "Z-Achsen-Vektor").Focus(At(77)).ExpectText(kHint, "C-Achsen-Vektor")
             .Focus(At(47)).ExpectText(kHint, "C-Wert").Do([](auto&) { EXPECT_EQ(g_focusField, "Wert7"); })
             .Select(At(7), "RECHTS").Focus(At(77))
             .ExpectText(kHint, "C-Wert Mittelpunkt").Cancel();
       },
       kZc},
      {"an element word that is none of the three (case counts) shows no hint of its own", kZcTitle,
       With(kZc, {{8, "linie"}}),
       [](Driver& d) {
         d.Focus(At(37)).ExpectText(kHint, "Z-Wert").Focus(At(57)).Focus(At(67)).Focus(At(77))
             .ExpectText(kHint, "Z-Wert").Cancel();
       },
       With(kZc, {{8, "linie"}})},
  };
  RunCases("C802", 11316, cases);
}

TEST_F(FreeFigureTest, ZyAndSlashYPlanes) {
  const std::string line = Cols({{7, "RECHTS"}, {17, "1."}, {27, "2."}, {37, "3."}, {107, "0.1"}});
  const LineCase zy[] = {
      {"ZY: Z and Y, 17 blocked", "", line,
       [](Driver& d) {
         d.ExpectEnabled(At(17), false).Focus(At(37)).ExpectText(kHint, "Z-Wert").Focus(At(77))
             .ExpectText(kHint, "Y-Wert Mittelpunkt").Cancel();
       },
       line},
  };
  RunCases("CA02", 11317, zy);
  const LineCase slashY[] = {
      {"/Y: 37 is an X value; nothing blocked, a new element leaves no \"*\"", "", line,
       [](Driver& d) {
         d.Focus(At(37)).ExpectText(kHint, "X-Wert").Select(At(7), "LINIE").ExpectEnabled(At(17)).ExpectText(At(17), "")
             .ExpectEnabled(At(27)).ExpectText(At(27), "").Ok();
       },
       Cols({{7, "LINIE"}})},
      {"the rough feed comes after Cancel", "", line,
       [](Driver& d) {
         d.Focus(At(97)).Key(0, ui::VK_TAB).ExpectFocus(At(116)).Key(0, ui::VK_TAB).ExpectFocus(At(117))
             .Key(0, ui::VK_TAB).ExpectFocus(24263).Focus(ui::IDCANCEL).Key(0, ui::VK_TAB).ExpectFocus(At(107))
             .Cancel();
       },
       line},
  };
  RunCases("CF02", 11331, slashY);
}

}  // namespace
}  // namespace editor
