// The turning sequence dialogs, scripted in this program.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "editor/t_plus/t_plus_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::FocusHint;
using edtest::LineCase;
using edtest::With;
using edtest::Written;
using ui::script::Driver;

class TPlusTurningSequenceTest : public edtest::LineCaseTest {
 protected:
  TPlusTurningSequenceTest() { StartEditorLibrary(TPlusFrame()); }
};

const std::string kShapeTitle = Cols({{0, "SEQ"}, {8, "FORM"}, {17, "EBEA."}, {27, "SPT-X"}, {57, "EPT-Z"},
                                      {77, "R/TH"}, {87, "F"}});
// Columns 0 to 7, 11 to 15 and from 97 on belong to no field.
const std::string kCtr = Cols({{1, "3"}, {8, "CTR"}, {12, "##"}, {27, "10."}, {37, "20."}, {47, "30."}, {57, "40."},
                               {77, "OBEN"}, {86, "v"}, {87, "RECHTS"}, {100, "TAIL"}});
const std::string kLin = Cols({{1, "1"}, {8, "LIN"}, {27, "*"}, {37, "*"}, {47, "100."}, {57, "-20."}, {77, "*"},
                               {86, "v"}, {87, "0.1"}});

TEST_F(TPlusTurningSequenceTest, BarAndCopyShape) {
  const LineCase cases[] = {
      {"CTR: the contour ends stand for radius, feed type and feed; 86 is written blank", kShapeTitle, kCtr,
       [](Driver& d) {
         d.ExpectCaption("Welle / Kopie FRM Sequenz").ExpectText(3355, "FORM").ExpectVisible(3378).ExpectVisible(3380)
             .ExpectVisible(3373, false).ExpectVisible(3374, false).ExpectVisible(3377, false).ExpectSelection(3378, 0)
             .Select(3380, "LINKS").Ok();
       },
       Written(kCtr, {{86, 1, ""}, {87, 10, "LINKS"}})},
      {"CTR to LIN: the other cells shown, start point and radius \"*\", end point empty", kShapeTitle, kCtr,
       [](Driver& d) {
         d.Select(3356, "LIN").ExpectVisible(3373).ExpectVisible(3378, false).ExpectEnabled(3364, false)
             .ExpectEnabled(3373, false).ExpectText(3366, "").Ok();
       },
       Written(kCtr, {{8, 3, "LIN"}, {27, 10, "*"}, {37, 10, "*"}, {47, 10, ""}, {57, 9, ""}, {77, 9, "*"},
                      {86, 1, ""}, {87, 10, ""}})},
      {"LIN to KAV: points and radius empty and enabled", kShapeTitle, kLin,
       [](Driver& d) { d.Select(3356, "KAV").ExpectEnabled(3364).ExpectEnabled(3373).ExpectText(3373, "").Ok(); },
       Written(kLin, {{8, 3, "KAV"}, {27, 10, ""}, {37, 10, ""}, {47, 10, ""}, {57, 9, ""}, {77, 9, ""}})},
      {"no sign in the corners and the feed; a comma becomes a period", kShapeTitle, kLin,
       [](Driver& d) {
         d.SetText(3358, "-1,5").SetText(3372, "-2").SetText(3377, "-0,2").SetText(3366, "-5,5").Ok();
       },
       Written(kLin, {{17, 10, "1.5"}, {47, 10, "-5.5"}, {67, 10, "2"}, {87, 10, "0.2"}})},
      {"hints by the cell", kShapeTitle, kLin, FocusHint(3381, 3369, "Wert7", "Endpunkt Z"), kLin},
  };
  RunCases("5000", 3030, cases);
}

TEST_F(TPlusTurningSequenceTest, OtherShapes) {
  const std::string fase = Cols({{1, "1"}, {27, "10."}, {37, "-1."}, {47, "12."}, {57, "-3."}, {66, "C"}, {67, "0.5"},
                                 {86, "v"}, {87, "0.02"}});
  const std::string groove = Cols({{1, "1"}, {16, "R"}, {17, "0.2"}, {27, "30."}, {77, "5."}});
  const std::string drill = Cols({{1, "1"}, {27, "keep"}, {37, "2."}, {57, "-30."}});
  struct Run {
    const char* code;
    int idd;
    LineCase c;
  } runs[] = {
      {"5100", 11013,
       {"chamfer: no sign at 67 and 87", kShapeTitle, fase,
        [](Driver& d) {
          d.ExpectCaption("Fase FRM Sequenz").ExpectSelection(6163, 1).SetText(6165, "-,7").SetText(6168, "-1").Ok();
        },
        Written(fase, {{67, 10, ".7"}, {87, 10, "1"}})}},
      {"5200", 11015, {"cut: hint", kShapeTitle, fase, FocusHint(6196, 6189, "Wert11", "Typ Feinb. Vorschub"), fase}},
      {"5300", 11017,
       {"thread: four points", kShapeTitle, fase,
        [](Driver& d) { d.ExpectCaption("Gewinde FRM Sequenz").SetText(6231, "-7,5").Ok(); },
        Written(fase, {{57, 9, "-7.5"}})}},
      {"5400", 11019,
       {"groove: no sign in the taper angle; its hint", kShapeTitle, groove,
        [](Driver& d) {
          d.ExpectCaption("Einstich FRM Sequenz").Focus(6272).ExpectText(6259, "Kegelwinkel").Type(6272, "-4,5")
              .SetText(6258, "-0,3").Ok();
        },
        Written(groove, {{17, 10, "0.3"}, {77, 9, "4.5"}})}},
      {"5500", 11021,
       {"drilling: start and end Z only", kShapeTitle, drill,
        [](Driver& d) { d.ExpectCaption("T.Bohren FRM Sequenz").Focus(6299).ExpectText(6300, "Endpunkt Z").Ok(); },
        drill}},
  };
  for (const Run& r : runs) RunCases(r.code, r.idd, std::span(&r.c, 1));
}

