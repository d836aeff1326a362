// The milling sequence dialogs, scripted in this program, under the milling
// types of their unit.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "editor/t_plus/t_plus_frame.h"
#include "editor/t_plus/t_plus_state.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::FocusHint;
using edtest::LineCase;
using edtest::With;
using edtest::Written;
using ui::script::Driver;

class TPlusMillingSequenceTest : public edtest::LineCaseTest {
 protected:
  TPlusMillingSequenceTest() { StartEditorLibrary(TPlusFrame()); }
  // The cases under the unit's milling type.
  void RunUnder(const char* type, std::string_view code, int idd, std::span<const LineCase> cases) {
    for (const LineCase& c : cases) {
      SCOPED_TRACE(type);
      g_millTypeNew = type;
      RunCases(code, idd, std::span(&c, 1));
    }
  }
};

const std::string kTitle = Cols({{0, "SEQ"}, {8, "FIG"}, {17, "SPT-R/x"}, {27, "SPT-W/y"}, {57, "CTR1/ABS"}});

// Every field holds a value; columns 11 to 15 and from 107 on belong to none.
const std::string kPoint = Cols({{1, "1"}, {8, "KRE"}, {12, "#"}, {16, "x"}, {17, "1."}, {26, "y"}, {27, "2."},
                                 {37, "3."}, {47, "4."}, {57, "5."}, {67, "6."}, {77, "7"}, {87, "8."}, {97, "1"},
                                 {110, "TAIL"}});

TEST_F(TPlusMillingSequenceTest, PointSequence) {
  const std::string plaOpened =
      Written(kPoint, {{47, 10, "*"}, {57, 10, "*"}, {67, 10, "*"}, {77, 10, "*"}, {87, 10, "*"}, {97, 10, "*"}});
  const LineCase upper[] = {
      {"an upper-case type: 47 and 57 to 97 \"*\" as it opens; OK writes them", kTitle, kPoint,
       [](Driver& d) {
         d.ExpectCaption("Punkt FRM Sequenz").ExpectEnabled(6451, false).ExpectText(6459, "*").ExpectEnabled(6442)
             .ExpectSelection(6442, 1).Ok();
       },
       plaOpened},
      {"Cancel leaves the line", kTitle, kPoint, [](Driver& d) { d.Cancel(); }, kPoint},
  };
  RunUnder("PLA", "6000", 11030, upper);
  RunUnder("", "6000", 11030, std::span(upper, 1));

  const LineCase yAxis[] = {
      {"KRE opens 47 and 57 to 97; a \"*\" becomes empty", kTitle, plaOpened,
       [](Driver& d) { d.ExpectEnabled(6451).ExpectEnabled(6461).ExpectText(6458, "").Ok(); },
       Written(kPoint, {{47, 10, ""}, {57, 10, ""}, {67, 10, ""}, {77, 10, ""}, {87, 10, ""}, {97, 10, ""}})},
      {"LIN keeps only 57; PKT closes all five", kTitle, kPoint,
       [](Driver& d) {
         d.Select(6441, "LIN").ExpectEnabled(6453).ExpectText(6453, "").ExpectEnabled(6454, false)
             .ExpectEnabled(6461, false).Select(6441, "PKT").ExpectEnabled(6453, false).ExpectEnabled(6451).Ok();
       },
       Written(kPoint, {{8, 3, "PKT"}, {57, 10, "*"}, {67, 10, "*"}, {77, 10, "*"}, {87, 10, "*"}, {97, 10, "*"}})},
      {"a figure that is no choice leaves 57 to 97 unused", kTitle, With(kPoint, {{8, "XYZ"}}),
       [](Driver& d) { d.ExpectEnabled(6453, false).ExpectEnabled(6447).Ok(); },
       Written(With(kPoint, {{8, "XYZ"}}), {{57, 10, "*"}, {67, 10, "*"}, {77, 10, "*"}, {87, 10, "*"}, {97, 10, "*"}})},
      {"hint of the start point", kTitle, kPoint, FocusHint(6444, 6462, "Wert3", "Startpunkt R/x"), kPoint},
      {"hint of the angle", kTitle, kPoint, FocusHint(6459, 6462, "Wert11", "Winkel "), kPoint},
  };
  RunUnder("pla", "6000", 11030, yAxis);

  const LineCase outer[] = {
      {"outer milling: the markers at 16 and 26 emptied and closed, showing the blank entry", kTitle, kPoint,
       [](Driver& d) { d.ExpectEnabled(6442, false).ExpectEnabled(6445, false).ExpectSelection(6442, 0).Ok(); },
       Written(kPoint, {{16, 1, ""}, {26, 1, ""}})},
  };
  RunUnder("aus", "6000", 11030, outer);
  const LineCase upperOuter[] = {
      {"outer milling on the C axis: the markers closed too", kTitle, kPoint,
       [](Driver& d) { d.ExpectEnabled(6442, false).Ok(); }, Written(plaOpened, {{16, 1, ""}, {26, 1, ""}})},
  };
  RunUnder("AUSi", "6000", 11030, upperOuter);
}

