#include "camlink/matrix_i/inclined_pickers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_eingabe.h"
#include "camlink/engine/picking.h"
#include "camlink/engine/side_pickers.h"

namespace camlink {
namespace {

constexpr int kTextZeroPoint = 1119;
constexpr int kTextPlaneAngle = 1154;
constexpr int kTextBAxis = 1156;
constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
// A cancelled input picks nothing.
constexpr int kCancelled = 1;

double Radians(double degrees) { return degrees / kDegreesPerRadian; }

// The angle of the construction plane about the turning axis, as the side
// contours take it: its z axis seen on the face, 0 to below 360.
double PlaneAngle() {
  double axis[3] = {0.0, 0.0, 1.0}, world[3], face[3];
  view_to_world(axis, constr_view_n, world);
  world_to_view(world, kFaceView, face);
  double a0 = v_angle(face) * kDegreesPerRadian;
  if (a0 > 360.0) a0 -= 360.0;
  if (a0 == 360.0) a0 = 0.0;
  return a0;
}

}  // namespace

// PT-C: points on "/C" as radius and angle about the turning axis, Z and
// the B angle entered.
int IMA_select_pt_c() {
  std::optional<double> b = AskNumber(Text(kTextBAxis));
  if (!b) return kCancelled;
  Picking picking("IMA_select_pt_c", Selection::Points, false);
  Point3 last{-9999.0, -9999.0, -9999.0};
  // Before the first conversion a point on the axis has the angle B.
  Polar polar(*b);
  return picking.Run([&](const chain_ent&, const __ent& e) {
    // Another kind keeps the last point, and so is a repeat.
    std::optional<Point3> at = PointOrCentre(e);
    if (!at) return;
    Point3 p = *at;
    if (p.y == last.y && p.z == last.z) return;
    last = p;
    Polar::Pair rc = polar(p.y, p.z);
    picking.Record("PUNKT_C", {rc.radius, rc.angle, 0.0 - p.x, *b});
  });
}

// PT-Y: points on "/Y": N the distance from the axis in the inclined plane,
// Zb along it, Yb across it.
int IMA_select_pt_y() {
  std::optional<double> a0 = AskNumber(Text(kTextPlaneAngle));
  if (!a0) return kCancelled;
  std::optional<double> b = AskNumber(Text(kTextBAxis));
  if (!b) return kCancelled;
  Picking picking("IMA_select_pt_y", Selection::Points, false);
  double t = std::tan(Radians(90.0 - *b)), c = std::cos(Radians(90.0 - *b));
  double lastZ = -9999.0, lastY = -9999.0;
  return picking.Run([&](const chain_ent&, const __ent& e) {
    // Another kind keeps the last point, and so is a repeat.
    std::optional<Point3> at = PointOrCentre(e);
    if (!at) return;
    Point3 p = *at;
    double z = 0.0 - p.x;
    if (z == lastZ && p.y == lastY) return;
    lastZ = z;
    lastY = p.y;
    // N is a distance, also where the plane angle 0 leaves H signed.
    double yAcross = ZyTransform(p.y, p.z, *a0).y, rho2 = p.y * p.y + p.z * p.z;
    double n = RoundSmall(std::sqrt(std::max(0.0, rho2 - yAcross * yAcross)) - t * z);
    double zb = RoundSmall(z / c), yb = RoundSmall(yAcross);
    picking.Record("PUNKT_Y", {n, zb, yb, *b, *a0});
  });
}

// KT-Y: contours on "/Y", Z along the plane from the zero point, Y across
// it; K and L place the zero point, B and the plane angle the plane.
int IMA_select_kt_y() {
  double zero[3] = {0.0, 0.0, 0.0};
  char how = 0, picked = 0;
  point_proc(Text(kTextZeroPoint).c_str(), &how, zero, &picked);
  Picking picking("IMA_select_kt_y", Selection::Contours, true, 0);
  double k = 0.0, l = 0.0, zeroX = 0.0, a0 = 0.0, b = 0.0;
  double m[3][3] = {};
  picking.OnChosen([&] {
    get_view_matrix(constr_view_n, m);
    double n[3];
    world_to_view(zero, kFaceView, n);
    k = RoundSmall(n[1]);
    l = RoundSmall(0.0 - n[2]);
    double inView[3];
    world_to_view(zero, constr_view_n, inView);
    zeroX = inView[0];
    // A plane tilted about a second axis is not one of the B axis.
    return std::trunc(m[1][0] * 1000.0) == 0.0;
  });
  LastElement lastLine, lastArc;
  auto side = [](const Ends& ends) {
    return Ends{{0, ends.start.y, ends.start.z}, {0, ends.end.y, ends.end.z}};
  };
  auto y = [&](const Point3& world) { return RoundSmall(ZyTransform(world.y, world.z, a0).y); };
  auto z = [&](const Point3& world) { return RoundSmall(0.0 - (ToView(world, constr_view_n).x - zeroX)); };
  auto record = [&](const std::string& keyword, double z1, double y1, double z2, double y2,
                    std::optional<double> r) {
    if (r) {
      picking.Record(keyword, {k, z1, y1, z2, y2, *r, b, a0, l});
    } else {
      picking.Record(keyword, {k, z1, y1, z2, y2, b, a0, l});
    }
  };
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    if (item.prev == nullptr) {
      a0 = PlaneAngle();
      double angle = std::acos(m[0][0]) * kDegreesPerRadian;
      b = m[2][0] < 0.0 ? angle + 90.0 : 90.0 - angle;
    }
    bool reversed = item.reversed != 0;
    Ends ends = EndsOf(e, reversed);
    switch (e.id) {
      case L_ID:
        if (lastLine.Repeats(side(EndsOf(e, false)))) return;
        record("LINIE_Y", z(ends.start), y(ends.start), z(ends.end), y(ends.end), std::nullopt);
        return;
      case A_ID: {
        std::optional<std::string> keyword = ArcDirection(e, reversed);
        if (!keyword || lastArc.Repeats(side(EndsOf(e, false)))) return;
        double r = e.u.ar.r;
        if (OverHalfCircle(e)) {
          Point3 mid = RoundXyz(ToView(ArcMiddle(e), constr_view_n));
          double ym = std::sin(Radians(90.0 - std::atan(mid.y / mid.z) * kDegreesPerRadian - a0)) *
                      std::sqrt(mid.y * mid.y + mid.z * mid.z);
          double zm = 0.0 - (mid.x - zeroX);
          record(*keyword, z(ends.start), y(ends.start), zm, ym, r);
          record(*keyword, zm, ym, z(ends.end), y(ends.end), r);
        } else {
          record(*keyword, z(ends.start), y(ends.start), z(ends.end), y(ends.end), r);
        }
        return;
      }
      case S_ID:
        StepSpline(e, reversed, {true, true, true}, [&](Point3 from, Point3 to) {
          record("LINIE_Y", z(from), y(from), z(to), y(to), std::nullopt);
        });
        return;
      default:
        return;
    }
  });
}

}  // namespace camlink
