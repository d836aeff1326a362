// The turning unit dialogs, scripted in this program.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "editor/t_plus/t_plus_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using edtest::Written;
using ui::script::Driver;

class TPlusTurningUnitTest : public edtest::LineCaseTest {
 protected:
  TPlusTurningUnitTest() { StartEditorLibrary(TPlusFrame()); }
};

const std::string kTitle = Cols({{0, "ENr."}, {6, "EINH"}, {16, "T"}, {19, "DURCH"}, {99, "WKZ1"}, {109, "WKZ2"}});

// Columns 0 to 5, 14, 15, 39 to 58 and from 116 on belong to no field.
const std::string kBar = Cols({{0, "1"}, {6, "WEL"}, {10, "AUS"}, {14, "#"}, {16, "1"}, {19, "100."}, {29, "-5."},
                               {40, "keep"}, {59, "800"}, {69, "200"}, {79, "0.2"}, {89, "0.1"}, {99, "1"}, {103, "A"},
                               {109, "2"}, {113, "B"}, {116, "TAIL"}});

TEST_F(TPlusTurningUnitTest, BarUnit) {
  const std::string in = With(kBar, {{10, "IN "}});
  const std::string ini = With(kBar, {{10, "INi"}});
  const LineCase cases[] = {
      {"OK without a change leaves the unit word and the free columns", kTitle, kBar,
       [](Driver& d) {
         d.ExpectCaption("Welle Einheit").ExpectText(6086, "EINH").ExpectText(6087, "WEL").ExpectEnabled(6087, false)
             .ExpectCount(6088, 8).ExpectSelection(6088, 0).ExpectCount(6090, 2).ExpectSelection(6090, 1).Ok();
       },
       kBar},
      {"an IN side offers a third kind", kTitle, With(in, {{16, "2"}}),
       [](Driver& d) { d.ExpectCount(6090, 3).ExpectSelection(6090, 2).Ok(); }, With(in, {{16, "2"}})},
      {"INi is no IN side", kTitle, ini, [](Driver& d) { d.ExpectCount(6090, 2).ExpectSelection(6088, 3).Ok(); },
       ini},
      {"picking IN offers the third kind at once and empties 16 (the first kind shown); typed text stays", kTitle,
       kBar,
       [](Driver& d) {
         d.SetText(6093, "7.5").Select(6088, "IN").ExpectCount(6090, 3).ExpectSelection(6090, 0)
             .ExpectText(6093, "7.5").Select(6088, "HNTi").Select(6088, "AUSi").ExpectCount(6088, 8)
             .ExpectCount(6090, 2).Ok();
       },
       Written(kBar, {{10, 4, "AUSi"}, {16, 3, ""}, {19, 10, "7.5"}})},
      {"picking IN, then its third kind", kTitle, kBar,
       [](Driver& d) { d.Select(6088, "IN").Select(6090, "2").Ok(); },
       Written(kBar, {{10, 4, "IN"}, {16, 3, "2"}})},
      {"letters upper case at 103 and 113; whole numbers at 59 and 99", kTitle, kBar,
       [](Driver& d) { d.SetText(6106, "x1y").SetText(6108, "ab").SetText(6097, "-8.5").SetText(6105, "-3,").Ok(); },
       Written(kBar, {{59, 10, "85"}, {99, 3, "3"}, {103, 3, "XY"}, {113, 3, "AB"}})},
  };
  RunCases("1000", 11010, cases);
}

const std::string kThread = Cols({{0, "1"}, {6, "GEW"}, {10, "AUS"}, {16, "0"}, {19, "20."}, {29, "1.5"}, {39, "5"},
                                  {49, "3"}, {59, "0.1"}, {69, "12"}, {79, "600"}, {89, "*"}, {99, "10"}, {103, "J"}});

