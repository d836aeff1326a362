// The point-pattern figure dialogs, scripted: the pattern word's presets,
// its hints, and what each plane's writer does.
#include <gtest/gtest.h>

#include "editor/core/dialogs/line_cases.h"
#include "editor/matrix_i/figure_dialog.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::With;
using ui::script::Driver;

class PointFigureTest : public edtest::LineCaseTest {};

constexpr int kWord = ValueIdAt(8);
constexpr int kHint = kFigureHintBox;
int At(int column) { return ValueIdAt(column); }
// The controls that the XY, ZY and /Y forms give ids of their own.
constexpr int kXyWord = 3976, kXyStart = 3994, kZyWord = 3997, kSlashYWord = 24057;
int At(std::string_view code, int column) {
  struct Own {
    std::string_view code;
    int column, id;
  } own[] = {{"BB02", 8, kXyWord},       {"BB02", 97, kXyStart},  {"BA02", 8, kZyWord}, {"BF02", 8, kSlashYWord},
             {"BF02", 17, 4024},         {"BF02", 27, 24059},     {"BF02", 107, 24079}};
  for (const Own& o : own)
    if (o.code == code && o.column == column) return o.id;
  return ValueIdAt(column);
}

const std::string kXyTitle = Cols(
    {{0, "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     CX/PX     CY/PY     F    M    N    WINKL     P    Q    R"}});
const std::string kXyLne = Cols({{1, "1"}, {8, "LNE"}, {16, "x"}, {17, "20."}, {26, "y"}, {27, "90."}, {37, "-5."},
                                 {47, "8."}, {57, "*"}, {67, "*"}, {72, "5"}, {77, "*"}, {82, "-45."}, {92, "*"},
                                 {97, "0"}, {102, "1"}, {110, "FREI 110"}});
// The same pattern without its "*" marks.
const std::string kXyLneOpen = Cols({{1, "1"}, {8, "LNE"}, {17, "20."}, {47, "8."}, {72, "5"}, {82, "-45."}});

TEST_F(PointFigureTest, XyPatternWordPresetsItsFields) {
  const LineCase cases[] = {
      {"\"PKT\" disables the distances, counts, angle and Q; then \"LNE\" opens distance, count and angle",
       kXyTitle, kXyLne,
       [](Driver& d) {
         d.ExpectText(HeadingIdAt(47), "CX/PX").ExpectText(HeadingIdAt(102), "R").ExpectEnabled(At(57), false)
             .Select(kXyWord, "PKT");
         for (int column : {47, 57, 72, 77, 82}) d.ExpectEnabled(At("BB02", column), false).ExpectText(At("BB02", column), "*");
         for (int column : {67, 97}) d.ExpectEnabled(At("BB02", column), false).ExpectText(At("BB02", column), "");
         d.ExpectText(At(92), "0").ExpectEnabled(At(92)).ExpectText(At(102), "1").Select(kXyWord, "LNE");
         for (int column : {47, 72, 82}) d.ExpectEnabled(At("BB02", column)).ExpectText(At("BB02", column), "");
         d.ExpectEnabled(At(92), false).ExpectText(kXyStart, "0").ExpectText(At(102), "1").Ok();
       },
       With(kXyLne, {{47, "  "}, {72, " "}, {82, "    "}})},
      {"a word chosen again loses what was typed into its fields, not the start point", kXyTitle, kXyLne,
       [](Driver& d) {
         d.Select(kXyWord, "RTW").SetText(At(72), "7").SetText(At(17), "3.").Select(kXyWord, "GIT").ExpectText(At(72), "")
             .ExpectText(At(17), "3.").Ok();
       },
       With(kXyLne, {{8, "GIT"}, {17, "3. "}, {47, "  "}, {57, " "}, {67, "0"}, {72, " "}, {77, " "}, {82, "*   "},
                     {92, "0"}})},
      {"\"RTW\" presets F, P and Q to 0 and disables the angle", kXyTitle, kXyLne,
       [](Driver& d) {
         d.Select(kXyWord, "RTW").ExpectText(At(67), "0").ExpectEnabled(At(57)).ExpectEnabled(At(82), false).Ok();
       },
       With(kXyLne, {{8, "RTW"}, {47, "  "}, {57, " "}, {67, "0"}, {72, " "}, {77, " "}, {82, "*   "}, {92, "0"}})},
      {"opened without marks every field is usable; no rule runs until a word is chosen", kXyTitle, kXyLneOpen,
       [](Driver& d) {
         for (int column : {16, 17, 26, 27, 37, 47, 57, 67, 72, 77, 82, 92, 97, 102}) d.ExpectEnabled(At("BB02", column));
         d.Ok();
       },
       kXyLneOpen},
      {"the flags are chosen from their lists", kXyTitle, kXyLne,
       [](Driver& d) { d.Select(At(16), " ").Select(At(26), "y").Select(kXyStart, "1").Ok(); },
       With(kXyLne, {{16, " "}, {97, "1"}})},
  };
  RunCases("BB02", 11310, cases);
}