// The title row that the main block dialog inserts for the manual unit.
const std::string kManualTitle = Cols({{0, "SEQ"}, {6, "G"}, {14, "DATEN-1"}, {25, "DATEN-2"}, {36, "DATEN-3"},
                                       {47, "RADIUS/VARIABLE"}, {67, "UPM"}, {77, "VORSCHUB"}, {87, "M"}, {97, "KOR"}});
const std::string kManual = Cols({{1, "1"}, {8, "0"}, {18, "X"}, {20, "100."}, {30, "Z"}, {32, "5."}, {56, "7"},
                                  {76, "S"}, {77, "800"}, {86, "M"}, {87, "0.2"}, {97, "3"}, {107, "1"}});

TEST_F(TPlusTurningSequenceTest, ManualSequence) {
  // G code, the three address words (letter, mark, data), 56, speed, feed, M code, offset.
  auto written = [](std::initializer_list<std::string_view> v) {
    const int columns[] = {8, 18, 19, 20, 30, 31, 32, 42, 43, 44, 56, 76, 77, 86, 87, 97, 107};
    const int widths[] = {5, 1, 1, 10, 1, 1, 10, 1, 1, 10, 10, 1, 9, 1, 10, 10, 10};
    std::string line = kManual;
    std::size_t i = 0;
    for (std::string_view text : v) {
      platform::WriteField(line, columns[i], widths[i], text);
      ++i;
    }
    return line;
  };
  const LineCase cases[] = {
      {"the inserted title's words stand elsewhere: parts of words or nothing", kManualTitle, kManual,
       [](Driver& d) {
         d.ExpectCaption("MNL Sequenz").ExpectText(3061, "").ExpectText(3063, "1    DATEN").ExpectText(3066, "RIABLE")
             .ExpectText(3067, "VORSCHUB").ExpectCount(3073, 3).Ok();
       },
       kManual},
      {"4: the first address X; 19, 30 to 56, 86 and 87 unused; the rest enabled and empty", kManualTitle, kManual,
       [](Driver& d) {
         d.Select(3071, "4").ExpectText(3073, "X").ExpectEnabled(3079, false).ExpectEnabled(3080, false)
             .ExpectEnabled(3084, false).ExpectEnabled(3074).ExpectText(3074, "").ExpectEnabled(3082)
             .ExpectEnabled(3085).ExpectEnabled(3087).Ok();
       },
       written({"4", "X", "*", "", "*", "*", "*", "*", "*", "*", "*", "", "", "*", "*", "", ""})},
      {"1 afterwards: all empty, only 56 unused", kManualTitle, kManual,
       [](Driver& d) { d.Select(3071, "4").Select(3071, "1").ExpectEnabled(3079).ExpectEnabled(3080, false).Ok(); },
       written({"1", "", "", "", "", "", "", "", "", "", "*", "", "", "", "", "", ""})},
      {"2: all enabled and empty", kManualTitle, kManual,
       [](Driver& d) { d.Select(3071, "2").ExpectEnabled(3080).Ok(); },
       written({"2", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""})},
      {"whole numbers at 77, 97 and 107; decimals in the data", kManualTitle, kManual,
       [](Driver& d) { d.SetText(3082, "1.5").SetText(3085, "-4").SetText(3074, "-1,5").Ok(); },
       written({"0", "X", "", "-1.5", "Z", "", "5.", "", "", "", "7", "S", "15", "M", "0.2", "4", "1"})},
  };
  RunCases("5600", 3007, cases);

  struct Hint {
    const char* g;
    const char* hint;
  } hints[] = {{"2", "Radius"}, {"3", "Radius"}, {"34", "Variable"}, {"0", "Variable"}};
  for (const Hint& h : hints) {
    const std::string line = With(kManual, {{8, "     "}, {8, h.g}});
    const LineCase c{"the hint at 56 by the G code", kManualTitle, line, FocusHint(3080, 3088, "Wert11", h.hint), line};
    SCOPED_TRACE(h.g);
    RunCases("5600", 3007, std::span(&c, 1));
  }
}

}  // namespace
}  // namespace editor
