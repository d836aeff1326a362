#include "host/spatial_index.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr std::size_t kMostCells = std::size_t{1} << 22;

double SegmentDistance(Point2 p, Point2 a, Point2 b) {
  double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

Outlines::Outlines(const Drawing& d) {
  // Views by number once: a drawing may have as many views as arcs.
  std::vector<const View*> views;
  for (const View& v : d.views.all()) {
    if (v.number < 0) continue;
    if (views.size() <= static_cast<std::size_t>(v.number)) views.resize(static_cast<std::size_t>(v.number) + 1);
    views[static_cast<std::size_t>(v.number)] = &v;
  }
  first_.reserve(d.entities.size() + 1);
  points_.reserve(d.entities.size() * 2);
  for (const Entity& e : d.entities) {
    first_.push_back(points_.size());
    switch (e.kind) {
      case Kind::Point: points_.push_back(e.e1); break;
      case Kind::Line:
        points_.push_back(e.e1);
        points_.push_back(e.e2);
        break;
      case Kind::Arc: {
        const View* v = e.view >= 0 && static_cast<std::size_t>(e.view) < views.size() ? views[e.view] : nullptr;
        int n = std::max(8, static_cast<int>(std::fabs(e.sweep) / (2 * kPi) * 96));
        for (int i = 0; i <= n; ++i) {
          double a = e.start + e.sweep * i / n;
          Vec3 local{e.center.x + e.radius * std::cos(a), e.center.y + e.radius * std::sin(a), e.center.z};
          points_.push_back(v ? ToWorld(v->matrix, local) : local);
        }
        break;
      }
      case Kind::Spline:
        if (e.spline) {
          std::vector<Vec3> p = e.spline->Polyline();
          points_.insert(points_.end(), p.begin(), p.end());
        } else {
          points_.push_back(e.e1);
          points_.push_back(e.e2);
        }
        break;
    }
  }
  first_.push_back(points_.size());
}

ViewIndex::ViewIndex(const Outlines& o, const Mat3& view) : outlines_(o), x_(view.Row(0)), y_(view.Row(1)) {
  std::size_t n = o.size();
  boxes_.reserve(n);
  bool any = false;
  double length = 0;
  std::size_t segments = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Box box{{HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL}};
    std::size_t count = o.count(i);
    vertices_ += count;
    for (std::size_t k = 0; k < count; ++k) {
      Point2 v = vertex(i, k);
      if (k + 1 < count) {
        Point2 next = vertex(i, k + 1);
        length += std::hypot(next.x - v.x, next.y - v.y);
        ++segments;
      }
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
      box.lo.x = std::min(box.lo.x, v.x), box.lo.y = std::min(box.lo.y, v.y);
      box.hi.x = std::max(box.hi.x, v.x), box.hi.y = std::max(box.hi.y, v.y);
    }
    boxes_.push_back(box);
    if (!(box.lo.x <= box.hi.x)) continue;
    if (!any) lo_ = box.lo, hi_ = box.hi, any = true;
    lo_.x = std::min(lo_.x, box.lo.x), lo_.y = std::min(lo_.y, box.lo.y);
    hi_.x = std::max(hi_.x, box.hi.x), hi_.y = std::max(hi_.y, box.hi.y);
  }
  seen_.assign(n, 0);

  // About one cell per segment, and no smaller than a segment on average:
  // outlines seen edge-on lie on top of each other.
  double w = hi_.x - lo_.x, h = hi_.y - lo_.y;
  double target = static_cast<double>(std::clamp<std::size_t>(vertices_, 1, kMostCells));
  cell_ = w > 0 && h > 0 ? std::sqrt(w * h / target) : std::max(w, h) / target;
  if (segments > 0 && std::isfinite(length)) cell_ = std::max(cell_, length / static_cast<double>(segments));
  if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = 1;
  auto along = [&](double extent, double most) {  // cells along an extent, in the double range first
    double cells = extent / cell_ + 1;
    return static_cast<long>(cells < most ? cells : most);
  };
  columns_ = along(w, static_cast<double>(kMostCells));
  rows_ = along(h, static_cast<double>(kMostCells / static_cast<std::size_t>(columns_)));
  cell_ = std::max({cell_, w / static_cast<double>(columns_) * 1.0000001, h / static_cast<double>(rows_) * 1.0000001});

  // The (cell, entity) pairs, then sorted by cell (counting).
  std::size_t cells = static_cast<std::size_t>(columns_ * rows_);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  pairs.reserve(vertices_);
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t from = pairs.size();
    EachCell(i, [&](std::size_t c) {
      // Neighbouring samples share cells; a repeat further back costs a
      // look in a query, not a wrong answer.
      for (std::size_t k = std::max(from, pairs.size() - std::min<std::size_t>(pairs.size(), 4)); k < pairs.size(); ++k)
        if (pairs[k].first == c) return;
      pairs.push_back({static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(i)});
    });
  }
  cellFirst_.assign(cells + 1, 0);
  for (const auto& p : pairs) ++cellFirst_[p.first + 1];
  for (std::size_t c = 0; c < cells; ++c) cellFirst_[c + 1] += cellFirst_[c];
  cellEntities_.resize(pairs.size());
  std::vector<std::uint32_t> fill(cellFirst_.begin(), cellFirst_.end() - 1);
  for (const auto& p : pairs) cellEntities_[fill[p.first]++] = p.second;
}

