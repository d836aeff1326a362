#include "camlink/engine/turning_pickers.h"

#include <optional>
#include <string>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/picking.h"

namespace camlink {
namespace {

// The attribute byte that marks the first leg of a rounded corner.
constexpr int kCornerLegColor = 12;

// Turning coordinates of a view point; an axis point gives Z 0.000, not -0.000.
double X(const Point3& p) { return 2.0 * p.y; }
double Z(const Point3& p) { return 0.0 - p.x; }

Ends TurningEnds(const __ent& e, bool reversed) {
  Ends world = EndsOf(e, reversed);
  return {RoundXy(ToView(world.start, kTurningView)), RoundXy(ToView(world.end, kTurningView))};
}

// The keyword of an arc by the plane word, from its centre and middle point
// in the view; none when they do not tell.
std::optional<std::string> ArcKeyword(const Ends& ends, const Point3& center, const Point3& middle) {
  const std::string& plane = State().blockPlane;
  bool sameX = ends.start.x == ends.end.x, sameY = ends.start.y == ends.end.y;
  double c, m;
  bool greaterIsConcave;
  if (plane == "AUS" || plane == "INN") {
    c = sameX ? center.x : center.y;
    m = sameX ? middle.x : middle.y;
    greaterIsConcave = plane == "AUS";
  } else if (plane == "PLA") {
    c = sameY ? center.y : center.x;
    m = sameY ? middle.y : middle.x;
    greaterIsConcave = true;
  } else {
    return std::nullopt;
  }
  if (c == m) return std::nullopt;
  return (c > m) == greaterIsConcave ? "KAV" : "VEX";
}

// DREHEN: lines, arcs (halved over 180 degrees), splines in steps; with
// "Übergänge" a line of the corner colour, its rounding arc and the next line
// give one [UEBER] record: the line's start, the corner where the two lines
// meet, the radius. The transition state lives for one request.
class Turning {
 public:
  int Run() {
    Picking picking("TP0_select_drehen", Selection::Contours, true);
    picking_ = &picking;
    return picking.Run([this](const chain_ent& item, const __ent& e) { Element(item, e); },
                       [this] { CloseCorner(); });
  }

 private:
  struct OpenCorner {
    double x, z;        // where the [UEBER] record starts
    Point3 legEnd;      // the first leg's end in the view, chain direction
    const chain_ent* leg;
  };

  void Element(const chain_ent& item, const __ent& e) {
    bool rounding = e.id == A_ID && open_ && !OverHalfCircle(e);
    if ((e.id == L_ID || e.id == A_ID || e.id == S_ID) && !rounding) CloseCorner();
    switch (e.id) {
      case L_ID: Line(item, e); break;
      case A_ID: Arc(item, e); break;
      case S_ID: Spline(item, e); break;
      default: break;
    }
  }

  void Line(const chain_ent& item, const __ent& e) {
    if (lastLine_.Repeats(EndsOf(e, false))) return;
    Ends v = TurningEnds(e, item.reversed != 0);
    if (State().transitions && e.color == kCornerLegColor) {
      if (cornerPending_) {
        open_ = OpenCorner{2.0 * corner_.y, 0.0 - corner_.x, v.end, &item};
      } else {
        open_ = OpenCorner{X(v.start), Z(v.start), v.end, &item};
      }
      return;
    }
    if (!cornerPending_) {
      picking_->Record("LINIE", {X(v.start), Z(v.start), X(v.end), Z(v.end)});
    } else {
      picking_->Record("LINIE", {2.0 * corner_.y, 0.0 - corner_.x, X(v.end), Z(v.end)});
      cornerPending_ = false;
    }
  }

  void Arc(const chain_ent& item, const __ent& e) {
    if (lastArc_.Repeats(EndsOf(e, false))) return;
    Ends v = TurningEnds(e, item.reversed != 0);
    Point3 center = ToView(FromArray(e.u.ar.c), kTurningView);
    double r = e.u.ar.r;
    if (open_ && Rounding(item, r)) return;
    Point3 middle = RoundXy(ToView(ArcMiddle(e), constr_view_n));
    std::optional<std::string> keyword = ArcKeyword(v, center, middle);
    if (!keyword) return;
    if (OverHalfCircle(e)) {
      picking_->Record(*keyword, {X(v.start), Z(v.start), r, X(middle), Z(middle)});
      picking_->Record(*keyword, {X(middle), Z(middle), r, X(v.end), Z(v.end)});
    } else {
      picking_->Record(*keyword, {X(v.start), Z(v.start), r, X(v.end), Z(v.end)});
    }
  }

