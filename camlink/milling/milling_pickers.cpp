#include "camlink/milling/milling_pickers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/picking.h"
#include "camlink/milling/options_file.h"
#include "ui/message_box.h"

namespace camlink {
namespace {

constexpr int kTextZeroPoint = 1119;
constexpr int kTextTilted = 1121;
constexpr int kTextOpenChain = 1123;

constexpr double kDegreesPerRadian = 57.29577951308233;

// The zero point in world coordinates: picked, or the world origin.
Point3 ZeroPoint() {
  double picked[3] = {0.0, 0.0, 0.0};
  if (AsksZeroPoint()) {
    char how = 0, hit = 0;
    point_proc(Text(kTextZeroPoint).c_str(), &how, picked, &hit);
  }
  return FromArray(picked);
}

// A world position in the construction view, from the zero point; the
// position is rounded, the zero point is not.
Point3 Measured(const Point3& world, const Point3& zero) {
  Point3 p = RoundXyz(ToView(world, constr_view_n)), z = ToView(zero, constr_view_n);
  return {p.x - z.x, p.y - z.y, p.z - z.z};
}

// The index angles of the construction view, once per request: the
// direction of its normal seen in view 1, plus 90, and its tilt. A view
// tilted about two axes has none. The geometry follows in any case.
bool IndexAngles(Picking& picking) {
  double m[3][3];
  get_view_matrix(constr_view_n, m);
  if (!(std::fabs(m[0][2] * 1000.0) < 1.0)) {
    if (State().indexOutput) ui::MessageBox(Text(kTextTilted));
    return true;
  }
  double normal[3] = {0.0, 0.0, 1.0};
  view_to_world(normal, constr_view_n, normal);
  world_to_view(normal, 1, normal);
  double direction = v_angle(normal) * kDegreesPerRadian;
  if (direction > 360.0) direction -= 360.0;
  if (direction == 360.0) direction = 0.0;
  get_view_matrix(constr_view_n, m);
  // A matrix entry a rounding beyond 1 still has its angle.
  double tilt = std::acos(std::clamp(m[2][2], -1.0, 1.0)) * kDegreesPerRadian;
  if (State().indexOutput) picking.Record("INDEX", {direction + 90.0, tilt});
  return true;
}

int PointPicker(const char* name) {
  Point3 zero = ZeroPoint();
  Picking picking(name, Selection::Points, false);
  picking.OnChosen([&] { return IndexAngles(picking); });
  // Points and arc centres share one memory.
  Point3 last{-9999.0, -9999.0, -9999.0};
  return picking.Run([&](const chain_ent&, const __ent& e) {
    Point3 position, world;
    if (e.id == P_ID) {
      position = world = FromArray(e.u.pt.pt);
    } else if (e.id == A_ID) {
      double center[3] = {e.u.ar.c[0], e.u.ar.c[1], e.u.ar.c[2]};
      position = FromArray(center);
      view_to_world(center, e.u.ar.view, center);
      world = FromArray(center);
    } else {
      return;
    }
    bool repeated = position == last;
    last = position;
    if (repeated) return;
    Point3 p = Measured(world, zero);
    picking.Record("PUNKT", {p.x, p.y, p.z});
  });
}

int ContourPicker(const char* name, bool closedOnly) {
  Point3 zero = ZeroPoint();
  Picking picking(name, Selection::Contours, true, closedOnly ? 0 : 1);
  picking.OnChosen([&] { return IndexAngles(picking); });
  if (closedOnly)
    picking.TakeChain([](const _CHAIN& chain) {
      if (chain.closed != 0) return true;
      ui::MessageBox(Text(kTextOpenChain));
      return false;
    });
  LastElement lastLine, lastArc;
  auto line = [&](const Point3& from, const Point3& to) {
    Point3 a = Measured(from, zero), b = Measured(to, zero);
    picking.Record("LINIE", {a.x, a.y, a.z, b.x, b.y, b.z});
  };
  auto arc = [&](std::string_view keyword, const Point3& from, const Point3& to, double radius) {
    Point3 a = Measured(from, zero), b = Measured(to, zero);
    picking.Record(keyword, {a.x, a.y, a.z, b.x, b.y, b.z, radius});
  };
  return picking.Run([&](const chain_ent& item, const __ent& e) {
    bool reversed = item.reversed != 0;
    switch (e.id) {
      case L_ID: {
        if (lastLine.Repeats(EndsOf(e, false))) return;
        Ends ends = EndsOf(e, reversed);
        line(ends.start, ends.end);
        break;
      }
      case A_ID: {
        if (lastArc.Repeats(EndsOf(e, false))) return;
        std::optional<std::string> keyword = ArcDirection(e, reversed);
        if (!keyword) return;
        Ends ends = EndsOf(e, reversed);
        if (OverHalfCircle(e)) {
          Point3 middle = ArcMiddle(e);
          arc(*keyword, ends.start, middle, e.u.ar.r);
          arc(*keyword, middle, ends.end, e.u.ar.r);
        } else {
          arc(*keyword, ends.start, ends.end, e.u.ar.r);
        }
        break;
      }
      case S_ID:
        StepSpline(e, reversed, {true, true, false}, line);
        break;
      default:
        break;
    }
  });
}

constexpr PickerRow kPickers[] = {{1, MMA_select_pt}, {2, MMA_select_l1}, {3, MMA_select_l2}};

}  // namespace

int MMA_select_pt() { return PointPicker("MMA_select_pt"); }
int MMA_select_l1() { return ContourPicker("MMA_select_l1", false); }
int MMA_select_l2() { return ContourPicker("MMA_select_l2", true); }

std::span<const PickerRow> MillingPickers() { return kPickers; }

}  // namespace camlink
