// The free-contour and fixed-shape figure dialogs of this editor, scripted,
// and a session: a line unit's plane change, the new figure row opened and a
// contour element with a corner entered.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/core/bau_laden.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "editor/matrix_i/figure_dialog.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::BlockOf;
using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class Mt640ProFigureTest : public edtest::LineCaseTest {
 protected:
  Mt640ProFigureTest() { StartEditorLibrary(Mt640ProFrame()); }
};

const std::string kLineZC =
    "FRM     PTN      Z-KOR     R-KOR     Z         C         R/th      I         J         P         CNR       "
    "R-VORS    RT";
const std::string kLineXC =
    "FRM     PTN      Z-KOR     R-KOR     R/x       C/y       R/th      I         J         P         CNR       "
    "R-VORS    RT";
// Marks in every column that no field covers.
const std::string kGaps = Cols({{1, "12345"}, {16, "a"}, {36, "b"}, {46, "c"}, {56, "d"}, {66, "e"}, {76, "f"},
                                {86, "g"}, {116, "REST"}, {126, "ENDE"}});
const std::string kFreeZc = With(kGaps, {{0, "S"}, {8, "LINIE"}, {17, "*"}, {27, "2."}, {37, "10."}, {47, "20."},
                                         {57, "30."}, {67, "1."}, {77, "2."}, {87, "LI"}, {96, "C"}, {97, "0.5"},
                                         {106, "v"}, {107, "0.05"}});

// The "Startpunkt" check box beside OK and Cancel: 53 by 12 at y 50.
std::function<void(ui::script::Screen&)> StartPointBoxAt(int id, int x) {
  return [id, x](ui::script::Screen& s) {
    const ui::ControlTemplate* box = nullptr;
    for (const ui::ControlTemplate& control : s.dialog().Template()->controls)
      if (control.id == id) box = &control;
    ASSERT_NE(box, nullptr) << id;
    EXPECT_EQ(box->kind, ui::ControlKind::CheckBox) << id;
    EXPECT_EQ(std::vector<int>({box->x, box->y, box->cx, box->cy}), std::vector<int>({x, 50, 53, 12})) << id;
  };
}

TEST_F(Mt640ProFigureTest, FreeContourZc) {
  const std::string title = PadToTextColumns(kLineZC);
  const LineCase cases[] = {
      {"opens with its headings and values; OK keeps the line and every column no field covers", title, kFreeZc,
       [](Driver& d) {
         d.ExpectCaption("Beliebige ZC FRM Sequenz").ExpectText(4108, "PTN").ExpectText(4133, "R-VORS")
             .ExpectText(4134, "0.05").ExpectSelection(4109, 0).ExpectSelection(4126, 1).ExpectSelection(4127, 0)
             .ExpectSelection(4132, 1).ExpectChecked(25423).ExpectEnabled(4112, false)
             .Do([](ui::script::Screen& s) { EXPECT_EQ(s.dialog().Template()->cx, 625); })
             .Do(StartPointBoxAt(25423, 540))
             .Ok();
       },
       kFreeZc},
      {"ZC writes the element word from column 8; the start point cleared writes a blank", title,
       With(kFreeZc, {{7, "LINKS    "}}),
       [](Driver& d) { d.ExpectSelection(4109, 2).Check(25423, false).Ok(); },
       With(kFreeZc, {{0, " "}, {7, " LINKS   "}})},
      {"a lower-case s opens unchecked and becomes a blank", title, With(kFreeZc, {{0, "s"}}),
       [](Driver& d) { d.ExpectChecked(25423, false).Ok(); }, With(kFreeZc, {{0, " "}})},
      {"a corner value without a kind is a rounding; a kind without a value is not written", title,
       With(kFreeZc, {{96, " "}, {97, "2  "}}), [](Driver& d) { d.Ok(); }, With(kFreeZc, {{96, "R"}, {97, "2  "}})},
      {"", title, kFreeZc, [](Driver& d) { d.SetText(4129, "").Ok(); }, With(kFreeZc, {{96, " "}, {97, "   "}})},
      {"a choice no item equals shows none and stays: XX, and l (no prefix search)", title,
       With(kFreeZc, {{87, "XX"}, {106, "V"}}),
       [](Driver& d) { d.ExpectSelection(4126, -1).ExpectSelection(4132, 1).Ok(); },
       With(kFreeZc, {{87, "XX"}, {106, "V"}})},
      {"", title, With(kFreeZc, {{87, "l "}, {106, " "}}),
       [](Driver& d) { d.ExpectSelection(4126, -1).ExpectSelection(4132, 0).Ok(); },
       With(kFreeZc, {{87, "l "}, {106, " "}})},
      {"choosing an element clears the values and marks Z-KOR unused", title, kFreeZc,
       [](Driver& d) {
         d.Select(4109, "RECHTS").ExpectText(4110, "Formtyp").ExpectText(4114, "").ExpectText(4112, "*")
             .ExpectSelection(4126, 0).ExpectSelection(4127, -1).ExpectText(4108, "PTN").Ok();
       },
       Cols({{0, "S"}, {1, "12345"}, {8, "RECHTS"}, {16, "a"}, {17, "*"}, {36, "b"}, {46, "c"}, {56, "d"},
             {66, "e"}, {76, "f"}, {86, "g"}, {116, "REST"}, {126, "ENDE"}})},
      {"R/th's hint follows the element; an empty element keeps the previous hint", title, kFreeZc,
       [](Driver& d) {
         d.Focus(4120).ExpectText(4110, "Winkel zw. Z-Achse + Bearbeitung").Focus(4124)
             .ExpectText(4110, "C-Achsen-Vektor").Cancel();
       },
       kFreeZc},
      {"", title, With(kFreeZc, {{7, "         "}}),
       [](Driver& d) { d.Focus(4114).Focus(4120).ExpectText(4110, "R-Kor Wert").Ok(); },
       With(kFreeZc, {{7, "         "}})},
  };
  RunCases("C802", 11316, cases);
}