bool ViewIndex::Bounds(Point2* lo, Point2* hi) const {
  if (vertices_ == 0) return false;
  *lo = lo_, *hi = hi_;
  return true;
}

// Clamped to the grid; what is not a number goes to the first cell.
long ViewIndex::CellX(double x) const {
  double c = std::floor((x - lo_.x) / cell_);
  return std::isnan(c) || c <= 0 ? 0 : c >= static_cast<double>(columns_) ? columns_ - 1 : static_cast<long>(c);
}
long ViewIndex::CellY(double y) const {
  double c = std::floor((y - lo_.y) / cell_);
  return std::isnan(c) || c <= 0 ? 0 : c >= static_cast<double>(rows_) ? rows_ - 1 : static_cast<long>(c);
}

// The cells under samples at most half a cell apart along the outline; a
// query looks one cell further out for what falls between them.
template <typename F>
void ViewIndex::EachCell(std::size_t entity, F f) const {
  std::size_t count = this->count(entity);
  auto at = [&](Point2 q) {
    if (std::isfinite(q.x) && std::isfinite(q.y))
      f(static_cast<std::size_t>(CellY(q.y) * columns_ + CellX(q.x)));
  };
  if (count == 1) at(vertex(entity, 0));
  Point2 b = count > 0 ? vertex(entity, 0) : Point2{0, 0};
  for (std::size_t k = 0; k + 1 < count; ++k) {
    Point2 a = b;
    b = vertex(entity, k + 1);
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
    long x0 = CellX(std::min(a.x, b.x)), x1 = CellX(std::max(a.x, b.x));
    long y0 = CellY(std::min(a.y, b.y)), y1 = CellY(std::max(a.y, b.y));
    if (x1 - x0 <= 1 && y1 - y0 <= 1) {  // most segments: the cells of their box
      for (long y = y0; y <= y1; ++y)
        for (long x = x0; x <= x1; ++x) f(static_cast<std::size_t>(y * columns_ + x));
      continue;
    }
    double steps = std::ceil(std::hypot(b.x - a.x, b.y - a.y) / (cell_ / 2));
    if (!(steps < 4.0 * static_cast<double>(columns_ + rows_))) steps = 4.0 * static_cast<double>(columns_ + rows_);
    for (double s = 0; s <= steps; ++s) {
      double t = steps > 0 ? s / steps : 0;
      at({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
}

double ViewIndex::Distance(std::size_t entity, Point2 at) const {
  std::size_t count = this->count(entity);
  if (count == 0) return HUGE_VAL;
  Point2 b = vertex(entity, 0);
  double best = count == 1 ? SegmentDistance(at, b, b) : HUGE_VAL;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    Point2 a = b;
    b = vertex(entity, k + 1);
    best = std::min(best, SegmentDistance(at, a, b));
  }
  return best;
}

std::optional<std::size_t> ViewIndex::Nearest(Point2 at, double radius) const {
  if (vertices_ == 0 || !(radius >= 0)) return std::nullopt;
  double reach = radius + cell_;
  if (at.x + reach < lo_.x || at.x - reach > hi_.x || at.y + reach < lo_.y || at.y - reach > hi_.y)
    return std::nullopt;
  if (++query_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  std::optional<std::size_t> found;
  double best = radius;
  long x0 = CellX(at.x - reach), x1 = CellX(at.x + reach), y0 = CellY(at.y - reach), y1 = CellY(at.y + reach);
  for (long y = y0; y <= y1; ++y)
    for (long x = x0; x <= x1; ++x) {
      std::size_t c = static_cast<std::size_t>(y * columns_ + x);
      for (std::uint32_t k = cellFirst_[c]; k < cellFirst_[c + 1]; ++k) {
        std::uint32_t e = cellEntities_[k];
        if (seen_[e] == query_) continue;
        seen_[e] = query_;
        double d = Distance(e, at);
        if (d < best || (d == best && (!found || e > *found))) best = d, found = e;
      }
    }
  return found;
}

}  // namespace host
