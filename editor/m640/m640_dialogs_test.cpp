// The 640M dialogs that differ from the Smart M ones, run as a user would.
#include <gtest/gtest.h>

#include <functional>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/m640/m640_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::ToolEntry;
using edtest::With;
using ui::script::Driver;

class M640DialogTest : public edtest::LineCaseTest {
 protected:
  M640DialogTest() : edtest::LineCaseTest(M640Frame()) {}

  // Runs the dialog of the code (its IDD from the record table).
  void RunUnitCases(std::span<const edtest::LineCase> cases, std::string_view code) {
    RunCases(code, Frame().Record(RecordKey(code))->idd, cases);
  }
};

// Text in every column from `from` on.
std::string Tail(std::string line, std::size_t from) {
  for (std::size_t column = from; column < kTextColumns; ++column) line[column] = static_cast<char>('a' + column % 26);
  return line;
}

const std::string kGridTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "W2"}, {27, "W3"}, {37, "W4"}, {47, "W5"},
                                     {57, "W6"}, {67, "W7"}, {77, "W8"}, {87, "W9"}, {97, "W10"}});

TEST_F(M640DialogTest, EndUnit) {
  const std::string end = Tail(Cols({{0, "9"}, {6, "ENDE"}, {17, "0"}, {27, "1"}, {37, "2"}, {47, "BELI.PKT"},
                                     {57, "5"}, {67, "six"}, {77, "seven"}, {87, "eight"}}), 97);
  const edtest::LineCase cases[] = {
      {"1 leaves fields 4 to 9 unused, 0 opens them empty", kGridTitle, end,
       [](Driver& d) {
         d.ExpectCaption("Ende Einheit").ExpectText(22014, "BELI.PKT").ExpectText(22016, "six")
             .ExpectSelection(22013, 2).Select(22011, "1");
         for (int id = 22014; id <= 22018; ++id) d.ExpectText(id, "*").ExpectEnabled(id, false);
         d.ExpectEnabled(22013, false).Select(22011, "0");
         for (int id = 22013; id <= 22018; ++id) d.ExpectEnabled(id);
         d.ExpectText(22014, "").SetText(22018, "9.").Ok();
       },
       Tail(Cols({{0, "9"}, {6, "ENDE"}, {17, "0"}, {27, "1"}, {87, "9."}}), 97)},
      {"the point word is a free field and is written back", kGridTitle, end,
       [](Driver& d) { d.ExpectText(22009, "W9").Ok(); }, end},
  };
  RunUnitCases(cases, "0400");
}

TEST_F(M640DialogTest, MCodeUnit) {
  const std::string line = Cols({{0, "3"}, {6, "M CODE"}, {15, "x"}, {16, "12"}, {21, "3"}, {31, "4"}, {59, "keep"},
                                 {71, "7"}, {101, "10"}, {109, "rest"}});
  const edtest::LineCase cases[] = {
      {"digits only, cells on their columns, the columns between kept", kGridTitle, line,
       [](Driver& d) {
         d.ExpectCaption("M-Code Einheit").ExpectText(21714, "M CODE").Type(21715, "5.,-67").Type(21723, "99").Ok();
       },
       With(line, {{16, "567 "}, {101, "99"}})},
  };
  RunUnitCases(cases, "0700");
}

TEST_F(M640DialogTest, IndexUnitHasItsOwnResource) {
  Driver d;
  d.Expect(11053).ExpectCaption("Indexier Einheit").Ok();
  std::string line = Cols({{0, "4"}, {6, "INDEXIER"}, {53, "*"}, {65, "*"}, {77, "1."}, {89, "RECHTS"}});
  EXPECT_EQ(RunLine("0C00", kGridTitle, line, d).line, line);
  EXPECT_TRUE(d.Finished()) << d.Report();
}

TEST_F(M640DialogTest, CircularMillingSwitch) {
  const std::string line = Cols({{0, "5"}, {6, "KRS.FRAS"}, {17, "0"}, {57, "3"}, {67, "6."}, {77, "7."},
                                 {87, "8."}, {97, "9."}, {107, "keep"}});
  const edtest::LineCase cases[] = {
      {"2 leaves only the field at 97; typed text before it stays", kGridTitle, line,
       [](Driver& d) {
         d.ExpectCount(22711, 3).SetText(22712, "12.5").Select(22711, "2");
         for (int id : {22715, 22716, 22717, 22718}) d.ExpectEnabled(id, false);
         d.ExpectEnabled(22719).ExpectText(22712, "12.5").Ok();
       },
       Cols({{0, "5"}, {6, "KRS.FRAS"}, {17, "2"}, {27, "12.5"}, {57, "*"}, {67, "*"}, {77, "*"}, {87, "*"},
             {107, "keep"}})},
      {"0 and 1", kGridTitle, line,
       [](Driver& d) {
         d.Select(22711, "1").ExpectEnabled(22715).ExpectEnabled(22716, false).ExpectEnabled(22718)
             .Select(22711, "0").ExpectEnabled(22716).ExpectEnabled(22718, false).Ok();
       },
       Cols({{0, "5"}, {6, "KRS.FRAS"}, {17, "0"}, {87, "*"}, {97, "*"}, {107, "keep"}})},
      {"a line with 2 opens with its own values", kGridTitle, With(line, {{17, "2"}}),
       [](Driver& d) { d.ExpectEnabled(22715).ExpectText(22716, "6.").Ok(); }, With(line, {{17, "2"}})},
  };
  RunUnitCases(cases, "2600");
}

