// The measurement, point, line, chamfer and face milling unit dialogs, run
// as a user would: one table of lines, what is done to them and the line after.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "editor/core/dialogs/line_cases.h"
#include "editor/core/editor_state.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/smart_m/smart_m_frame.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::Cols;
using edtest::With;
using ui::script::Driver;

class SmartMUnitLineTest : public edtest::EditorTest {
 protected:
  SmartMUnitLineTest() : edtest::EditorTest(SmartMFrame()) {}
};

// The thread designation picker: a metric size built and taken.
constexpr int kThreadPicker = 31000, kMetricSize = 33010, kTake = 33014, kDesignation = 33000;
void PickMetric(Driver& d, std::string_view size) { d.Type(kMetricSize, size).Click(kTake).Ok(); }

const std::string kTitle = Cols({{0, "ENr."}, {6, "EINH"}, {17, "BOHR-DM"}, {27, "TIEFE"}, {37, "FASE"}, {47, "ART"},
                                 {57, "WERT5"}, {67, "WERT6"}, {77, "WERT7"}, {87, "WERT8"}, {97, "WERT9"}});
// Text in every column that belongs to no field of the unit.
std::string Framed(std::string_view name, std::size_t gridEnd) {
  std::string line = Cols({{0, "12345"}, {6, name}});
  for (std::size_t column = gridEnd; column < kTextColumns; ++column)
    line[column] = static_cast<char>('a' + column % 26);
  return line;
}

struct UnitCase {
  const char* name;
  std::string_view code;
  const std::string& title;
  std::string data;
  std::function<void(Driver&)> steps;  // end the dialog
  std::string expect;
};

