// What every line, chamfer and face milling unit dialog shares: the plane
// rule, the plane words for the dispatcher, the columns each one writes, the
// key classes of its focus names, and the figure rebuild after a plane change.
#include "editor/matrix_i/milling_unit.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/core/general/case_support.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/matrix_i/milling_unit_cases.h"
#include "platform/columns.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::IddOf;
using edtest::IdAt;
using edtest::kMillingCodes;
using edtest::MillingCase;
using edtest::With;
using edtest::Written;

class MillingUnitTest : public edtest::MillingUnitTest {};

TEST_F(MillingUnitTest, PlaneRuleSetsThePositionFields) {
  struct Rule {
    std::string_view plane, first, second;
  } rules[] = {{"ZC", "*", "*"}, {"XC", "*", "*"}, {"XCi", "*", "*"}, {"ZY", "*", ""},
               {"XY", "*", ""},  {"XYi", "*", ""}, {"/Y", "", ""}};
  // The rule overwrites both fields whatever they held.
  const std::string starred = Cols({{0, "1"}, {6, "UNIT"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "5."}});
  const std::string valued = Cols({{0, "1"}, {6, "UNIT"}, {24, "12.5"}, {34, "-7."}, {44, "5."}});
  for (std::string_view code : kMillingCodes) {
    int plane = IdAt(code, 17), first = IdAt(code, 24), second = IdAt(code, 34);
    for (const std::string& start : {starred, valued}) {
      for (const Rule& rule : rules) {
        SCOPED_TRACE(std::string(code) + " " + platform::Field(start, 17, 7) + " to " + std::string(rule.plane));
        ui::script::Driver d;
        d.Expect(IddOf(code))
            .Select(plane, rule.plane)
            .ExpectText(plane, rule.plane)
            .ExpectText(first, rule.first)
            .ExpectEnabled(first, rule.first != "*")
            .ExpectText(second, rule.second)
            .ExpectEnabled(second, rule.second != "*")
            .ExpectText(IdAt(code, 44), "5.")
            .Ok();
        LineRun run = RunLine(code, edtest::kMillingTitle, start, d);
        EXPECT_TRUE(d.Finished()) << d.Report();
        EXPECT_EQ(run.line, Written(start, {{17, 7, rule.plane}, {24, 10, rule.first}, {34, 10, rule.second}}));
      }
    }
  }
}

