#include "host/terminal_picks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/cp1252.h"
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

double SegmentDistance(double px, double py, Vec3 a, Vec3 b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

bool InChains(const std::vector<Chain>& chains, const Entity* e) {
  for (const Chain& c : chains)
    for (const ChainElement& el : c.elements)
      if (el.entity == e) return true;
  return false;
}

}  // namespace

PickerScreen::PickerScreen(const Drawing& drawing, short view, Mode mode, std::string prompt)
    : d_(drawing), view_(drawing.views.Find(view)), mode_(mode), prompt_(std::move(prompt)) {
  if (!view_) view_ = drawing.views.Find(kTop);
}

std::vector<Vec3> PickerScreen::Outline(const Entity& e) const {
  switch (e.kind) {
    case Kind::Point: return {e.e1};
    case Kind::Line: return {e.e1, e.e2};
    case Kind::Arc: {
      int n = std::max(8, static_cast<int>(std::fabs(e.sweep) / (2 * kPi) * 96));
      std::vector<Vec3> out;
      for (int i = 0; i <= n; ++i) out.push_back(ArcPoint(d_.views, e, e.start + e.sweep * i / n));
      return out;
    }
    case Kind::Spline: return e.spline ? e.spline->Polyline() : std::vector<Vec3>{e.e1, e.e2};
  }
  return {};
}

Vec3 PickerScreen::ToScreen(Vec3 world) const {
  Vec3 v = ToView(view_->matrix, world);
  return {(v.x - centerX_) * scale_ + plotCols_, plotRows_ * 2 - (v.y - centerY_) * scale_, v.z};
}

Vec3 PickerScreen::CursorWorld() const {
  double dx = cursorCol_ * 2 + 1, dy = cursorRow_ * 4 + 2;
  Vec3 local{(dx - plotCols_) / scale_ + centerX_, (plotRows_ * 2 - dy) / scale_ + centerY_, 0};
  return ToWorld(view_->matrix, local);
}

void PickerScreen::Fit() {
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (const Entity& e : d_.entities)
    for (Vec3 p : Outline(e)) {
      Vec3 v = ToView(view_->matrix, p);
      lo[0] = std::min(lo[0], v.x), hi[0] = std::max(hi[0], v.x);
      lo[1] = std::min(lo[1], v.y), hi[1] = std::max(hi[1], v.y);
    }
  if (lo[0] > hi[0]) lo[0] = hi[0] = lo[1] = hi[1] = 0;
  centerX_ = (lo[0] + hi[0]) / 2;
  centerY_ = (lo[1] + hi[1]) / 2;
  double w = hi[0] - lo[0], h = hi[1] - lo[1];
  double sx = w > 0 ? (plotCols_ * 2 - 4) / w : 1e300, sy = h > 0 ? (plotRows_ * 4 - 4) / h : 1e300;
  scale_ = std::min(sx, sy);
  if (!(scale_ < 1e300) || !(scale_ > 0)) scale_ = 1;
  cursorCol_ = plotCols_ / 2;
  cursorRow_ = plotRows_ / 2;
  fitted_ = true;
}

const Entity* PickerScreen::Nearest() const {
  double cx = cursorCol_ * 2 + 1, cy = cursorRow_ * 4 + 2;
  const Entity* best = nullptr;
  double bestDistance = kNearDots;
  for (const Entity& e : d_.entities) {
    std::vector<Vec3> outline = Outline(e);
    for (std::size_t i = 0; i < outline.size(); ++i) {
      Vec3 a = ToScreen(outline[i]), b = i + 1 < outline.size() ? ToScreen(outline[i + 1]) : a;
      double distance = SegmentDistance(cx, cy, a, b);
      if (distance <= bestDistance) bestDistance = distance, best = &e;
    }
  }
  return best;
}

const Entity* PickerScreen::current() const {
  if (listFocus_) return d_.entities.empty() ? nullptr : &d_.entities[static_cast<std::size_t>(listIndex_)];
  return Nearest();
}

void PickerScreen::Choose(const Entity& e) {
  switch (mode_) {
    case Mode::Contours:
      if (!InChains(chains_, &e)) chains_.push_back(ChainFrom(d_, e, false));
      break;
    case Mode::Points:
      if (chains_.empty()) chains_.emplace_back();
      chains_[0].elements.push_back({&e, false});
      break;
    case Mode::Zero:
      if (e.kind == Kind::Arc) zero_ = Centre(d_, e);
      else if (e.kind == Kind::Point) zero_ = e.e1;
      else {
        Vec3 c = ToScreen(CursorWorld()), a = ToScreen(e.e1), b = ToScreen(e.e2);
        zero_ = std::hypot(a.x - c.x, a.y - c.y) <= std::hypot(b.x - c.x, b.y - c.y) ? e.e1 : e.e2;
      }
      ended_ = true;
      break;
  }
}

