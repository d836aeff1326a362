// The face tool sequence dialog, scripted: the two column layouts and the
// pattern lists chosen by the block's first unit, the Z feed and entry method
// rules and the defaults of a new tool.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/case_support.h"
#include "editor/core/testing/block_builder.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::LineCase;
using edtest::ToolEntry;
using edtest::Written;
using ui::script::Driver;

const std::string kMill = ToolEntry("PLANFR", "AUS", "80.", "A");

class FaceToolTest : public edtest::LineCaseTest {
 protected:
  FaceToolTest() { g_toolList = {kMill}; }
  void RunUnit(const char* unitToolKey, std::span<const LineCase> cases) {
    g_unitToolKey = unitToolKey;
    RunCases("B200", 11307, cases);
  }
};

// Units 60 and 61: 12-column fields.
const std::string kTitleA = Cols({{6, "WKZ"}, {20, "NOM-D"}, {30, "VORR"}, {35, "ANF-X"}, {47, "ANF-Y"}, {59, "BA.AR"},
                                  {71, "AVS"}, {83, "ST-A"}, {95, "SB-R"}, {107, "V"}, {113, "F"}, {119, "M"}});
const std::string kLineA = Cols({{0, "R"}, {1, "1"}, {6, "PLANFR"}, {15, "AUS"}, {20, "80."}, {29, "A"}, {30, "1"},
                                 {35, "10."}, {47, "20."}, {59, "EIN-Y"}, {71, "G01"}, {83, "2."}, {95, "60."},
                                 {107, "150"}, {113, "0.2"}, {119, "8"}, {123, "9"}, {127, "10"}});
// Every other unit: 9-column fields.
const std::string kTitleB = Cols({{6, "WKZ"}, {20, "NOM-D"}, {30, "VORR"}, {35, "ANF-X"}, {44, "ANF-Y"}, {53, "BA.AR"},
                                  {62, "AVS"}, {71, "EIN"}, {80, "ST-Z"}, {89, "ST-A"}, {98, "SB-R"}, {107, "V"}});
const std::string kLineB = Cols({{0, "F"}, {1, "2"}, {6, "SCHAFTFR"}, {15, "IN"}, {20, "10."}, {29, "C"}, {30, "2"},
                                 {35, "1."}, {44, "2."}, {53, "RECHTS"}, {62, "G01"}, {71, "ENTSP"}, {80, "0.5"},
                                 {89, "*"}, {98, "1."}, {107, "100"}, {113, "0.1"}, {119, "8"}});

const std::string kG00 = Written(kLineB, {{62, 9, "G00"}, {71, 9, "*"}});

// A new tool in layout A, with its Z feed and plunge Z.
std::string NewToolA(std::string_view zFeed, std::string_view plunge) {
  return Written(kLineA, {{6, 9, "PLANFR"}, {15, 4, "AUS"}, {20, 9, "80."}, {29, 1, "A"}, {30, 5, ""}, {35, 12, "?"},
                          {47, 12, "?"}, {59, 12, ""}, {71, 12, zFeed}, {83, 12, plunge}, {95, 12, ""}, {107, 6, ""},
                          {113, 6, ""}, {119, 4, ""}, {123, 4, ""}, {127, 4, ""}});
}

TEST_F(FaceToolTest, Unit60) {
  const LineCase cases[] = {
      {"12-column fields; no entry method, no plunge per cycle; eight patterns", kTitleA, kLineA,
       [](Driver& d) {
         d.ExpectCaption("Fl\xE4" "chen WKZ Sequenz").ExpectText(25300, "WKZ").ExpectText(25305, "BA.AR")
             .ExpectText(25309, "ST-A").ExpectText(25307, "").ExpectText(25320, "10.").ExpectText(25326, "2.")
             .ExpectText(25327, "60.").ExpectCount(25322, 8).ExpectText(25322, "EIN-Y").ExpectText(25323, "G01")
             .ExpectEnabled(25324, false).ExpectEnabled(25325, false).ExpectChecked(25334).Ok();
       },
       kLineA},
      {"the Z feed changes only itself", kTitleA, kLineA,
       [](Driver& d) {
         d.Select(25323, "G00").ExpectEnabled(25324, false).ExpectEnabled(25325, false).ExpectText(25325, "")
             .Select(25322, "XB-AS").Ok();
       },
       Written(kLineA, {{59, 12, "XB-AS"}, {71, 12, "G00"}})},
      {"a new tool: \"?\" approach, Z feed \"*\"", kTitleA, kLineA,
       [](Driver& d) {
         d.Select(3054, kMill).ExpectText(25320, "?").ExpectText(25323, "").ExpectEnabled(25323, false)
             .ExpectEnabled(25324, false).ExpectEnabled(25326).Ok();
       },
       NewToolA("*", "")},
  };
  RunUnit("60Wkz", cases);
}

