#include "host/placement.h"

#include <cmath>

namespace host {

namespace {

Vec3 Column(const Mat3& m, int c) { return {m.m[0][c], m.m[1][c], m.m[2][c]}; }

bool Circular(Vec3 u, Vec3 v) {
  double lu = Length(u), lv = Length(v);
  return lu > 0 && std::fabs(lu - lv) <= 1e-9 * lu && std::fabs(Dot(u, v)) <= 1e-9 * lu * lv;
}

std::optional<Entity> AsSpline(Entity e, Vec3 centre, Vec3 a, Vec3 b, double start, double sweep) {
  std::optional<Spline> curve = EllipticSpline(centre, a, b, start, sweep);
  if (!curve) return std::nullopt;
  e.kind = Kind::Spline;
  e.e1 = curve->Start();
  e.e2 = curve->End();
  e.center = {};
  e.radius = e.start = e.sweep = 0;
  e.view = kTop;
  e.spline = std::make_shared<const Spline>(std::move(*curve));
  return e;
}

}  // namespace

Placement Placement::After(const Placement& inner) const {
  Placement out;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out.linear.m[r][c] = Dot(linear.Row(r), Column(inner.linear, c));
  out.offset = Apply(inner.offset);
  return out;
}

std::optional<Entity> ArcInPlane(Vec3 centre, Vec3 u, Vec3 v, double radius, double start, double sweep, Views& views) {
  Entity e;
  e.kind = Kind::Arc;
  std::optional<Vec3> normal = Unit(Cross(u, v));
  std::optional<short> view = normal ? views.FindOrAdd(ExtrusionSystem(*normal)) : std::nullopt;
  if (!view) return AsSpline(e, centre, radius * u, radius * v, start, sweep);
  const Mat3& m = views.Find(*view)->matrix;
  // The plane's own x axis is turned against u by this angle.
  double turn = std::atan2(Dot(m.Row(1), u), Dot(m.Row(0), u));
  e.view = *view;
  e.center = ToView(m, centre);
  e.radius = radius;
  e.start = start + turn;
  e.sweep = sweep;
  SetArcEnds(views, e);
  return e;
}

std::optional<Entity> Place(const Placement& p, const Entity& e, Views& views) {
  Entity out = e;
  switch (e.kind) {
    case Kind::Point:
    case Kind::Line:
      out.e1 = p.Apply(e.e1);
      out.e2 = p.Apply(e.e2);
      break;
    case Kind::Spline: {
      if (!e.spline) return std::nullopt;
      std::optional<Spline> mapped = e.spline->Mapped(p.linear, p.offset);
      if (!mapped) return std::nullopt;
      out.e1 = mapped->Start();
      out.e2 = mapped->End();
      out.spline = std::make_shared<const Spline>(std::move(*mapped));
      break;
    }
    case Kind::Arc: {
      const View* view = views.Find(e.view);
      if (!view) return std::nullopt;
      Vec3 centre = p.Apply(ToWorld(view->matrix, e.center));
      Vec3 u = ToView(p.linear, view->matrix.Row(0)), v = ToView(p.linear, view->matrix.Row(1));
      std::optional<Entity> placed;
      if (Circular(u, v)) {
        double scale = Length(u);
        placed = ArcInPlane(centre, (1 / scale) * u, (1 / scale) * v, e.radius * scale, e.start, e.sweep, views);
      } else {
        placed = AsSpline(out, centre, e.radius * u, e.radius * v, e.start, e.sweep);
      }
      if (!placed) return std::nullopt;
      placed->handle = e.handle;
      placed->layer = e.layer;
      placed->color = e.color;
      out = std::move(*placed);
      break;
    }
  }
  if (!Finite(out.e1) || !Finite(out.e2) || !Finite(out.center) || !std::isfinite(out.radius)) return std::nullopt;
  return out;
}

}  // namespace host
