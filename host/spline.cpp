#include "host/spline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {
constexpr std::size_t kMostControlPoints = 100000;
constexpr std::size_t kMostSamples = 200000;
constexpr int kMostDegree = 25;
}  // namespace

std::optional<Spline> Spline::Make(int degree, std::vector<double> knots, std::vector<Vec3> points,
                                   std::vector<double> weights, std::string* why) {
  auto fail = [&](const char* reason) {
    *why = reason;
    return std::nullopt;
  };
  if (degree < 1 || degree > kMostDegree) return fail("degree out of range");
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
  // The curve stays in its control points' box. The steps of its walk are
  // at most the box's size plus the rounding of its coordinates, so a box
  // about the origin whose size is finite many samples over keeps the walk
  // finite.
  Vec3 far;
  for (const Vec3& p : points)
    far = {std::max(far.x, std::fabs(p.x)), std::max(far.y, std::fabs(p.y)), std::max(far.z, std::fabs(p.z))};
  if (!std::isfinite(host::Length(far) * static_cast<double>(kMostSamples + 2))) return fail("too large");
  Spline s;
  s.degree_ = degree;
  s.knots_ = std::move(knots);
  s.points_ = std::move(points);
  s.weights_ = std::move(weights);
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
  // de Boor on homogeneous points (the degree is at most kMostDegree).
  std::array<Vec3, kMostDegree + 1> d;
  std::array<double, kMostDegree + 1> w;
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

const std::vector<struct Spline::Sample>& Spline::Samples() const {
  if (!samples_.empty()) return samples_;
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
  return samples_;
}

Vec3 Spline::AtLength(double s) const {
  if (!(s > 0)) return Start();
  if (s >= Length()) return End();
  const std::vector<struct Sample>& samples = Samples();
  auto after = std::lower_bound(samples.begin(), samples.end(), s,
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
  const std::vector<struct Sample>& samples = Samples();
  std::size_t step = std::max<std::size_t>(1, samples.size() / 512);
  for (std::size_t i = 0; i < samples.size(); i += step) out.push_back(samples[i].point);
  if (out.empty() || !Near(out.back(), End(), 0)) out.push_back(End());
  return out;
}

std::size_t Spline::Bytes() const {
  return points_.size() * sizeof(Vec3) + (knots_.size() + weights_.size()) * sizeof(double);
}

std::optional<Spline> Spline::Mapped(const Mat3& linear, Vec3 offset) const {
  std::vector<Vec3> points;
  points.reserve(points_.size());
  for (const Vec3& p : points_) points.push_back(ToView(linear, p) + offset);
  std::string why;
  return Make(degree_, knots_, std::move(points), weights_, &why);
}

std::optional<Spline> EllipticSpline(Vec3 centre, Vec3 a, Vec3 b, double start, double sweep) {
  if (sweep < 0) {
    // The same points walked the other way round: t' = -t along -b.
    b = -1.0 * b;
    start = -start;
    sweep = -sweep;
  }
  if (!(sweep > 0) || !std::isfinite(start) || !std::isfinite(sweep)) return std::nullopt;
  sweep = std::min(sweep, 2 * kPi);
  int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 2) - 1e-12)));
  double step = sweep / pieces, half = step / 2;
  auto at = [&](double t) { return centre + std::cos(t) * a + std::sin(t) * b; };
  std::vector<Vec3> points{at(start)};
  std::vector<double> weights{1.0};
  std::vector<double> knots{start, start, start};
  for (int i = 0; i < pieces; ++i) {
    double t0 = start + step * i, t1 = i + 1 == pieces ? start + sweep : start + step * (i + 1);
    // The corner of the tangents at both ends of the piece, weighted by the
    // cosine of half its angle.
    points.push_back(centre + (1 / std::cos(half)) * (std::cos(t0 + half) * a + std::sin(t0 + half) * b));
    weights.push_back(std::cos(half));
    points.push_back(at(t1));
    weights.push_back(1.0);
    knots.insert(knots.end(), i + 1 == pieces ? 3 : 2, t1);
  }
  std::string why;
  return Spline::Make(2, std::move(knots), std::move(points), std::move(weights), &why);
}

}  // namespace host