TEST_F(MillingUnitTest, PlaneWordsForTheDispatcher) {
  const std::string xc = Cols({{0, "2"}, {6, "LINIE RE"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "5."}});
  auto plane = [&xc](std::string_view word) { return Written(xc, {{17, 7, word}}); };
  const int plane41 = IdAt("4100", 17), at44of41 = IdAt("4100", 44);
  const std::string odd = With(xc, {{4, "##"}, {16, "#"}});
  const MillingCase cases[] = {
      {"the plane as opened, and as written on OK", "4100", xc,
       [&](auto& d) { d.ExpectFocus(plane41).ExpectText(plane41, "XC").Select(plane41, "ZC").Ok(); },
       Written(xc, {{17, 7, "ZC"}}), "XC", "ZC"},
      {"Cancel after another plane leaves the line and both words as opened", "5000", xc,
       [](auto& d) { d.Select(IdAt("5000", 17), "ZY").Cancel(); }, xc, "XC", "XC"},
      {"xc shows XC and is written back as it stands", "6000", plane("xc"),
       [](auto& d) { d.ExpectText(IdAt("6000", 17), "XC").ExpectSelection(IdAt("6000", 17), 1).Ok(); }, plane("xc"), "xc",
       "xc"},
      {"X selects the first plane that begins with it", "5200", plane("X"),
       [](auto& d) { d.ExpectText(IdAt("5200", 17), "XC").Ok(); }, plane("X"), "X", "X"},
      {"/C is not offered: the box stays empty and the word is kept", "4300", plane("/C"),
       [](auto& d) { d.ExpectText(IdAt("4300", 17), "").ExpectSelection(IdAt("4300", 17), -1).Ok(); }, plane("/C"),
       "/C", "/C"},
      {"an empty plane", "6600", plane(""), [](auto& d) { d.ExpectSelection(IdAt("6600", 17), -1).Ok(); }, plane(""), "",
       ""},
      {"a plane * disables the box, so the position fields keep their values", "6300",
       Written(xc, {{17, 7, "*"}, {24, 10, "3."}, {34, 10, "4."}}),
       [](auto& d) { d.ExpectEnabled(IdAt("6300", 17), false).ExpectEnabled(IdAt("6300", 24)).Ok(); },
       Written(xc, {{17, 7, "*"}, {24, 10, "3."}, {34, 10, "4."}}), "*", "*"},
      {"text typed before a plane is chosen gives way to the line's values", "4100", xc,
       [&](auto& d) {
         d.SetText(at44of41, "99").Select(plane41, "XY").ExpectText(at44of41, "5.").ExpectText(IdAt("4100", 34), "").Ok();
       },
       Written(xc, {{17, 7, "XY"}, {34, 10, ""}}), "XC", "XY"},
      {"columns 0 to 16 are kept whatever they hold", "4200", odd,
       [](auto& d) {
         d.ExpectText(IdAt("4200", 6), "LINIE RE").ExpectEnabled(IdAt("4200", 6), false).Select(IdAt("4200", 17), "/Y")
             .SetText(IdAt("4200", 24), "1").Ok();
       },
       Written(odd, {{17, 7, "/Y"}, {24, 10, "1"}, {34, 10, ""}}), "XC", "/Y"},
      {"a short unit line: fields past its end are empty, OK gives 131 columns", "4400", "5     LINIE IN   XC",
       [](auto& d) {
         d.ExpectText(IdAt("4400", 44), "").Select(IdAt("4400", 17), "/Y").SetText(IdAt("4400", 124), "1,5").Ok();
       },
       Cols({{0, "5     LINIE IN   /Y"}, {124, "1.5"}}), "XC", "/Y"},
  };
  RunMillingCases(cases);
}

// The columns a dialog keeps when every field it shows gets a new value.
TEST_F(MillingUnitTest, EveryFieldWrittenAndTheOtherColumnsKept) {
  struct Kept {
    std::string_view code;
    std::string_view caption;
    std::vector<std::pair<int, int>> columns;  // first, last
  } cases[] = {
      {"4000", "Linie Mt Einheit", {{0, 16}, {84, 93}, {114, 130}}},
      {"4100", "Linie Re Einheit", {{0, 16}}},
      {"4200", "Linie Li Einheit", {{0, 16}}},
      {"4300", "Linie Au Einheit", {{0, 16}, {94, 113}}},
      {"4400", "Linie In Einheit", {{0, 16}, {94, 113}}},
      {"5000", "Fase Re Einheit", {{0, 16}, {74, 93}, {114, 130}}},
      {"5100", "Fase Li Einheit", {{0, 16}, {74, 93}, {114, 130}}},
      {"5200", "Fase Au Einheit", {{0, 16}, {74, 130}}},
      {"5300", "Fase in Einheit", {{0, 16}, {74, 130}}},
      {"6000", "Flach Einheit", {{0, 16}, {54, 63}, {74, 83}, {94, 130}}},
      {"6100", "Plan Einheit", {{0, 16}, {54, 63}, {74, 83}, {94, 130}}},
      {"6200", "Erh\xF6hung Einheit", {{0, 16}, {54, 63}, {104, 130}}},
      {"6300", "Tasche Einheit", {{0, 16}, {54, 63}, {124, 130}}},
      {"6400", "Tas.Erh Einheit", {{0, 16}, {54, 63}, {104, 130}}},
      {"6500", "Tas.Vert Einheit", {{0, 16}, {54, 63}, {104, 130}}},
      {"6600", "Nuten Einheit", {{0, 16}, {104, 130}}},
  };
  std::set<std::string_view> codes;
  for (const Kept& c : cases) {
    SCOPED_TRACE(std::string(c.code));
    codes.insert(c.code);
    const LineDialogSpec* spec = edtest::SpecOf(c.code);
    ASSERT_NE(spec, nullptr);
    ui::script::Driver d;
    d.Expect(IddOf(c.code)).ExpectCaption(c.caption).Select(IdAt(c.code, 17), "/Y");
    for (const LineField& field : spec->fields) {
      if (field.control == FieldControl::Edit) d.SetText(field.valueId, "7");
      else if (field.control == FieldControl::Combo && field.column != 17) d.Select(field.valueId, 1);
    }
    d.Ok();
    LineRun run = RunLine(c.code, edtest::kMillingTitle, std::string(kTextColumns, 'k'), d);
    EXPECT_TRUE(d.Finished()) << d.Report();
    ASSERT_EQ(run.line.size(), kTextColumns);
    std::string expected(kTextColumns, '.');
    for (auto [first, last] : c.columns) expected.replace(first, last - first + 1, last - first + 1, 'k');
    std::string kept = run.line;
    for (char& ch : kept) ch = ch == 'k' ? 'k' : '.';
    EXPECT_EQ(kept, expected);
  }
  EXPECT_EQ(codes.size(), std::size(kMillingCodes));
}