const std::string kFace = Cols({{1, "2"}, {17, "1."}, {27, "2."}, {37, "3."}, {47, "4."}, {57, "*"}, {67, "6."},
                                {76, "v"}, {77, "0.1"}});

TEST_F(TPlusMillingSequenceTest, FaceSequence) {
  const LineCase outer[] = {
      {"outer: start Y and end Z open, end R unused", kTitle, kFace,
       [](Driver& d) {
         d.ExpectCaption("FET Sequenz").ExpectEnabled(6591).ExpectEnabled(6595).ExpectEnabled(6593, false).Ok();
       },
       kFace},
  };
  RunUnder("AUSi", "6100", 11036, outer);
  const LineCase other[] = {
      {"any other type: the reverse; the \"*\" at 57 becomes empty", kTitle, kFace,
       [](Driver& d) {
         d.ExpectEnabled(6593).ExpectText(6593, "").ExpectEnabled(6591, false).ExpectText(6595, "*")
             .SetText(6598, "-0,2").Ok();
       },
       Written(kFace, {{47, 10, "*"}, {57, 10, ""}, {67, 9, "*"}, {77, 10, "0.2"}})},
  };
  RunUnder("aus", "6100", 11036, other);
}

const std::string kLine = Cols({{1, "3"}, {8, "LIN"}, {16, "x"}, {17, "1."}, {26, "y"}, {27, "2."}, {37, "3."},
                                {47, "4."}, {56, "C"}, {57, "0.5"}, {67, "*"}, {76, "v"}, {77, "0.1"}});

TEST_F(TPlusMillingSequenceTest, LineSequence) {
  const LineCase plain[] = {
      {"STP: 17 and 37 and the corner type empty; 57, 67, 76 and 77 unused", kTitle, kLine,
       [](Driver& d) {
         d.ExpectCaption("Linien FRM Sequenz").ExpectEnabled(6547, false).Select(6539, "STP").ExpectText(6542, "")
             .ExpectEnabled(6552, false).ExpectEnabled(6554, false).ExpectEnabled(6555, false)
             .ExpectEnabled(6557, false).ExpectSelection(6550, -1).Ok();
       },
       Written(kLine, {{8, 3, "STP"}, {17, 9, ""}, {37, 10, ""}, {47, 9, "*"}, {56, 1, ""}, {57, 10, "*"},
                       {67, 9, "*"}, {76, 1, "*"}, {77, 10, "*"}})},
      {"REC under an upper-case type: 17 empty, 37 unused, the radius open", kTitle, kLine,
       [](Driver& d) {
         d.Select(6539, "REC").ExpectEnabled(6542).ExpectEnabled(6546, false).ExpectEnabled(6554)
             .ExpectSelection(6555, 0).Ok();
       },
       Written(kLine, {{8, 3, "REC"}, {17, 9, ""}, {37, 10, "*"}, {47, 9, "*"}, {67, 9, ""}, {76, 1, ""},
                       {77, 10, ""}})},
      {"no minus at 57, 67 and 77; a comma becomes a period", kTitle, With(kLine, {{67, " "}}),
       [](Driver& d) { d.SetText(6552, "-1,5").SetText(6554, "-2.").SetText(6557, "-,3").Ok(); },
       Written(kLine, {{47, 9, "*"}, {57, 10, "1.5"}, {67, 9, "2."}, {77, 10, ".3"}})},
      {"hint of the end point", kTitle, kLine, FocusHint(6542, 6558, "Wert3", "Endpunkt R/x"), Written(kLine, {{47, 9, "*"}})},
  };
  RunUnder("PLA", "6200", 11034, plain);
  const LineCase outer[] = {
      {"REC under AUSi: 17 unused, 37 open; markers emptied and closed", kTitle, kLine,
       [](Driver& d) {
         d.ExpectEnabled(6540, false).Select(6539, "REC").ExpectEnabled(6542, false).ExpectEnabled(6546).Ok();
       },
       Written(kLine, {{8, 3, "REC"}, {16, 1, ""}, {17, 9, "*"}, {26, 1, ""}, {37, 10, ""}, {47, 9, "*"},
                       {67, 9, ""}, {76, 1, ""}, {77, 10, ""}})},
  };
  RunUnder("AUSi", "6200", 11034, outer);
  const LineCase yAxis[] = {
      {"LIN under ausi: the radius unused, 47 open", kTitle, kLine,
       [](Driver& d) { d.Select(6539, "LIN").ExpectEnabled(6547).ExpectEnabled(6554, false).Ok(); },
       Written(kLine, {{16, 1, ""}, {17, 9, "*"}, {26, 1, ""}, {37, 10, ""}, {76, 1, ""}, {77, 10, ""}})},
  };
  RunUnder("ausi", "6200", 11034, yAxis);
}

