#include "host/terminal_picks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp1252.h"
#include "ui/terminal/canvas.h"
#include "ui/terminal/curses_screen.h"
#include "ui/terminal/key_map.h"
#include "ui/windows_codes.h"

namespace host {

using ui::terminal::Canvas;
using ui::terminal::Look;

namespace {

constexpr int kNearDots = 6;  // how close the cursor must come to an entity

std::string Num(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.3f", std::fabs(v) < 0.0005 ? 0.0 : v);
  std::string s = b;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}
std::string Pt(Vec3 p) { return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")"; }

Vec3 Centre(const Drawing& d, const Entity& arc) {
  const View* v = d.views.Find(arc.view);
  return v ? ToWorld(v->matrix, arc.center) : arc.center;
}

// "102 line (-2, 20, 0) (-28, 20, 0)", CP1252.
std::string Describe(const Drawing& d, const Entity& e) {
  std::string s = e.handle + " " + e.KindName() + " ";
  switch (e.kind) {
    case Kind::Point: return s + Pt(e.e1);
    case Kind::Arc: return s + "c " + Pt(Centre(d, e)) + " r " + Num(e.radius) + " " + Pt(e.e1) + " " + Pt(e.e2);
    default: return s + Pt(e.e1) + " " + Pt(e.e2);
  }
}

constexpr double kZoomStep = 1.5;
// Zoom bounds about the fitted scale: far enough in for any detail, never
// so far that the scale overflows, and out until the drawing is a speck.
constexpr double kDeepest = 1e9, kFarthest = 1.0 / 64;

const char* ChainingName(PickerScreen::Chaining c) {
  switch (c) {
    case PickerScreen::Chaining::Chain: return "chain";
    case PickerScreen::Chaining::Single: return "single";
    case PickerScreen::Chaining::Partial: return "partial";
  }
  return "";
}

// The keys line: as many of the keys as fit, those that end the pick first
// after Enter, and each item whole.
std::string KeysLine(PickerScreen::Mode mode, int cols) {
  using Mode = PickerScreen::Mode;
  struct Item {
    const char* text;
    bool contours, points, zero;
  };
  static constexpr Item kItems[] = {
      {"Enter choose", true, true, true}, {"F10/d done", true, true, false},  {"Esc cancel", true, true, true},
      {"m mode", true, false, false},     {"r reverse chain", true, false, false},  {"w window", false, true, false},
      {"Bksp undo", true, true, false},   {"1-9/v view", true, true, true},   {"+/- zoom", true, true, true},
      {"f fit", true, true, true},        {"Tab list", true, true, true},     {"arrows move", true, true, true},
  };
  std::string line;
  for (const Item& item : kItems)
    if (mode == Mode::Contours ? item.contours : mode == Mode::Points ? item.points : item.zero)
      line += (line.empty() ? "" : "  ") + std::string(item.text);
  return std::string(ui::terminal::WholeItems(line, cols));
}

bool FullCircle(const Entity& e) { return e.kind == Kind::Arc && std::fabs(e.sweep) >= 2 * kPi - 1e-9; }

// "  starts at 109, 4 elements, closed": the chain that r turns and
// Backspace shortens.
std::string LastChain(const std::vector<Chain>& chains) {
  if (chains.empty() || chains.back().elements.empty()) return "";
  const Chain& c = chains.back();
  std::size_t n = c.elements.size();
  return std::string(chains.size() > 1 ? "  the last starts at " : "  starts at ") +
         c.elements.front().entity->handle + ", " + std::to_string(n) + (n == 1 ? " element" : " elements") +
         (c.closed ? ", closed" : "");
}

}  // namespace

PickerScreen::PickerScreen(const Drawing& drawing, short view, Mode mode, std::string prompt)
    : PickerScreen(std::make_unique<PickIndex>(drawing), nullptr, view, mode, std::move(prompt)) {}

PickerScreen::PickerScreen(PickIndex& index, short view, Mode mode, std::string prompt)
    : PickerScreen(nullptr, &index, view, mode, std::move(prompt)) {}

PickerScreen::PickerScreen(std::unique_ptr<PickIndex> own, PickIndex* shared, short view, Mode mode,
                           std::string prompt)
    : own_(std::move(own)),
      lookups_(own_ ? *own_ : *shared),
      d_(lookups_.drawing()),
      view_(d_.views.Find(view)),
      mode_(mode),
      prompt_(std::move(prompt)),
      choices_(d_, mode != Mode::Points) {
  if (!view_) view_ = d_.views.Find(kTop);
  index_ = &lookups_.View(view_->number);
  if (mode == Mode::Contours) lookups_.Ends();  // now, not at the first Enter
}

Vec3 PickerScreen::ToScreen(Vec3 world) const {
  Vec3 v = ToView(view_->matrix, world);
  Point2 p = frame_.ToDots({v.x, v.y});
  return {p.x, p.y, v.z};
}

Point2 PickerScreen::CursorView() const {
  return frame_.ToView({cursorCol_ * 2 + 1.0, cursorRow_ * 4 + 2.0});
}

Vec3 PickerScreen::CursorWorld() const {
  Point2 p = CursorView();
  return ToWorld(view_->matrix, {p.x, p.y, 0});
}

void PickerScreen::Fit() {
  Point2 lo{0, 0}, hi{0, 0};
  index_->Bounds(&lo, &hi);
  frame_.centerX = (lo.x + hi.x) / 2;
  frame_.centerY = (lo.y + hi.y) / 2;
  double w = hi.x - lo.x, h = hi.y - lo.y;
  double sx = w > 0 ? (frame_.cols * 2 - 4) / w : 1e300, sy = h > 0 ? (frame_.rows * 4 - 4) / h : 1e300;
  frame_.scale = std::min(sx, sy);
  if (!(frame_.scale < 1e300) || !(frame_.scale > 0)) frame_.scale = 1;
  fitScale_ = frame_.scale;
  cursorCol_ = frame_.cols / 2;
  cursorRow_ = frame_.rows / 2;
  fitted_ = true;
}

void PickerScreen::SetView(short number) {
  const View* view = d_.views.Find(number);
  if (!view) {
    note_ = "no view " + std::to_string(number);
    return;
  }
  if (view == view_) return;
  std::erase_if(seen_, [&](const ViewState& s) { return s.view == view_->number; });
  seen_.push_back({view_->number, frame_, fitScale_, cursorCol_, cursorRow_});
  view_ = view;
  index_ = &lookups_.View(number);
  window_ = window_ == Window::Off ? Window::Off : Window::FirstCorner;  // a corner lies in the old view's plane
  auto again = std::find_if(seen_.begin(), seen_.end(), [&](const ViewState& s) { return s.view == number; });
  if (again == seen_.end()) {
    Fit();
    return;
  }
  frame_ = again->frame, fitScale_ = again->fitScale;
  cursorCol_ = again->cursorCol, cursorRow_ = again->cursorRow;
}

const Entity* PickerScreen::current() const {
  if (listFocus_) return d_.entities.empty() ? nullptr : &d_.entities[static_cast<std::size_t>(listIndex_)];
  std::optional<std::size_t> near = index_->Nearest(CursorView(), kNearDots / frame_.scale);
  return near ? &d_.entities[*near] : nullptr;
}

void PickerScreen::Choose(const Entity& e) {
  switch (mode_) {
    case Mode::Contours:
      switch (chaining_) {
        case Chaining::Chain:
          if (choices_.Chosen(e)) note_ = e.handle + " is chosen already";
          else choices_.AddChain(ChainFrom(d_, lookups_.Ends(), e, false));
          break;
        case Chaining::Single: {
          bool extend = !chains().empty() && singleChain_ == chains().size() - 1 && !chains().back().closed;
          if (!extend) {
            choices_.Append({{&e, false}}, true);
          } else if (Joining::Fault fault = choices_.Extend(e); fault != Joining::Fault::None) {
            note_ = JoinFaultText(fault, e.handle);
            break;
          }
          singleChain_ = chains().size() - 1;
          break;
        }
        case Chaining::Partial:
          if (!partialStart_) {
            partialStart_ = &e;
          } else if (std::optional<Chain> part = ChainBetween(d_, lookups_.Ends(), *partialStart_, e)) {
            choices_.AddChain(std::move(*part));
            partialStart_ = nullptr;
          } else {
            note_ = e.handle + " is not on the contour of " + partialStart_->handle;
          }
          break;
      }
      break;
    case Mode::Points: choices_.Append({{&e, false}}, chains().empty()); break;
    case Mode::Zero:
      if (e.kind == Kind::Arc) zero_ = Centre(d_, e);
      else if (e.kind == Kind::Point || listFocus_) zero_ = e.e1;  // the list has no cursor to be near
      else {
        Vec3 c = ToScreen(CursorWorld()), a = ToScreen(e.e1), b = ToScreen(e.e2);
        zero_ = std::hypot(a.x - c.x, a.y - c.y) <= std::hypot(b.x - c.x, b.y - c.y) ? e.e1 : e.e2;
      }
      ended_ = true;
      break;
  }
}

// Points and circle centres inside the window, in drawing order. The
// window takes the corner cells whole: what shows in them is inside.
void PickerScreen::WindowCorner() {
  Point2 a = frame_.ToView({cursorCol_ * 2.0, cursorRow_ * 4.0});
  Point2 b = frame_.ToView({cursorCol_ * 2.0 + 2, cursorRow_ * 4.0 + 4});
  Point2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  if (window_ == Window::FirstCorner) {
    cornerLo_ = lo, cornerHi_ = hi;
    window_ = Window::SecondCorner;
    return;
  }
  window_ = Window::Off;
  lo = {std::min(lo.x, cornerLo_.x), std::min(lo.y, cornerLo_.y)};
  hi = {std::max(hi.x, cornerHi_.x), std::max(hi.y, cornerHi_.y)};
  std::vector<ChainElement> inside;
  for (const Entity& e : d_.entities) {
    if (e.kind != Kind::Point && !FullCircle(e)) continue;
    Vec3 p = ToView(view_->matrix, e.kind == Kind::Point ? e.e1 : Centre(d_, e));
    if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y) inside.push_back({&e, false});
  }
  if (inside.empty()) note_ = "no points in the window";
  else choices_.Append(inside, chains().empty());
}