TEST_F(MillingUnitTest, KeyClassesOfTheFocusNames) {
  struct KeyCase {
    std::string_view code;
    int column;
    std::string_view focusName;
    std::string_view typed;
    std::string_view shown;
  } cases[] = {
      // The plane is the only whole-number field; no letter passes anywhere.
      {"4000", 17, "Wert2", "1,.-5a", "15"},   {"6600", 17, "Wert2", ",", "XC"},
      {"4000", 24, "Wert3", "-1,5a", "-1.5"},  {"4000", 34, "Wert4", "2.5", "2.5"},
      {"4000", 44, "Wert5", "3,", "3."},       {"4000", 64, "Wert7", "4,5", "4.5"},
      {"4000", 94, "Wert9", "1,", "1."},       {"4000", 104, "Wert10", "-2", "-2"},
      {"4100", 84, "Wert9", "0,1", "0.1"},     {"4100", 114, "Wert12", "1,5", "1.5"},
      {"4200", 124, "Wert13", "123456789", "1234567"},
      {"4300", 84, "Wert9", "9", "9"},         {"4300", 114, "Wert10", "7,", "7."},
      {"4400", 124, "Wert11", "-,5", "-.5"},
      {"5000", 64, "Wert7", "0,5", "0.5"},     {"5000", 94, "Wert8", "1,", "1."},
      {"5100", 104, "Wert9", "2,", "2."},      {"5300", 54, "Wert6", "b6", "6"},
      {"6000", 64, "Wert6", "1,", "1."},       {"6100", 84, "Wert7", "0,2", "0.2"},
      {"6200", 74, "Wert7", "3,", "3."},       {"6400", 94, "Wert9", "0,3", "0.3"},
      {"6300", 104, "Wert10", "99,", "99."},   {"6300", 114, "Wert11", "-0,5", "-0.5"},
      {"6600", 54, "Wert6", ",", "."},         {"6600", 64, "Wert7", "5", "5"},
      {"6600", 74, "Wert8", "6", "6"},         {"6600", 84, "Wert9", "1,", "1."},
      {"6600", 94, "Wert10", "2,", "2."},
  };
  const std::string line = Cols({{0, "1"}, {6, "UNIT"}, {17, "XC"}});
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.column));
    int id = IdAt(c.code, c.column);
    ui::script::Driver d;
    d.Expect(IddOf(c.code))
        .ExpectFocus(IdAt(c.code, 17))
        .Do([](auto&) { EXPECT_EQ(g_focusField, "Wert2"); })
        .Type(id, c.typed)
        .ExpectText(id, c.shown)
        .Do([&c](auto&) { EXPECT_EQ(g_focusField, c.focusName); })
        .Cancel();
    RunLine(c.code, edtest::kMillingTitle, line, d);
    EXPECT_TRUE(d.Finished()) << d.Report();
  }
}

