#include "host/geometry.h"

namespace host {

std::optional<Vec3> Unit(Vec3 a) {
  // Scaled by its largest component first, so that a direction whose
  // squares overflow or underflow (1e300 or 1e-170 long) keeps its way.
  double largest = std::fmax(std::fabs(a.x), std::fmax(std::fabs(a.y), std::fabs(a.z)));
  if (!(largest > 0) || !std::isfinite(largest)) return std::nullopt;
  // Divided, not multiplied by the inverse: that of a denormal overflows.
  Vec3 scaled{a.x / largest, a.y / largest, a.z / largest};
  return (1.0 / Length(scaled)) * scaled;
}

Mat3 Mat3::FromRows(Vec3 x, Vec3 y, Vec3 z) {
  Mat3 r;
  const Vec3 rows[3] = {x, y, z};
  for (int i = 0; i < 3; ++i) {
    r.m[i][0] = rows[i].x;
    r.m[i][1] = rows[i].y;
    r.m[i][2] = rows[i].z;
  }
  return r;
}

Vec3 ToView(const Mat3& v, Vec3 w) { return {Dot(v.Row(0), w), Dot(v.Row(1), w), Dot(v.Row(2), w)}; }

Vec3 ToWorld(const Mat3& v, Vec3 l) { return l.x * v.Row(0) + l.y * v.Row(1) + l.z * v.Row(2); }

bool SameMatrix(const Mat3& a, const Mat3& b, double tolerance) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!(std::fabs(a.m[r][c] - b.m[r][c]) <= tolerance)) return false;
  return true;
}

bool IsRotation(const Mat3& a, double tolerance) {
  Vec3 x = a.Row(0), y = a.Row(1), z = a.Row(2);
  for (Vec3 row : {x, y, z})
    if (!(std::fabs(Length(row) - 1.0) <= tolerance)) return false;
  if (!(std::fabs(Dot(x, y)) <= tolerance && std::fabs(Dot(y, z)) <= tolerance && std::fabs(Dot(x, z)) <= tolerance))
    return false;
  return Near(Cross(x, y), z, tolerance);
}

Mat3 ExtrusionSystem(Vec3 n) {
  const double limit = 1.0 / 64.0;
  Vec3 ax = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? Cross({0, 1, 0}, n) : Cross({0, 0, 1}, n);
  ax = Unit(ax).value_or(Vec3{1, 0, 0});
  Vec3 ay = Unit(Cross(n, ax)).value_or(Vec3{0, 1, 0});
  return Mat3::FromRows(ax, ay, n);
}

std::optional<Intersection2d> IntersectLines(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                                             double b2x, double b2y) {
  double dax = a2x - a1x, day = a2y - a1y, dbx = b2x - b1x, dby = b2y - b1y;
  double det = dax * dby - day * dbx;
  double scale = std::hypot(dax, day) * std::hypot(dbx, dby);
  if (!(scale > 0) || !(std::fabs(det) > 1e-12 * scale)) return std::nullopt;
  double ex = b1x - a1x, ey = b1y - a1y;
  double t1 = (ex * dby - ey * dbx) / det;
  double t2 = (ex * day - ey * dax) / det;
  Intersection2d r{a1x + t1 * dax, a1y + t1 * day, t1, t2};
  if (!std::isfinite(r.x) || !std::isfinite(r.y)) return std::nullopt;
  return r;
}

double DirectionAngle(double x, double y) {
  if (x == 0 && y == 0) return 0;
  double a = std::atan2(y, x);
  if (a < 0) a += 2 * kPi;
  if (a >= 2 * kPi) a = 0;
  return a;
}

}  // namespace host