bool PickerScreen::Press(Key key) {
  if (ended_) return false;
  if (!fitted_) Fit();
  note_.clear();
  switch (key) {
    case Key::Left: case Key::Right: case Key::Up: case Key::Down: case Key::PageUp: case Key::PageDown:
    case Key::Home: case Key::End: case Key::Tab:
      Move(key);
      break;
    case Key::Choose: ChooseHere(); break;
    case Key::NextChaining:
      if (mode_ != Mode::Contours) break;
      chaining_ = static_cast<Chaining>((static_cast<int>(chaining_) + 1) % 3);
      singleChain_ = SIZE_MAX;
      partialStart_ = nullptr;
      break;
    case Key::Window:
      if (mode_ == Mode::Points) window_ = window_ == Window::Off ? Window::FirstCorner : Window::Off;
      break;
    case Key::NextView: {
      const std::vector<View>& all = d_.views.all();
      auto it = std::find_if(all.begin(), all.end(), [&](const View& v) { return &v == view_; });
      SetView(it == all.end() || it + 1 == all.end() ? all.front().number : (it + 1)->number);
      break;
    }
    case Key::View1: case Key::View2: case Key::View3: case Key::View4: case Key::View5:
    case Key::View6: case Key::View7: case Key::View8: case Key::View9:
      SetView(static_cast<short>(static_cast<int>(key) - static_cast<int>(Key::View1) + 1));
      break;
    case Key::Reverse:
      if (mode_ == Mode::Contours) choices_.ReverseLastChain();
      break;
    case Key::Undo: Undo(); break;
    case Key::ZoomIn:
    case Key::ZoomOut: Zoom(key == Key::ZoomIn); break;
    case Key::Fit: Fit(); break;
    case Key::Done:
      if (mode_ == Mode::Zero) cancelled_ = true;
      ended_ = true;
      break;
    case Key::Cancel:
      cancelled_ = true;
      ended_ = true;
      break;
  }
  return !ended_;
}

