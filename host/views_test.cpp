#include "host/views.h"

#include <gtest/gtest.h>

#include <cmath>

namespace host {
namespace {

// World (1, 2, 3) seen in each fixed view.
TEST(Views, FixedViewsConvertBothWays) {
  const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
  struct Case {
    short view;
    Vec3 local;
  } cases[] = {
      {kTop, {1, 2, 3}},     {kFront, {1, 3, -2}}, {kBack, {-1, 3, 2}},  {kBottom, {-1, 2, -3}},
      {kRight, {2, 3, 1}},   {kLeft, {-2, 3, -1}}, {kIsometric, {3 / r2, 7 / r6, 2 / r3}},
  };
  Views views;
  for (const Case& c : cases) {
    const View* v = views.Find(c.view);
    ASSERT_TRUE(v) << c.view;
    Vec3 local = ToView(v->matrix, {1, 2, 3});
    EXPECT_TRUE(Near(local, c.local, 1e-12)) << v->name;
    EXPECT_TRUE(Near(ToWorld(v->matrix, local), {1, 2, 3}, 1e-12)) << v->name;
    EXPECT_TRUE(IsRotation(v->matrix, 1e-12)) << v->name;
  }
  EXPECT_FALSE(views.Find(0));
  EXPECT_FALSE(views.Find(8));
}

// An arc drawn in the plane of a fixed view lands in that view.
TEST(Views, ThePlaneSystemOfEachAxisIsItsFixedView) {
  Views views;
  struct Case {
    Vec3 normal;
    short view;
  } cases[] = {{{0, 0, 1}, kTop},    {{0, -1, 0}, kFront}, {{0, 1, 0}, kBack},
               {{0, 0, -1}, kBottom}, {{1, 0, 0}, kRight}, {{-1, 0, 0}, kLeft}};
  for (const Case& c : cases) EXPECT_EQ(views.FindOrAdd(ExtrusionSystem(c.normal)), c.view);
  std::optional<short> tilted = views.FindOrAdd(ExtrusionSystem(*Unit({1, 0, 1})));
  EXPECT_EQ(tilted, 8);
  EXPECT_EQ(views.FindOrAdd(ExtrusionSystem(*Unit({1, 0, 1}))), 8) << "the same plane again";
}

// Views are found by their matrix in cells of 1e-6: matrices the same
// within the tolerance of 1e-9 but on either side of a cell's side are one view.
TEST(Views, FindsTheSameMatrixAcrossTheSideOfItsCell) {
  auto turned = [](double c) {
    double s = std::sqrt(1 - c * c);
    return Mat3::FromRows({c, -s, 0}, {s, c, 0}, {0, 0, 1});
  };
  Views views;
  const double side = 0.6000005;
  std::optional<short> below = views.FindOrAdd(turned(side - 3e-10));
  ASSERT_EQ(below, 8);
  EXPECT_EQ(views.FindOrAdd(turned(side + 3e-10)), 8);
  EXPECT_EQ(views.FindOrAdd(turned(side + 3e-9)), 9) << "farther than the tolerance";
  EXPECT_EQ(views.FindOrAdd(turned(side - 3e-10)), 8);
}

TEST(Views, ParsesANumberOrNineEntries) {
  Views views;
  std::string why;
  EXPECT_EQ(ParseView(views, "5", &why), kRight);
  const double s = std::sqrt(0.5);
  std::string rows = std::to_string(s) + " 0 " + std::to_string(-s) + ", 0 1 0, " + std::to_string(s) + " 0 " +
                     std::to_string(s);
  EXPECT_EQ(ParseView(views, rows, &why), 8) << why;
  EXPECT_FALSE(ParseView(views, "9", &why));
  EXPECT_EQ(why, "no view 9");
  EXPECT_FALSE(ParseView(views, "1 0 0 0 1 0 0 0 2", &why));
  EXPECT_FALSE(ParseView(views, "1 0 0", &why));
  EXPECT_FALSE(ParseView(views, "top", &why));
}

}  // namespace
}  // namespace host