const std::string kSep = edtest::Separator();
const std::string kLineZC =
    "FRM     PTN      Z-KOR     R-KOR     Z         C         R/th      I         J         P         CNR       R-VORS    RT";
const std::string kLineXC =
    "FRM     PTN      Z-KOR     R-KOR     R/x       C/y       R/th      I         J         P         CNR       R-VORS    RT";
const std::string kLineZY =
    "FRM     PTN      Z-KOR     R-KOR     Z         Y         R/th      I         J         P         CNR       R-VORS    RT";

const std::string kFiguresXC = edtest::BlockOf(
    {{kLineXC, "0000"}, {" 1      LIN     0.", "C902"}, {" 2      LIN     5.", "C902"}, {kSep, "0000"}});

// A milling unit block of the standard shape: unit, tool and figure sections.
std::string MillingBlock(std::string_view code, std::string_view plane = "XC", std::string_view first = "*",
                         std::string_view second = "*", const std::string& figures = kFiguresXC) {
  std::string unit = Cols({{0, "1"}, {6, "UNIT"}, {17, plane}, {24, first}, {34, second}, {44, "5."}});
  return edtest::BlockOf({{kSep, "0000"}, {edtest::kMillingTitle, "0000"}, {unit, code}, {"SNr.  WKZ", "0000"},
                          {" 1    SCHAFTFR", "B100"}}) +
         figures;
}

// Through the editor's export: the main block dialog, the unit's dialog, and
// the dispatcher's rebuild of the figure section.
TEST_F(MillingUnitTest, PlaneChangeRebuildsTheFigureSection) {
  auto rebuilt = [](const std::string& heading, std::string_view code) {
    return edtest::BlockOf({{heading, "0000"}, {" 1", code}, {kSep, "0000"}});
  };
  struct Case {
    const char* name;
    std::string_view code;
    std::string_view plane;
    std::string expect;
  } cases[] = {
      {"XC to ZC", "4000", "ZC", MillingBlock("4000", "ZC", "*", "*", rebuilt(kLineZC, "C802"))},
      {"XC to ZY", "4300", "ZY", MillingBlock("4300", "ZY", "*", "", rebuilt(kLineZY, "CA02"))},
      {"XC to /Y", "5200", "/Y", MillingBlock("5200", "/Y", "", "", rebuilt(kLineZY, "CF02"))},
      {"XC to XY: the heading of XC", "6300", "XY", MillingBlock("6300", "XY", "*", "", rebuilt(kLineXC, "CB02"))},
      {"XC to XCi is the same plane", "6600", "XCi", MillingBlock("6600", "XCi")},
      {"Cancel", "6000", "ZC", MillingBlock("6000")},
  };
  edtest::EditorLibrary library(root);
  for (const Case& c : cases) {
    ui::script::Driver d;
    d.Expect(3000).Select(3000, 2).Expect(IddOf(c.code)).Select(IdAt(c.code, 17), c.plane);
    if (std::string_view(c.name) == "Cancel") d.Cancel();
    else d.Ok();
    d.Expect(3000).Ok();
    std::string out = library.Edit(MillingBlock(c.code));
    EXPECT_TRUE(d.Finished()) << c.name << "\n" << d.Report();
    EXPECT_EQ(out, c.expect) << c.name;
  }
}

// Every milling unit line of a corpus of well-formed blocks, opened through
// the dispatcher and confirmed unchanged, comes back byte for byte, and no
// figure section is rebuilt.
TEST_F(MillingUnitTest, CorpusLinesComeBackUnchanged) {
  const std::set<std::string_view> ours(std::begin(kMillingCodes), std::end(kMillingCodes));
  edtest::CorpusRoundTrip how;
  how.opens = [&ours](std::string_view code, const RecordEntry*) { return ours.count(code) != 0; };
  EXPECT_EQ(edtest::RoundTripCorpus("editor/matrix_i/testdata/milling_units_40_to_66.txt", how).size(), ours.size());
}

}  // namespace
}  // namespace editor