// The arrows and paging keys move the list's entry while the list has the
// focus, else the drawing's cursor; Tab switches.
void PickerScreen::Move(Key key) {
  int count = static_cast<int>(d_.entities.size());
  auto moveList = [&](int by) {
    if (count > 0) listIndex_ = std::clamp(listIndex_ + by, 0, count - 1);
  };
  auto moveCursor = [&](int dc, int dr) {
    cursorCol_ = std::clamp(cursorCol_ + dc, 0, frame_.cols - 1);
    cursorRow_ = std::clamp(cursorRow_ + dr, 0, frame_.rows - 1);
  };
  int page = std::max(1, frame_.rows - 1);
  switch (key) {
    case Key::Left: moveCursor(-1, 0); break;
    case Key::Right: moveCursor(1, 0); break;
    case Key::Up: listFocus_ ? moveList(-1) : moveCursor(0, -1); break;
    case Key::Down: listFocus_ ? moveList(1) : moveCursor(0, 1); break;
    case Key::PageUp: listFocus_ ? moveList(-page) : moveCursor(0, -8); break;
    case Key::PageDown: listFocus_ ? moveList(page) : moveCursor(0, 8); break;
    case Key::Home: listFocus_ ? moveList(-count) : moveCursor(-8, 0); break;
    case Key::End: listFocus_ ? moveList(count) : moveCursor(8, 0); break;
    case Key::Tab: listFocus_ = !listFocus_ && count > 0; break;
    default: break;
  }
}

