// Picking in the terminal: the drawing plotted in the construction view,
// entities chosen with the cursor or from a list, the chain so far shown.
//
// Keys: arrows move the cursor (Page Up/Down, Home, End in bigger steps);
// Enter chooses the entity under the cursor (the highlighted one), or the
// list's entry while the list has the focus (Tab switches); r reverses the
// last chain; Backspace takes the last choice back; + and - zoom about the
// cursor, f fits the drawing again; F10 or d ends the choosing; Escape
// cancels. A zero point is chosen with one Enter: the position of a point,
// the centre of an arc, the nearer end of a line or spline, or, with no
// entity under the cursor, the cursor's place in the view's plane.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/session.h"
#include "ui/terminal/canvas.h"

namespace host {

// What the picker shows and has chosen; the terminal and the tests drive it
// through the same keys.
class PickerScreen {
 public:
  enum class Mode { Contours, Points, Zero };
  PickerScreen(const Drawing& drawing, short view, Mode mode, std::string prompt);

  enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End, Choose, Reverse, Undo, ZoomIn, ZoomOut,
                   Fit, Tab, Done, Cancel };
  // False once the choosing has ended (done, cancelled or a zero point chosen).
  bool Press(Key key);
  void Paint(ui::terminal::Canvas& canvas);

  bool cancelled() const { return cancelled_; }
  const std::vector<Chain>& chains() const { return chains_; }
  std::optional<Vec3> zero() const { return zero_; }
  // The entity under the cursor, or from the list while it has the focus.
  const Entity* current() const;
  int cursorCol() const { return cursorCol_; }
  int cursorRow() const { return cursorRow_; }

 private:
  void Fit();
  Vec3 ToScreen(Vec3 world) const;  // dot coordinates (2 across, 4 down per cell) and view depth
  Vec3 CursorWorld() const;
  const Entity* Nearest() const;
  void Choose(const Entity& e);
  std::vector<Vec3> Outline(const Entity& e) const;

  const Drawing& d_;
  const View* view_;
  Mode mode_;
  std::string prompt_;  // CP1252
  int cols_ = 80, rows_ = 24, plotCols_ = 80, plotRows_ = 20;
  double scale_ = 1, centerX_ = 0, centerY_ = 0;  // dots per unit; view point at the plot's middle
  bool fitted_ = false;
  int cursorCol_ = 0, cursorRow_ = 0;
  bool listFocus_ = false;
  int listIndex_ = 0, listTop_ = 0;
  std::vector<Chain> chains_;
  std::optional<Vec3> zero_;
  bool cancelled_ = false, ended_ = false;
};

// The pick source of an interactive run (needs a terminal on standard input).
std::unique_ptr<PickSource> CreateTerminalPicks(Session& session);

}  // namespace host
