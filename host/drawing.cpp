#include "host/drawing.h"

#include <algorithm>
#include <cmath>

#include <cctype>

namespace host {

const char* Entity::KindName() const {
  switch (kind) {
    case Kind::Point: return "point";
    case Kind::Line: return "line";
    case Kind::Arc: return "arc";
    case Kind::Spline: return "spline";
  }
  return "?";
}

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

const Entity* Drawing::Find(const std::string& handle) const {
  if (indexedData_ != entities.data() || indexedSize_ != entities.size()) {
    byHandle_.clear();
    byHandle_.reserve(entities.size());
    for (std::size_t i = 0; i < entities.size(); ++i) byHandle_.emplace(Upper(entities[i].handle), i);
    indexedData_ = entities.data();
    indexedSize_ = entities.size();
  }
  auto it = byHandle_.find(Upper(handle));
  return it == byHandle_.end() ? nullptr : &entities[it->second];
}

bool Drawing::Holds(const Entity* entity) const {
  if (entities.empty() || entity < entities.data() || entity >= entities.data() + entities.size()) return false;
  return entity == &entities[static_cast<std::size_t>(entity - entities.data())];
}

Vec3 ArcPoint(const Views& views, const Entity& arc, double angle) {
  Vec3 local{arc.center.x + arc.radius * std::cos(angle), arc.center.y + arc.radius * std::sin(angle), arc.center.z};
  const View* v = views.Find(arc.view);
  return v ? ToWorld(v->matrix, local) : local;
}

void SetArcEnds(const Views& views, Entity& arc) {
  arc.e1 = ArcPoint(views, arc, arc.start);
  arc.e2 = ArcPoint(views, arc, arc.start + arc.sweep);
}

double WalkLength(const Views& views, const Entity& e) {
  switch (e.kind) {
    case Kind::Point: return 0;
    case Kind::Line: return Length(e.e2 - e.e1);
    case Kind::Arc: return e.radius * std::fabs(e.sweep);
    case Kind::Spline: return e.spline ? e.spline->Length() : 0;
  }
  return 0;
}

Vec3 PointAlong(const Views& views, const Entity& e, double distance, bool fromSecondEnd) {
  double length = WalkLength(views, e);
  double d = std::isfinite(distance) ? std::clamp(distance, 0.0, length) : (distance > 0 ? length : 0.0);
  if (d >= length) return fromSecondEnd ? e.e1 : e.e2;
  if (d <= 0) return fromSecondEnd ? e.e2 : e.e1;
  double along = fromSecondEnd ? length - d : d;
  switch (e.kind) {
    case Kind::Point: return e.e1;
    case Kind::Line: return e.e1 + (along / length) * (e.e2 - e.e1);
    case Kind::Arc: {
      double turn = (e.sweep < 0 ? -along : along) / e.radius;
      return ArcPoint(views, e, e.start + turn);
    }
    case Kind::Spline: return e.spline->AtLength(along);
  }
  return e.e1;
}

}  // namespace host