const std::string kFreeXc = With(kGaps, {{7, "LINKS"}, {17, "1."}, {27, "*"}, {36, "x"}, {37, "10."}, {46, "*"},
                                         {47, "20."}, {57, "5."}, {87, "OB"}, {97, "1."}, {107, "0.1"}});

TEST_F(Mt640ProFigureTest, FreeContourOtherPlanes) {
  const LineCase xc[] = {
      {"R-KOR disabled whatever it holds, the marks enabled even with \"*\"; the corner kind R added", "", kFreeXc,
       [](Driver& d) {
         d.ExpectCaption("Beliebige XC FRM Sequenz").Do(StartPointBoxAt(4192, 590)).ExpectEnabled(4169, false).ExpectEnabled(4173)
             .ExpectSelection(4170, 1).ExpectEnabled(4167).Select(4173, "y").Ok();
       },
       With(kFreeXc, {{46, "y"}, {96, "R"}})},
      {"choosing an element marks R-KOR unused and empties Z-KOR", "", kFreeXc,
       [](Driver& d) { d.Select(4164, "LINIE").ExpectText(4169, "*").ExpectEnabled(4167).Ok(); },
       Cols({{1, "12345"}, {7, "LINIE"}, {16, "a"}, {27, "*"}, {56, "d"}, {66, "e"}, {76, "f"}, {86, "g"},
             {116, "REST"}, {126, "ENDE"}})},
  };
  RunCases("C902", 11318, xc);
  // ZY writes the element word from column 7 and keeps Z-KOR disabled; /Y enables it.
  const std::string zy = With(kFreeZc, {{7, "LINIE    "}});
  const LineCase zyCases[] = {
      {"ZY", "", zy, [](Driver& d) { d.ExpectCaption("Beliebige ZY FRM Sequenz").ExpectEnabled(4139, false).Ok(); },
       zy},
  };
  RunCases("CA02", 11317, zyCases);
  const LineCase slashY[] = {
      {"/Y", "", zy, [](Driver& d) { d.ExpectEnabled(24244, false).Select(24241, "LINKS").ExpectEnabled(24244).Ok(); },
       Cols({{0, "S"}, {1, "12345"}, {7, "LINKS"}, {16, "a"}, {36, "b"}, {46, "c"}, {56, "d"}, {66, "e"},
             {76, "f"}, {86, "g"}, {116, "REST"}, {126, "ENDE"}})},
  };
  RunCases("CF02", 11331, slashY);
  const LineCase xy[] = {
      {"XY", "", kFreeXc, [](Driver& d) { d.ExpectCaption("Beliebige XY FRM Sequenz").ExpectEnabled(4199, false).Ok(); },
       With(kFreeXc, {{96, "R"}})},
  };
  RunCases("CB02", 11319, xy);
}

