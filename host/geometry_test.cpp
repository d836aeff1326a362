#include "host/geometry.h"

#include <gtest/gtest.h>

#include "host/spline.h"

namespace host {
namespace {

TEST(IntersectLines, MeetsCrossesAndRefusesParallelOrEmptyLines) {
  struct Case {
    double a[4], b[4];
    bool meets;
    double x, y, t1, t2;
  } cases[] = {
      {{0, 0, 10, 0}, {5, -5, 5, 5}, true, 5, 0, 0.5, 0.5},
      {{0, 0, 1, 1}, {4, 0, 3, 1}, true, 2, 2, 2, 2},          // beyond both segments: the infinite lines
      {{0, 0, 10, 0}, {0, 1, 10, 1}, false, 0, 0, 0, 0},       // parallel
      {{0, 0, 10, 0}, {20, 0, 30, 0}, false, 0, 0, 0, 0},      // the same line
      {{3, 3, 3, 3}, {0, 0, 1, 1}, false, 0, 0, 0, 0},         // no length
  };
  for (const Case& c : cases) {
    auto hit = IntersectLines(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]);
    ASSERT_EQ(hit.has_value(), c.meets) << c.a[0] << " " << c.b[0];
    if (!hit) continue;
    EXPECT_NEAR(hit->x, c.x, 1e-12);
    EXPECT_NEAR(hit->y, c.y, 1e-12);
    EXPECT_NEAR(hit->t1, c.t1, 1e-12);
    EXPECT_NEAR(hit->t2, c.t2, 1e-12);
  }
}

TEST(DirectionAngle, RunsFromZeroToBelowAFullTurn) {
  struct Case {
    double x, y, degrees;
  } cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315}, {0, 0, 0}, {1, -1e-300, 0}};
  for (const Case& c : cases) EXPECT_NEAR(DirectionAngle(c.x, c.y) * 180 / kPi, c.degrees, 1e-9) << c.x << " " << c.y;
}

TEST(Spline, EvaluatesABezierAndWalksByLength) {
  std::string why;
  // A cubic with its control points on one line, evenly spaced: the curve is
  // that segment, walked at even speed.
  auto straight = Spline::Make(3, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {}, &why);
  ASSERT_TRUE(straight) << why;
  EXPECT_NEAR(straight->Length(), 3.0, 1e-9);
  EXPECT_NEAR(straight->AtLength(1.25).x, 1.25, 1e-6);
  EXPECT_EQ(straight->AtLength(10).x, 3.0);
  EXPECT_EQ(straight->AtLength(-1).x, 0.0);

  // A cubic Bezier at u = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8.
  auto bezier = Spline::Make(3, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, {}, &why);
  ASSERT_TRUE(bezier);
  Vec3 mid = bezier->At(0.5);
  EXPECT_NEAR(mid.x, 2.0, 1e-12);
  EXPECT_NEAR(mid.y, 3.0, 1e-12);

  // A quarter circle as a rational quadratic.
  double w = std::sqrt(0.5);
  auto quarter = Spline::Make(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, w, 1}, &why);
  ASSERT_TRUE(quarter);
  EXPECT_NEAR(quarter->Length(), kPi / 2, 1e-6);
  Vec3 p = quarter->AtLength(kPi / 4);
  EXPECT_NEAR(p.x, w, 1e-6);
  EXPECT_NEAR(p.y, w, 1e-6);
}

TEST(Spline, RefusesDataThatMakesNoCurve) {
  std::vector<Vec3> four{{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
  struct Case {
    int degree;
    std::vector<double> knots;
    std::vector<double> weights;
    const char* why;
  } cases[] = {
      {3, {0, 0, 0, 1, 1, 1, 1}, {}, "knot count does not fit"},
      {3, {0, 0, 0, 0, 1, 1, 1, 0.5}, {}, "knots fall"},
      {3, {0, 0, 0, 0, 0, 0, 0, 0}, {}, "empty knot domain"},
      {3, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 0, 1, 1}, "weight not positive"},
      {3, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 1}, "weight count does not fit"},
      {4, {0, 0, 0, 0, 0, 1, 1, 1, 1}, {}, "too few control points"},
      {0, {0, 1, 1, 1, 1}, {}, "degree out of range"},
      {3, {0, 0, 0, 0, std::nan(""), 1, 1, 1}, {}, "knot not finite"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Spline::Make(c.degree, c.knots, four, c.weights, &why));
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
}  // namespace host
