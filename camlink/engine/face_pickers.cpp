#include "camlink/engine/face_pickers.h"

#include <optional>
#include <string>
#include <vector>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/picking.h"

namespace camlink {
namespace {

Point3 Face(const Point3& world) { return RoundXyz(ToView(world, kFaceView)); }
double Depth(const Point3& face) { return 0.0 - face.z; }

// PT-XC and PT-XY: points and arc centres, the XY face with a last 0.000.
int FacePoints(const char* name, bool yFace) {
  Picking picking(name, Selection::Points, false);
  Point3 last{-9999.0, -9999.0, -9999.0};
  bool xy = State().xyOutput;
  return picking.Run([&](const chain_ent&, const __ent& e) {
    std::optional<Point3> world = PointOrCentre(e);
    if (!world) return;
    Point3 p = Face(*world);
    if (p == last) return;
    last = p;
    // A point at the origin has the angle 0.
    Polar::Pair polar = Polar()(p.x, p.y);
    std::vector<double> values = xy ? std::vector<double>{p.x, p.y, Depth(p)}
                                    : std::vector<double>{polar.radius, polar.angle, Depth(p)};
    if (yFace) values.push_back(0.0);
    picking.Record(xy ? "PUNKT_XY" : "PUNKT_XC", values);
  });
}

// KT-XC and KT-XY: lines, arcs (halved over 180 degrees) and spline steps,
// from start to end in chain direction with the depth of the start; the XY
// face adds 0.000 to every value line.
class FaceContour {
 public:
  FaceContour(const char* name, bool yFace) : picking_(name, Selection::Contours, true), yFace_(yFace) {}

  int Run() {
    return picking_.Run([this](const chain_ent& item, const __ent& e) {
      bool reversed = item.reversed != 0;
      switch (e.id) {
        case L_ID: Line(e, reversed); break;
        case A_ID: Arc(e, reversed); break;
        case S_ID: Spline(e, reversed); break;
        default: break;
      }
    });
  }

 private:
  struct Pair {
    double a, b;
  };
  // (R, C), or (x, y) with XY output; each end keeps its own last angle.
  Pair At(const Point3& p, Polar& polar) const {
    if (State().xyOutput) return {p.x, p.y};
    Polar::Pair rc = polar(p.x, p.y);
    return {rc.radius, rc.angle};
  }

  void Write(const std::string& keyword, std::vector<double> values) {
    if (yFace_) values.push_back(0.0);
    picking_.Record(keyword, values);
  }

  void Segment(const std::string& keyword, const Point3& from, const Point3& to, Polar& fromPolar, Polar& toPolar,
               double depth, std::optional<double> radius) {
    Pair a = At(from, fromPolar), b = At(to, toPolar);
    std::vector<double> values{a.a, a.b, depth, b.a, b.b};
    if (radius) values.push_back(*radius);
    Write(keyword, values);
  }

  void Line(const __ent& e, bool reversed) {
    if (lastLine_.Repeats(EndsOf(e, false))) return;
    Ends world = EndsOf(e, reversed);
    Point3 start = Face(world.start), end = Face(world.end);
    Segment("LINIE", start, end, startPolar_, endPolar_, Depth(start), std::nullopt);
  }

  void Arc(const __ent& e, bool reversed) {
    if (lastArc_.Repeats(EndsOf(e, false))) return;
    std::optional<std::string> keyword = ArcDirection(e, reversed);
    if (!keyword) return;
    Ends world = EndsOf(e, reversed);
    Point3 start = Face(world.start), end = Face(world.end);
    double depth = Depth(start), r = e.u.ar.r;
    if (OverHalfCircle(e)) {
      Point3 middle = Face(ArcMiddle(e));
      Segment(*keyword, start, middle, startPolar_, middlePolar_, depth, r);
      Segment(*keyword, middle, end, middlePolar_, endPolar_, depth, r);
    } else {
      Segment(*keyword, start, end, startPolar_, endPolar_, depth, r);
    }
  }

  void Spline(const __ent& e, bool reversed) {
    TestedAxes axes = yFace_ ? TestedAxes{true, true, true} : TestedAxes{false, true, true};
    StepSpline(e, reversed, axes, [this](Point3 from, Point3 to) {
      Point3 a = Face(from), b = Face(to);
      Segment("LINIE", a, b, startPolar_, endPolar_, Depth(a), std::nullopt);
    });
  }

  Picking picking_;
  bool yFace_;
  LastElement lastLine_, lastArc_;
  Polar startPolar_, endPolar_, middlePolar_;
};

}  // namespace

int TP0_select_pt_xc() { return FacePoints("TP0_select_pt_xc", false); }
int TP0_select_pt_xy() { return FacePoints("TP0_select_pt_xy", true); }
int TP0_select_kt_xc() { return FaceContour("TP0_select_kt_xc", false).Run(); }
int TP0_select_kt_xy() { return FaceContour("TP0_select_kt_xy", true).Run(); }

// FET-XC: lines only, as the radii of start and end, the angle of the line's
// own first end, and the depth of the start.
int TP0_select_fet_xc() {
  Picking picking("TP0_select_fet_xc", Selection::Contours, false);
  LastElement lastLine;
  Polar angle, radius;
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    if (e.id != L_ID || lastLine.Repeats(EndsOf(e, false))) return;
    Ends world = EndsOf(e, item.reversed != 0);
    Point3 start = Face(world.start), end = Face(world.end), first = Face(EndsOf(e, false).start);
    double c = angle(first.x, first.y).angle;
    picking.Record("LINIE", {radius(start.x, start.y).radius, c, Depth(start), radius(end.x, end.y).radius});
  });
}

}  // namespace camlink
