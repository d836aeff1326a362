// The general unit dialogs and their two sequences, scripted in this program.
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

class TPlusGeneralTest : public edtest::LineCaseTest {
 protected:
  TPlusGeneralTest() { StartEditorLibrary(TPlusFrame()); }
};

const std::string kCommonTitle = Cols({{0, "ENr."}, {6, "MAT."}, {18, "MAX-AD"}, {28, "MIN-ID"}, {38, "LAENGE"},
                                       {48, "PLANAUF"}, {58, "DRBE"}, {68, "TR2 DIA."}, {78, "REST"}, {88, "NR."},
                                       {98, "SPANN"}});
const std::string kShortTitle = Written(kCommonTitle, {{88, 10, ""}, {98, 10, ""}});
// Columns 16, 17 and from 108 on belong to no field; the values at 88 and
// 98 stand right-aligned, so that a rewrite shows.
const std::string kCommon = Cols({{0, "0"}, {6, "GG25"}, {16, "XY"}, {18, "120."}, {28, "80."}, {38, "40."},
                                  {48, "3000"}, {58, "1.5"}, {68, "2."}, {78, "0.5"}, {90, "7"}, {100, "4."},
                                  {108, "TAIL"}});
const std::string kCommonRewritten = Written(kCommon, {{88, 10, "7"}, {98, 10, "4."}});

TEST_F(TPlusGeneralTest, CommonUnit) {
  const LineCase cases[] = {
      {"all ten fields under a full title; the one at 88 is never editable", kCommonTitle, kCommon,
       [](Driver& d) {
         d.ExpectCaption("Allg. Einheit").ExpectFocus(ui::IDOK).ExpectText(3021, "NR.").ExpectText(3022, "SPANN")
             .ExpectVisible(3023).ExpectVisible(3024).ExpectEnabled(3023, false).ExpectEnabled(3024).Ok();
       },
       kCommonRewritten},
      {"no headings at 88 and 98: both fields hidden, still written", kShortTitle, kCommon,
       [](Driver& d) {
         d.ExpectVisible(3023, false).ExpectVisible(3021, false).ExpectVisible(3024, false)
             .ExpectVisible(3022, false).Ok();
       },
       kCommonRewritten},
      {"the material field opens the value list", kCommonTitle, kCommon,
       [](Driver& d) {
         d.Focus(3013).Expect(3002).ExpectCaption("WertlisteMAT").ExpectVisible(3015, false).Select(3014, "C45").Ok()
             .ExpectText(3013, "C45").Do([](auto&) { EXPECT_EQ(g_focusField, "Wert1"); }).Ok();
       },
       With(kCommonRewritten, {{6, "C45 "}})},
      {"Cancel in the value list keeps the material", kCommonTitle, kCommon,
       [](Driver& d) { d.Focus(3013).Expect(3002).Cancel().ExpectText(3013, "GG25").Ok(); }, kCommonRewritten},
      {"Tab is dropped; whole number at 48, decimals elsewhere", kCommonTitle, kCommon,
       [](Driver& d) {
         d.SetText(3017, "-1,5").Key(3017, ui::VK_TAB).ExpectFocus(3017).SetText(3014, "-2,5").Ok();
       },
       Written(kCommonRewritten, {{18, 10, "-2.5"}, {48, 10, "15"}})},
  };
  RunCases("0100", 3001, cases);
}

TEST_F(TPlusGeneralTest, BlankContourIsTheSharedClass) {
  const std::string title = Cols({{0, "SEQ"}, {8, "FORM"}, {27, "SPT-X"}, {77, "RADIUS"}});
  const std::string line = Cols({{1, "1"}, {8, "KAV"}, {27, "10."}, {37, "-5."}, {47, "20."}, {57, "-7."}, {77, "3."}});
  const LineCase cases[] = {
      {"LIN: \"*\" at 27, 37 and 77, the end point blank", title, line,
       [](Driver& d) {
         d.ExpectCaption("Rohteilkontur Sequenz").Select(3162, "LIN").ExpectEnabled(3164, false).Ok();
       },
       Written(line, {{8, 10, "LIN"}, {27, 10, "*"}, {37, 10, "*"}, {47, 10, ""}, {57, 10, ""}, {77, 10, "*"}})},
      {"a value typed into the end point stays", title, line,
       [](Driver& d) { d.Select(3162, "LIN").SetText(3168, "5").Ok(); },
       Written(line, {{8, 10, "LIN"}, {27, 10, "*"}, {37, 10, "*"}, {47, 10, "5"}, {57, 10, ""}, {77, 10, "*"}})},
  };
  RunCases("4000", 3014, cases);
  const LineCase unit[] = {{"the side", Cols({{6, "EINH"}}), Cols({{0, "1"}, {6, "ROU"}, {10, "AUS"}}),
                            [](Driver& d) { d.ExpectCaption("Rohteilkontur Einheit").Select(3160, "IN").Ok(); },
                            Cols({{0, "1"}, {6, "ROU"}, {10, "IN"}})}};
  RunCases("0200", 3013, unit);
}

