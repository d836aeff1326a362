#include "camlink/engine/side_pickers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_eingabe.h"
#include "camlink/engine/picking.h"

namespace camlink {
namespace {

constexpr int kTextOffset = 1153;
constexpr int kTextPlaneAngle = 1154;
constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 180.0 / kPi;

double Degrees(double radians) { return radians * kDegreesPerRadian; }
double Radians(double degrees) { return degrees / kDegreesPerRadian; }

// The turning axis: Z = -x, a negated zero kept, as nothing is rounded.
double Z(const Point3& p) { return -p.x; }

// The angle of a point of the developed cylinder drawing.
double DevelopedAngle(const Point3& p) { return -(p.y * 180.0 / (p.z * kPi)); }

// A memory of the y and z of both ends of the last element of a kind.
class LastSide {
 public:
  bool Repeats(const Ends& ends) {
    Ends side{{0, ends.start.y, ends.start.z}, {0, ends.end.y, ends.end.z}};
    return last_.Repeats(side);
  }

 private:
  LastElement last_;
};

// Asks for the Y offset or the plane angle; nothing when cancelled, and the
// picker then picks nothing.
std::optional<double> Ask(int textId) { return AskNumber(Text(textId)); }

constexpr int kCancelled = 1;

}  // namespace

OffsetPair YOffset(double y, double z, double s) {
  if (s == 0.0) return {y, z};
  double d = std::sqrt(y * y + z * z - s * s);
  double phi = 90.0 - Degrees(std::atan(y / z)) - Degrees(std::atan(s / d));
  OffsetPair pair{d * std::cos(Radians(phi)), d * std::sin(Radians(phi))};
  if (z < 0.0) pair = {-pair.a, -pair.b};
  return pair;
}

PlanePoint ZyTransform(double y, double z, double a0) {
  if (a0 == 0.0) return {y, z};
  double rho = std::sqrt(y * y + z * z);
  double along = rho * std::sin(Radians(90.0 - Degrees(std::atan(y / z)) - a0));
  // rho² - along² is rho² cos² and never below 0 but for rounding.
  PlanePoint point{std::sqrt(std::max(0.0, rho * rho - along * along)), along};
  if (z < 0.0) point.y = -point.y;
  return point;
}

// PT-ZC: points on the cylinder as radius and angle of the Y offset pair,
// their Z and the offset.
int TP0_select_pt_zc() {
  std::optional<double> s = Ask(kTextOffset);
  if (!s) return kCancelled;
  Picking picking("TP0_select_pt_zc", Selection::Points, false);
  double lastA = -9999.0, lastB = -9999.0;
  // The first point on the axis has the angle 0.
  Polar polar;
  return picking.Run([&](const chain_ent&, const __ent& e) {
    std::optional<Point3> p = PointOrCentre(e);
    if (!p) return;
    double a, b;
    if (*s == 0.0) {
      a = RoundSmall(p->y);
      b = RoundSmall(p->z);
    } else {
      OffsetPair pair = YOffset(p->y, p->z, *s);
      a = pair.a;
      b = pair.b;
      if (std::fabs(b) < 0.001) a = p->y, b = 0.0;
      if (std::fabs(a) < 0.001) a = 0.0, b = p->z;
    }
    Polar::Pair rc = polar(a, b);
    bool repeated = a == lastA && b == lastB;
    lastA = a;
    lastB = b;
    if (!repeated) picking.Record("PUNKT_ZC", {rc.radius, rc.angle, Z(*p), *s});
  });
}

// FET-ZC: lines by the Y offset pair of their own first end, with the Z of
// start and end.
int TP0_select_fet_zc() {
  std::optional<double> s = Ask(kTextOffset);
  if (!s) return kCancelled;
  Picking picking("TP0_select_fet_zc", Selection::Contours, false, 0);
  LastSide lastLine;
  Polar polar;
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    if (e.id != L_ID || lastLine.Repeats(EndsOf(e, false))) return;
    Point3 first = EndsOf(e, false).start;
    OffsetPair pair = YOffset(first.y, first.z, *s);
    // An exact zero is written +0.
    if (pair.a == 0.0) pair.a = 0.0;
    if (pair.b == 0.0) pair.b = 0.0;
    Polar::Pair rc = polar(pair.a, pair.b);
    Ends ends = EndsOf(e, item.reversed != 0);
    picking.Record("LINIE", {rc.radius, rc.angle, Z(ends.start), *s, Z(ends.end)});
  });
}