TEST_F(FaceToolTest, Unit61) {
  const LineCase cases[] = {
      {"four patterns; a new tool keeps the Z feed empty and open", kTitleA, Written(kLineA, {{0, 1, "F"}}),
       [](Driver& d) {
         d.ExpectCount(25322, 4).ExpectRow(25322, 3, "EIN-Y").Select(3054, kMill).ExpectEnabled(25323)
             .ExpectEnabled(25326, false).ExpectEnabled(25324, false).Select(25323, "G01").Ok();
       },
       Written(NewToolA("G01", "*"), {{0, 1, "F"}})},
  };
  RunUnit("61Wkz", cases);
}

TEST_F(FaceToolTest, OtherUnits) {
  const LineCase cases[] = {
      {"9-column fields; the cut directions as patterns", kTitleB, kLineB,
       [](Driver& d) {
         d.ExpectText(25304, "ANF-Y").ExpectText(25307, "EIN").ExpectText(25308, "ST-Z").ExpectText(25321, "2.")
             .ExpectCount(25322, 2).ExpectText(25322, "RECHTS").ExpectText(25324, "ENTSP").ExpectText(25325, "0.5")
             .ExpectEnabled(25325).ExpectEnabled(25326, false).ExpectChecked(25335).Ok();
       },
       kLineB},
      {"G00 marks the entry method and the plunge per cycle unused; G01 opens both empty", kTitleB, kLineB,
       [](Driver& d) {
         d.Select(25323, "G00").ExpectEnabled(25324, false).ExpectText(25324, "").ExpectText(25325, "*")
             .ExpectEnabled(25325, false).Select(25323, "G01").ExpectEnabled(25324).ExpectEnabled(25325)
             .ExpectText(25325, "").Select(25324, "STAND").Ok();
       },
       Written(kLineB, {{71, 9, "STAND"}, {80, 9, "*"}})},
      {"only ENTSP has a plunge per cycle", kTitleB, kLineB,
       [](Driver& d) {
         d.Select(25324, "HELIX").ExpectText(25325, "*").ExpectEnabled(25325, false).Select(25324, "ENTSP")
             .ExpectText(25325, "").ExpectEnabled(25325).SetText(25325, "0.7").Ok();
       },
       Written(kLineB, {{80, 9, "0.7"}})},
      {"a \"*\" entry method is disabled; nothing else is reset at the start", kTitleB, kG00,
       [](Driver& d) { d.ExpectEnabled(25324, false).ExpectEnabled(25325).Ok(); }, kG00},
      {"a new tool: \"?\" approach, Z feed, entry method and plunge per cycle empty and open", kTitleB, kLineB,
       [](Driver& d) {
         d.Select(3054, kMill).ExpectText(25321, "?").ExpectEnabled(25323).ExpectEnabled(25324).ExpectEnabled(25325)
             .ExpectText(25326, "*").Ok();
       },
       Written(kLineB, {{6, 9, "PLANFR"}, {15, 4, "AUS"}, {20, 9, "80."}, {29, 1, "A"}, {30, 5, ""}, {35, 9, "?"},
                        {44, 9, "?"}, {53, 9, ""}, {62, 9, ""}, {71, 9, ""}, {80, 9, ""}, {89, 9, "*"}, {98, 9, ""},
                        {107, 6, ""}, {113, 6, ""}, {119, 4, ""}, {123, 4, ""}, {127, 4, ""}})},
  };
  RunUnit("62Wkz", cases);
}

// The layout follows the block's first unit: a face tool line of unit 60 in
// a block that begins with unit 62 is read and written in 9-column fields.
TEST_F(FaceToolTest, LayoutFollowsTheBlocksFirstUnit) {
  using edtest::BlockOf;
  const std::string sep = edtest::Separator();
  const std::string unit62 = Cols({{0, "1"}, {6, "STUFE"}});
  const std::string unit60 = Cols({{0, "2"}, {6, "PLAN-FR"}});
  const std::string line = Written(kLineB, {{1, 4, "1"}});
  const std::string block = BlockOf({{sep, "0000"}, {unit62, "6200"}, {sep, "0000"}, {unit60, "6000"},
                                     {kTitleB, "0000"}, {line, "B200"}, {sep, "0000"}});
  Driver d;
  d.Expect(3000).Select(3000, 5).Expect(11307).ExpectText(25321, "2.").SetText(25321, "4.5").Ok().Expect(3000).Ok();
  EXPECT_EQ(RunBlockEditor(block, false),
            BlockOf({{sep, "0000"}, {unit62, "6200"}, {sep, "0000"}, {unit60, "6000"}, {kTitleB, "0000"},
                     {Written(line, {{44, 9, "4.5"}}), "B200"}, {sep, "0000"}}));
  EXPECT_TRUE(d.Finished()) << d.Report();
  EXPECT_EQ(g_unitToolKey, "62Wkz");
}

}  // namespace
}  // namespace editor
