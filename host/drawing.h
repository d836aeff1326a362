// The host's entity model: what a drawing holds, in drawing order, with the
// walk along each entity that creeping uses.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/geometry.h"
#include "host/spline.h"
#include "host/views.h"

namespace host {

// The entity kinds by the numbers the add-ins test.
enum class Kind : int { Point = 1, Line = 2, Arc = 4, Spline = 128 };

struct Entity {
  Kind kind = Kind::Point;
  // The DXF handle in upper-case hex; a polyline's segments are "HANDLE.N"
  // (N from 1), entities without a handle "N1", "N2", ... in drawing order,
  // an insert's entities "INSERT.ENTITY" (docs/host.md).
  std::string handle;
  std::string layer;
  short level = 1;  // the layer's number, from 1 in the order the drawing names them
  int color = 7;  // colour number 0 to 255, BYLAYER taken from the layer
  Vec3 e1, e2;    // first and second end in world coordinates; a point's position is e1
  // Arcs: centre in the arc's view (x, y and the plane's height z), radius,
  // start angle and signed sweep in radians (negative runs clockwise in the view).
  Vec3 center;
  double radius = 0, start = 0, sweep = 0;
  short view = kTop;
  std::shared_ptr<const Spline> spline;

  const char* KindName() const;
};

class Drawing {
 public:
  std::vector<Entity> entities;
  Views views;
  std::string source;  // the file it came from

  // The first entity with this handle (without regard to case), or nothing.
  const Entity* Find(const std::string& handle) const;
  // Whether the pointer is one of this drawing's entities.
  bool Holds(const Entity* entity) const;

 private:
  // Handles (upper case) to positions, made on the first look-up after the
  // entities changed.
  mutable std::unordered_map<std::string, std::size_t> byHandle_;
  mutable const Entity* indexedData_ = nullptr;
  mutable std::size_t indexedSize_ = 0;
};

// The length of the walk along the entity (0 for a point).
double WalkLength(const Views& views, const Entity& e);
// The world point at that distance along the entity from its first end, or
// from its second end with `fromSecondEnd`; clamped to the entity.
Vec3 PointAlong(const Views& views, const Entity& e, double distance, bool fromSecondEnd);
// An arc's point at an angle (radians, in its view), in world coordinates.
Vec3 ArcPoint(const Views& views, const Entity& arc, double angle);
// Fills an arc's ends from its centre, radius, angles and view.
void SetArcEnds(const Views& views, Entity& arc);

}  // namespace host
