// What the three milling tool dialogs share: the key class and hint of every
// focus name, and a corpus of well-formed blocks whose tool lines, opened in
// the block dialog and confirmed unchanged, come back byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/matrix_i_frame.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"

namespace editor {
namespace {

using ui::script::Driver;

class ToolLinesTest : public edtest::EditorTest {};

// Typed "-1,5x": a numeric field keeps "-1.5", a whole-number field "15", the
// letters field "x".
TEST_F(ToolLinesTest, KeyClassesAndHintsOfTheFocusNames) {
  struct Case {
    const char* code;
    int id;
    const char* focusName;
    const char* text;
    const char* hint;
  } cases[] = {
      {"B000", 3655, "Wert2", "-1.5", "WKZ-Ebene"},
      {"B000", 3657, "Wert3", "-1.5", "Nenndurchmesser WKZ"},
      {"B000", 3658, "Wert4", "x", "WKZ-ID"},
      {"B000", 3660, "Wert5", "15", "Vorrang-Nr."},
      {"B000", 3662, "Wert6", "-1.5", "Durchmesser der Bohrung"},
      {"B000", 3664, "Wert7", "-1.5", "Tiefe der Bohrung"},
      {"B000", 3669, "Wert8", "-1.5", "Vorschubkorrekturdistanz"},
      {"B000", 3672, "Wert11", "-1.5", "Bohrfortschritt in Z-Richtung"},
      {"B000", 3675, "Wert12", "15", "Umfangsgeschwindigkeit"},
      {"B000", 3676, "Wert13", "-1.5", "Vorschub"},
      {"B000", 3678, "Wert14", "15", "M-Code"},
      {"B000", 3680, "Wert15", "15", "M-Code"},
      {"B000", 3682, "Wert16", "15", "M-Code"},
      {"B100", 3933, "Wert2", "-1.5", "WKZ-Ebene"},
      {"B100", 24415, "Wert3", "-1.5", "Nenndurchmesser WKZ"},
      {"B100", 24416, "Wert4", "x", "WKZ-ID"},
      {"B100", 24417, "Wert5", "15", "Vorrang-Nr."},
      {"B100", 24418, "Wert6", "-1.5", "Ann\xE4herungspunkt X"},
      {"B100", 24419, "Wert7", "-1.5", "Ann\xE4herungspunkt Y"},
      {"B100", 24420, "Wert8", "-1.5", "Bearbeitungsverfahren"},
      {"B100", 24421, "Wert9", "-1.5", "Z-Achsen-Vorschub"},
      {"B100", 24422, "Wert10", "-1.5", "Einstechhub Z"},
      {"B100", 24423, "Wert11", "-1.5", "Radialer Einstechhub"},
      {"B100", 24424, "Wert12", "15", "Umfangsgeschwindigkeit"},
      {"B100", 24425, "Wert13", "-1.5", "Vorschub"},
      {"B100", 24426, "Wert14", "15", "M-Code"},
      {"B100", 24427, "Wert15", "15", "M-Code"},
      {"B100", 24428, "Wert16", "15", "M-Code"},
      {"B200", 3934, "Wert2", "-1.5", "WKZ-Ebene"},
      {"B200", 25317, "Wert3", "-1.5", "Nenndurchmesser WKZ"},
      {"B200", 25318, "Wert4", "x", "WKZ-ID"},
      {"B200", 25319, "Wert5", "15", "Vorrang-Nr."},
      {"B200", 25320, "Wert6", "-1.5", "Ann\xE4herungspunkt X"},
      {"B200", 25321, "Wert7", "-1.5", "Ann\xE4herungspunkt Y"},
      {"B200", 25322, "Wert8", "-1.5", "Bearbeitungsverfahren"},
      {"B200", 25323, "Wert9", "-1.5", "Z-Achsen-Vorschub"},
      {"B200", 25324, "Wert1", "-1.5", "Bearbeitungsverfahren"},
      {"B200", 25325, "Wert11", "-1.5", "Einstechhub pro Zyklus"},
      {"B200", 25326, "Wert12", "-1.5", "Einstechhub Z"},
      {"B200", 25327, "Wert13", "-1.5", "Radialer Einstechhub"},
      {"B200", 25328, "Wert14", "15", "Umfangsgeschwindigkeit"},
      {"B200", 25329, "Wert15", "-1.5", "Vorschub"},
      {"B200", 25330, "Wert16", "15", "M-Code"},
      {"B200", 25331, "Wert17", "15", "M-Code"},
      {"B200", 25332, "Wert18", "15", "M-Code"},
  };
  std::string line = PadToTextColumns("R     SCHAFTFR");
  std::string drill = PadToTextColumns("      BOHRER");
  for (const Case& c : cases) {
    const int idd = MatrixIFrame().Record(RecordKey(c.code))->idd;
    const int hintBox = idd == 3048 ? 3652 : idd == 11216 ? 24429 : 25333;
    Driver d;
    d.Expect(idd).Type(c.id, "-1,5x").ExpectText(c.id, c.text).ExpectText(hintBox, c.hint)
        .Do([&c](auto&) { EXPECT_EQ(g_focusField, c.focusName) << c.id; })
        .Cancel();
    RunLine(c.code, "", idd == 3048 ? drill : line, d);
    EXPECT_TRUE(d.Finished()) << c.code << " " << c.id << "\n" << d.Report();
  }
}

TEST_F(ToolLinesTest, CorpusBlocksComeBackUnchanged) {
  edtest::CorpusRoundTrip how;
  how.openedIn = edtest::OpenedIn::BlockDialog;
  how.opens = [](std::string_view, const RecordEntry* entry) {
    return entry != nullptr && entry->kind == LineKind::Tool;
  };
  EXPECT_EQ(edtest::RoundTripCorpus("editor/matrix_i/testdata/tool_lines.txt", how),
            (std::set<std::string>{"B000", "B100", "B200"}));
}

}  // namespace
}  // namespace editor
