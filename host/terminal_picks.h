// Picking in the terminal: the drawing plotted in the construction view,
// entities chosen with the cursor or from a list, the chain so far shown.
//
// Keys: arrows move the cursor (Page Up/Down, Home, End in bigger steps);
// Enter or Space chooses the entity under the cursor (the highlighted one),
// or the list's entry while the list has the focus (Tab switches). Contours
// are chosen whole, element by element or from one element to another (m
// switches); points one by one or by a window (w, then Enter at two
// corners). r reverses the last chain, whose start shows as an arrow;
// Backspace takes the last choice back; 1 to 9 show that view and
// v the next one; + and - zoom about the cursor, f fits the drawing again;
// F10 or d ends the choosing; Escape cancels. A zero point is chosen with
// one Enter: the position of a point, the centre of an arc, the end of a
// line or spline nearer the cursor (its first end when chosen from the
// list), or, with no entity under the cursor, the cursor's place in the
// view's plane.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/pick_choices.h"
#include "host/pick_index.h"
#include "host/picker_plot.h"
#include "host/recently_used.h"
#include "host/session.h"
#include "ui/terminal/canvas.h"

namespace host {

// What the picker shows and has chosen; the terminal and the tests drive it
// through the same keys.
class PickerScreen {
 public:
  enum class Mode { Contours, Points, Zero };
  // How Enter chooses in a contours pick: the whole contour, one element
  // (the elements building one chain), or the part between two elements.
  enum class Chaining { Chain, Single, Partial };
  PickerScreen(const Drawing& drawing, short view, Mode mode, std::string prompt);
  // The same with the lookups of earlier picks of the drawing.
  PickerScreen(PickIndex& index, short view, Mode mode, std::string prompt);

  enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End, Choose, Reverse, Undo, ZoomIn, ZoomOut,
                   Fit, Tab, Done, Cancel, NextChaining, Window, NextView,
                   View1, View2, View3, View4, View5, View6, View7, View8, View9 };
  // False once the choosing has ended (done, cancelled or a zero point chosen).
  bool Press(Key key);
  void Paint(ui::terminal::Canvas& canvas);

  bool cancelled() const { return cancelled_; }
  const std::vector<Chain>& chains() const { return choices_.chains(); }
  std::optional<Vec3> zero() const { return zero_; }
  // The entity under the cursor, or from the list while it has the focus.
  const Entity* current() const;
  // Where the terminal's cursor stands after Paint: the drawing's cursor,
  // or the list's entry while the list has the focus (rows from plotTop).
  int cursorCol() const { return listFocus_ ? frame_.cols + 1 : cursorCol_; }
  int cursorRow() const { return listFocus_ ? listIndex_ - listTop_ : cursorRow_; }
  // The screen row of the plot's first row.
  int plotTop() const { return plotTop_; }
  short view() const { return view_->number; }
  Chaining chaining() const { return chaining_; }

  // What the terminal must have for the whole picking screen.
  static constexpr int kColumns = 120, kRows = 40;

 private:
  PickerScreen(std::unique_ptr<PickIndex> own, PickIndex* shared, short view, Mode mode, std::string prompt);
  struct ViewState {
    short view;
    PlotFrame frame;
    double fitScale;
    int cursorCol, cursorRow;
  };
  void Fit();
  void SetView(short number);
  Vec3 ToScreen(Vec3 world) const;  // dot coordinates (2 across, 4 down per cell) and view depth
  Point2 CursorView() const;
  Vec3 CursorWorld() const;
  // The keys, by what they do.
  void Move(Key key);
  void ChooseHere();
  void Choose(const Entity& e);
  void WindowCorner();
  void Undo();
  void Zoom(bool in);
  // The screen, part by part.
  struct CellBox {
    int left = -1, right = -1, top = -1, bottom = -1;
  };
  bool Layout(const ui::terminal::Canvas& canvas);
  const PlotLayer& Base();
  const PlotLayer& Chosen();
  CellBox WindowCells() const;
  void PaintPlot(ui::terminal::Canvas& canvas, const Entity* now);
  void PaintStarts(ui::terminal::Canvas& canvas) const;
  void PaintTitle(ui::terminal::Canvas& canvas, bool small) const;
  void PaintList(ui::terminal::Canvas& canvas);
  void PaintStatus(ui::terminal::Canvas& canvas, const Entity* now) const;
  std::string Title() const;

  std::unique_ptr<PickIndex> own_;  // a screen of its own, not a terminal's
  PickIndex& lookups_;
  const Drawing& d_;
  const View* view_;
  Mode mode_;
  std::string prompt_;  // CP1252
  const ViewIndex* index_ = nullptr;  // of the view shown
  int cols_ = 80, rows_ = 24, plotTop_ = 1;
  PlotFrame frame_{80, 20};
  double fitScale_ = 1;
  bool fitted_ = false;
  std::vector<ViewState> seen_;  // the zoom each view was left at
  RecentlyUsed<std::pair<short, PlotFrame>, PlotLayer> plots_{8};  // the drawing as plotted lately
  PlotLayer chosenDots_, currentDots_;
  std::uint64_t chosenVersion_ = ~std::uint64_t{0};
  const Entity* chosenStart_ = nullptr;
  short chosenView_ = 0;
  int cursorCol_ = 0, cursorRow_ = 0;
  bool listFocus_ = false;
  int listIndex_ = 0, listTop_ = 0;
  Choices choices_;
  Chaining chaining_ = Chaining::Chain;
  std::size_t singleChain_ = SIZE_MAX;  // the chain that Enter extends element by element
  std::vector<std::size_t> singleBefore_;  // per choice, singleChain_ before it, for Backspace
  const Entity* partialStart_ = nullptr;
  enum class Window { Off, FirstCorner, SecondCorner } window_ = Window::Off;
  Point2 cornerLo_{0, 0}, cornerHi_{0, 0};  // the first corner's cell in the view
  std::string note_;  // why the last key did nothing, CP1252
  std::optional<Vec3> zero_;
  bool cancelled_ = false, ended_ = false;
};

// The pick source of an interactive run (needs a terminal on standard input).
std::unique_ptr<PickSource> CreateTerminalPicks(Session& session);

}  // namespace host