// KT-ZC: contours on the developed cylinder; the radius is the z of each
// element's own first end.
int TP0_select_kt_zc() {
  Picking picking("TP0_select_kt_zc", Selection::Contours, true);
  LastSide lastLine, lastArc;
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    bool reversed = item.reversed != 0;
    double r = EndsOf(e, false).start.z;
    Ends ends = EndsOf(e, reversed);
    switch (e.id) {
      case L_ID:
        if (lastLine.Repeats(EndsOf(e, false))) return;
        picking.Record("LINIE", {r, DevelopedAngle(ends.start), Z(ends.start), DevelopedAngle(ends.end), Z(ends.end)});
        return;
      case A_ID: {
        if (lastArc.Repeats(EndsOf(e, false))) return;
        std::optional<std::string> keyword = ArcDirection(e, reversed, true);
        if (!keyword) return;
        double radius = e.u.ar.r;
        if (OverHalfCircle(e)) {
          Point3 middle = ArcMiddle(e);
          double cm = DevelopedAngle(ToView(middle, constr_view_n)), zm = Z(middle);
          picking.Record(*keyword, {r, DevelopedAngle(ends.start), Z(ends.start), cm, zm, radius});
          picking.Record(*keyword, {r, cm, zm, DevelopedAngle(ends.end), Z(ends.end), radius});
        } else {
          picking.Record(*keyword,
                         {r, DevelopedAngle(ends.start), Z(ends.start), DevelopedAngle(ends.end), Z(ends.end), radius});
        }
        return;
      }
      case S_ID:
        StepSpline(e, reversed, {true, true, false}, [&](Point3 from, Point3 to) {
          Point3 a = ToView(from, kTurningView), b = ToView(to, kTurningView);
          picking.Record("LINIE", {a.z, DevelopedAngle(a), Z(a), DevelopedAngle(b), Z(b)});
        });
        return;
      default:
        return;
    }
  });
}

// PT-ZY: points on the side plane at the angle the user enters.
int TP0_select_pt_zy() {
  std::optional<double> a0 = Ask(kTextPlaneAngle);
  if (!a0) return kCancelled;
  Picking picking("TP0_select_pt_zy", Selection::Points, false);
  Point3 last{-9999.0, -9999.0, -9999.0};
  return picking.Run([&](const chain_ent&, const __ent& e) {
    std::optional<Point3> p = PointOrCentre(e);
    if (!p) return;
    PlanePoint plane = ZyTransform(p->y, p->z, *a0);
    Point3 values{Z(*p), plane.y, plane.h};
    if (values == last) return;
    last = values;
    picking.Record("PUNKT_ZY", {plane.h, *a0, Z(*p), plane.y});
  });
}

// KT-ZY: contours on the side plane of the construction view.
int TP0_select_kt_zy() {
  Picking picking("TP0_select_kt_zy", Selection::Contours, true);
  LastSide lastLine, lastArc;
  double a0 = 0.0;
  auto y = [&](const Point3& p) { return RoundSmall(ZyTransform(p.y, p.z, a0).y); };
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    if (item.prev == nullptr) {
      // The plane's angle: the construction view's z axis seen on the face.
      double axis[3] = {0.0, 0.0, 1.0}, world[3], face[3];
      view_to_world(axis, constr_view_n, world);
      world_to_view(world, kFaceView, face);
      a0 = Degrees(v_angle(face));
      if (a0 > 360.0) a0 -= 360.0;
      if (a0 == 360.0) a0 = 0.0;
    }
    bool reversed = item.reversed != 0;
    Ends own = EndsOf(e, false), ends = EndsOf(e, reversed);
    double h = a0 == 0.0 ? own.start.y : ZyTransform(own.end.y, own.end.z, a0).h;
    switch (e.id) {
      case L_ID:
        if (lastLine.Repeats(own)) return;
        picking.Record("LINIE", {h, a0, Z(ends.start), y(ends.start), Z(ends.end), y(ends.end)});
        return;
      case A_ID: {
        std::optional<std::string> keyword = ArcDirection(e, reversed);
        if (lastArc.Repeats(own) || !keyword) return;
        double radius = e.u.ar.r;
        if (OverHalfCircle(e)) {
          Point3 middle = RoundXy(ToView(ArcMiddle(e), constr_view_n));
          double zm = -middle.x, ym = -middle.y;
          picking.Record(*keyword, {h, a0, Z(ends.start), y(ends.start), zm, ym, radius});
          picking.Record(*keyword, {h, a0, zm, ym, Z(ends.end), y(ends.end), radius});
        } else {
          picking.Record(*keyword, {h, a0, Z(ends.start), y(ends.start), Z(ends.end), y(ends.end), radius});
        }
        return;
      }
      case S_ID:
        StepSpline(e, reversed, {true, true, true}, [&](Point3 from, Point3 to) {
          picking.Record("LINIE", {ZyTransform(to.y, to.z, a0).h, a0, Z(from), y(from), Z(to), y(to)});
        });
        return;
      default:
        return;
    }
  });
}

}  // namespace camlink