  // The arc that rounds the open corner: the corner is where the leg before
  // it and the element after it meet. Without an element after it, or when
  // the two do not meet, the corner closes as a line and the arc is written
  // as an arc (false).
  bool Rounding(const chain_ent& item, double r) {
    OpenCorner open = *open_;
    std::optional<Point3> corner;
    if (item.next != nullptr) corner = Corner(*open.leg, *item.next);
    if (!corner) {
      CloseCorner();
      return false;
    }
    open_.reset();
    if (picking_->Record("UEBER", {open.x, open.z, 2.0 * corner->y, 0.0 - corner->x, r})) {
      corner_ = *corner;
      cornerPending_ = true;
    }
    return true;
  }

  std::optional<Point3> Corner(const chain_ent& first, const chain_ent& second) const {
    __ent a{}, b{};
    get_ent_from_eptr(first.e_ptr, &a);
    get_ent_from_eptr(second.e_ptr, &b);
    Ends ea = EndsOf(a, false), eb = EndsOf(b, false);
    l_2d la{{ea.start.x, ea.start.y}, {ea.end.x, ea.end.y}}, lb{{eb.start.x, eb.start.y}, {eb.end.x, eb.end.y}};
    double out[2];
    if (l_ints(&la, &lb, out, nullptr, nullptr, nullptr) == 0) return std::nullopt;
    return Point3{out[0], out[1], 0.0};
  }

  // An open [UEBER] record that no rounding arc completes becomes a line to
  // the end of its leg.
  void CloseCorner() {
    if (!open_) return;
    OpenCorner open = *open_;
    open_.reset();
    cornerPending_ = false;
    picking_->Record("LINIE", {open.x, open.z, X(open.legEnd), Z(open.legEnd)});
  }

  void Spline(const chain_ent& item, const __ent& e) {
    StepSpline(e, item.reversed != 0, {true, true, false}, [this](Point3 from, Point3 to) {
      Point3 a = RoundXy(ToView(from, kTurningView)), b = RoundXy(ToView(to, kTurningView));
      picking_->Record("LINIE", {X(a), Z(a), X(b), Z(b)});
    });
  }

  Picking* picking_ = nullptr;
  LastElement lastLine_, lastArc_;
  std::optional<OpenCorner> open_;
  bool cornerPending_ = false;
  Point3 corner_{1000.0, 1000.0, 0.0};
};

// FAS, SCH, EST, TBO: each two points picked give one [LINIE] record.
int PointPairs(const char* name, double (*x)(const Point3&), double (*z)(const Point3&)) {
  Picking picking(name, Selection::Points, false);
  Point3 last{-9999.0, -9999.0, -9999.0};
  int count = 0;
  return picking.Run([&](const chain_ent&, const __ent& e) {
    if (e.id != P_ID) return;
    Point3 p = RoundXyz(ToView(FromArray(e.u.pt.pt), kTurningView));
    // A repeated point is skipped and does not count.
    if (p == last) return;
    if (++count == 2) {
      picking.Record("LINIE", {x(last), z(last), x(p), z(p)});
      count = 0;
    }
    last = p;
  });
}

double PlusZ(const Point3& p) { return p.x; }
double NoX(const Point3&) { return 0.0; }

}  // namespace

int TP0_select_drehen() { return Turning().Run(); }

int TP0_select_gew() {
  Picking picking("TP0_select_gew", Selection::Contours, true);
  LastElement lastLine;
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    if (e.id != L_ID || lastLine.Repeats(EndsOf(e, false))) return;
    Ends v = TurningEnds(e, item.reversed != 0);
    picking.Record("LINIE", {X(v.start), Z(v.start), X(v.end), Z(v.end)});
  });
}

int TP0_select_fas() { return PointPairs("TP0_select_fas", X, Z); }
int TP0_select_sch() { return PointPairs("TP0_select_sch", X, PlusZ); }
int TP0_select_est() { return PointPairs("TP0_select_est", X, Z); }
int TP0_select_tbo() { return PointPairs("TP0_select_tbo", NoX, Z); }

}  // namespace camlink