const std::string kManualTitle = Cols({{8, "G"}, {20, "DATEN-1"}, {56, "RADIUS"}, {77, "UPM"}, {87, "VORSCHUB"}});
const std::string kManual = Cols({{1, "4"}, {8, "1"}, {18, "Z"}, {19, "i"}, {20, "5."}, {30, "X"}, {32, "6."},
                                  {42, "Z"}, {44, "7."}, {56, "8."}, {76, "S"}, {77, "500"}, {86, "U"}, {87, "0.2"},
                                  {97, "8"}, {107, "2"}});

TEST_F(TPlusMillingSequenceTest, ManualSequence) {
  const LineCase cases[] = {
      {"G 4: only the first address (X), its data, speed, M code and offset open", kManualTitle, kManual,
       [](Driver& d) {
         d.ExpectCaption("FNL Sequenz").ExpectText(6331, "G").Select(6332, "4").ExpectSelection(6334, 1)
             .ExpectEnabled(6335, false).ExpectEnabled(6338, false).ExpectEnabled(6347, false)
             .ExpectEnabled(6351, false).ExpectEnabled(6353, false).ExpectEnabled(6337).ExpectEnabled(6348)
             .ExpectEnabled(6350).ExpectEnabled(6355).ExpectEnabled(6357).Ok();
       },
       Written(kManual, {{8, 5, "4"}, {18, 1, "X"}, {19, 1, "*"}, {20, 10, ""}, {30, 1, "*"}, {31, 1, "*"},
                         {32, 10, "*"}, {42, 1, "*"}, {43, 1, "*"}, {44, 10, "*"}, {56, 10, "*"}, {76, 1, ""},
                         {77, 9, ""}, {86, 1, "*"}, {87, 10, "*"}, {97, 10, ""}, {107, 10, ""}})},
      {"G 2 opens every field empty; G 1 closes only the radius", kManualTitle, kManual,
       [](Driver& d) {
         d.Select(6332, "2").ExpectEnabled(6347).ExpectText(6337, "").Select(6332, "1").ExpectEnabled(6347, false)
             .ExpectEnabled(6334).Ok();
       },
       Written(kManual, {{8, 5, "1"}, {18, 1, ""}, {19, 1, ""}, {20, 10, ""}, {30, 1, ""}, {32, 10, ""}, {42, 1, ""},
                         {44, 10, ""}, {56, 10, "*"}, {76, 1, ""}, {77, 9, ""}, {86, 1, ""}, {87, 10, ""},
                         {97, 10, ""}, {107, 10, ""}})},
      {"the radius hint by the G code", kManualTitle, With(kManual, {{8, "3"}}),
       FocusHint(6347, 6333, "Wert11", "Radius"), With(kManual, {{8, "3"}})},
      {"the variable hint under another G code", kManualTitle, kManual, FocusHint(6347, 6333, "Wert11", "Variable"),
       kManual},
  };
  RunCases("6300", 11025, cases);
}

}  // namespace
}  // namespace editor