// Enter: a window's corner, the entity under the cursor or from the list,
// or a zero point where the cursor stands.
void PickerScreen::ChooseHere() {
  std::size_t steps = choices_.steps(), single = singleChain_;
  if (mode_ == Mode::Points && window_ != Window::Off) WindowCorner();
  else if (const Entity* e = current()) Choose(*e);
  else if (mode_ == Mode::Zero) zero_ = CursorWorld(), ended_ = true;
  if (choices_.steps() > steps) singleBefore_.push_back(single);
}

// Backspace: the start of a partial contour, the window's first corner, or
// the last choice.
void PickerScreen::Undo() {
  if (partialStart_) partialStart_ = nullptr;
  else if (window_ == Window::SecondCorner) window_ = Window::FirstCorner;
  else if (choices_.Undo()) {
    // Back to the chain being built before that choice, even one that the
    // choice closed.
    singleChain_ = singleBefore_.back();
    singleBefore_.pop_back();
  }
}

// About the cursor, within the bounds.
void PickerScreen::Zoom(bool in) {
  Point2 at = CursorView();
  double scale =
      std::clamp(frame_.scale * (in ? kZoomStep : 1 / kZoomStep), fitScale_ * kFarthest, fitScale_ * kDeepest);
  // At a bound the drawing stays where it is rather than jump to the cursor.
  if (scale == frame_.scale) {
    note_ = in ? "zoomed in as far as it goes" : "zoomed out as far as it goes";
    return;
  }
  frame_.scale = scale;
  frame_.centerX = at.x, frame_.centerY = at.y;
  cursorCol_ = frame_.cols / 2, cursorRow_ = frame_.rows / 2;
}

// The whole drawing is plotted once per view and frame; a few stay, so that
// going back to a view or a zoom shows at once.
const PlotLayer& PickerScreen::Base() {
  std::pair<short, PlotFrame> key{view_->number, frame_};
  if (const PlotLayer* kept = plots_.Find(key)) return *kept;
  PlotLayer& layer = plots_.Add(key, std::make_unique<PlotLayer>());
  layer.Reset(frame_);
  for (std::size_t i = 0; i < index_->size(); ++i) layer.Draw(*index_, i);
  return layer;
}

std::string PickerScreen::Title() const {
  std::string title = " " + prompt_ + "   view " + std::to_string(view_->number) +
                      (view_->name.empty() ? "" : " " + view_->name);
  if (mode_ == Mode::Contours) {
    title += "   ";
    title += ChainingName(chaining_);
    if (partialStart_) title += " from " + partialStart_->handle + ": Enter the last element";
  }
  if (mode_ == Mode::Points)
    title += window_ == Window::FirstCorner    ? "   window: Enter a corner"
             : window_ == Window::SecondCorner ? "   window: Enter the other corner"
                                               : "   one by one";
  return title;
}

