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
  // falling knots, a non-positive weight, numbers that are not finite).
  static std::optional<Spline> Make(int degree, std::vector<double> knots, std::vector<Vec3> controlPoints,
                                    std::vector<double> weights, std::string* why);

  Vec3 Start() const { return samples_.front().point; }
  Vec3 End() const { return samples_.back().point; }
  double Length() const { return samples_.back().s; }
  // The point at that arc length from the start, clamped to the curve.
  Vec3 AtLength(double s) const;
  // The curve at parameter u (clamped to the knot domain).
  Vec3 At(double u) const;
  // Points along the curve for plotting, start and end included.
  std::vector<Vec3> Polyline() const;

 private:
  struct Sample {
    double u, s;
    Vec3 point;
  };
  Spline() = default;
  void Sample();

  int degree_ = 0;
  std::vector<double> knots_;
  std::vector<Vec3> points_;
  std::vector<double> weights_;
  std::vector<struct Sample> samples_;
};

}  // namespace host
