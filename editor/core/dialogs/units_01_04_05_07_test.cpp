// The common, end, sub-program and M-code unit dialogs, scripted.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class UnitDialogsTest : public edtest::LineCaseTest {};

const std::string kCommonTitle = Cols({{0, "Enr."}, {6, "MAT."}, {18, "AUSS-D"}, {28, "LAENGE"}, {38, "INN-D"},
                                       {48, "SPANNL."}, {58, "ATC"}, {68, "MAX-DREH"}, {78, "TEILE"}});
// Columns 0 to 5, 16, 17 and from 88 on belong to no field.
const std::string kCommon = Cols({{0, "0"}, {6, "C45"}, {16, "XY"}, {18, "120."}, {28, "80."}, {38, "40."}, {48, "60."},
                                  {58, "0"}, {68, "3000"}, {78, "1"}, {88, "REST"}});

TEST_F(UnitDialogsTest, CommonUnit) {
  const std::string star = With(kCommon, {{6, "*  "}});
  const LineCase cases[] = {
      {"opens on OK; Tab opens the value list, whose material fills the field", kCommonTitle, kCommon,
       [](Driver& d) {
         d.ExpectCaption("Allg. Einheit").ExpectText(3005, "MAT.").ExpectText(3012, "TEILE").ExpectFocus(ui::IDOK)
             .Key(0, ui::VK_TAB).Expect(3002).ExpectCaption("WertlisteMAT").Select(3014, "GGG45").Ok()
             .ExpectText(3013, "GGG45").Ok();
       },
       With(kCommon, {{6, "GGG45"}})},
      {"values typed before the value list keep their text", kCommonTitle, kCommon,
       [](Driver& d) {
         d.SetText(3014, "99.5").Focus(3013).Expect(3002).Select(3014, "ST50").Ok().ExpectText(3014, "99.5").Ok();
       },
       With(kCommon, {{6, "ST50"}, {18, "99.5"}})},
      {"Cancel in the value list keeps the material", kCommonTitle, kCommon,
       [](Driver& d) { d.Focus(3013).Expect(3002).Select(3014, "ST50").Cancel().ExpectText(3013, "C45").Ok(); },
       kCommon},
      {"OK in the value list without a choice empties the material", kCommonTitle, kCommon,
       [](Driver& d) { d.Focus(3013).Expect(3002).Ok().Ok(); }, With(kCommon, {{6, "   "}})},
      {"a \"*\" material cannot be opened", kCommonTitle, star, [](Driver& d) { d.ExpectEnabled(3013, false).Ok(); },
       star},
      {"whole-number and decimal fields", kCommonTitle, kCommon,
       [](Driver& d) { d.SetText(3018, "1.5").SetText(3019, "-7").SetText(3020, "2,5").SetText(3016, "-1.A").Ok(); },
       With(kCommon, {{58, "15"}, {68, "7   "}, {78, "2.5"}, {38, "-1."}})},
  };
  RunCases("0100", 3001, cases);
  EXPECT_EQ(g_listKind, "MAT");
}

const std::string kEndTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "CONT"}, {27, "NUMMER"}, {37, "ATC"}, {47, "WKZW."},
                                    {57, "PKT."}, {67, "DATEN"}, {107, "WDH"}});
// Columns 0 to 16, 77 to 106 and from 117 on are never written.
const std::string kEnd = Cols({{0, "9"}, {8, "ENDE"}, {17, "0"}, {27, "5"}, {37, "1.5"}, {47, "1"}, {57, "BELI.PKT"},
                               {67, "3"}, {77, "FREI 77"}, {107, "1"}, {117, "FREI 117"}});
const std::string kEndUnused = With(kEnd, {{17, "1"}, {67, "*"}, {107, "*"}});

TEST_F(UnitDialogsTest, EndUnit) {
  const LineCase cases[] = {
      {"opens unchanged: name, unit number and free columns stay", kEndTitle, kEnd,
       [](Driver& d) {
         d.ExpectCaption("Ende Einheit").ExpectText(3030, "EINH").ExpectText(3022, "ENDE").ExpectEnabled(3022, false)
             .ExpectText(3027, "BELI.PKT").ExpectText(3023, "0").ExpectText(3037, "WDH").ExpectFocus(3023).Ok();
       },
       kEnd},
      {"Tab does nothing", kEndTitle, kEnd, [](Driver& d) { d.Key(0, ui::VK_TAB).ExpectFocus(3023).Ok(); }, kEnd},
      {"flag 1 marks the fields at 67 and 107 unused", kEndTitle, kEnd,
       [](Driver& d) {
         d.Select(3023, "1").ExpectEnabled(3028, false).ExpectText(3028, "*").ExpectEnabled(3029, false)
             .ExpectText(3029, "").Ok();
       },
       kEndUnused},
      {"flag 0 empties both and enables them", kEndTitle, kEndUnused,
       [](Driver& d) { d.Select(3023, "0").ExpectEnabled(3028).ExpectText(3028, "").ExpectEnabled(3029).Ok(); },
       With(kEnd, {{67, " "}, {107, " "}})},
      {"values typed before the flag changes give way to the stored ones", kEndTitle, kEnd,
       [](Driver& d) { d.SetText(3024, "77").Select(3023, "1").ExpectText(3024, "5").Ok(); }, kEndUnused},
      {"a chosen point word is written at 57", kEndTitle, kEnd, [](Driver& d) { d.Select(3027, "WKZW.PKT").Ok(); },
       With(kEnd, {{57, "WKZW.PKT"}})},
      {"the start of a point word shows its entry and is written back as it was", kEndTitle,
       With(kEnd, {{57, "BELI    "}}), [](Driver& d) { d.ExpectText(3027, "BELI.PKT").Ok(); },
       With(kEnd, {{57, "BELI    "}})},
      {"whole-number fields at 27 and 67, decimal at 37", kEndTitle, kEnd,
       [](Driver& d) { d.SetText(3024, "-1.2").SetText(3028, "4,5").SetText(3025, "-0,5").Ok(); },
       With(kEnd, {{27, "12"}, {67, "45"}, {37, "-0.5"}})},
      {"Cancel keeps the line", kEndTitle, kEnd, [](Driver& d) { d.Select(3023, "1").Cancel(); }, kEnd},
  };
  RunCases("0400", 3003, cases);
}