void PickerScreen::Paint(Canvas& canvas) {
  bool small = Layout(canvas);
  if (!fitted_) Fit();
  canvas.Clear();
  const Entity* now = current();
  PaintPlot(canvas, now);
  PaintStarts(canvas);
  PaintTitle(canvas, small);
  PaintList(canvas);
  PaintStatus(canvas, now);
}

// The plot and the list share the canvas; a new size fits the drawing anew.
// True when the canvas is smaller than the screen wants.
bool PickerScreen::Layout(const Canvas& canvas) {
  int cols = std::max(canvas.cols(), 20), rows = std::max(canvas.rows(), 7);
  bool small = canvas.cols() < kColumns || canvas.rows() < kRows;
  int top = small ? 2 : 1;
  int listCols = std::min(48, cols / 3);
  int plotCols = cols - listCols - 1, plotRows = rows - top - 2;
  if (plotCols != frame_.cols || plotRows != frame_.rows || cols != cols_ || rows != rows_ || top != plotTop_) {
    cols_ = cols, rows_ = rows, plotTop_ = top, frame_.cols = plotCols, frame_.rows = plotRows;
    fitted_ = false;
    seen_.clear();
  }
  return small;
}

// The dots of what is chosen, drawn again only when the choice, the view or
// the frame changed.
const PlotLayer& PickerScreen::Chosen() {
  if (chosenVersion_ != choices_.version() || chosenStart_ != partialStart_ || chosenView_ != view_->number ||
      !(chosenDots_.frame() == frame_)) {
    chosenVersion_ = choices_.version(), chosenStart_ = partialStart_, chosenView_ = view_->number;
    chosenDots_.Reset(frame_);
    for (const Chain& c : chains())
      for (const ChainElement& el : c.elements)
        chosenDots_.Draw(*index_, static_cast<std::size_t>(el.entity - d_.entities.data()));
    if (partialStart_) chosenDots_.Draw(*index_, static_cast<std::size_t>(partialStart_ - d_.entities.data()));
  }
  return chosenDots_;
}

// A window being drawn: its frame from the first corner's cell to the
// cursor; none (all -1) otherwise.
PickerScreen::CellBox PickerScreen::WindowCells() const {
  if (window_ != Window::SecondCorner) return {};
  Point2 first = frame_.ToDots({(cornerLo_.x + cornerHi_.x) / 2, (cornerLo_.y + cornerHi_.y) / 2});
  int col = static_cast<int>(std::clamp(std::floor(first.x / 2), -1.0, static_cast<double>(frame_.cols)));
  int row = static_cast<int>(std::clamp(std::floor(first.y / 4), -1.0, static_cast<double>(frame_.rows)));
  return {std::min(col, cursorCol_), std::max(col, cursorCol_), std::min(row, cursorRow_), std::max(row, cursorRow_)};
}

// The drawing, the chosen and the current entity standing out, the window's
// frame in the cells the drawing leaves empty, and the cursor.
void PickerScreen::PaintPlot(Canvas& canvas, const Entity* now) {
  const PlotLayer& base = Base();
  const PlotLayer& chosen = Chosen();
  currentDots_.Reset(frame_);
  if (now) currentDots_.Draw(*index_, static_cast<std::size_t>(now - d_.entities.data()));
  CellBox win = WindowCells();
  auto windowFrame = [&](int c, int r) -> char32_t {
    if (c < win.left || c > win.right || r < win.top || r > win.bottom) return U' ';
    bool left = c == win.left, right = c == win.right, top = r == win.top, bottom = r == win.bottom;
    if (top && left) return U'┌';
    if (top && right) return U'┐';
    if (bottom && left) return U'└';
    if (bottom && right) return U'┘';
    if (top || bottom) return U'─';
    return left || right ? U'│' : U' ';
  };
  for (int r = 0; r < frame_.rows; ++r)
    for (int c = 0; c < frame_.cols; ++c) {
      std::size_t cell = static_cast<std::size_t>(r * frame_.cols + c);
      char32_t ch = base.mark(cell)   ? U'+'
                    : base.dots(cell) ? static_cast<char32_t>(0x2800 + base.dots(cell))
                                      : windowFrame(c, r);
      if (!listFocus_ && c == cursorCol_ && r == cursorRow_ && ch == U' ') ch = U'┼';
      Look look = currentDots_.any(cell) ? Look::Marked : chosen.any(cell) ? Look::Selected : Look::Plain;
      canvas.Put(c, r + plotTop_, ch, look);
    }
}

