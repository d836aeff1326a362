// The terminal picker's screen, driven by keys and painted on a canvas.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "host/dxf_import.h"
#include "host/terminal_picks.h"
#include "platform/testing/temp_root.h"

namespace host {
namespace {

using Key = PickerScreen::Key;

class PickerScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bytes = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/tasche.dxf"));
    d_ = std::move(*ImportDxfText(bytes, "tasche.dxf").drawing);
  }
  Drawing d_;
  ui::terminal::Canvas canvas_{120, 40};
};

TEST_F(PickerScreenTest, PlotsTheDrawingWithTheListPromptAndKeys) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas_);
  std::string text = canvas_.Text();
  EXPECT_NE(canvas_.Row(0).find("Konturen wählen   view 1 Top"), std::string::npos) << text;
  EXPECT_NE(text.find("100.1 line (10, 0, -5) (50, 0, -5)"), std::string::npos) << text;
  EXPECT_NE(text.find("101 arc c (30, 20, -5) r 6"), std::string::npos) << text;
  EXPECT_NE(canvas_.Row(39).find("F10/d done  Esc cancel"), std::string::npos);
  int dots = 0;
  for (int r = 1; r < 37; ++r)
    for (int c = 0; c < 80; ++c)
      if (canvas_.At(c, r).ch >= 0x2800 && canvas_.At(c, r).ch <= 0x28FF) ++dots;
  EXPECT_GT(dots, 100) << text;
}

TEST_F(PickerScreenTest, ChoosesChainsFromTheListReversesAndUndoes) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas_);
  s.Press(Key::Tab);  // the list: its first entry
  EXPECT_EQ(s.current()->handle, "100.1");
  s.Press(Key::Choose);
  ASSERT_EQ(s.chains().size(), 1u);
  EXPECT_TRUE(s.chains()[0].closed);
  EXPECT_EQ(s.chains()[0].elements.size(), 8u);
  for (int i = 0; i < 8; ++i) s.Press(Key::Down);
  EXPECT_EQ(s.current()->handle, "101");
  s.Press(Key::Choose);
  s.Press(Key::Down);
  s.Press(Key::Choose);
  s.Press(Key::Reverse);
  ASSERT_EQ(s.chains().size(), 3u);
  EXPECT_EQ(s.chains()[2].elements.front().entity->handle, "102.3");
  EXPECT_TRUE(s.chains()[2].elements.front().reversed);
  s.Paint(canvas_);
  EXPECT_NE(canvas_.Text().find("chosen: 3 chains (8 closed, 1 closed, 3 elements)"), std::string::npos)
      << canvas_.Text();
  s.Press(Key::Undo);
  EXPECT_EQ(s.chains().size(), 2u);
  EXPECT_FALSE(s.Press(Key::Done));
  EXPECT_FALSE(s.cancelled());
}

// The terminal's cursor stands where the keys act: on the list's entry while
// the list has the focus, even one scrolled into view.
TEST_F(PickerScreenTest, TheTerminalsCursorFollowsTheFocus) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas_);
  int col = s.cursorCol(), row = s.cursorRow();
  s.Press(Key::Tab);
  for (Key k : {Key::Down, Key::End}) {
    s.Press(k);
    s.Paint(canvas_);
    const std::string& handle = s.current()->handle;
    std::string entry = canvas_.Row(s.cursorRow() + s.plotTop());
    ASSERT_NE(entry.find("│"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("│" + handle + " "), entry.find("│")) << handle << "\n" << entry;
    EXPECT_EQ(canvas_.At(s.cursorCol(), s.cursorRow() + s.plotTop()).ch, static_cast<char32_t>(handle[0]));
  }
  s.Press(Key::Tab);
  EXPECT_EQ(s.cursorCol(), col);
  EXPECT_EQ(s.cursorRow(), row);
}