// Hints by pattern word: a word the field has no hint for keeps the last one.
TEST_F(PointFigureTest, HintsFollowThePatternWord) {
  struct Case {
    const char* code;
    int idd;
    std::string line;
    std::vector<std::pair<int, std::string>> focusAndHint;
  } cases[] = {
      {"BB02", 11310, kXyLneOpen,
       {{72, "Anzahl"}, {82, "Winkel zw. Z-Achse + Bearbeitung"}, {57, "Winkel zw. Z-Achse + Bearbeitung"},
        {92, "Winkel zw. Z-Achse + Bearbeitung"}, {47, "Abstand "}, {77, "Anzahl Y"},
        {67, "Abstand(0) / Gesamtl\xE4nge(1)"}}},
      {"BB02", 11310, Cols({{8, "BOG"}}), {{47, "Zentrumspunkt X"}, {57, "Zentrumspunkt Y"}, {82, "Zwischenwinkel"}}},
      {"BB02", 11310, Cols({{8, "PKT"}}),
       {{92, "Weg direkt(0) / YZ(1) / ZY(2)"}, {47, "Weg direkt(0) / YZ(1) / ZY(2)"}}},
      {"BA02", 11311, Cols({{8, "BOG"}}), {{47, "Zentrumspunkt Z"}, {17, "Z-Wert"}, {37, "R-Wert"}}},
      {"BF02", 11321, Cols({{8, "RTW"}}),
       {{57, "Abstand Z"}, {67, "Abstand Y"}, {82, "Anzahl Z"}, {87, "Anzahl Y"},
        {102, "Bearbeiten Eckpunkte: ja 0 / nein 1"}, {37, "X-Wert"}}},
      {"BF02", 11321, Cols({{8, "rtw"}}), {{17, "Z-Kor Wert"}, {57, "Z-Kor Wert"}}},
  };
  for (const Case& c : cases) {
    Driver driver;
    driver.Expect(c.idd).ExpectText(kHint, "Formtyp");
    for (const auto& [column, hint] : c.focusAndHint) driver.Focus(At(c.code, column)).ExpectText(kHint, hint);
    driver.Cancel();
    RunLine(c.code, "", c.line, driver);
    EXPECT_TRUE(driver.Finished()) << c.code << " " << c.line.substr(8, 3) << "\n" << driver.Report();
  }
}

const std::string kZcTitle =
    Cols({{0, "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     SPT-Y     Nr.       WINKL     Q    R"}});
const std::string kZcPkt = Cols({{1, "1"}, {8, "PKT"}, {17, "50."}, {27, "0."}, {37, "0."}, {47, "0."}, {57, "*"},
                                 {67, "*"}, {77, "*"}, {82, "1"}});
const std::string kXcBog = Cols({{1, "2"}, {8, "BOG"}, {16, "x"}, {17, "30."}, {26, "y"}, {27, "15."}, {37, "0."},
                                 {47, "8"}, {57, "45."}, {67, "0"}, {72, "0"}});

TEST_F(PointFigureTest, CAxisPlanesKnowPointAndArc) {
  const LineCase zc[] = {
      {"\"BOG\" opens count and angle and sets Q and R to 1", kZcTitle, kZcPkt,
       [](Driver& d) {
         d.ExpectEnabled(At(77), false).ExpectText(HeadingIdAt(57), "Nr.").Select(kWord, "BOG").ExpectEnabled(At(57))
             .ExpectText(At(77), "1").ExpectEnabled(At(77)).Ok();
       },
       With(kZcPkt, {{8, "BOG"}, {57, " "}, {67, " "}, {77, "1"}})},
      {"a word of the Y-axis planes shows no entry and is written back", kZcTitle, With(kZcPkt, {{8, "LNE"}}),
       [](Driver& d) { d.ExpectText(kWord, "").ExpectSelection(kWord, -1).Ok(); }, With(kZcPkt, {{8, "LNE"}})},
  };
  RunCases("B802", 11308, zc);
  const LineCase xc[] = {
      {"\"PKT\" marks count, angle and Q unused and sets R to 1", "", kXcBog,
       [](Driver& d) {
         d.Select(kWord, "PKT").ExpectEnabled(At(47), false).ExpectEnabled(At(57), false)
             .ExpectEnabled(At(67), false).ExpectText(At(72), "1").Ok();
       },
       With(kXcBog, {{8, "PKT"}, {47, "*"}, {57, "*  "}, {67, "*"}, {72, "1"}})},
  };
  RunCases("B902", 11309, xc);
}

const std::string kSlashY = Cols({{1, "1"}, {8, "PKT"}, {17, "123456789"}, {26, "#"}, {27, "0."}, {37, "12."},
                                  {47, "-8."}, {57, "*"}, {67, "*"}, {77, "*"}, {82, "*"}, {87, "*"}, {92, "*"},
                                  {102, "0"}, {107, "*"}, {112, "1"}});

TEST_F(PointFigureTest, SlashYWriterBlanksColumn26) {
  const LineCase cases[] = {
      {"column 26 comes back blank", "", kSlashY, [](Driver& d) { d.Ok(); }, With(kSlashY, {{26, " "}})},
      {"its distances and counts sit ten columns right of XY's", "", kSlashY,
       [](Driver& d) { d.Select(kSlashYWord, "BOG").ExpectEnabled(At(57)).ExpectEnabled(At(77), false).Ok(); },
       With(kSlashY, {{8, "BOG"}, {26, " "}, {57, " "}, {67, " "}, {82, " "}, {92, " "}, {102, "*"}, {107, "0"}})},
  };
  RunCases("BF02", 11321, cases);
}

}  // namespace
}  // namespace editor