// The warning of a small terminal above the title.
void PickerScreen::PaintTitle(Canvas& canvas, bool small) const {
  if (small) {
    std::string warning = " " + ui::terminal::TooSmallLine(canvas.cols(), canvas.rows(), kColumns, kRows, "drawing");
    canvas.Fill({0, 0, cols_, 1}, Look::Title);
    canvas.Text(0, 0, warning, Look::Title, cols_);
  }
  canvas.Fill({0, plotTop_ - 1, cols_, 1}, Look::Title);
  canvas.Text(0, plotTop_ - 1, Title(), Look::Title, cols_);
}

// The entities right of the plot, scrolled to keep the list's entry in view.
void PickerScreen::PaintList(Canvas& canvas) {
  int listRows = frame_.rows, listCols = cols_ - frame_.cols - 1;
  int count = static_cast<int>(d_.entities.size());
  if (listIndex_ < listTop_) listTop_ = listIndex_;
  if (listIndex_ >= listTop_ + listRows) listTop_ = listIndex_ - listRows + 1;
  for (int r = 0; r < frame_.rows; ++r) canvas.Put(frame_.cols, r + plotTop_, U'│', Look::Frame);
  for (int i = 0; i < listRows && listTop_ + i < count; ++i) {
    const Entity& e = d_.entities[static_cast<std::size_t>(listTop_ + i)];
    Look look = listFocus_ && listTop_ + i == listIndex_           ? Look::Marked
                : choices_.Chosen(e) || &e == partialStart_ ? Look::Selected
                                                                   : Look::Plain;
    canvas.Text(frame_.cols + 1, i + plotTop_, Describe(d_, e), look, listCols);
  }
}

// The status line and the keys line at the bottom.
void PickerScreen::PaintStatus(Canvas& canvas, const Entity* now) const {
  // Why a key did nothing comes first, so that a narrow terminal shows it.
  std::string status = (note_.empty() ? "" : "(" + note_ + ")  ") + (now ? Describe(d_, *now) : std::string("-"));
  std::string chosen = mode_ == Mode::Zero ? std::string()
                       : "  chosen: " + DescribeChains(chains(), mode_ == Mode::Points ? PickKind::Points
                                                                                          : PickKind::Contours);
  if (mode_ == Mode::Contours) chosen += LastChain(chains());
  canvas.Text(0, rows_ - 2, status + chosen, Look::Plain, cols_);
  canvas.Text(0, rows_ - 1, KeysLine(mode_, cols_), Look::Disabled, cols_);
}

// An arrow where each chosen chain starts, along its first element: what
// r turns round.
void PickerScreen::PaintStarts(Canvas& canvas) const {
  if (mode_ != Mode::Contours) return;
  static constexpr char32_t kArrows[] = {U'→', U'↗', U'↑', U'↖', U'←', U'↙', U'↓', U'↘'};
  for (const Chain& c : chains()) {
    if (c.elements.empty() || c.elements.front().entity->kind == Kind::Point) continue;
    const ChainElement& first = c.elements.front();
    // A few dots along it, where the direction shows at any zoom.
    double along = std::min(WalkLength(d_.views, *first.entity) / 2, 3 / frame_.scale);
    Vec3 from = ToScreen(first.Start()), to = ToScreen(PointAlong(d_.views, *first.entity, along, first.reversed));
    double dx = to.x - from.x, dy = from.y - to.y;  // dots count down the plot
    if ((dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy)) continue;  // seen end on, or too far out
    if (!(from.x >= 0 && from.y >= 0 && from.x < frame_.cols * 2 && from.y < frame_.rows * 4)) continue;
    long sector = std::lround(std::atan2(dy, dx) / (kPi / 4));
    int col = static_cast<int>(from.x / 2), row = static_cast<int>(from.y / 4) + plotTop_;
    canvas.Put(col, row, kArrows[(sector % 8 + 8) % 8], canvas.At(col, row).look);
  }
}