TEST_F(PickerScreenTest, FindsTheEntityUnderTheCursor) {
  PickerScreen s(d_, kTop, PickerScreen::Mode::Points, "Punkte w\xE4hlen");
  s.Paint(canvas_);
  // The cursor starts in the middle of the drawing, away from every entity;
  // the island circle lies left of the middle.
  EXPECT_EQ(s.current(), nullptr);
  const Entity* found = nullptr;
  for (int i = 0; i < 40 && !found; ++i) {
    s.Press(Key::Left);
    found = s.current();
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->handle, "101");
  s.Paint(canvas_);
  bool marked = false;
  for (int r = 1; r < 37; ++r)
    for (int c = 0; c < 80; ++c) marked |= canvas_.At(c, r).look == ui::terminal::Look::Marked;
  EXPECT_TRUE(marked) << "the entity under the cursor stands out";
  s.Press(Key::Choose);
  s.Press(Key::Choose);
  EXPECT_EQ(s.chains()[0].elements.size(), 2u) << "a point may be picked twice";
}

TEST_F(PickerScreenTest, AZeroPointIsChosenWithOneKeyAndEscapeCancels) {
  PickerScreen zero(d_, kTop, PickerScreen::Mode::Zero, "Nullpunkt w\xE4hlen");
  zero.Paint(canvas_);
  zero.Press(Key::Tab);
  for (int i = 0; i < 8; ++i) zero.Press(Key::Down);
  EXPECT_FALSE(zero.Press(Key::Choose));
  ASSERT_TRUE(zero.zero());
  EXPECT_TRUE(Near(*zero.zero(), {30, 20, -5}, 1e-12));

  PickerScreen cancel(d_, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  cancel.Paint(canvas_);
  cancel.Press(Key::Tab);
  cancel.Press(Key::Choose);
  EXPECT_FALSE(cancel.Press(Key::Cancel));
  EXPECT_TRUE(cancel.cancelled());
}

}  // namespace
}  // namespace host

namespace host {
namespace {

using Key = PickerScreen::Key;

Drawing Sample(const char* name) {
  std::string bytes = orvtest::ReadBytes(orvtest::SourcePath(std::string("samples/cam/") + name));
  return std::move(*ImportDxfText(bytes, name).drawing);
}

// "[102+ 103- 104+] [100.1+ ...] closed", as the probe add-in prints chains.
std::string Chains(const std::vector<Chain>& chains) {
  std::string s;
  for (const Chain& c : chains) {
    s += s.empty() ? "[" : " [";
    for (const ChainElement& el : c.elements)
      s += (&el == &c.elements.front() ? "" : " ") + el.entity->handle + (el.reversed ? "-" : "+");
    s += c.closed ? "] closed" : "]";
  }
  return s;
}

// Words: a handle chooses that entity from the list; m, r and u are the
// keys for the chaining mode, reverse and undo.
void Drive(PickerScreen& s, const Drawing& d, const std::string& words) {
  std::istringstream in(words);
  for (std::string w; in >> w;) {
    if (w == "m") s.Press(Key::NextChaining);
    else if (w == "r") s.Press(Key::Reverse);
    else if (w == "u") s.Press(Key::Undo);
    else {
      const Entity* e = d.Find(w);
      ASSERT_TRUE(e) << w;
      s.Press(Key::Tab);
      s.Press(Key::Home);
      for (const Entity* at = d.entities.data(); at != e; ++at) s.Press(Key::Down);
      s.Press(Key::Choose);
      s.Press(Key::Tab);
    }
  }
}

struct ModeCase {
  const char* drawing;
  const char* words;
  const char* chains;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.drawing << ": " << c.words; }
};

class PickerModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PickerModeTest, ChoosesWithTheKeysOfEachChainingMode) {
  const ModeCase& c = GetParam();
  Drawing d = Sample(c.drawing);
  ui::terminal::Canvas canvas(120, 40);
  PickerScreen s(d, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas);
  Drive(s, d, c.words);
  EXPECT_EQ(Chains(s.chains()), c.chains) << c.words;
}