// After OK the point word decides whether the block keeps an end sequence.
TEST_F(UnitDialogsTest, EndUnitPointWordKeepsOrDropsTheEndSequence) {
  using edtest::BlockOf;
  const std::string sep = edtest::Separator();
  const std::string heading =
      "SNr.    DATEN1    DATEN2    DATEN3    DATEN4    DATEN5    DATEN6    DATEN7    DATEN8    DATEN9";
  std::string without = BlockOf({{sep, "0000"}, {kEndTitle, "0000"}, {With(kEnd, {{57, "WKZW.PKT"}}), "0400"}});
  Driver add;
  add.Expect(3000).Select(3000, 2).Expect(3003).Select(3027, "BELI.PKT").Ok().Expect(3000).ExpectCount(3000, 5).Ok();
  std::string added = RunBlockEditor(without, false);
  EXPECT_TRUE(add.Finished()) << add.Report();
  EXPECT_EQ(added, BlockOf({{sep, "0000"}, {kEndTitle, "0000"}, {kEnd, "0400"}, {heading, "0000"}, {" 1", "A600"}}));

  Driver drop;
  drop.Expect(3000).Select(3000, 2).Expect(3003).Select(3027, "NULL.PKT").Ok().Expect(3000).ExpectCount(3000, 3).Ok();
  EXPECT_EQ(RunBlockEditor(added, false),
            BlockOf({{sep, "0000"}, {kEndTitle, "0000"}, {With(kEnd, {{57, "NULL.PKT"}}), "0400"}}));
  EXPECT_TRUE(drop.Finished()) << drop.Report();
}

const std::string kSubTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "WNr."}, {47, "WDH"}});
// Columns 27 to 46 and from 57 on are never written.
const std::string kSub = Cols({{0, "1"}, {6, "UNTER PR"}, {17, "1000"}, {27, "FREI"}, {47, "3"}, {57, "FREI"}});

TEST_F(UnitDialogsTest, SubProgramUnit) {
  const std::string star = With(kSub, {{47, "*"}});
  const LineCase cases[] = {
      {"only columns 17 and 47 change; \".\" and \"-\" cannot be typed", kSubTitle, kSub,
       [](Driver& d) {
         d.ExpectCaption("U-Prog Einheit").ExpectText(3104, "EINH").ExpectText(3107, "UNTER PR").ExpectText(3106, "WDH")
             .SetText(3108, "4.5-").SetText(3109, "-,7").Ok();
       },
       With(kSub, {{17, "45  "}, {47, "7"}})},
      {"a \"*\" field stays unused", kSubTitle, star, [](Driver& d) { d.ExpectEnabled(3109, false).Ok(); }, star},
  };
  RunCases("0500", 3009, cases);
}

TEST_F(UnitDialogsTest, MCodeUnitWritesThirteenFieldsAndKeepsTheGaps) {
  const std::string title = Cols({{0, "ENr.  EINH      MC"}, {21, "M1"}, {121, "M12"}});
  // Columns 19, 20, 53 to 58, 91 to 96, 129 and 130 lie between the fields.
  const std::string gaps = Cols({{0, "2"}, {6, "M CODE"}, {19, "ab"}, {53, "GAP-53"}, {91, "GAP-91"}, {129, "EN"}});
  const LineCase cases[] = {
      {"every field written, the columns between the groups kept", title, gaps,
       [](Driver& d) {
         int id = 3059;
         for (std::string_view value :
              {"123", "1", "22", "333", "4444", "5", "66", "777", "8888", "9", "10", "11", "12345678"})
           d.SetText(id++, value);
         d.ExpectText(3046, "M1").ExpectText(3057, "M12").Ok();
       },
       With(gaps, {{16, "123"}, {21, "1"}, {29, "22"}, {37, "333"}, {45, "4444"}, {59, "5"}, {67, "66"}, {75, "777"},
                   {83, "8888"}, {97, "9"}, {105, "10"}, {113, "11"}, {121, "12345678"}})},
  };
  RunCases("0700", 3005, cases);
}

}  // namespace
}  // namespace editor
