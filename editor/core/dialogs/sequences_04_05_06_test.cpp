// The address-word sequence dialogs (end, sub-program and conventional
// sequences), scripted.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class SequenceDialogsTest : public edtest::LineCaseTest {};

const std::string kEndTitle =
    Cols({{0, "SNr.    DATEN1    DATEN2    DATEN3    DATEN4    DATEN5    DATEN6    DATEN7    DATEN8    DATEN9"}});
// Columns 0 to 6 and from 97 on are never written.
const std::string kEnd =
    Cols({{1, "   1"}, {7, "X"}, {8, "100."}, {37, "Z"}, {38, "123.456"}, {87, "P"}, {88, "9"}, {97, "FREI 97"}});

TEST_F(SequenceDialogsTest, EndSequence) {
  const std::string fresh = Cols({{1, "   2"}});
  const LineCase cases[] = {
      {"opens with its labels; word 4 made shorter is blanked after it", kEndTitle, kEnd,
       [](Driver& d) {
         d.ExpectCaption("Ende Sequenz").ExpectText(3039, "DATEN1").ExpectText(3067, "DATEN9").ExpectText(3041, "X")
             .ExpectFocus(3041).ExpectText(3043, "Adresse 1").ExpectText(3051, "123.456").SetText(3051, "7")
             .ExpectText(3043, "Daten 4").Ok();
       },
       With(kEnd, {{38, "7      "}})},
      {"a new line opens empty; a letter and a number are written", kEndTitle, fresh,
       [](Driver& d) {
         for (int id : {3041, 3040, 3042, 3045, 3065, 3066}) d.ExpectText(id, "").ExpectEnabled(id);
         d.Select(3041, "X").SetText(3040, "5,5").Ok();
       },
       With(fresh, {{7, "X5.5"}})},
      {"the empty entry blanks the letter; the number stays", kEndTitle, kEnd,
       [](Driver& d) { d.Select(3050, 0).Ok(); }, With(kEnd, {{37, " "}})},
      {"every field is decimal: letters dropped, the comma a period", kEndTitle, kEnd,
       [](Driver& d) { d.SetText(3066, "-1,5X").ExpectText(3043, "Daten 9").Ok(); }, With(kEnd, {{88, "-1.5"}})},
      {"a \"*\" number is disabled and written back", kEndTitle, With(kEnd, {{48, "*"}}),
       [](Driver& d) { d.ExpectEnabled(3054, false).ExpectEnabled(3053).Ok(); }, With(kEnd, {{48, "*"}})},
  };
  RunCases("A600", 3004, cases);
}

const std::string kSubTitle =
    Cols({{0, "SNr.   ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6"}});
// The two columns between a letter and its number, the three after each
// number and the columns from 100 on are never written.
const std::string kSub = Cols({{1, "   1"}, {7, "X"}, {8, "ab"}, {10, "100."}, {20, "cde"}, {23, "Y"}, {24, "fg"},
                               {26, "-25.5"}, {87, "P"}, {90, "4"}, {100, "FREI 100"}});

TEST_F(SequenceDialogsTest, SubProgramSequence) {
  const LineCase cases[] = {
      {"word 2: letter at 23, number from 26; the columns between stay", kSubTitle, kSub,
       [](Driver& d) {
         d.ExpectCaption("U-Prog Sequenz").ExpectText(3105, "ARGM  1").ExpectText(3110, "ARGM  6").Select(3113, "Z")
             .ExpectText(3123, "Adresse 2").SetText(3114, "6.5").ExpectText(3123, "Daten 2").Ok();
       },
       With(kSub, {{23, "Z"}, {26, "6.5  "}})},
      {"letter boxes take no \".\" or \"-\"; number boxes do", kSubTitle, kSub,
       [](Driver& d) {
         d.Type(3111, "-").ExpectText(3111, "X").Type(3111, ".").ExpectText(3111, "X").Type(3111, "1")
             .ExpectText(3111, "1").Do([](auto&) { EXPECT_EQ(g_focusField, "Wert1"); }).SetText(3122, "-0.5").Ok();
       },
       With(kSub, {{90, "-0.5"}})},
  };
  RunCases("A500", 3010, cases);
}

const std::string kConvTitle =
    Cols({{0, "SNr.    G1   G2     DATEN1      DATEN2      DATEN3      DATEN4      DATEN5      DATEN6    S      M/B"}});
const std::string kConv = Cols(
    {{1, "   1"}, {8, "4"}, {13, "41"}, {18, "X"}, {20, "100."}, {90, "800"}, {97, "M"}, {98, "3"}, {102, "FREI 102"}});

TEST_F(SequenceDialogsTest, ConventionalSequence) {
  const LineCase cases[] = {
      {"\"4\" shows the entry \"4\", not \"40\"; the M or B label stands over the number", kConvTitle, kConv,
       [](Driver& d) {
         d.ExpectText(3071, "4").ExpectText(3072, "41").ExpectText(3070, "M/B").ExpectText(3069, "S").Ok();
       },
       kConv},
      {"the empty G code entry blanks its columns", kConvTitle, kConv, [](Driver& d) { d.Select(3072, 0).Ok(); },
       With(kConv, {{13, "  "}})},
      {"the M or B letter comes from its list only", kConvTitle, kConv,
       [](Driver& d) { d.Type(3086, "B").ExpectText(3086, "M").Select(3086, "B").Ok(); }, With(kConv, {{97, "B"}})},
  };
  RunCases("A100", 3007, cases);
}

}  // namespace
}  // namespace editor