INSTANTIATE_TEST_SUITE_P(
    Chaining, PickerModeTest,
    ::testing::Values(
        // single: each element turned to go on from the chain's end (103 is
        // drawn against the others); r turns the whole chain.
        ModeCase{"welle.dxf", "m 102 103 104 r", "[104- 103+ 102-]"},
        ModeCase{"welle.dxf", "m 103 104", "[103- 104+]"},  // the second turns the first
        ModeCase{"welle.dxf", "m 103 104 u", "[103+]"},     // and Backspace turns it back
        ModeCase{"welle.dxf", "m 100 102 101", "[100+ 101+]"},  // 102 does not meet 100's end
        ModeCase{"stirnseite.dxf", "m 109 10A 10B 10C", "[109+ 10A- 10B+ 10C-] closed"},
        ModeCase{"stirnseite.dxf", "m 109 10A 10C", "[109+ 10A-]"},
        // Backspace after r takes back the element chosen last, wherever r put it.
        ModeCase{"welle.dxf", "m 100 101 102 m m r u", "[101- 100-]"},
        ModeCase{"welle.dxf", "m 100 101 102 r u u", "[100-]"},
        // A chain taken back may be chosen again.
        ModeCase{"welle.dxf", "102 u 102", "[100+ 101+ 102+ 103- 104+ 105+ 106+ 107+ 108+ 109+ 10A+ 10B+]"},
        ModeCase{"welle.dxf", "m 102 103 u", "[102+]"},
        ModeCase{"welle.dxf", "m 102 m m m 104", "[102+] [104+]"},  // a new mode, a new chain
        // partial: along the contour from the first element towards the second.
        ModeCase{"welle.dxf", "m m 102 105", "[102+ 103- 104+ 105+]"},
        ModeCase{"welle.dxf", "m m 105 102", "[105- 104- 103+ 102-]"},
        ModeCase{"welle.dxf", "m m 10B 100", "[10B- 10A- 109- 108- 107- 106- 105- 104- 103+ 102- 101- 100-]"},
        ModeCase{"welle.dxf", "m m 104 104", "[104+]"},
        ModeCase{"welle.dxf", "m 102 102 103", "[102+ 103-]"},  // an element is in a chain once
        ModeCase{"welle.dxf", "m 102 103 r 102 101", "[103+ 102- 101-]"},  // on from the new end
        ModeCase{"welle.dxf", "m m 102 10C", ""},          // a point is no part of the contour
        ModeCase{"welle.dxf", "m m 102 10C 101", "[102- 101-]"},  // the start still holds
        ModeCase{"welle.dxf", "m m 102 u 104 105", "[104+ 105+]"},  // Backspace drops the start
        ModeCase{"welle.dxf", "m m 102 105 r", "[105- 104- 103+ 102-]"},
        ModeCase{"welle.dxf", "m m 102 105 r u", ""},
        ModeCase{"welle.dxf", "102 m m 104 r 105 u",
                 "[10B- 10A- 109- 108- 107- 106- 105- 104- 103+ 102- 101- 100-]"},
        ModeCase{"welle.dxf", "102 m m 104 104 u", "[100+ 101+ 102+ 103- 104+ 105+ 106+ 107+ 108+ 109+ 10A+ 10B+]"},
        ModeCase{"tasche.dxf", "m m 100.3 100.2",
                 "[100.3+ 100.4+ 100.5+ 100.6+ 100.7+ 100.8+ 100.1+ 100.2+] closed"},
        ModeCase{"tasche.dxf", "m 100.1 100.2 100.3 100.4 100.5 100.6 100.7 100.8 100.1",
                 "[100.1+ 100.2+ 100.3+ 100.4+ 100.5+ 100.6+ 100.7+ 100.8+] closed [100.1+]"},
        // Backspace goes back to building the chain that the element closed.
        ModeCase{"tasche.dxf", "m 100.1 100.2 100.3 100.4 100.5 100.6 100.7 100.8 100.1 u u 100.8",
                 "[100.1+ 100.2+ 100.3+ 100.4+ 100.5+ 100.6+ 100.7+ 100.8+] closed"},
        ModeCase{"welle.dxf", "m 102 103 104 m m m u 104", "[102+ 103- 104+]"}),
    // Named by drawing and keys ("welle_m_102_103_104_r"), so ctest lists a case one can find here.
    [](const ::testing::TestParamInfo<ModeCase>& info) {
      std::string drawing = info.param.drawing;
      std::string name = drawing.substr(0, drawing.find('.')) + "_" + info.param.words;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Where the chosen chain starts shows as an arrow along its first element,
// and the status line names it; r turns both round (a closed chain keeps
// its start's place and runs the other way).
TEST(PickerStartTest, TheChainsStartAndDirectionShowAndRTurnsThem) {
  struct Case {
    const char* drawing;
    short view;
    const char* words;
    std::u32string arrows;  // in the plot, row by row
    const char* status;
  } cases[] = {
      {"welle.dxf", kTop, "m 102", U"←", "  starts at 102, 1 element"},
      {"welle.dxf", kTop, "m 102 r", U"→", "  starts at 102, 1 element"},
      {"welle.dxf", kTop, "m 103 104", U"←", "  starts at 103, 2 elements"},  // the corner arc, turned
      {"welle.dxf", kTop, "102 m m 104 105", U"↑↑", "  the last starts at 104, 2 elements"},
      {"stirnseite.dxf", kRight, "m 109 10A 10B 10C", U"→", "  starts at 109, 4 elements, closed"},
      {"stirnseite.dxf", kRight, "m 109 10A 10B 10C r", U"←", "  starts at 10C, 4 elements, closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + ": " + c.words);
    Drawing d = Sample(c.drawing);
    ui::terminal::Canvas canvas(120, 40);
    PickerScreen s(d, c.view, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
    s.Paint(canvas);
    Drive(s, d, c.words);
    s.Paint(canvas);
    std::u32string arrows;
    for (int r = s.plotTop(); r < 38; ++r)
      for (int col = 0; col < 79; ++col)
        if (canvas.At(col, r).ch >= U'←' && canvas.At(col, r).ch <= U'↙') arrows += canvas.At(col, r).ch;
    EXPECT_TRUE(arrows == c.arrows) << canvas.Text();
    EXPECT_NE(canvas.Row(38).find(c.status), std::string::npos) << canvas.Row(38);
  }
}

TEST(PickerViewTest, KeysSetAndCycleTheViewAndEachViewKeepsItsZoom) {
  Drawing d = Sample("welle.dxf");
  std::optional<short> own = d.views.FindOrAdd(Mat3::FromRows({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(own, 8);
  ui::terminal::Canvas canvas(120, 40);
  PickerScreen s(d, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas);
  struct Step {
    Key key;
    short view;
    const char* title;
  };
  const Step steps[] = {{Key::View5, 5, "view 5 Right"},  {Key::View2, 2, "view 2 Front"},
                        {Key::NextView, 3, "view 3 Back"}, {Key::View7, 7, "view 7 Isometric"},
                        {Key::NextView, 8, "view 8   chain"}, {Key::NextView, 1, "view 1 Top"},
                        {Key::View9, 1, "no view 9"},     {Key::View8, 8, "view 8"}};
  for (const Step& step : steps) {
    s.Press(step.key);
    s.Paint(canvas);
    EXPECT_EQ(s.view(), step.view);
    EXPECT_NE(canvas.Text().find(step.title), std::string::npos) << step.title << "\n" << canvas.Row(0);
  }
  // A zoom plots the drawing anew, and the zoom of view 1 comes back with it.
  auto plotRows = [&] {
    std::string rows;
    for (int r = s.plotTop(); r < 38; ++r) rows += canvas.Row(r) + "\n";
    return rows;
  };
  s.Press(Key::View1);
  s.Paint(canvas);
  std::string fitted = plotRows();
  s.Press(Key::ZoomIn);
  s.Paint(canvas);
  EXPECT_NE(plotRows(), fitted);
  std::string zoomed = canvas.Text();
  s.Press(Key::View5);
  s.Press(Key::View1);
  s.Paint(canvas);
  EXPECT_EQ(canvas.Text(), zoomed);
}

TEST(PickerViewTest, TheFaceHolesShowRoundInViewFiveAndAWindowChoosesTheirCentres) {
  Drawing d = Sample("stirnseite.dxf");
  // The plot is higher than wide for the face: the fitted drawing reaches the
  // top and bottom cells, which the window takes whole.
  ui::terminal::Canvas canvas(160, 50);
  PickerScreen s(d, kTop, PickerScreen::Mode::Points, "Punkte w\xE4hlen");
  s.Paint(canvas);
  s.Press(Key::View5);
  s.Press(Key::Window);
  for (int i = 0; i < 12; ++i) s.Press(Key::PageUp), s.Press(Key::Home);
  s.Press(Key::Choose);
  s.Paint(canvas);
  EXPECT_NE(canvas.Row(0).find("window: Enter the other corner"), std::string::npos) << canvas.Row(0);
  for (int i = 0; i < 12; ++i) s.Press(Key::PageDown), s.Press(Key::End);
  s.Press(Key::Choose);
  // The circles and the points, in drawing order; not the slot's half circles.
  EXPECT_EQ(Chains(s.chains()), "[100+ 101+ 102+ 103+ 104+ 105+ 106+ 107+ 108+]");
  s.Press(Key::Undo);
  EXPECT_EQ(Chains(s.chains()), "") << "the window is one choice";
  Drive(s, d, "100");
  EXPECT_EQ(Chains(s.chains()), "[100+]") << "a circle picked as a point closes no chain";
  s.Press(Key::Undo);

  // From just right of the middle to the top right: the holes at 0 and 60
  // degrees and the point at (30, 0) in the view, not those on the axis.
  s.Press(Key::Fit);
  s.Press(Key::Right);
  s.Press(Key::Right);
  s.Press(Key::Window);
  s.Press(Key::Choose);
  for (int i = 0; i < 12; ++i) s.Press(Key::PageUp), s.Press(Key::End);
  s.Press(Key::Choose);
  EXPECT_EQ(Chains(s.chains()), "[100+ 101+ 108+]");
}

// The window takes its corner cells whole. Points at the drawing's extremes,
// zoomed out so that each lies in the outer half of the cell it shows in:
// a window from cell to cell takes them, one a cell smaller not.
TEST(PickerWindowTest, TheWindowTakesItsCornerCellsWhole) {
  const std::string points = "0\nPOINT\n5\nA\n10\n0\n20\n0\n0\nPOINT\n5\nB\n10\n100\n20\n0\n"
                             "0\nPOINT\n5\nC\n10\n0\n20\n85\n0\nPOINT\n5\nD\n10\n100\n20\n85\n";
  DxfImport import = ImportDxfText("0\nSECTION\n2\nENTITIES\n" + points + "0\nENDSEC\n0\nEOF\n", "ecken.dxf");
  ASSERT_TRUE(import.drawing);
  const Drawing& d = *import.drawing;
  struct Case {
    int left, up;  // cells the far corner stands off B's cell
    const char* chosen;
  } cases[] = {{0, 0, "[A+ B+ C+ D+]"}, {1, 0, "[A+ C+]"}, {0, 1, "[C+ D+]"}};
  for (const Case& c : cases) {
    ui::terminal::Canvas canvas(120, 40);
    PickerScreen s(d, kTop, PickerScreen::Mode::Points, "Punkte w\xE4hlen");
    s.Paint(canvas);
    s.Press(Key::ZoomOut);
    s.Press(Key::ZoomOut);
    s.Paint(canvas);
    // The points' cells: C top left, B bottom right.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    for (int r = 0; r < 37; ++r)
      for (int col = 0; col < 79; ++col)
        if (canvas.At(col, r + s.plotTop()).ch == U'+')
          left = std::min(left, col), right = std::max(right, col), top = std::min(top, r),
          bottom = std::max(bottom, r);
    ASSERT_LT(left, right) << canvas.Text();
    ASSERT_LT(top, bottom) << canvas.Text();
    auto moveTo = [&](int col, int row) {
      while (s.cursorCol() < col) s.Press(Key::Right);
      while (s.cursorCol() > col) s.Press(Key::Left);
      while (s.cursorRow() < row) s.Press(Key::Down);
      while (s.cursorRow() > row) s.Press(Key::Up);
    };
    s.Press(Key::Window);
    moveTo(left, top);
    s.Press(Key::Choose);
    moveTo(right - c.left, bottom - c.up);
    s.Press(Key::Choose);
    EXPECT_EQ(Chains(s.chains()), c.chosen) << c.left << " " << c.up;
  }
}

// A line's zero point from the list is its first end, as a pick script's
// `zero H` gives, wherever the drawing's cursor was left (here in the middle,
// nearer 102's second end).
TEST(PickerZeroTest, ALineFromTheListGivesItsFirstEnd) {
  Drawing d = Sample("welle.dxf");
  ui::terminal::Canvas canvas(120, 40);
  PickerScreen s(d, kTop, PickerScreen::Mode::Zero, "Nullpunkt w\xE4hlen");
  s.Paint(canvas);
  Drive(s, d, "102");
  ASSERT_TRUE(s.zero());
  EXPECT_TRUE(Near(*s.zero(), {-2, 20, 0}, 1e-12));
}

// After the first corner the window shows as a frame from that corner's cell
// to the cursor, over the empty cells, so the second corner is not chosen
// blind.
TEST(PickerWindowTest, TheWindowShowsFromTheFirstCornerToTheCursor) {
  Drawing d = Sample("welle.dxf");
  ui::terminal::Canvas canvas(120, 40);
  PickerScreen s(d, kTop, PickerScreen::Mode::Points, "Punkte w\xE4hlen");
  s.Paint(canvas);
  int col = s.cursorCol(), row = s.cursorRow() + s.plotTop();
  s.Press(Key::Window);
  s.Press(Key::Choose);
  for (Key k : {Key::Right, Key::Right, Key::Right, Key::Right, Key::Down, Key::Down}) s.Press(k);
  s.Paint(canvas);
  struct Cell {
    int col, row;
    char32_t ch;
  } cells[] = {{col, row, U'┌'},     {col + 2, row, U'─'},     {col + 4, row, U'┐'}, {col, row + 1, U'│'},
               {col + 2, row + 1, U' '}, {col, row + 2, U'└'}, {col + 4, row + 2, U'┘'}};
  for (const Cell& c : cells)
    EXPECT_EQ(canvas.At(c.col, c.row).ch, c.ch) << c.col - col << " " << c.row - row << "\n" << canvas.Text();
  s.Press(Key::Undo);  // back to the first corner: no frame
  s.Paint(canvas);
  EXPECT_EQ(canvas.At(col, row).ch, U' ') << canvas.Text();
}

TEST(PickerSizeTest, ASmallTerminalSaysSoOnTheFirstLineAndStillPicks) {
  Drawing d = Sample("welle.dxf");
  ui::terminal::Canvas canvas(80, 24);
  PickerScreen s(d, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas);
  EXPECT_EQ(canvas.Row(0), " terminal 80x24: 120x40 or more shows the whole drawing");
  EXPECT_NE(canvas.Row(1).find("Konturen wählen   view 1 Top   chain"), std::string::npos) << canvas.Text();
  EXPECT_EQ(s.plotTop(), 2);
  Drive(s, d, "102");
  s.Paint(canvas);
  EXPECT_EQ(s.chains().size(), 1u);
  EXPECT_NE(canvas.Row(22).find("chosen: 1 chain (12 elements)"), std::string::npos) << canvas.Text();

  ui::terminal::Canvas wide(120, 40);
  s.Paint(wide);
  EXPECT_NE(wide.Row(0).find("Konturen wählen"), std::string::npos) << "no warning at 120x40";
}

// At 80 columns the keys line still names how to end the pick, and the
// status line why a key did nothing, after a long description of the chosen.
TEST(PickerSizeTest, AtEightyColumnsTheKeysToEndAndWhyAKeyDidNothingShow) {
  struct Case {
    PickerScreen::Mode mode;
    const char* words;
    std::vector<Key> last;  // the key whose note shows
    const char* note;
    const char* keys;
  } cases[] = {
      {PickerScreen::Mode::Contours, "103 m m 102", {Key::Tab, Key::End, Key::Choose},
       "10D is not on the contour of 102", "F10/d done  Esc cancel"},
      {PickerScreen::Mode::Contours, "102", {Key::Tab, Key::Choose}, "102 is chosen already", "Esc cancel"},
      {PickerScreen::Mode::Points, "103 10A", {Key::View9}, "no view 9", "F10/d done  Esc cancel"},
      {PickerScreen::Mode::Zero, "", {Key::View9}, "no view 9", "Esc cancel"},
  };
  Drawing d = Sample("welle.dxf");
  for (const Case& c : cases) {
    ui::terminal::Canvas canvas(80, 24);
    PickerScreen s(d, kTop, c.mode, "Konturen w\xE4hlen");
    s.Paint(canvas);
    Drive(s, d, c.words);
    for (Key k : c.last) s.Press(k);
    s.Paint(canvas);
    EXPECT_NE(canvas.Row(22).find(c.note), std::string::npos) << c.words << "\n" << canvas.Text();
    EXPECT_NE(canvas.Row(23).find(c.keys), std::string::npos) << c.words << "\n" << canvas.Text();
  }
}

// Every cell of a chosen contour is underlined, however far it is zoomed:
// the plot clips the segments and the zoom stops before the scale overflows.
TEST(PickerZoomTest, ZoomsInAndOutWithoutEndAndKeepsThePlot) {
  Drawing d = Sample("welle.dxf");
  ui::terminal::Canvas canvas(120, 40);
  PickerScreen s(d, kTop, PickerScreen::Mode::Contours, "Konturen w\xE4hlen");
  s.Paint(canvas);
  Drive(s, d, "104");
  for (int i = 0; i < 3000; ++i) s.Press(Key::ZoomIn);
  s.Paint(canvas);
  s.Press(Key::Tab);
  s.Press(Key::Tab);
  for (int i = 0; i < 3000; ++i) s.Press(Key::ZoomOut);
  s.Paint(canvas);
  int dots = 0;
  for (int r = 1; r < 37; ++r)
    for (int c = 0; c < 80; ++c) dots += canvas.At(c, r).ch >= 0x2800 && canvas.At(c, r).ch <= 0x28FF;
  EXPECT_GT(dots, 0) << "the drawing still shows, as a speck\n" << canvas.Text();
  // At a bound a zoom key moves nothing and says why.
  for (Key k : {Key::ZoomOut, Key::ZoomIn}) {
    for (int i = 0; i < 3000; ++i) s.Press(k);
    s.Press(Key::Left);
    s.Paint(canvas);
    std::string before = canvas.Text();
    s.Press(k);
    s.Press(Key::Right);
    s.Press(Key::Left);
    s.Paint(canvas);
    EXPECT_EQ(canvas.Text(), before);
    s.Press(k);
    s.Paint(canvas);
    EXPECT_NE(canvas.Row(38).find(k == Key::ZoomIn ? "(zoomed in as far as it goes)" : "(zoomed out as far as it goes)"),
              std::string::npos)
        << canvas.Row(38);
  }
  s.Press(Key::Fit);
  s.Paint(canvas);
  bool underlined = false;
  for (int r = 1; r < 37; ++r)
    for (int c = 0; c < 80; ++c) underlined |= canvas.At(c, r).look == ui::terminal::Look::Selected;
  EXPECT_TRUE(underlined) << canvas.Text();

  // A drawing whose extent overflows: plotted and zoomed without end too.
  Drawing far;
  for (Vec3 a : {Vec3{-1e308, -1e308, 0}, Vec3{1e308, 1e308, 0}, Vec3{0, 0, 0}}) {
    Entity e;
    e.kind = Kind::Line;
    e.handle = "1";
    e.e1 = a, e.e2 = a + Vec3{1, 1, 0};
    far.entities.push_back(e);
  }
  PickerScreen wide(far, kTop, PickerScreen::Mode::Contours, "");
  wide.Paint(canvas);
  for (int i = 0; i < 100; ++i) wide.Press(Key::ZoomIn), wide.Press(Key::Right), wide.Paint(canvas);
  wide.Press(Key::Tab);
  wide.Press(Key::Choose);
  wide.Paint(canvas);
  EXPECT_EQ(wide.chains().size(), 1u);
}

}  // namespace
}  // namespace host
