// Plain vector and matrix arithmetic for the host's drawing and views.
#pragma once
#include <cmath>
#include <optional>

namespace host {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline bool Finite(Vec3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }
// Every coordinate within `tolerance`.
inline bool Near(Vec3 a, Vec3 b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}
// The unit vector, or nothing for a zero or non-finite one.
std::optional<Vec3> Unit(Vec3 a);

// A view's matrix: its rows are the view's x, y and z axes in world
// coordinates, so view = M * world and world = transpose(M) * view.
struct Mat3 {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 Row(int r) const { return {m[r][0], m[r][1], m[r][2]}; }
  static Mat3 FromRows(Vec3 x, Vec3 y, Vec3 z);
};
Vec3 ToView(const Mat3& view, Vec3 world);
Vec3 ToWorld(const Mat3& view, Vec3 local);
bool SameMatrix(const Mat3& a, const Mat3& b, double tolerance);
// Rows of unit length and at right angles to each other, right-handed.
bool IsRotation(const Mat3& a, double tolerance);

// The plane coordinate system of a DXF extrusion direction (the arbitrary
// axis algorithm): x = Wy x N when N is near the world z axis, else Wz x N.
Mat3 ExtrusionSystem(Vec3 unitNormal);

// Where two infinite lines through (a1, a2) and (b1, b2) meet in the plane,
// with the parameters along each (0 at the first end, 1 at the second);
// nothing when they are parallel or a line has no length.
struct Intersection2d {
  double x, y, t1, t2;
};
std::optional<Intersection2d> IntersectLines(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                                             double b2x, double b2y);

// The direction of (x, y) in radians, from 0 to below 2 pi; 0 for (0, 0).
double DirectionAngle(double x, double y);

constexpr double kPi = 3.141592653589793;

}  // namespace host
