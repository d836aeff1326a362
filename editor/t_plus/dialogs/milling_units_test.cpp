// The milling unit dialogs, scripted in this program; the milling type they
// hand to the main block dialog.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/block_text.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "editor/core/testing/block_builder.h"
#include "editor/t_plus/sequence_rebuilds.h"
#include "editor/t_plus/t_plus_frame.h"
#include "editor/t_plus/t_plus_state.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using edtest::Written;
using ui::script::Driver;

class TPlusMillingUnitTest : public edtest::LineCaseTest {
 protected:
  TPlusMillingUnitTest() {
    StartEditorLibrary(TPlusFrame());
    g_millTypeNew.clear();
    g_millTypeOld.clear();
    g_krsTitleVariant = 0;
  }
};

const std::string kTitle = Cols({{0, "ENr."}, {6, "EINH"}, {16, "T"}, {19, "DURCH"}, {99, "WKZ"}});

// Columns 0 to 5 and from 106 on belong to no field of the drilling unit.
const std::string kDrill = Cols({{0, "1"}, {6, "FBR"}, {10, "AUS"}, {16, "1"}, {19, "10."}, {29, "20."},
                                 {39, "30."}, {49, "40."}, {59, "50."}, {69, "keep"}, {79, "800"}, {89, "0.1"},
                                 {99, "3"}, {103, "A"}, {110, "TAIL"}});

TEST_F(TPlusMillingUnitTest, DrillingUnit) {
  const LineCase cases[] = {
      {"OK without a change; both globals take the type when the dialog opens", kTitle, kDrill,
       [](Driver& d) {
         d.ExpectCaption("FBR Einheit").ExpectText(6358, "EINH").ExpectText(6359, "FBR").ExpectEnabled(6359, false)
             .ExpectCount(6360, 10).ExpectSelection(6360, 0).ExpectCount(6362, 12).ExpectSelection(6362, 1)
             .Do([](auto&) { EXPECT_EQ(g_millTypeOld, "AUS"); EXPECT_EQ(g_millTypeNew, "AUS"); }).Ok();
       },
       kDrill},
      {"5i: 39, 49 and 59 unused; 2 afterwards empties them", kTitle, kDrill,
       [](Driver& d) {
         d.Select(6362, "5i").ExpectEnabled(6368, false).ExpectEnabled(6370, false).ExpectEnabled(6372, false)
             .ExpectText(6368, "*").Select(6362, "2").ExpectEnabled(6368).ExpectText(6370, "").Ok();
       },
       Written(kDrill, {{16, 3, "2"}, {39, 10, ""}, {49, 10, ""}, {59, 10, ""}})},
      {"3 marks them unused; OK writes the \"*\"", kTitle, kDrill,
       [](Driver& d) { d.Select(6362, "3").Ok(); },
       Written(kDrill, {{16, 3, "3"}, {39, 10, "*"}, {49, 10, "*"}, {59, 10, "*"}})},
      {"a new type: g_millTypeNew after OK, g_millTypeOld as opened", kTitle, kDrill,
       [](Driver& d) { d.Select(6360, "plai").Ok(); }, Written(kDrill, {{10, 6, "plai"}})},
      {"letters upper case at 103; whole numbers at 79 and 99", kTitle, kDrill,
       [](Driver& d) { d.SetText(6377, "b2c").SetText(6374, "-7.5").SetText(6376, "4,").Ok(); },
       Written(kDrill, {{79, 10, "75"}, {99, 3, "4"}, {103, 3, "BC"}})},
  };
  RunCases("2000", 11026, cases);
  EXPECT_EQ(g_millTypeNew, "AUS");
  EXPECT_EQ(g_millTypeOld, "AUS");
}