const std::string kMCodeTitle = Cols({{0, "ENr."}, {6, "EINH"}, {21, "M1"}, {121, "M12"}});
// Column 16 is no field of this unit.
const std::string kMCode = Cols({{0, "2"}, {6, "M CODE"}, {16, "55"}, {21, "8"}, {29, "9"}, {121, "99"}});

TEST_F(TPlusGeneralTest, MCodeUnit) {
  const LineCase cases[] = {
      {"twelve whole numbers; column 16 stays", kMCodeTitle, kMCode,
       [](Driver& d) {
         d.ExpectCaption("M-Code Einheit").ExpectText(3046, "M1").ExpectText(3057, "M12").ExpectText(3058, "M CODE")
             .SetText(3060, "-1.5").SetText(3071, "12345678").Key(3071, ui::VK_TAB).ExpectFocus(ui::IDOK).Ok();
       },
       Written(kMCode, {{21, 8, "15"}, {121, 8, "12345678"}})},
  };
  RunCases("0300", 3005, cases);
}

const std::string kEndTitle =
    Cols({{0, "ENr."}, {8, "EINH"}, {17, "ZAEHLEN"}, {27, "FESTE POS"}, {37, "TNr."}, {47, "KONTI."}, {57, "A.S."},
          {67, "KORR."}});
const std::string kEnd = Cols({{0, "9"}, {8, "ENDE"}, {17, "0"}, {27, "2"}, {37, "5"}, {47, "0"}, {57, "12"},
                               {67, "0.5"}, {77, "REST"}});

TEST_F(TPlusGeneralTest, EndUnit) {
  const LineCase cases[] = {
      {"choices and headings from the line", kEndTitle, kEnd,
       [](Driver& d) {
         d.ExpectCaption("Ende Einheit").ExpectText(3030, "EINH").ExpectText(3022, "ENDE").ExpectSelection(3023, 0)
             .ExpectCount(3026, 3).ExpectSelection(3026, 2).ExpectCount(3027, 2).ExpectSelection(3027, 0).Ok();
       },
       kEnd},
      {"Tab does not move between fields", kEndTitle, kEnd,
       [](Driver& d) { d.Focus(3025).Key(3025, ui::VK_TAB).ExpectFocus(3025).Type(3025, "-7.").Ok(); },
       Written(kEnd, {{37, 10, "7"}})},
      {"each choice only takes the picked entry; 37 keeps its value", kEndTitle, kEnd,
       [](Driver& d) {
         d.Select(3027, "1").ExpectEnabled(3025).ExpectText(3025, "5").Select(3026, "1").Select(3023, "1").Ok();
       },
       Written(kEnd, {{17, 10, "1"}, {27, 10, "1"}, {47, 10, "1"}})},
  };
  RunCases("0500", 3003, cases);
}

const std::string kTransferTitle = Cols({{0, "ENr."}, {8, "EINH"}, {17, "ANZAHL"}, {27, "RICHTUNG"}, {57, "DRBE"}});
const std::string kTransfer = Cols({{0, "3"}, {6, "TRS"}, {10, "FTL"}, {17, "2"}, {27, "2->1"}, {37, "100"},
                                    {47, "5"}, {57, "800"}, {67, "REST"}});