TEST_F(TPlusTurningUnitTest, ThreadUnit) {
  const LineCase cases[] = {
      {"1i: 69 unused, 89 free and empty", kTitle, kThread,
       [](Driver& d) {
         d.ExpectEnabled(6219, false).Select(6203, "1i").ExpectEnabled(6215, false).ExpectEnabled(6219)
             .ExpectText(6219, "").Ok();
       },
       Written(kThread, {{16, 3, "1i"}, {69, 10, "*"}, {89, 10, ""}})},
      {"0 afterwards reverses it", kTitle, kThread,
       [](Driver& d) { d.Select(6203, "1i").SetText(6219, "0.7").Select(6203, "0").ExpectEnabled(6215).Ok(); },
       Written(kThread, {{16, 3, "0"}, {69, 10, ""}, {89, 10, "*"}})},
      {"a pick shows every stored value again", kTitle, kThread,
       [](Driver& d) { d.SetText(6205, "99.").Select(6203, "2").ExpectText(6205, "20.").Ok(); },
       Written(kThread, {{16, 3, "2"}, {69, 10, "*"}, {89, 10, ""}})},
  };
  RunCases("1400", 11016, cases);
}

const std::string kGroove = Cols({{0, "1"}, {6, "EIN"}, {10, "AUS"}, {16, "1"}, {19, "2"}, {29, "3."}, {39, "4."},
                                  {49, "5."}, {59, "6"}, {69, "500"}, {99, "7"}, {103, "K"}, {109, "11"}, {113, "L"}});

TEST_F(TPlusTurningUnitTest, GrooveUnit) {
  struct Kind {
    const char* kind;
    const char* at39;
    const char* at49;
    const char* at59;
    const char* at99;
    const char* at103;
  } kinds[] = {{"0", "", "*", "*", "*", "*"}, {"4", "*", "", "*", "*", "*"}, {"5", "*", "", "*", "*", "*"},
               {"2", "", "", "", "", ""}};
  for (const Kind& k : kinds) {
    const LineCase c{"the kind presets 39, 49, 59, 99 and 103", kTitle, kGroove,
                     [&](Driver& d) {
                       d.Select(6236, k.kind).ExpectEnabled(6242, *k.at39 == 0).ExpectEnabled(6244, *k.at49 == 0)
                           .ExpectEnabled(6255, *k.at103 == 0).Ok();
                     },
                     Written(kGroove, {{16, 3, k.kind}, {39, 10, k.at39}, {49, 10, k.at49}, {59, 10, k.at59},
                                       {99, 3, k.at99}, {103, 3, k.at103}})};
    SCOPED_TRACE(k.kind);
    RunCases("1500", 11018, std::span(&c, 1));
  }
}

TEST_F(TPlusTurningUnitTest, DrillingUnit) {
  const std::string drill = Cols({{0, "1"}, {6, "BOH"}, {10, "HNT"}, {16, "1"}, {19, "8."}, {29, "2."}, {39, "3."},
                                  {49, "4."}, {99, "13"}, {103, "L2"}});
  const LineCase cases[] = {
      {"3i: \"*\" at 29, 39 and 49", kTitle, drill,
       [](Driver& d) { d.ExpectCount(6280, 10).Select(6280, "3i").ExpectEnabled(6284, false).Ok(); },
       Written(drill, {{16, 3, "3i"}, {29, 10, "*"}, {39, 10, "*"}, {49, 10, "*"}})},
      {"another kind empties them", kTitle, drill, [](Driver& d) { d.Select(6280, "0i").Ok(); },
       Written(drill, {{16, 3, "0i"}, {29, 10, ""}, {39, 10, ""}, {49, 10, ""}})},
      {"letters and digits at 103, in upper case", kTitle, drill, [](Driver& d) { d.SetText(6295, "b.7").Ok(); },
       Written(drill, {{103, 3, "B7"}})},
  };
  RunCases("1600", 11020, cases);
}

const std::string kTapTitle = Cols({{0, "ENr."}, {6, "EINH"}, {19, "GEWINDE"}, {29, "STEIG."}});
const std::string kTap = Cols({{0, "1"}, {6, "GBO"}, {10, "PLA"}, {19, "M 10"}, {29, "1.5"}, {79, "200"}, {99, "14"},
                               {103, "M"}});

