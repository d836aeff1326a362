// The grid over a view must find what a search of every entity finds.
#include "host/spatial_index.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

Entity Line(Vec3 a, Vec3 b) {
  Entity e;
  e.kind = Kind::Line;
  e.e1 = a, e.e2 = b;
  return e;
}

// Short lines in rows, a long diagonal across them, a circle, a point and a
// line far off: entities much longer than a cell and cells left empty.
Drawing Mixed() {
  Drawing d;
  for (int i = 0; i < 400; ++i) d.entities.push_back(Line({i % 20 * 1.0, i / 20 * 0.5, 0}, {i % 20 + 0.7, i / 20 * 0.5, 0}));
  d.entities.push_back(Line({-5, -5, 0}, {30, 15, 3}));
  Entity circle;
  circle.kind = Kind::Arc;
  circle.center = {10, 5, 0};
  circle.radius = 4;
  circle.sweep = 2 * kPi;
  SetArcEnds(d.views, circle);
  d.entities.push_back(circle);
  Entity point;
  point.e1 = point.e2 = {7.25, 3.1, 0};
  d.entities.push_back(point);
  d.entities.push_back(Line({200, 200, 0}, {201, 200, 0}));
  return d;
}

std::optional<std::size_t> Everywhere(const ViewIndex& index, Point2 at, double radius) {
  std::optional<std::size_t> found;
  double best = radius;
  for (std::size_t i = 0; i < index.size(); ++i) {
    double d = index.Distance(i, at);
    if (d <= best) best = d, found = i;
  }
  return found;
}

TEST(ViewIndexTest, FindsTheNearestEntityAsASearchOfTheWholeDrawingDoes) {
  Drawing d = Mixed();
  Outlines outlines(d);
  // The top view; the front view, where the rows lie on one another; the
  // isometric view.
  for (short view : {kTop, kFront, kIsometric}) {
    ViewIndex index(outlines, d.views.Find(view)->matrix);
    for (double radius : {0.05, 0.3, 2.0, 50.0})
      for (double x = -8; x <= 32; x += 0.53)
        for (double y = -8; y <= 18; y += 0.61) {
          Point2 at{x, y};
          ASSERT_EQ(index.Nearest(at, radius), Everywhere(index, at, radius))
              << "view " << view << " radius " << radius << " at " << x << ", " << y;
        }
    Vec3 far = ToView(d.views.Find(view)->matrix, {200.5, 200, 0});
    EXPECT_EQ(index.Nearest({far.x, far.y}, 0.1), d.entities.size() - 1) << view;
  }
}

TEST(ViewIndexTest, AnswersForAnEmptyDrawingASinglePointAndCoordinatesFarOut) {
  Drawing empty;
  Outlines none(empty);
  ViewIndex index(none, Mat3{});
  Point2 lo, hi;
  EXPECT_FALSE(index.Bounds(&lo, &hi));
  EXPECT_EQ(index.Nearest({0, 0}, 10), std::nullopt);

  Drawing one;
  Entity point;
  point.e1 = point.e2 = {3, 4, 0};
  one.entities.push_back(point);
  Outlines single(one);
  ViewIndex at(single, Mat3{});
  EXPECT_EQ(at.Nearest({3, 4.5}, 1), 0u);
  EXPECT_EQ(at.Nearest({3, 6}, 1), std::nullopt);

  // Bounds beyond the range of doubles: one cell holds everything.
  Drawing far;
  far.entities.push_back(Line({-1e308, -1e308, 0}, {-1e308, 1e308, 0}));
  far.entities.push_back(Line({1e308, 0, 0}, {1e308, 1, 0}));
  far.entities.push_back(Line({0, 0, 0}, {1, 0, 0}));
  Outlines outlines(far);
  ViewIndex wide(outlines, Mat3{});
  EXPECT_EQ(wide.Nearest({0.5, 0.1}, 1), 2u);
  EXPECT_EQ(wide.Nearest({1e308, 0.5}, 1), 1u);
}

}  // namespace
}  // namespace host