TEST_F(TPlusGeneralTest, TransferUnit) {
  const std::string bew = With(kTransfer, {{10, "BEW"}});
  const LineCase cases[] = {
      {"FTL offers both directions", kTransferTitle, kTransfer,
       [](Driver& d) {
         d.ExpectCaption("TRS Einheit").ExpectText(6072, "EINH").ExpectText(6073, "TRS").ExpectCount(6082, 2)
             .ExpectSelection(6082, 1).Ok();
       },
       kTransfer},
      {"BEW: the direction is disabled, empty, written blank", kTransferTitle, bew,
       [](Driver& d) { d.ExpectEnabled(6082, false).ExpectCount(6082, 0).Ok(); }, Written(bew, {{27, 10, ""}})},
      {"WEL offers no direction and empties it; FTLi offers both again, showing the first, the value empty",
       kTransferTitle, kTransfer,
       [](Driver& d) {
         d.Select(6079, "WEL").ExpectCount(6082, 0).ExpectEnabled(6082).ExpectCount(6079, 4).Select(6079, "FTLi")
             .ExpectCount(6082, 2).ExpectSelection(6082, 0).ExpectCount(6079, 4).Ok();
       },
       Written(kTransfer, {{10, 4, "FTLi"}, {27, 10, ""}})},
      {"an \"FTLi\" line shows its type; picking FTL takes the \"i\" away", kTransferTitle,
       With(kTransfer, {{10, "FTLi"}}),
       [](Driver& d) { d.ExpectSelection(6079, 3).Select(6079, "FTL").Ok(); }, Written(kTransfer, {{27, 10, ""}})},
      {"picking BEW disables the direction", kTransferTitle, kTransfer,
       [](Driver& d) { d.Select(6079, "BEW").ExpectEnabled(6082, false).Ok(); },
       Written(kTransfer, {{10, 4, "BEW"}, {27, 10, ""}})},
  };
  RunCases("0800", 11009, cases);
}

TEST_F(TPlusGeneralTest, SeparationAndSubProgramUnits) {
  const std::string sepTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "ART"}, {27, "SPINDEL"}, {37, "ANZAHL"}});
  const std::string sep = Cols({{0, "7"}, {6, "SEP"}, {17, "EINZ"}, {27, "1"}, {37, "3"}});
  const LineCase separation[] = {
      {"types and spindles", sepTitle, sep,
       [](Driver& d) {
         d.ExpectCaption("SEP Einheit").ExpectText(3215, "EINH").ExpectCount(3217, 2).Select(3217, "SYNC")
             .Select(3220, "2").SetText(3219, "4.5").Ok();
       },
       Written(sep, {{17, 10, "SYNC"}, {27, 10, "2"}, {37, 10, "45"}})},
  };
  RunCases("0900", 3018, separation);

  const std::string subTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "PROG.NR."}, {27, "WIEDERH."}});
  const std::string sub = Cols({{0, "4"}, {6, "UNTER PR"}, {17, "1234"}, {27, "2"}, {37, "REST"}});
  const LineCase subProgram[] = {
      {"two whole numbers at 17 and 27", subTitle, sub,
       [](Driver& d) {
         d.ExpectCaption("U-Prog Einheit").ExpectText(3106, "WIEDERH.").ExpectText(3107, "UNTER PR")
             .SetText(3109, "-3,5").Ok();
       },
       Written(sub, {{27, 10, "35"}})},
  };
  RunCases("0B00", 3009, subProgram);
}

TEST_F(TPlusGeneralTest, SubProgramSequence) {
  const std::string title = Cols({{0, "SEQ"}, {7, "ARGM  1"}, {87, "ARGM  6"}});
  const std::string line = Cols({{1, "1"}, {7, "X"}, {10, "100."}, {23, "Z"}, {26, "-5.5"}});
  const LineCase cases[] = {
      {"an empty address choice writes a blank", title, line,
       [](Driver& d) {
         d.ExpectCaption("U-Prog Sequenz").ExpectText(3105, "ARGM  1").Focus(3113).ExpectText(3123, "Adresse 2")
             .Select(3113, 0).Focus(3122).ExpectText(3123, "Daten 6").Type(3122, "-1,5").Ok();
       },
       Written(line, {{23, 1, ""}, {90, 10, "-1.5"}})},
  };
  RunCases("4900", 3010, cases);
}

}  // namespace
}  // namespace editor