TEST_F(TPlusTurningUnitTest, TappingUnit) {
  const std::string other = With(kTap, {{6, "BOH"}});
  const LineCase cases[] = {
      {"GBO: the thread field opens the picker; Cancel keeps it, the focus goes on", kTapTitle, kTap,
       [](Driver& d) {
         d.ExpectCaption("T.Gewindebohren Einheit").Focus(6305).Expect(3008).ExpectText(3103, "M 10").Cancel()
             .ExpectFocus(6307).ExpectText(6305, "M 10").Do([](auto&) { EXPECT_EQ(g_focusField, "Wert5"); }).Ok();
       },
       kTap},
      {"OK of the picker takes its designation; what was typed gives way to the stored value", kTapTitle, kTap,
       [](Driver& d) {
         d.SetText(6307, "2.5").Focus(6305).Expect(3008).Type(3095, "12").Click(3102).Ok().ExpectFocus(6307)
             .ExpectText(6305, "M 12").ExpectText(6307, "1.5").Ok();
       },
       Written(kTap, {{19, 10, "M 12"}})},
      {"another unit word: a number field, no picker", kTapTitle, other,
       [](Driver& d) { d.SetText(6305, "-5,5x").ExpectFocus(6305).Ok(); }, Written(other, {{19, 10, "-5.5"}})},
  };
  RunCases("1700", 11022, cases);
}

TEST_F(TPlusTurningUnitTest, UnitsWithoutRules) {
  const std::string copy = Cols({{0, "1"}, {6, "KOP"}, {10, "INi"}, {19, "50."}, {39, "70."}, {59, "900"},
                                 {99, "4"}, {103, "D"}, {109, "5"}, {113, "e"}});
  const std::string chamfer = Cols({{0, "1"}, {6, "FAS"}, {10, "PLAi"}, {16, "1"}, {59, "700"}, {99, "6"}});
  const std::string cut = Cols({{0, "1"}, {6, "SCH"}, {10, "PLA"}, {59, "300"}, {89, "0.04"}});
  const std::string manual = Cols({{0, "1"}, {6, "MNL"}, {17, "1"}, {67, "2"}, {87, "15"}, {91, "N"}, {100, "X"}});
  struct Run {
    const char* code;
    int idd;
    LineCase c;
  } runs[] = {
      {"1100", 11011,
       {"copy: a lower-case letter at 113 is written in upper case", kTitle, copy,
        [](Driver& d) { d.ExpectCaption("Kopie Einheit").ExpectSelection(6111, 3).SetText(6123, "9.5").Ok(); },
        Written(copy, {{59, 10, "95"}, {113, 3, "E"}})}},
      {"1200", 11012,
       {"chamfer: two kinds", kTitle, chamfer,
        [](Driver& d) { d.ExpectCaption("Fase Einheit").ExpectCount(6140, 2).Select(6140, "0").Ok(); },
        Written(chamfer, {{16, 3, "0"}})}},
      {"1300", 11014,
       {"cut: the face sides", kTitle, cut,
        [](Driver& d) { d.ExpectCaption("Schnitt Einheit").ExpectCount(6172, 2).Select(6172, "HNT").Ok(); },
        Written(cut, {{10, 3, "HNT"}})}},
      {"1800", 11023,
       {"manual: \".\" and \"-\" dropped everywhere, letters only at 91", Cols({{8, "EINH"}, {17, "WECHSEL"}}), manual,
        [](Driver& d) {
          d.ExpectCaption("MNL Einheit").ExpectText(6313, "EINH").ExpectText(6314, "MNL").SetText(6316, "-1.5")
              .SetText(6318, "a,4").SetText(6321, "q5").SetText(6320, "1.2").Ok();
        },
        Written(manual, {{17, 10, "15"}, {67, 10, "4"}, {87, 3, "12"}, {91, 3, "Q"}})}},
  };
  for (const Run& r : runs) RunCases(r.code, r.idd, std::span(&r.c, 1));
}

}  // namespace
}  // namespace editor
