// What every point-machining unit dialog shares, scripted: the plane rule,
// the plane globals and the dispatcher's figure rebuild after a plane change,
// the key classes of every member's fields, and a corpus of well-formed
// blocks that comes back byte for byte.
#include "editor/matrix_i/point_unit.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/matrix_i/point_unit_cases.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::Written;
using ui::script::Driver;

class PointUnitTest : public edtest::LineCaseTest {};

const std::string kBohrenTitle = edtest::PointTitle({{44, "DURCH"}, {54, "TIEFE"}, {64, "FASE"}});
// Columns 4, 5, 16 and from 74 on belong to no field.
const std::string kBohren = Cols({{0, "12"}, {4, "#"}, {6, "BOHREN"}, {16, "|"}, {17, "XC"}, {24, "*"}, {34, "*"},
                                  {44, "7."}, {54, "12."}, {64, "0.5"}, {74, "rest of the line"}});
constexpr int kPlane = 3440, kAt24 = 3450, kAt34 = 3442, kAt54 = 3446;

TEST_F(PointUnitTest, PlaneRule) {
  const std::string& t = kBohrenTitle;
  const std::string& l = kBohren;
  const std::string values = Written(l, {{17, 7, "ZY"}, {24, 10, "5."}, {34, 10, "6."}});
  const std::string noPlane = Written(l, {{17, 7, "*"}});
  const std::string lower = Written(l, {{17, 7, "xy"}});
  const std::string start = Written(l, {{17, 7, "X"}});
  const LineCase cases[] = {
      {"opens on the plane with the labels of the title; \"*\" position fields are disabled", t, l,
       [](Driver& d) {
         d.ExpectCaption("Bohren Einheit").ExpectFocus(kPlane).ExpectText(3437, "EINH").ExpectText(3438, "BOHREN")
             .ExpectEnabled(3438, false).ExpectText(3439, "MODE").ExpectText(3449, "POS-B").ExpectText(3447, "FASE")
             .ExpectText(kPlane, "XC").ExpectCount(kPlane, 8).ExpectRow(kPlane, 6, "/C")
             .ExpectText(kAt24, "*").ExpectEnabled(kAt24, false).ExpectEnabled(kAt34, false).Ok();
       },
       l},
      {"ZY: \"*\" at 24, the field at 34 emptied and enabled", t, l,
       [](Driver& d) {
         d.Select(kPlane, "ZY").ExpectText(kAt24, "*").ExpectEnabled(kAt24, false).ExpectText(kAt34, "")
             .ExpectEnabled(kAt34).Ok();
       },
       Written(l, {{17, 7, "ZY"}, {34, 10, ""}})},
      {"/C: the field at 24 emptied and enabled, \"*\" at 34", t, l,
       [](Driver& d) { d.Select(kPlane, "/C").ExpectEnabled(kAt24).ExpectEnabled(kAt34, false).Ok(); },
       Written(l, {{17, 7, "/C"}, {24, 10, ""}})},
      {"/Y empties both position fields, also when they held values", t, values,
       [](Driver& d) { d.Select(kPlane, "/Y").ExpectText(kAt24, "").ExpectText(kAt34, "").Ok(); },
       Written(l, {{17, 7, "/Y"}, {24, 10, ""}, {34, 10, ""}})},
      {"values entered under /Y are gone after ZC; /Y again shows them empty", t, l,
       [](Driver& d) {
         d.Select(kPlane, "/Y").SetText(kAt24, "5").SetText(kAt34, "6").Select(kPlane, "ZC").ExpectText(kAt24, "*")
             .ExpectEnabled(kAt34, false).Select(kPlane, "/Y").ExpectText(kAt24, "").ExpectText(kAt34, "").Ok();
       },
       Written(l, {{17, 7, "/Y"}, {24, 10, ""}, {34, 10, ""}})},
      {"a plane pick shows the line's value again in a field typed into", t, l,
       [](Driver& d) { d.SetText(kAt54, "99").Select(kPlane, "XY").ExpectText(kAt54, "12.").Ok(); },
       Written(l, {{17, 7, "XY"}, {34, 10, ""}})},
      {"a value typed after the pick is written", t, l,
       [](Driver& d) { d.Select(kPlane, "ZY").SetText(kAt34, "-1,5").SetText(kAt54, "3").Ok(); },
       Written(l, {{17, 7, "ZY"}, {34, 10, "-1.5"}, {54, 10, "3"}})},
      {"plane \"*\": the plane box is disabled and empty, \"*\" is written back", t, noPlane,
       [](Driver& d) { d.ExpectEnabled(kPlane, false).ExpectText(kPlane, "").ExpectFocus(3444).Ok(); }, noPlane},
      {"plane xy shows XY and is written back as it stands", t, lower,
       [](Driver& d) { d.ExpectText(kPlane, "XY").Ok(); }, lower},
      {"plane X shows XC and is written back as X", t, start, [](Driver& d) { d.ExpectText(kPlane, "XC").Ok(); }, start},
      {"text typed into the plane box is never taken; letters are dropped", t, l,
       [](Driver& d) { d.Type(kPlane, "ZY").ExpectText(kPlane, "XC").Ok(); }, l},
      {"Cancel after a pick leaves the line", t, l, [](Driver& d) { d.Select(kPlane, "/Y").Cancel(); }, l},
  };
  RunCases("2000", 3036, cases);
}