TEST_F(TPlusMillingUnitTest, TypeHandOver) {
  struct Case {
    const char* name;
    std::function<void(Driver&)> steps;
    const char* oldType;
    const char* newType;
  } cases[] = {
      {"OK with another type", [](Driver& d) { d.Select(6360, "PLA").Ok(); }, "aus", "PLA"},
      {"Cancel after choosing one", [](Driver& d) { d.Select(6360, "PLA").Cancel(); }, "aus", "aus"},
      // "aus" shows "AUS" and stays "aus" until an entry is chosen.
      {"OK without a choice", [](Driver& d) { d.ExpectSelection(6360, 0).Ok(); }, "aus", "aus"},
  };
  const std::string line = With(kDrill, {{10, "aus"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_millTypeOld = "HNT";
    ui::script::Driver driver;
    driver.Expect(11026);
    c.steps(driver);
    RunLine("2000", kTitle, line, driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(g_millTypeOld, c.oldType);
    EXPECT_EQ(g_millTypeNew, c.newType);
  }
}

const std::string kTapTitle = Cols({{0, "ENr."}, {6, "EINH"}, {19, "GEWINDE"}, {29, "STEIG."}});
const std::string kTap = Cols({{0, "1"}, {6, "FGH"}, {10, "PLA"}, {16, "1"}, {19, "M 8"}, {29, "1.25"}, {39, "12."},
                               {49, "5."}, {79, "300"}, {89, "0.2"}, {99, "5"}, {103, "C"}});

TEST_F(TPlusMillingUnitTest, TappingUnit) {
  const std::string other = With(kTap, {{6, "FBR"}});
  const LineCase cases[] = {
      {"0 marks 89 unused, 1 empties it", kTapTitle, kTap,
       [](Driver& d) {
         d.ExpectCaption("FGH Einheit").Select(6382, "0").ExpectEnabled(6394, false).ExpectText(6394, "*")
             .Select(6382, "1").ExpectEnabled(6394).ExpectText(6394, "").Ok();
       },
       Written(kTap, {{16, 3, "1"}, {89, 10, ""}})},
      {"FGH: the thread field opens the picker; Cancel keeps it, the focus goes to 29", kTapTitle, kTap,
       [](Driver& d) {
         d.Focus(6384).Expect(3008).ExpectText(3103, "M 8").Cancel().ExpectFocus(6386).ExpectText(6384, "M 8")
             .Do([](auto&) { EXPECT_EQ(g_focusField, "Wert5"); }).Ok();
       },
       kTap},
      {"OK of the picker takes its designation; what was typed gives way to the stored value", kTapTitle, kTap,
       [](Driver& d) {
         d.SetText(6386, "1.5").Focus(6384).Expect(3008).Click(3094).Select(3098, "1/4").Type(3101, "3").Click(3102)
             .Ok().ExpectFocus(6386).ExpectText(6384, "PS 3Q").ExpectText(6386, "1.25").Ok();
       },
       Written(kTap, {{19, 10, "PS 3Q"}})},
      {"another unit word: a number field, no picker", kTapTitle, other,
       [](Driver& d) { d.SetText(6384, "-8,5x").ExpectFocus(6384).Ok(); }, Written(other, {{19, 10, "-8.5"}})},
  };
  RunCases("2100", 11027, cases);
}

const std::string kFace = Cols({{0, "1"}, {6, "FET"}, {10, "AUSi"}, {16, "2"}, {19, "60."}, {29, "-2."}, {47, "1"},
                                {49, "3."}, {59, "900"}, {69, "4"}, {79, "0.3"}, {89, "0.1"}, {99, "7"}, {103, "F"},
                                {109, "8"}, {113, "G"}, {117, "TAIL"}});

TEST_F(TPlusMillingUnitTest, FaceUnit) {
  const std::string plain = With(kFace, {{16, "0"}, {47, " "}});
  const LineCase cases[] = {
      {"an outer type: four kinds, kind 2 opens the choice at 47", kTitle, kFace,
       [](Driver& d) {
         d.ExpectCaption("FET Einheit").ExpectText(6560, "FET").ExpectSelection(6561, 1).ExpectCount(6563, 4)
             .ExpectSelection(6563, 2).ExpectEnabled(6569).ExpectSelection(6569, 1).Ok();
       },
       kFace},
      {"AUSi to PLA: kind 0 of two, 47 empty (its first entry shown) and closed, the type written over 6 columns",
       kTitle, kFace,
       [](Driver& d) {
         d.Select(6561, "PLA").ExpectCount(6563, 2).ExpectSelection(6563, 0).ExpectEnabled(6569, false)
             .ExpectSelection(6569, 0).ExpectText(6565, "60.").Ok();
       },
       Written(kFace, {{10, 6, "PLA"}, {16, 3, "0"}, {47, 1, ""}})},
      {"kind 2 sets 47 to 0 and opens it; another kind empties and closes it", kTitle, plain,
       [](Driver& d) {
         d.ExpectEnabled(6569, false).Select(6563, "2").ExpectEnabled(6569).ExpectSelection(6569, 0)
             .Select(6563, "3").ExpectEnabled(6569, false).Select(6563, "2").Select(6569, "2").Ok();
       },
       Written(plain, {{16, 3, "2"}, {47, 1, "2"}})},
      {"the type HNT offers two kinds", kTitle, With(plain, {{10, "HNT "}}),
       [](Driver& d) { d.ExpectCount(6563, 2).Select(6561, "AUS").ExpectCount(6563, 4).Ok(); },
       Written(plain, {{10, 6, "AUS"}, {16, 3, "0"}})},
      {"a minus in both fields at 29 and 49", kTitle, kFace,
       [](Driver& d) { d.SetText(6567, "-1").SetText(6571, "-2,5").Ok(); },
       Written(kFace, {{29, 10, "-1"}, {49, 10, "-2.5"}})},
  };
  RunCases("2300", 11035, cases);
}

TEST_F(TPlusMillingUnitTest, LineUnits) {
  const std::string middle = Cols({{0, "1"}, {6, "LMT"}, {10, "INi"}, {19, "1."}, {49, "2"}, {59, "3"},
                                   {89, "4"}, {93, "h"}, {99, "5"}, {103, "j"}});
  const std::string right = Cols({{0, "1"}, {6, "RCT"}, {10, "pla"}, {19, "1."}, {49, "-2."}, {59, "3"},
                                  {99, "4"}, {103, "k"}, {109, "5"}, {113, "l"}});
  const std::string left = With(right, {{6, "LNK"}});
  struct Run {
    const char* code;
    int idd;
    LineCase c;
  } runs[] = {
      {"2400", 11031,
       {"middle: twelve types; letters at 93 and 103 in upper case", kTitle, middle,
        [](Driver& d) {
          d.ExpectCaption("Linie Mt Einheit").ExpectCount(6465, 12).ExpectSelection(6465, 3).SetText(6473, "2.5")
              .Ok();
        },
        Written(middle, {{49, 10, "25"}, {93, 3, "H"}, {103, 3, "J"}})}},
      {"2500", 11032,
       {"right: a number at 49, whole numbers at 59 and 109", kTitle, right,
        [](Driver& d) { d.ExpectCaption("Linie Re Einheit").SetText(6498, "-6").SetText(6509, "7.").Ok(); },
        Written(right, {{59, 10, "6"}, {103, 3, "K"}, {109, 3, "7"}, {113, 3, "L"}})}},
      {"2600", 11033,
       {"left: the right unit's fields with its own ids", kTitle, left,
        [](Driver& d) { d.ExpectCaption("Linie Li Einheit").ExpectText(6514, "LNK").Select(6515, "HNTi").Ok(); },
        Written(left, {{10, 6, "HNTi"}, {103, 3, "K"}, {113, 3, "L"}})}},
  };
  for (const Run& r : runs) RunCases(r.code, r.idd, std::span(&r.c, 1));
}

TEST_F(TPlusMillingUnitTest, ManualUnit) {
  const std::string manual = Cols({{0, "1"}, {6, "FNL"}, {17, "1"}, {67, "2"}, {87, "15"}, {91, "N"}});
  const LineCase c{"digits at 17, 67 and 87, letters at 91 in upper case; no milling type", Cols({{6, "EINH"}}),
                   manual,
                   [](Driver& d) {
                     d.ExpectCaption("FNL Einheit").ExpectText(6322, "EINH").SetText(6325, "-1.5").SetText(6327, "a,4")
                         .SetText(6330, "q5r").SetText(6329, "1.2").Ok();
                   },
                   Written(manual, {{17, 10, "15"}, {67, 10, "4"}, {87, 3, "12"}, {91, 3, "QR"}})};
  g_millTypeNew = "HNT";
  RunCases("2700", 11024, std::span(&c, 1));
  EXPECT_EQ(g_millTypeNew, "HNT");
  EXPECT_EQ(g_millTypeOld, "");
}

const std::string kKrs = Cols({{0, "1"}, {6, "KRS"}, {10, "HNT"}, {16, "0"}, {33, "20."}, {43, "1."}, {53, "5."},
                               {73, "2"}, {83, "3"}, {93, "0.1"}, {103, "0.2"}, {113, "9"}, {117, "K"}});
const std::string kKrsTitle = std::string(KrsUnitTitle(0));

TEST_F(TPlusMillingUnitTest, KrsUnit) {
  const std::string variant1 = With(kKrs, {{16, "1"}, {23, "LNK"}, {63, "0"}});
  const LineCase cases[] = {
      {"kind 0: variant 0 as it opens; shape and 63 closed", kKrsTitle, kKrs,
       [](Driver& d) {
         d.ExpectCaption("KRS Einheit").ExpectText(6417, "TORNAD").ExpectText(6423, "VORGE.D")
             .ExpectEnabled(6420, false).ExpectEnabled(6428, false)
             .Do([](auto&) { EXPECT_EQ(g_krsTitleVariant, 0); }).Ok();
       },
       kKrs},
      {"choosing 1: the second headings, RCT and 1 preset; Cancel keeps the line and the variant", kKrsTitle, kKrs,
       [](Driver& d) {
         d.Select(6418, "1").ExpectText(6419, "RICH").ExpectText(6423, "FASE").ExpectText(6427, "ENTS")
             .ExpectText(6429, "ABST.1").ExpectText(6431, "ABST.2").ExpectText(6433, "V").ExpectText(6435, "VORS.")
             .ExpectText(6421, "DURCH").ExpectEnabled(6420).ExpectSelection(6420, 0).ExpectSelection(6428, 1)
             .Cancel();
       },
       kKrs},
      {"choosing 1, then OK", kKrsTitle, kKrs, [](Driver& d) { d.Select(6418, "1").Ok(); },
       Written(kKrs, {{16, 3, "1"}, {23, 10, "RCT"}, {63, 10, "1"}})},
      {"kind 1 as it opens: variant 1; choosing 0 empties 23 and 63 and shows the first headings", kKrsTitle,
       variant1,
       [](Driver& d) {
         d.ExpectEnabled(6420).ExpectSelection(6420, 1).Do([](auto&) { EXPECT_EQ(g_krsTitleVariant, 1); })
             .Select(6418, "0").ExpectText(6419, "").ExpectText(6427, "").ExpectText(6429, "SA-AUF")
             .ExpectText(6433, "VORS.1").ExpectText(6435, "VORS.2").ExpectEnabled(6428, false).Ok();
       },
       Written(variant1, {{16, 3, "0"}, {23, 10, ""}, {63, 10, ""}})},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    RunCases("2800", 11029, std::span(&cases[i], 1));
    EXPECT_EQ(g_krsTitleVariant, i == 1 || i == 2 ? 1 : 0) << cases[i].name;
  }
}

// A milling unit of the standard shape followed by a second unit: the type
// change in its dialog rebuilds its own sequence part, row for row.
TEST_F(TPlusMillingUnitTest, TypeChangeRebuildsTheSequencePart) {
  using edtest::BlockOf;
  const std::string sep = edtest::Separator();
  const std::string unit = With(kDrill, {{10, "PLA"}, {39, "*"}, {49, "*"}, {59, "*"}});
  const std::string second = With(kDrill, {{0, "2"}});
  // The block with the first unit's type word; its sequence part as it was.
  auto withType = [&](std::string_view type) {
    return BlockOf({{sep, "0000"}, {kTitle, "0000"}, {Written(unit, {{10, 6, type}}), "2000"},
                    {"SEQ     FIG", "0000"}, {" 1      PKT", "6000"}, {" 2      PKT", "6000"}, {sep, "0000"},
                    {kTitle, "0000"}, {second, "2000"}, {"SEQ     FIG", "0000"}, {" 3      PKT", "6000"}, {sep, "0000"}});
  };
  const std::string block = withType("PLA");
  struct Case {
    const char* name;
    std::function<void(Driver&)> steps;
    std::string expect;
  } cases[] = {
      {"PLA to HNT: title, row \" 1\" and separator in place of the part", [](Driver& d) { d.Select(6360, "HNT").Ok(); },
       BlockOf({{sep, "0000"}, {kTitle, "0000"}, {Written(unit, {{10, 6, "HNT"}}), "2000"},
                {"SEQ     FIG      SPT-R/x   SPT-W/y   SPT-Z     SPT-Y/C   CTR1/ABS  CTR2      Nr        WINKL     TYP",
                 "0000"},
                {" 1", "6000"}, {sep, "0000"}, {kTitle, "0000"}, {second, "2000"}, {"SEQ     FIG", "0000"},
                {" 3      PKT", "6000"}, {sep, "0000"}})},
      {"PLA to PLAi: the same first three letters", [](Driver& d) { d.Select(6360, "PLAi").Ok(); }, withType("PLAi")},
      {"PLA to pla: letter case does not count", [](Driver& d) { d.Select(6360, "pla").Ok(); }, withType("pla")},
      {"Cancel never rebuilds", [](Driver& d) { d.Select(6360, "HNT").Cancel(); }, block},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::script::Driver driver;
    driver.Expect(3000).Select(3000, 2).Expect(11026);
    c.steps(driver);
    driver.Expect(3000).Ok();
    EXPECT_EQ(RunBlockEditor(block, false), c.expect);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
}

}  // namespace
}  // namespace editor
