#include "host/picker_plot.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The part of the segment inside [0, w] x [0, h] (Liang-Barsky); false when
// none is, so that a segment far outside costs nothing however long it is.
bool Clip(Point2& a, Point2& b, double w, double h) {
  double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x, w - a.x, a.y, h - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  Point2 from = a;
  a = {from.x + t0 * dx, from.y + t0 * dy};
  b = {from.x + t1 * dx, from.y + t1 * dy};
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y);
}

}  // namespace

void PlotLayer::Reset(const PlotFrame& frame) {
  frame_ = frame;
  std::size_t cells = static_cast<std::size_t>(std::max(0, frame.cols) * std::max(0, frame.rows));
  dots_.assign(cells, 0);
  marks_.assign(cells, false);
}

long PlotLayer::CellAt(double x, double y) const {
  if (!(x >= 0 && y >= 0 && x < frame_.cols * 2 && y < frame_.rows * 4)) return -1;
  return static_cast<long>(y / 4) * frame_.cols + static_cast<long>(x / 2);
}

void PlotLayer::Dot(double x, double y) {
  long cell = CellAt(x, y);
  if (cell < 0) return;
  static const unsigned char bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  dots_[static_cast<std::size_t>(cell)] |= bits[static_cast<int>(y) % 4][static_cast<int>(x) % 2];
}

void PlotLayer::Draw(const ViewIndex& index, std::size_t entity) {
  std::size_t count = index.count(entity);
  if (count == 0) return;
  if (count == 1) {
    Point2 d = frame_.ToDots(index.vertex(entity, 0));
    long cell = CellAt(d.x, d.y);
    if (cell >= 0) marks_[static_cast<std::size_t>(cell)] = true;
    return;
  }
  // An outline off the plot costs its box; one smaller than the plot's dots
  // is drawn with as many of its vertices as show.
  double w = frame_.cols * 2, h = frame_.rows * 4;
  const ViewIndex::Box& box = index.box(entity);
  Point2 lo = frame_.ToDots(box.lo), hi = frame_.ToDots(box.hi);  // y runs down the plot
  double across = hi.x - lo.x, down = lo.y - hi.y;
  if (!(hi.x >= 0 && lo.x <= w && lo.y >= 0 && hi.y <= h)) return;
  std::size_t stride = 1;
  if (across + down < static_cast<double>(count)) {
    double shown = std::max(2.0, across + down);
    stride = static_cast<std::size_t>(static_cast<double>(count) / shown);
    stride = std::max<std::size_t>(stride, 1);
  }
  for (std::size_t k = 0; k + 1 < count; k += stride) {
    std::size_t next = std::min(k + stride, count - 1);
    Point2 a = frame_.ToDots(index.vertex(entity, k)), b = frame_.ToDots(index.vertex(entity, next));
    if (!Clip(a, b, w, h)) continue;
    double steps = std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)));
    for (double s = 0; s <= steps; ++s) {
      double t = steps > 0 ? s / steps : 0;
      Dot(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    }
  }
}

}  // namespace host