TEST_F(SmartMUnitLineTest, UnitLinesEditedAsAUserWould) {
  const std::string drill = With(Framed("BOHREN", 47), {{17, "10."}, {27, "20."}, {37, "1."}});
  const std::string sink = With(Framed("R.SENKEN", 67), {{17, "10."}, {27, "20."}, {37, "1."}});
  const std::string sBoh = With(Framed("A.BOH S2", 127), {{17, "1"}, {57, "2"}, {117, "9"}});
  const std::string tap = With(Framed("GEW.BOH", 77), {{17, "M 8"}, {27, "20."}, {67, "1"}});
  const std::string circular =
      With(Framed("KRS.FRAS", 107), {{17, "0"}, {27, "3."}, {67, "5."}, {77, "6."}, {87, "7."}, {97, "8."}});
  const std::string centre = With(Framed("LINIE MT", 87), {{47, "3"}, {67, "OFFEN"}, {77, "*"}});
  const std::string chamfer = With(Framed("FASEN R", 77), {{17, "1."}, {57, "*"}, {67, "GESCHL"}});
  const std::string probe = Cols({{0, "3"}, {6, "MMS"}, {15, "TASTER"}, {31, "5."}, {40, "A"}, {41, "12."}, {51, "1"},
                                  {61, "keep"}});
  const std::string measure = Cols({{0, " 1"}, {6, "TAS-X"}, {27, "1."}, {37, "2."}, {47, "3."}, {57, "4."}, {67, "5."},
                                    {77, "*"}, {87, "7."}, {97, "8."}, {107, "keep"}});
  // The nominal size's heading is a column wider than its value.
  const std::string probeTitle =
      Cols({{0, "ENr."}, {6, "EINH"}, {15, "WKZ"}, {31, "NENN-DM123"}, {41, "NR."}, {51, "SCHALT"}});
  g_toolList = {edtest::ToolEntry("TASTER", "6.", "B"), edtest::ToolEntry("KUGELFR", "10.")};
  const std::string pocket = With(Framed("TASCHE", 97), {{37, "2"}, {47, "5"}, {57, "12"}});
  const UnitCase cases[] = {
      {"a probe from the tool list", "0800", probeTitle, probe,
       [](Driver& d) {
         d.ExpectCaption("MMS Einheit").ExpectText(21802, "NENN-DM123").ExpectText(21807, "5.")
             .Select(22232, edtest::ToolEntry("TASTER", "6.", "B")).ExpectText(21806, "TASTER")
             .ExpectText(21809, "").ExpectSelection(21810, -1).Ok();
       },
       Cols({{0, "3"}, {6, "MMS"}, {15, "TASTER"}, {31, "6."}, {40, "B"}, {61, "keep"}})},
      {"a measuring type presets the cells", "A200", kTitle, measure,
       [](Driver& d) {
         d.ExpectCaption("MMS Sequenz").SetText(21821, "9.").Select(21820, "FLA-Z").ExpectText(21821, "")
             .ExpectEnabled(21827, false).ExpectEnabled(21826).Select(21820, "BRG-XY").ExpectEnabled(21826, false)
             .ExpectText(21827, "").Ok();
       },
       Cols({{0, " 1"}, {6, "BRG-XY"}, {77, "*"}, {107, "keep"}})},
      {"a measuring type no entry begins with stays", "A200", kTitle, With(measure, {{6, "QQ   "}}),
       [](Driver& d) { d.ExpectSelection(21820, -1).Focus(21827).ExpectText(21829, "Durchmesser/Breite").Ok(); },
       With(measure, {{6, "QQ   "}})},
      {"the drilling unit rewrites columns 17 to 46 only", "2000", kTitle, drill,
       [](Driver& d) { d.ExpectCaption("Bohren Einheit").ExpectText(22104, "BOHREN").SetText(22107, "2.5").Ok(); },
       With(drill, {{37, "2.5"}})},
      {"only the fields are rewritten", "2200", kTitle, sink,
       [](Driver& d) { d.ExpectCaption("R.Senken Einheit").ExpectText(22301, "BOHR-DM").ExpectText(22306, "R.SENKEN")
                           .SetText(22308, "-5.5").Ok(); },
       With(sink, {{27, "-5.5"}})},
      {"the twelfth field ends at 126", "2B00", kTitle, sBoh,
       [](Driver& d) { d.SetText(23221, "12345.6789").Select(23223, "5").Ok(); },
       With(sBoh, {{97, "12345.6789"}, {117, "5"}})},
      {"a value stops at its field's width", "2200", kTitle, sink,
       [](Driver& d) { d.SetText(22307, "123456789012").Ok(); }, With(sink, {{17, "1234567890"}})},
      {"comma types a point, letters and space nothing, Escape stays, Enter confirms", "2200", kTitle, sink,
       [](Driver& d) { d.Type(22309, "1,5a b").Key(0, ui::VK_ESCAPE).Key(0, ui::VK_RETURN); },
       With(sink, {{37, "1.5"}})},
      {"the thread picker builds the size", "2400", kTitle, tap,
       [](Driver& d) {
         d.SetText(22509, "7.").Focus(22508).Expect(kThreadPicker).ExpectText(kDesignation, "M 8");
         PickMetric(d, "10");
         d.Expect(11006).ExpectText(22508, "M 10").ExpectText(22509, "7.").Ok();
       },
       With(tap, {{17, "M 10"}, {27, "7.  "}})},
      {"the thread picker cancelled", "2700", kTitle, With(Framed("SGEW.BOH", 117), {{17, "UN 1/4-20"}}),
       [](Driver& d) {
         d.Focus(22812).Expect(kThreadPicker).Cancel().Expect(11009).ExpectText(22812, "UN 1/4-20").Ok();
       },
       With(Framed("SGEW.BOH", 117), {{17, "UN 1/4-20"}})},
      {"an unused thread cell opens no picker", "2400", kTitle, With(tap, {{17, "*  "}}),
       [](Driver& d) { d.ExpectEnabled(22508, false).Ok(); }, With(tap, {{17, "*  "}})},
      {"KRS.FRAS 0 uses fields 7 and 8", "2600", kTitle, circular,
       [](Driver& d) {
         d.SetText(22712, "4.").Select(22711, "0").ExpectEnabled(22716).ExpectEnabled(22718, false).Ok();
       },
       With(circular, {{27, "4."}, {67, "  "}, {77, "  "}, {87, "* "}, {97, "* "}})},
      {"KRS.FRAS 1 uses fields 9 and 10", "2600", kTitle, circular,
       [](Driver& d) {
         d.SetText(22716, "55.").Select(22711, "1").ExpectText(22716, "*").ExpectEnabled(22716, false)
             .ExpectText(22718, "").ExpectEnabled(22719).SetText(22719, "9.").Ok();
       },
       With(circular, {{17, "1"}, {67, "* "}, {77, "* "}, {87, "  "}, {97, "9."}})},
      {"KRS.FRAS switches nothing at the start", "2600", kTitle, circular,
       [](Driver& d) { d.ExpectEnabled(22718).Ok(); },
       circular},
      {"REIBEN keeps a value the list only begins with", "2300", kTitle, With(Framed("REIBEN", 67), {{47, "BOHR"}}),
       [](Driver& d) { d.ExpectSelection(22410, 0).ExpectText(22410, "BOHRER").Ok(); },
       With(Framed("REIBEN", 67), {{47, "BOHR"}})},
      {"REIBEN writes the chosen tool", "2300", kTitle, With(Framed("REIBEN", 67), {{47, "BOHR"}}),
       [](Driver& d) { d.Select(22410, "SCHAFTFR").Select(22411, "1").Ok(); },
       With(Framed("REIBEN", 67), {{47, "SCHAFTFR"}, {57, "1"}})},
      {"a choice writes its entry over the old value", "4000", kTitle, centre,
       [](Driver& d) { d.ExpectSelection(23514, 0).ExpectSelection(23512, 2).Select(23514, "GESCHL").Ok(); },
       With(centre, {{67, "GESCHL"}})},
      {"an unused combo cell is disabled, shows nothing and keeps its *", "4000", kTitle, centre,
       [](Driver& d) { d.ExpectEnabled(23515, false).ExpectSelection(23515, -1).Ok(); }, centre},
      {"Linie R: a free field at 67, open-closed at 77 and 87", "4100", kTitle,
       With(Framed("LINIE R", 117), {{47, "3"}, {77, "OFFEN"}, {87, "G"}}),
       [](Driver& d) { d.ExpectSelection(23615, 2).ExpectSelection(23619, 1).SetText(23617, "12.5").Ok(); },
       With(Framed("LINIE R", 117), {{47, "3"}, {67, "12.5"}, {77, "OFFEN"}, {87, "G"}})},
      {"Linie A keeps the columns after its grid", "4300", kTitle, With(Framed("LINIE A", 97), {{57, "1."}}),
       [](Driver& d) { d.SetText(23814, "2.").Ok(); }, With(Framed("LINIE A", 97), {{57, "2."}})},
      {"chamfer: typing into a choice's edit part writes nothing", "5000", kTitle, chamfer,
       [](Driver& d) { d.ExpectSelection(24013, 1).ExpectEnabled(24012, false).Type(24013, "12").Ok(); }, chamfer},
      {"chamfer: a choice replaces the rest of its cell", "5000", kTitle, chamfer,
       [](Driver& d) { d.Select(24013, "OFFEN").Ok(); }, With(chamfer, {{67, "OFFEN "}})},
      {"outside chamfer keeps the columns after its grid", "5200", kTitle, With(Framed("FASEN A", 57), {{47, "3."}}),
       [](Driver& d) { d.SetText(24209, "").Ok(); }, With(Framed("FASEN A", 57), {{47, "  "}})},
      {"FLACH keeps the columns after its grid", "6000", kTitle, With(Framed("FLACH", 57), {{37, "4"}}),
       [](Driver& d) { d.Select(24608, "9").Ok(); }, With(Framed("FLACH", 57), {{37, "9"}})},
      {"TASCHE: a choice changes only its own cell", "6300", kTitle, pocket,
       [](Driver& d) { d.ExpectSelection(24912, 1).ExpectSelection(24913, 4).Select(24912, "7").Ok(); },
       With(pocket, {{37, "7"}})},
      {"NUTEN has an edit field at 37", "6600", kTitle, With(Framed("NUTEN", 87), {{37, "1"}, {47, "12"}}),
       [](Driver& d) { d.ExpectText(25211, "1").ExpectSelection(25212, -1).Ok(); },
       With(Framed("NUTEN", 87), {{37, "1"}, {47, "12"}})},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordEntry* entry = Frame().Record(RecordKey(c.code));
    ASSERT_NE(entry, nullptr);
    Driver driver;
    driver.Expect(entry->idd);
    c.steps(driver);
    LineRun run = RunLine(c.code, c.title, c.data, driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(run.line, c.expect);
  }
}

// Focus names: every field sets its own, but the two quiet digit cells
// leave the one before, and the thread and switch cells set "Wert2".
TEST_F(SmartMUnitLineTest, FocusNames) {
  struct Case {
    std::string_view code;
    int first, second;
    const char* after;
  } cases[] = {
      {"2600", 22712, 22715, "Wert3"},  // KRS.FRAS digit at 57
      {"2A00", 23114, 23119, "Wert5"},  // A.BOH T2 digit at 97
      {"2600", 22712, 22711, "Wert2"},  // the switch
      {"2B00", 23213, 23223, "Wert12"},
  };
  for (const Case& c : cases) {
    Driver driver;
    const RecordEntry* entry = Frame().Record(RecordKey(c.code));
    std::string seen;
    driver.Expect(entry->idd).Focus(c.first).Focus(c.second).Do([&seen](auto&) { seen = g_focusField; }).Ok();
    RunLine(c.code, kTitle, Framed("X", 127), driver);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(seen, c.after) << c.code << " " << c.second;
  }
  Driver tap;
  std::string seen;
  tap.Expect(11006).Focus(22508).Expect(kThreadPicker).Do([&seen](auto&) { seen = g_focusField; }).Cancel()
      .Expect(11006).Ok();
  RunLine("2400", kTitle, Framed("GEW.BOH", 77), tap);
  EXPECT_TRUE(tap.Finished()) << tap.Report();
  EXPECT_EQ(seen, "Wert2");
}

// The keyword lists come from the loaded language and write its texts.
TEST_F(SmartMUnitLineTest, KeywordListsInTheLoadedLanguage) {
  root.Write("Common/LangEnglish.lng",
             "16122\tDRILL\r\n16126\tBORING\r\n16130\tENDMILL\r\n16054\tOPEN\r\n16055\tCLOSED\r\n");
  root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  StartEditorLibrary(SmartMFrame());
  Driver ream;
  ream.Expect(11005).ExpectRow(22410, 2, "ENDMILL").Select(22410, "BORING").Ok();
  EXPECT_EQ(RunLine("2300", kTitle, Framed("REIBEN", 67), ream).line, With(Framed("REIBEN", 67), {{47, "BORING"}}));
  EXPECT_TRUE(ream.Finished()) << ream.Report();
  Driver line;
  line.Expect(11018).Select(23515, "CLOSED").Ok();
  EXPECT_EQ(RunLine("4000", kTitle, Framed("LINIE MT", 87), line).line,
            With(Framed("LINIE MT", 87), {{77, "CLOSED"}}));
  EXPECT_TRUE(line.Finished()) << line.Report();
}

// Every unit line of a corpus of well-formed blocks, opened through the
// dispatcher with its heading and confirmed, comes back byte for byte.
TEST_F(SmartMUnitLineTest, CorpusLinesComeBackUnchanged) {
  std::set<std::string> codes = edtest::RoundTripCorpus("editor/smart_m/testdata/unit_lines_08_to_66.txt");
  std::set<std::string> expected = {"0800", "A200"};
  for (const RecordEntry& entry : SmartMFrame().catalogue)
    if (entry.key >= 0x20 && entry.key <= 0x66) expected.insert(std::string(entry.code));
  EXPECT_EQ(codes, expected);
}

}  // namespace
}  // namespace editor