namespace {

std::optional<PickerScreen::Key> KeyOf(const ui::terminal::TerminalEvent& event) {
  using K = PickerScreen::Key;
  ui::terminal::KeyAction action = ui::terminal::MapKey(event.code, event.keyCode, event.alt);
  if (action.kind != ui::terminal::KeyAction::Kind::Key) return std::nullopt;
  using namespace ui;
  switch (action.input.vk) {
    case VK_LEFT: return K::Left;
    case VK_RIGHT: return K::Right;
    case VK_UP: return K::Up;
    case VK_DOWN: return K::Down;
    case VK_PRIOR: return K::PageUp;
    case VK_NEXT: return K::PageDown;
    case VK_HOME: return K::Home;
    case VK_END: return K::End;
    case VK_RETURN:
    case VK_SPACE: return K::Choose;  // Space as in a dialog's list
    case VK_TAB: return K::Tab;
    case VK_BACK: return K::Undo;
    case VK_ESCAPE: return K::Cancel;
    case VK_F10: return K::Done;
    case VK_ADD:
    case VK_OEM_PLUS: return K::ZoomIn;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: return K::ZoomOut;
    case 'R': return K::Reverse;
    case 'D': return K::Done;
    case 'F': return K::Fit;
    case 'M': return K::NextChaining;
    case 'W': return K::Window;
    case 'V': return K::NextView;
  }
  if (action.input.vk >= '1' && action.input.vk <= '9')
    return static_cast<K>(static_cast<int>(K::View1) + action.input.vk - '1');
  return std::nullopt;
}

class TerminalPicks : public PickSource {
 public:
  explicit TerminalPicks(Session& session) : session_(session) {}

  std::optional<std::vector<Chain>> Chains(PickKind kind, const std::string& prompt) override {
    PickerScreen screen(Lookups(), session_.constructionView(),
                        kind == PickKind::Contours ? PickerScreen::Mode::Contours : PickerScreen::Mode::Points, prompt);
    bool chosen = Run(screen);
    FollowView(screen);
    if (!chosen) return std::nullopt;
    std::vector<Chain> chains = screen.chains();
    if (kind == PickKind::Points && !chains.empty() && chains[0].elements.empty()) chains.clear();
    return chains;
  }
  std::optional<Vec3> Point(const std::string& prompt) override {
    PickerScreen screen(Lookups(), session_.constructionView(), PickerScreen::Mode::Zero, prompt);
    bool chosen = Run(screen);
    FollowView(screen);
    if (!chosen) return std::nullopt;
    return screen.zero();
  }

 private:
  // Made at the first pick, again only when the drawing changed.
  PickIndex& Lookups() {
    if (!lookups_ || !lookups_->Fits(session_.drawing())) lookups_ = std::make_unique<PickIndex>(session_.drawing());
    return *lookups_;
  }
  // The view shown last is the construction view from now on, as a pick
  // script's view step makes it.
  void FollowView(const PickerScreen& screen) {
    if (screen.view() == session_.constructionView()) return;
    session_.SetConstructionView(screen.view());
    session_.Note("view " + std::to_string(screen.view()));
  }
  // False when cancelled or the terminal went away.
  bool Run(PickerScreen& screen) {
    if (!terminal_.Start()) return false;
    bool open = true;
    while (open) {
      canvas_.Resize(terminal_.cols(), terminal_.rows());
      screen.Paint(canvas_);
      terminal_.Show(canvas_, {screen.cursorCol(), screen.cursorRow() + screen.plotTop()});
      ui::terminal::TerminalEvent event = terminal_.Next();
      if (event.kind == ui::terminal::TerminalEvent::Kind::Closed) {
        screen.Press(PickerScreen::Key::Cancel);
        break;
      }
      if (event.kind != ui::terminal::TerminalEvent::Kind::Key) continue;
      if (std::optional<PickerScreen::Key> key = KeyOf(event)) open = screen.Press(*key);
    }
    terminal_.Suspend();
    return !screen.cancelled();
  }

  Session& session_;
  std::unique_ptr<PickIndex> lookups_;
  ui::terminal::CursesScreen terminal_;
  Canvas canvas_;
};

}  // namespace

std::unique_ptr<PickSource> CreateTerminalPicks(Session& session) { return std::make_unique<TerminalPicks>(session); }

}  // namespace host