bool PickerScreen::Press(Key key) {
  if (ended_) return false;
  if (!fitted_) Fit();
  int count = static_cast<int>(d_.entities.size());
  auto moveList = [&](int by) {
    if (count > 0) listIndex_ = std::clamp(listIndex_ + by, 0, count - 1);
  };
  auto moveCursor = [&](int dc, int dr) {
    cursorCol_ = std::clamp(cursorCol_ + dc, 0, plotCols_ - 1);
    cursorRow_ = std::clamp(cursorRow_ + dr, 0, plotRows_ - 1);
  };
  int page = std::max(1, plotRows_ - 1);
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
    case Key::Choose:
      if (const Entity* e = current()) Choose(*e);
      else if (mode_ == Mode::Zero) zero_ = CursorWorld(), ended_ = true;
      break;
    case Key::Reverse:
      if (mode_ == Mode::Contours && !chains_.empty()) {
        Chain& c = chains_.back();
        std::reverse(c.elements.begin(), c.elements.end());
        for (ChainElement& el : c.elements) el.reversed = !el.reversed;
      }
      break;
    case Key::Undo:
      if (mode_ == Mode::Points && !chains_.empty() && !chains_[0].elements.empty()) chains_[0].elements.pop_back();
      else if (mode_ == Mode::Contours && !chains_.empty()) chains_.pop_back();
      break;
    case Key::ZoomIn:
    case Key::ZoomOut: {
      Vec3 at = ToView(view_->matrix, CursorWorld());
      scale_ *= key == Key::ZoomIn ? 1.5 : 1 / 1.5;
      centerX_ = at.x, centerY_ = at.y;
      cursorCol_ = plotCols_ / 2, cursorRow_ = plotRows_ / 2;
      break;
    }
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

void PickerScreen::Paint(Canvas& canvas) {
  int cols = std::max(canvas.cols(), 20), rows = std::max(canvas.rows(), 6);
  int listCols = std::min(48, cols / 3);
  int plotCols = cols - listCols - 1, plotRows = rows - 3;
  if (plotCols != plotCols_ || plotRows != plotRows_ || cols != cols_ || rows != rows_) {
    cols_ = cols, rows_ = rows, plotCols_ = plotCols, plotRows_ = plotRows;
    fitted_ = false;
  }
  if (!fitted_) Fit();
  canvas.Clear();

  const Entity* now = current();
  std::vector<unsigned char> dots(static_cast<std::size_t>(plotCols_ * plotRows_), 0);
  std::vector<Look> looks(dots.size(), Look::Plain);
  std::vector<char32_t> marks(dots.size(), 0);
  auto cellAt = [&](double dx, double dy) -> long {
    if (!(dx >= 0 && dy >= 0 && dx < plotCols_ * 2 && dy < plotRows_ * 4)) return -1;
    return static_cast<long>(dy / 4) * plotCols_ + static_cast<long>(dx / 2);
  };
  auto plot = [&](double dx, double dy, Look look) {
    long cell = cellAt(dx, dy);
    if (cell < 0) return;
    static const unsigned char bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    dots[static_cast<std::size_t>(cell)] |= bits[static_cast<int>(dy) % 4][static_cast<int>(dx) % 2];
    Look& l = looks[static_cast<std::size_t>(cell)];
    if (look == Look::Marked || (look == Look::Selected && l == Look::Plain)) l = look;
  };
  for (const Entity& e : d_.entities) {
    Look look = &e == now ? Look::Marked : InChains(chains_, &e) ? Look::Selected : Look::Plain;
    std::vector<Vec3> outline = Outline(e);
    if (e.kind == Kind::Point) {
      Vec3 p = ToScreen(e.e1);
      long cell = cellAt(p.x, p.y);
      if (cell >= 0) {
        marks[static_cast<std::size_t>(cell)] = U'+';
        looks[static_cast<std::size_t>(cell)] = look == Look::Plain ? looks[static_cast<std::size_t>(cell)] : look;
      }
      continue;
    }
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
      Vec3 a = ToScreen(outline[i]), b = ToScreen(outline[i + 1]);
      double steps = std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
      if (!(steps < 1e5)) steps = 1e5;
      for (double k = 0; k <= steps; ++k) {
        double t = steps > 0 ? k / steps : 0;
        plot(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), look);
      }
    }
  }
  for (int r = 0; r < plotRows_; ++r)
    for (int c = 0; c < plotCols_; ++c) {
      std::size_t cell = static_cast<std::size_t>(r * plotCols_ + c);
      char32_t ch = marks[cell] ? marks[cell] : dots[cell] ? static_cast<char32_t>(0x2800 + dots[cell]) : U' ';
      if (!listFocus_ && c == cursorCol_ && r == cursorRow_ && ch == U' ') ch = U'┼';
      canvas.Put(c, r + 1, ch, looks[cell]);
    }

  // Title, the list of entities, the status and the keys.
  std::string title = " " + prompt_ + "   view " + std::to_string(view_->number) +
                      (view_->name.empty() ? "" : " " + view_->name);
  canvas.Fill({0, 0, cols_, 1}, Look::Title);
  canvas.Text(0, 0, title, Look::Title, cols_);
  int listRows = plotRows_;
  int count = static_cast<int>(d_.entities.size());
  if (listIndex_ < listTop_) listTop_ = listIndex_;
  if (listIndex_ >= listTop_ + listRows) listTop_ = listIndex_ - listRows + 1;
  for (int r = 0; r < plotRows_; ++r) canvas.Put(plotCols_, r + 1, U'│', Look::Frame);
  for (int i = 0; i < listRows && listTop_ + i < count; ++i) {
    const Entity& e = d_.entities[static_cast<std::size_t>(listTop_ + i)];
    Look look = listFocus_ && listTop_ + i == listIndex_ ? Look::Marked
                : InChains(chains_, &e)                  ? Look::Selected
                                                         : Look::Plain;
    canvas.Text(plotCols_ + 1, i + 1, Describe(d_, e), look, listCols);
  }
  std::string status = now ? Describe(d_, *now) : std::string("-");
  std::string chosen = mode_ == Mode::Zero ? std::string()
                       : "  chosen: " + DescribeChains(chains_, mode_ == Mode::Points ? PickKind::Points
                                                                                          : PickKind::Contours);
  canvas.Text(0, rows_ - 2, status + chosen, Look::Plain, cols_);
  const char* keys = mode_ == Mode::Zero
                         ? "arrows move  Enter choose  Tab list  +/- zoom  f fit  Esc cancel"
                         : "arrows move  Enter choose  r reverse  Backspace undo  Tab list  +/- zoom  f fit  "
                           "F10/d done  Esc cancel";
  canvas.Text(0, rows_ - 1, keys, Look::Disabled, cols_);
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
    case VK_RETURN: return K::Choose;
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
  }
  return std::nullopt;
}

