// The drawing's entities as polylines, projected into a view, with a grid
// over them: the entity near a point is looked for among the entities of
// the cells around it, not the whole drawing.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "host/drawing.h"

namespace host {

// Every entity's outline in world coordinates, computed once: a point is
// one vertex, a line two, an arc and a spline as many as they need.
class Outlines {
 public:
  explicit Outlines(const Drawing& drawing);
  std::size_t size() const { return first_.size() - 1; }
  const Vec3* begin(std::size_t entity) const { return points_.data() + first_[entity]; }
  std::size_t count(std::size_t entity) const { return first_[entity + 1] - first_[entity]; }

 private:
  std::vector<Vec3> points_;
  std::vector<std::size_t> first_;
};

struct Point2 {
  double x, y;
};

// The outlines' vertices are projected where they are needed, not kept for
// each view: a view holds only the entities' boxes and the grid.
class ViewIndex {
 public:
  // The outlines must outlive the index.
  ViewIndex(const Outlines& outlines, const Mat3& view);

  Point2 vertex(std::size_t entity, std::size_t k) const {
    Vec3 p = outlines_.begin(entity)[k];
    return {Dot(x_, p), Dot(y_, p)};
  }
  std::size_t count(std::size_t entity) const { return outlines_.count(entity); }
  std::size_t size() const { return outlines_.size(); }
  // The view's bounds of every outline; nothing for an empty drawing.
  bool Bounds(Point2* lo, Point2* hi) const;
  // The bounds of one entity's outline (lo above hi when it has no finite point).
  struct Box {
    Point2 lo, hi;
  };
  const Box& box(std::size_t entity) const { return boxes_[entity]; }

  // The entity whose outline comes nearest the point within `radius` (view
  // units), ties going to the later entity in drawing order.
  std::optional<std::size_t> Nearest(Point2 at, double radius) const;
  // The distance from the point to the entity's outline.
  double Distance(std::size_t entity, Point2 at) const;

 private:
  long CellX(double x) const;
  long CellY(double y) const;
  template <typename F>
  void EachCell(std::size_t entity, F f) const;

  const Outlines& outlines_;
  Vec3 x_, y_;  // the view's axes
  std::size_t vertices_ = 0;
  std::vector<Box> boxes_;
  Point2 lo_{0, 0}, hi_{0, 0};
  double cell_ = 1;
  long columns_ = 1, rows_ = 1;
  std::vector<std::uint32_t> cellFirst_, cellEntities_;  // the entities of each cell, cell after cell
  mutable std::vector<std::uint32_t> seen_;              // per entity: the query that looked at it last
  mutable std::uint32_t query_ = 0;
};

}  // namespace host
