// Entities moved by an affine map: a block's entities placed by an insert.
#pragma once
#include <optional>

#include "host/drawing.h"

namespace host {

// world = linear × p + offset (linear need not be a rotation).
struct Placement {
  Mat3 linear;
  Vec3 offset;
  Vec3 Apply(Vec3 p) const { return ToView(linear, p) + offset; }
  // This placement after `inner`.
  Placement After(const Placement& inner) const;
};

// The entity placed. An arc stays an arc where the map keeps its circle a
// circle and a view is left for its plane; otherwise it becomes the exact
// spline of the elliptic arc. Nothing when the result is not finite.
std::optional<Entity> Place(const Placement& placement, const Entity& entity, Views& views);

// An arc of radius `radius` about the world point `centre` in the plane of
// the world axes u and v (unit, at right angles), from `start` through
// `sweep` radians, as an arc entity in the view of that plane (set: centre,
// radius, angles, view and ends), or as a spline when no view is left.
std::optional<Entity> ArcInPlane(Vec3 centre, Vec3 u, Vec3 v, double radius, double start, double sweep, Views& views);

}  // namespace host