const std::string kFixedGaps = Cols({{1, "1234"}, {36, "a"}, {46, "b"}, {56, "c"}, {66, "d"}, {86, "REST"},
                                     {126, "ENDE"}});
const std::string kVie = With(kFixedGaps, {{8, "VIE"}, {17, "*"}, {27, "1."}, {37, "10."}, {47, "20."},
                                           {57, "30."}, {67, "40."}, {76, "C"}, {77, "2."}});

TEST_F(Mt640ProFigureTest, FixedShapes) {
  const LineCase zc[] = {
      {"a rectangle with its one corner; the columns no field covers are kept", "", kVie,
       [](Driver& d) {
         d.ExpectCaption("Feste ZC FRM Sequenz").ExpectSelection(24513, 1).ExpectEnabled(24514, false)
             .ExpectSelection(24518, 0).Focus(24519).ExpectText(24526, "EckeR")
             .Do([](ui::script::Screen& s) { EXPECT_EQ(s.dialog().Template()->cx, 450); })
             .Ok();
       },
       kVie},
      {"a circle disables the diagonal and the corner", "", With(kVie, {{8, "KRS"}}),
       [](Driver& d) {
         d.ExpectEnabled(24529, false).ExpectEnabled(24518, false).ExpectEnabled(24519, false).Focus(24527)
             .ExpectText(24526, "Radius").Ok();
       },
       With(kVie, {{8, "KRS"}})},
      {"a blank shape selects nothing, disables nothing and stays blank", "", With(kVie, {{8, "   "}}),
       [](Driver& d) { d.ExpectSelection(24513, -1).ExpectEnabled(24529).Ok(); }, With(kVie, {{8, "   "}})},
      {"picking a shape clears the line and marks the Z correction unused", "", kVie,
       [](Driver& d) { d.Select(24513, "KRS").ExpectText(24514, "*").ExpectSelection(24518, -1).Ok(); },
       With(kFixedGaps, {{8, "KRS"}, {17, "*"}})},
      {"a corner value without a kind is a rounding; a kind without a value is not written", "",
       With(kVie, {{76, " "}}), [](Driver& d) { d.Ok(); }, With(kVie, {{76, "R"}})},
      {"", "", kVie, [](Driver& d) { d.SetText(24519, "").Ok(); }, With(kVie, {{76, " "}, {77, "  "}})},
  };
  RunCases("C002", 11312, zc);

  const std::string xc = With(kVie, {{17, "1."}, {27, "*"}, {36, "x"}, {46, "*"}, {56, " "}});
  const LineCase xcCases[] = {
      {"XC: the R correction disabled, the markers enabled even with \"*\"; a picked marker written", "", xc,
       [](Driver& d) {
         d.ExpectCaption("Feste XC FRM Sequenz").ExpectEnabled(4056, false).ExpectEnabled(24532)
             .ExpectSelection(24531, 1).Select(24533, "x").Focus(4058).ExpectText(4052, "X-Wert Startpunkt")
             .Do([](ui::script::Screen& s) { EXPECT_EQ(s.dialog().Template()->cx, 550); })
             .Ok();
       },
       With(xc, {{56, "x"}})},
      {"picking a shape on XC marks the R correction unused", "", xc,
       [](Driver& d) { d.Select(4051, "VIE").ExpectText(4056, "*").ExpectEnabled(4054).Ok(); },
       Cols({{1, "1234"}, {8, "VIE"}, {27, "*"}, {86, "REST"}, {126, "ENDE"}})},
  };
  RunCases("C102", 11314, xcCases);
  const LineCase slashY[] = {
      {"/Y has ids of its own and excludes no correction", "", kVie,
       [](Driver& d) {
         d.ExpectCaption("Feste /Y FRM Sequenz").ExpectEnabled(24226, false).Select(24223, "KRS")
             .ExpectEnabled(24226).ExpectText(24228, "").Ok();
       },
       With(kFixedGaps, {{8, "KRS"}})},
  };
  RunCases("C702", 11330, slashY);
}