// The line, chamfer and face units lie on one grid: seven fields to 86,
// five to 66 for the chamfers, nine to 106 for TASCHE.
TEST_F(M640DialogTest, MillingUnitsOnTheirGrid) {
  struct Case {
    const char* name;
    std::string_view code;
    std::string data;
    std::function<void(Driver&)> steps;
    std::string expect;
  };
  const std::string lineR = Tail(Cols({{0, "6"}, {6, "LINIE R"}, {47, "3"}, {77, "1."}}), 87);
  const std::string flat = Cols({{0, "7"}, {6, "FLACH"}, {37, "3"}, {47, "4"}});
  const std::string chamfer = Tail(Cols({{0, "8"}, {6, "FASEN R"}, {57, "OFFEN"}}), 67);
  const std::string tasche = Tail(Cols({{0, "9"}, {6, "TASCHE"}, {47, "2"}, {57, "5"}, {97, "9."}}), 107);
  const Case cases[] = {
      {"Linie R ends at 86 and keeps what its Smart M twin had after it", "4100", lineR,
       [](Driver& d) { d.ExpectSelection(22047, 2).SetText(22050, "2.").Ok(); }, With(lineR, {{77, "2."}})},
      {"FLACH: 37 is an edit field, 47 the digit cell", "6000", flat,
       [](Driver& d) { d.ExpectText(22126, "3").ExpectSelection(22127, 3).Select(22127, "9").Ok(); },
       With(flat, {{47, "9"}})},
      {"a chamfer's 57 is an edit field that takes no letters", "5000", chamfer,
       [](Driver& d) { d.ExpectText(22078, "OFFEN").Type(22078, "a1,").Ok(); }, With(chamfer, {{57, "1.   "}})},
      {"TASCHE ends at 106", "6300", tasche,
       [](Driver& d) { d.ExpectSelection(22177, 1).ExpectSelection(22178, 4).ExpectText(22182, "9.").Ok(); }, tasche},
      {"an unused field of TASCHE MIT VERTIEFUNG", "6500", Cols({{6, "TAS VERT"}, {77, "*"}}),
       [](Driver& d) { d.ExpectEnabled(22214, false).ExpectText(22200, "EINH").ExpectText(22199, "W2").Ok(); },
       Cols({{6, "TAS VERT"}, {77, "*"}})},
      {"Linie A's ids skip one", "4300", Cols({{6, "LINIE A"}, {17, "1."}}),
       [](Driver& d) { d.ExpectText(23809, "LINIE A").ExpectText(23810, "1.").ExpectText(23807, "W8").Ok(); },
       Cols({{6, "LINIE A"}, {17, "1."}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    d.Expect(Frame().Record(RecordKey(c.code))->idd);
    c.steps(d);
    EXPECT_EQ(RunLine(c.code, kGridTitle, c.data, d).line, c.expect);
    EXPECT_TRUE(d.Finished()) << d.Report();
  }
}

// ---- Tool and shape lines ----

const std::string kToolTitle = Cols({{0, "SNr."}, {6, "WKZ"}, {20, "NENN"}, {30, "PRIO"}, {35, "H1"}, {47, "H2"},
                                     {59, "H3"}, {71, "H4"}, {83, "H5"}, {95, "H6"}, {107, "UMF"}, {113, "VORS"},
                                     {119, "M1"}, {123, "M2"}, {127, "M3"}});

TEST_F(M640DialogTest, ToolLinesEndAt126) {
  const std::string drill = Cols({{0, " 1"}, {6, "BOHRER"}, {20, "5."}, {119, "8"}, {123, "9"}, {127, "1234"}});
  g_toolList = {ToolEntry("ZE.BOH.", "10.", "")};
  const edtest::LineCase point[] = {
      {"the last four columns are no field's", kToolTitle, drill,
       [](Driver& d) { d.ExpectText(22239, "WKZ-Liste").SetText(23327, "7").Ok(); }, With(drill, {{123, "7"}})},
      {"a centre drill leaves field 9 empty", kToolTitle, drill,
       [](Driver& d) {
         d.Select(22232, 0).ExpectEnabled(23319, false).ExpectEnabled(23321, false).ExpectText(23322, "")
             .ExpectEnabled(23322).Ok();
       },
       Cols({{0, " 1"}, {6, "ZE.BOH."}, {20, "10."}, {47, "*"}, {59, "*"}, {71, "*"}, {127, "1234"}})},
      {"a tap's thread picker has its own group and label ids", kToolTitle, With(drill, {{6, "GEW.BOHR"}}),
       [](Driver& d) {
         d.Focus(23315).Expect(31000).ExpectText(22236, "Gewindearten").ExpectText(22237, "Ergebnis:").Cancel()
             .Expect(11014).Ok();
       },
       With(drill, {{6, "GEW.BOHR"}})},
  };
  RunCases("B000", 11014, point);
  const edtest::LineCase line[] = {
      {"the line tool keeps columns 127 to 130", kToolTitle, With(drill, {{0, "R"}, {6, "SCHAFTFR"}}),
       [](Driver& d) { d.ExpectChecked(24430).Click(24431).Ok(); },
       With(drill, {{0, "F"}, {6, "SCHAFTFR"}, {83, "*"}})},
  };
  RunCases("B100", 11027, line);
}

TEST_F(M640DialogTest, FaceToolOnTheLineToolsColumns) {
  const std::string face = Cols({{0, "R"}, {6, "PLANFR"}, {20, "80."}, {35, "1."}, {47, "2."}, {59, "RECHTS"},
                                 {71, "G01"}, {83, "3."}, {95, "4."}, {107, "500"}, {127, "keep"}});
  g_toolList = {ToolEntry("PLANFR", "100.", "A")};
  struct Case {
    const char* key;
    std::function<void(Driver&)> steps;
    std::string expect;
  } cases[] = {
      {"63Wkz",
       [](Driver& d) {
         d.ExpectCaption("Fl\xE4" "chen WKZ Sequenz").ExpectText(22239, "WKZ-Liste").ExpectCount(25322, 2)
             .ExpectSelection(25322, 0).ExpectCount(25323, 2).ExpectSelection(25323, 1).ExpectText(25324, "3.")
             .Select(25323, "G00").ExpectEnabled(25324).Click(25335).ExpectText(25324, "*")
             .ExpectEnabled(25324, false).Ok();
       },
       With(face, {{0, "F"}, {71, "G00"}, {83, "* "}})},
      {"60Wkz",
       [](Driver& d) {
         d.ExpectCount(25322, 8).Select(22232, 0).ExpectEnabled(25323, false).ExpectText(25320, "?")
             .ExpectText(25324, "").Ok();
       },
       Cols({{0, "R"}, {6, "PLANFR"}, {20, "100."}, {29, "A"}, {35, "?"}, {47, "?"}, {71, "*"}, {127, "keep"}})},
      {"61Wkz",
       [](Driver& d) { d.ExpectCount(25322, 4).Select(22232, 0).ExpectEnabled(25323).Ok(); },
       Cols({{0, "R"}, {6, "PLANFR"}, {20, "100."}, {29, "A"}, {35, "?"}, {47, "?"}, {127, "keep"}})},
  };
  for (const Case& c : cases) {
    g_unitToolKey = c.key;
    Driver d;
    d.Expect(11066);
    c.steps(d);
    EXPECT_EQ(RunLine("B200", kToolTitle, face, d).line, c.expect) << c.key;
    EXPECT_TRUE(d.Finished()) << c.key << d.Report();
  }
}

TEST_F(M640DialogTest, ToolKeysByFocusedField) {
  const edtest::FocusProbe probes[] = {
      {"B000", 11014, 23324, "Wert11", "1"}, {"B000", 11014, 23325, "Wert12", "1.-."},
      {"B000", 11014, 23327, "Wert14", "1"}, {"B100", 11027, 24427, "Wert14", "1"},
      {"B200", 11066, 25316 + 10, "Wert11", "1"}, {"B200", 11066, 25327, "Wert12", "1.-."},
      {"B200", 11066, 25329, "Wert14", "1"}, {"B200", 11066, 25318, "Wert3", "a"},
  };
  RunProbes(probes);
}

TEST_F(M640DialogTest, FreeContourEndsAt86) {
  const std::string element = Tail(Cols({{0, "S"}, {7, "LINIE"}, {17, "1."}, {76, "R"}, {77, "2."}}), 87);
  const edtest::LineCase cases[] = {
      {"an element empties fields 2 to 9 only", "", element,
       [](Driver& d) { d.Select(25411, "LINKS").ExpectText(25419, "").Ok(); },
       Tail(Cols({{0, "S"}, {7, "LINKS"}}), 87)},
  };
  RunCases("C200", 11037, cases);
}

}  // namespace
}  // namespace editor
