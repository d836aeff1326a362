// A NURBS curve as a DXF SPLINE gives it (degree, knots, control points
// with weights), evaluated and walked by arc length.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"

namespace host {

class Spline {
 public:
  // Nothing, with the reason, when the data cannot make a curve (knot count,
  // falling knots, a non-positive weight, numbers that are not finite, a
  // curve too large to walk).
  static std::optional<Spline> Make(int degree, std::vector<double> knots, std::vector<Vec3> controlPoints,
                                    std::vector<double> weights, std::string* why);

  Vec3 Start() const { return At(knots_[static_cast<std::size_t>(degree_)]); }
  Vec3 End() const { return At(knots_[points_.size()]); }
  double Length() const { return Samples().back().s; }
  // The point at that arc length from the start, clamped to the curve.
  Vec3 AtLength(double s) const;
  // The curve at parameter u (clamped to the knot domain).
  Vec3 At(double u) const;
  // Points along the curve for plotting, start and end included.
  std::vector<Vec3> Polyline() const;
  // What its numbers take in memory.
  std::size_t Bytes() const;
  // The curve under an affine map (control points mapped, weights kept:
  // exact); nothing when the result is not finite.
  std::optional<Spline> Mapped(const Mat3& linear, Vec3 offset) const;

 private:
  struct Sample {
    double u, s;
    Vec3 point;
  };
  Spline() = default;
  // The walk's samples, made when first needed: a drawing may hold very many
  // splines that are never walked.
  const std::vector<struct Sample>& Samples() const;

  int degree_ = 0;
  std::vector<double> knots_;
  std::vector<Vec3> points_;
  std::vector<double> weights_;
  mutable std::vector<struct Sample> samples_;
};

// The elliptic arc centre + cos(t) a + sin(t) b for t from `start` through
// `sweep` (radians, negative runs the other way), exactly: rational quadratic
// pieces of at most a quarter turn. Its ends are the points at the start and
// end parameters.
std::optional<Spline> EllipticSpline(Vec3 centre, Vec3 a, Vec3 b, double start, double sweep);

}  // namespace host