// The point-pattern choices and boxes that have focus rules of their own,
// by the ids of their forms: each names its field and shows its hint.
TEST_F(Mt640ProFigureTest, PointPatternFocusRules) {
  struct Probe {
    const char* code;
    int idd;
    int id;
    const char* focusName;
    const char* hint;
  } probes[] = {
      {"BA02", 11311, 3997, "Wert1", "Formtyp"},
      {"BB02", 11310, 3976, "Wert1", "Formtyp"},
      {"BB02", 11310, 3994, "Wert14", "Bearbeiten Startpunkt: ja 0 / nein 1"},
      {"BF02", 11321, 24057, "Wert1", "Formtyp"},
      {"BF02", 11321, 4024, "Wert2", "Z-Kor Wert"},
      {"BF02", 11321, 24059, "Wert3", "R-Kor Wert"},
      {"BF02", 11321, 24079, "Wert14", "Bearbeiten Startpunkt: ja 0 / nein 1"},
  };
  for (const Probe& p : probes) {
    Driver driver;
    driver.Expect(p.idd).Focus(p.id).ExpectText(kFigureHintBox, p.hint).Do([&](ui::script::Screen&) {
      EXPECT_EQ(g_focusField, p.focusName) << p.code << " " << p.id;
    });
    driver.Cancel();
    RunLine(p.code, "", std::string(kTextColumns, ' '), driver);
    EXPECT_TRUE(driver.Finished()) << p.code << " " << p.id << "\n" << driver.Report();
  }
}

const std::string kSep = edtest::Separator();

// A line unit on XC moved to ZC: the free-contour section is rebuilt for ZC,
// its new row opens in the ZC dialog and takes a straight element with a
// chamfer.
TEST_F(Mt640ProFigureTest, LineUnitPlaneChangeAndNewContourRow) {
  const std::string block = BlockOf({
      {kSep, "0000"},
      {"ENr.    EINH     MODE   POS-B     POS-C     AUF-A     AUF-R     RT        FIN-A     FIN-R", "0000"},
      {"1     LINIE R    XC     *         *         5.        5.        3         0.6       0.6", "4100"},
      {"SNr.    WKZ         NOM-D        # ANF-1       ANF-2       BA.AR       AVS         ST-A        SB-R        "
       "SCH.  VOR.  M   M",
       "0000"},
      {"R1    SCHAFTFR      10.      A     ?           ?           *                                   *           "
       "76    0.123",
       "B100"},
      {kLineXC, "0000"},
      {" 1                         *", "C902"},
      {" 2     LINIE              x10.     y20.", "C902"},
      {kSep, "0000"},
  });
  Driver driver;
  driver.Expect(3000)
      .Select(3000, 2)
      .Expect(11201)
      .Select(3695, "ZC")
      .Ok()
      .Expect(3000)
      .ExpectCount(3000, 8)
      .Select(3000, 6)
      .Expect(11316)
      .ExpectText(4108, "PTN")
      .ExpectText(4112, "*")
      .Select(4109, "LINIE")
      .SetText(4116, "-10.")
      .SetText(4118, "90.")
      .Select(4127, "C")
      .SetText(4129, "0.5")
      .SetText(4134, "0.05")
      .Ok()
      .Expect(3000)
      .Ok();
  std::string out = RunBlockEditor(block, false);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  std::string expect = block.substr(0, 5 * 136);
  expect.replace(2 * 136 + 17, 2, "ZC");
  expect += edtest::Line(kLineZC, "0000") +
            edtest::Line(Cols({{1, "1"}, {8, "LINIE"}, {17, "*"}, {37, "-10."}, {47, "90."}, {96, "C"}, {97, "0.5"},
                               {107, "0.05"}}),
                         "C802") +
            edtest::Line(kSep, "0000");
  EXPECT_EQ(out, expect);
}

}  // namespace
}  // namespace editor