class TerminalPicks : public PickSource {
 public:
  explicit TerminalPicks(Session& session) : session_(session) {}

  std::optional<std::vector<Chain>> Chains(PickKind kind, const std::string& prompt) override {
    PickerScreen screen(session_.drawing(), session_.constructionView(),
                        kind == PickKind::Contours ? PickerScreen::Mode::Contours : PickerScreen::Mode::Points, prompt);
    if (!Run(screen)) return std::nullopt;
    std::vector<Chain> chains = screen.chains();
    if (kind == PickKind::Points && !chains.empty() && chains[0].elements.empty()) chains.clear();
    return chains;
  }
  std::optional<Vec3> Point(const std::string& prompt) override {
    PickerScreen screen(session_.drawing(), session_.constructionView(), PickerScreen::Mode::Zero, prompt);
    if (!Run(screen)) return std::nullopt;
    return screen.zero();
  }

 private:
  // False when cancelled or the terminal went away.
  bool Run(PickerScreen& screen) {
    if (!terminal_.Start()) return false;
    bool open = true;
    while (open) {
      canvas_.Resize(terminal_.cols(), terminal_.rows());
      screen.Paint(canvas_);
      terminal_.Show(canvas_, {screen.cursorCol(), screen.cursorRow() + 1});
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
  ui::terminal::CursesScreen terminal_;
  Canvas canvas_;
};

}  // namespace

std::unique_ptr<PickSource> CreateTerminalPicks(Session& session) { return std::make_unique<TerminalPicks>(session); }

}  // namespace host