TEST_F(PointUnitTest, PlaneGlobals) {
  struct Case {
    const char* name;
    std::string plane;
    std::function<void(Driver&)> steps;
    std::string old, now;
  } cases[] = {
      {"a new plane on OK", "XC", [](Driver& d) { d.Select(kPlane, "XY").Ok(); }, "XC", "XY"},
      {"Cancel leaves both as opened", "XC", [](Driver& d) { d.Select(kPlane, "XY").Cancel(); }, "XC", "XC"},
      {"a \"*\" plane", "*", [](Driver& d) { d.Ok(); }, "*", "*"},
      {"a word that is no entry", "xci", [](Driver& d) { d.Ok(); }, "xci", "xci"},
  };
  for (const Case& c : cases) {
    g_planeOld = g_planeNew = "left over";
    Driver driver;
    driver.Expect(3036);
    c.steps(driver);
    RunLine("2000", kBohrenTitle, Written(kBohren, {{17, 7, c.plane}}), driver);
    EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
    EXPECT_EQ(g_planeOld, c.old) << c.name;
    EXPECT_EQ(g_planeNew, c.now) << c.name;
  }
}

// The whole-number focus names of each member (its combo boxes); every other
// field is decimal. The tapping units' thread field opens its picker instead.
struct Member {
  const char* code;
  int fields;  // shown fields, the unit name included
  std::set<std::string> whole;
  int threadId = 0;
};
const Member kMembers[] = {
    {"2000", 7, {"Wert2"}},
    {"2100", 10, {"Wert2", "Wert8"}},
    {"2200", 9, {"Wert2"}},
    {"2300", 8, {"Wert2", "Wert8"}},
    {"2400", 9, {"Wert2"}, 3502},
    {"2500", 12, {"Wert2", "Wert7", "Wert8", "Wert12"}},
    {"2600", 13, {"Wert2", "Wert5", "Wert9"}},
    {"2700", 13, {"Wert2", "Wert13"}, 3559},
    {"2800", 8, {"Wert2", "Wert8"}},
    {"2900", 10, {"Wert2", "Wert8", "Wert9"}},
    {"2A00", 13, {"Wert2", "Wert8", "Wert9", "Wert13"}},
    {"2B00", 15, {"Wert2", "Wert8", "Wert9", "Wert14", "Wert15"}},
};

TEST_F(PointUnitTest, FocusNamesAndKeyClasses) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.code);
    std::unique_ptr<RecordDialog> dialog = Make(m.code);
    auto* line = dynamic_cast<LineDialog*>(dialog.get());
    ASSERT_NE(line, nullptr);
    const LineDialogSpec& spec = line->Spec();
    ASSERT_EQ(static_cast<int>(spec.fields.size()), m.fields);
    EXPECT_EQ(spec.fields[0].control, FieldControl::Name);
    Driver driver;
    driver.Expect(spec.idd);
    for (std::size_t i = 1; i < spec.fields.size(); ++i) {
      const LineField& field = spec.fields[i];
      // "Wert" and the field's place in column order, the name counting as 1.
      std::string name = "Wert" + std::to_string(i + 1);
      EXPECT_EQ(field.focusName, name);
      if (i > 1) {
        EXPECT_GT(field.column, spec.fields[i - 1].column) << name;
      }
      if (field.valueId == m.threadId) {
        driver.Focus(field.valueId).Expect(3008).Cancel().Do([name](auto&) { EXPECT_EQ(g_focusField, name); });
        continue;
      }
      driver.Type(field.valueId, "-1,5a").ExpectText(field.valueId, m.whole.count(name) ? "15" : "-1.5").Do(
          [name](auto&) { EXPECT_EQ(g_focusField, name); });
    }
    driver.Cancel();
    RunLine(m.code, "", Cols({{6, "NAME"}}), driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
}

