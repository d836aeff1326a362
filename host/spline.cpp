#include "host/spline.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
constexpr std::size_t kMostControlPoints = 100000;
constexpr std::size_t kMostSamples = 200000;
}  // namespace

std::optional<Spline> Spline::Make(int degree, std::vector<double> knots, std::vector<Vec3> points,
                                   std::vector<double> weights, std::string* why) {
  auto fail = [&](const char* reason) {
    *why = reason;
    return std::nullopt;
  };
  if (degree < 1 || degree > 25) return fail("degree out of range");
  if (points.size() < static_cast<std::size_t>(degree) + 1) return fail("too few control points");
  if (points.size() > kMostControlPoints) return fail("too many control points");
  if (knots.size() != points.size() + static_cast<std::size_t>(degree) + 1) return fail("knot count does not fit");
  if (weights.empty()) weights.assign(points.size(), 1.0);
  if (weights.size() != points.size()) return fail("weight count does not fit");
  for (std::size_t i = 0; i < knots.size(); ++i) {
    if (!std::isfinite(knots[i])) return fail("knot not finite");
    if (i > 0 && knots[i] < knots[i - 1]) return fail("knots fall");
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!Finite(points[i])) return fail("control point not finite");
    if (!(weights[i] > 0) || !std::isfinite(weights[i])) return fail("weight not positive");
  }
  double first = knots[static_cast<std::size_t>(degree)], last = knots[points.size()];
  if (!(last > first)) return fail("empty knot domain");
  Spline s;
  s.degree_ = degree;
  s.knots_ = std::move(knots);
  s.points_ = std::move(points);
  s.weights_ = std::move(weights);
  s.Sample();
  if (!std::isfinite(s.Length())) return fail("length not finite");
  return s;
}

Vec3 Spline::At(double u) const {
  const std::size_t p = static_cast<std::size_t>(degree_), n = points_.size();
  double lo = knots_[p], hi = knots_[n];
  u = std::clamp(u, lo, hi);
  // The span k with knots[k] <= u < knots[k+1], the last one at the end.
  std::size_t k = p;
  if (u >= hi) {
    k = n - 1;
    while (k > p && knots_[k] == hi) --k;
  } else {
    k = static_cast<std::size_t>(std::upper_bound(knots_.begin() + static_cast<long>(p),
                                                  knots_.begin() + static_cast<long>(n) + 1, u) -
                                 knots_.begin()) - 1;
  }
  // de Boor on homogeneous points.
  std::vector<Vec3> d(p + 1);
  std::vector<double> w(p + 1);
  for (std::size_t j = 0; j <= p; ++j) {
    w[j] = weights_[k - p + j];
    d[j] = w[j] * points_[k - p + j];
  }
  for (std::size_t r = 1; r <= p; ++r) {
    for (std::size_t j = p; j >= r; --j) {
      std::size_t i = k - p + j;
      double denom = knots_[i + p - r + 1] - knots_[i];
      double a = denom > 0 ? (u - knots_[i]) / denom : 0.0;
      d[j] = (1 - a) * d[j - 1] + a * d[j];
      w[j] = (1 - a) * w[j - 1] + a * w[j];
    }
  }
  return (1.0 / w[p]) * d[p];
}

void Spline::Sample() {
  const std::size_t p = static_cast<std::size_t>(degree_), n = points_.size();
  std::vector<std::size_t> spans;
  for (std::size_t i = p; i < n; ++i)
    if (knots_[i + 1] > knots_[i]) spans.push_back(i);
  std::size_t perSpan = std::clamp<std::size_t>(kMostSamples / std::max<std::size_t>(spans.size(), 1), 4, 1024);
  samples_.clear();
  samples_.push_back({knots_[p], 0.0, At(knots_[p])});
  for (std::size_t i : spans) {
    for (std::size_t k = 1; k <= perSpan; ++k) {
      double u = knots_[i] + (knots_[i + 1] - knots_[i]) * static_cast<double>(k) / static_cast<double>(perSpan);
      Vec3 point = At(u);
      double s = samples_.back().s + host::Length(point - samples_.back().point);
      samples_.push_back({u, s, point});
    }
  }
}

Vec3 Spline::AtLength(double s) const {
  if (!(s > 0)) return Start();
  if (s >= Length()) return End();
  auto after = std::lower_bound(samples_.begin(), samples_.end(), s,
                                [](const struct Sample& a, double value) { return a.s < value; });
  auto before = after - 1;
  // Within one short piece the chord from its start measures the length.
  double lo = before->u, hi = after->u;
  for (int i = 0; i < 60 && hi > lo; ++i) {
    double mid = (lo + hi) / 2;
    if (before->s + host::Length(At(mid) - before->point) < s) lo = mid;
    else hi = mid;
  }
  return At((lo + hi) / 2);
}

std::vector<Vec3> Spline::Polyline() const {
  std::vector<Vec3> out;
  std::size_t step = std::max<std::size_t>(1, samples_.size() / 512);
  for (std::size_t i = 0; i < samples_.size(); i += step) out.push_back(samples_[i].point);
  if (out.empty() || !Near(out.back(), End(), 0)) out.push_back(End());
  return out;
}

}  // namespace host