// Every unit line of the corpus, opened through the dispatcher with its
// section's heading and confirmed unchanged; the other rows are not opened.
TEST_F(PointUnitTest, CorpusLinesComeBackUnchanged) {
  edtest::CorpusRoundTrip how;
  how.opens = [](std::string_view code, const RecordEntry*) {
    int key = RecordKey(code);
    return key >= 0x20 && key <= 0x2B;
  };
  EXPECT_EQ(edtest::RoundTripCorpus("editor/matrix_i/testdata/point_units.txt", how).size(), std::size(kMembers));
}

// A drilling block of the standard shape, through the library's export: the
// plane picked in the unit's dialog decides the figure section.
using edtest::BlockOf;
const std::string kSep = edtest::Separator();
const std::string kUnitHeading = "ENr.  EINH       MODE   POS-B     POS-C     NOM       DURCH     ABST      GEW-TIE   FASE";
const std::string kTapping =
    PadToTextColumns("1     GEW.BOH.   XC     *         *         M 8       8.        3.        16.       0.5");
const std::string kDrilling = PadToTextColumns("1     BOHREN     XC     *         *         8.5       20.       0.5");
const std::string kToolRows = BlockOf({{"SNr.  WKZ      RI   NOM-D", "0000"}, {"1     ZE.BOH.       10.", "B000"}});
const std::string kFigureXC = BlockOf({{"FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     Nr.       WINKL     Q    R", "0000"},
                                       {" 1      BOG      50.       0.        0.        6         60.       0    0", "B902"},
                                       {" 2      PKT      20.       90.", "B902"}});

std::string DrillingBlock(const std::string& unit, std::string_view code, const std::string& figures) {
  return BlockOf({{kSep, "0000"}, {kUnitHeading, "0000"}, {unit, code}}) + kToolRows + figures + BlockOf({{kSep, "0000"}});
}

TEST_F(PointUnitTest, PlaneChangeRebuildsTheFigureSection) {
  const std::string pointZC =
      BlockOf({{"FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     SPT-Y     Nr.       WINKL     Q    R", "0000"},
               {" 1", "B802"}});
  const std::string pointY = BlockOf(
      {{"FRM     PTN      Z-KOR     R-KOR     SPT-X     SPT-Y     CX/PX     CY/PY     F    M    N    WINKL     P    Q    R",
        "0000"},
       {" 1", "BF02"}});
  const std::string bohren = DrillingBlock(kDrilling, "2000", kFigureXC);
  const std::string tapping = DrillingBlock(kTapping, "2400", kFigureXC);
  struct Case {
    const char* name;
    std::string block;
    int idd, planeId;
    std::string plane;  // "": Cancel after picking ZC
    std::string expect;
  } cases[] = {
      {"XC to ZC replaces heading, rows and separator", bohren, 3036, kPlane, "ZC",
       DrillingBlock(Written(kDrilling, {{17, 7, "ZC"}}), "2000", pointZC)},
      {"XC to XCi is the same plane: the figure rows stay", bohren, 3036, kPlane, "XCi",
       DrillingBlock(Written(kDrilling, {{17, 7, "XCi"}}), "2000", kFigureXC)},
      {"XC to ZC replaces a figure heading alone", DrillingBlock(kDrilling, "2000", kFigureXC.substr(0, 136)), 3036,
       kPlane, "ZC", DrillingBlock(Written(kDrilling, {{17, 7, "ZC"}}), "2000", pointZC)},
      {"Cancel leaves the block", bohren, 3036, kPlane, "", bohren},
      {"a tapping unit to /Y", tapping, 3040, 3498, "/Y",
       DrillingBlock(Written(kTapping, {{17, 7, "/Y"}, {24, 10, ""}, {34, 10, ""}}), "2400", pointY)},
  };
  edtest::EditorLibrary library(root);
  for (const Case& c : cases) {
    Driver driver;
    driver.Expect(3000).Select(3000, 2).Expect(c.idd).Select(c.planeId, c.plane.empty() ? "ZC" : c.plane);
    if (c.plane.empty()) driver.Cancel();
    else driver.Ok();
    driver.Expect(3000).Ok();
    std::string out = library.Edit(c.block);
    EXPECT_TRUE(driver.Finished()) << c.name << "\n" << driver.Report();
    EXPECT_EQ(out, c.expect) << c.name;
  }
}

}  // namespace
}  // namespace editor
