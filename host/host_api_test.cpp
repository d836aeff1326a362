// The C functions as an add-in calls them, on a drawing in the process's host.
#include "host/host_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "host/dxf_import.h"
#include "host/session.h"
#include "platform/testing/temp_root.h"

namespace host {
namespace {

class HostApi : public ::testing::Test {
 protected:
  void Load(const char* sample) {
    std::string bytes = orvtest::ReadBytes(orvtest::SourcePath(std::string("samples/cam/") + sample));
    DxfImport r = ImportDxfText(bytes, sample);
    ASSERT_TRUE(r.drawing);
    Session::Current().SetDrawing(std::move(*r.drawing));
    Session::Current().SetConstructionView(kTop);
  }
  __ent Record(const char* handle) {
    const Entity* e = Session::Current().drawing().Find(handle);
    EXPECT_TRUE(e) << handle;
    __ent r;
    EXPECT_EQ(get_ent_from_eptr(reinterpret_cast<db_list_ent_type*>(const_cast<Entity*>(e)), &r), 1);
    return r;
  }
};

TEST_F(HostApi, FillsEntityRecordsWithTheAttributeByteAtOffsetSix) {
  Load("welle.dxf");
  __ent leg = Record("102");
  EXPECT_EQ(leg.id, L_ID);
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(&leg)[6], 12);
  EXPECT_STREQ(leg.handle, "102");
  EXPECT_EQ(leg.u.ln.e1[0], -2);
  EXPECT_EQ(leg.u.ln.e2[0], -28);
  __ent corner = Record("103");
  EXPECT_EQ(corner.id, A_ID);
  EXPECT_EQ(corner.u.ar.view, kTop);
  EXPECT_EQ(corner.u.ar.r, 2);
  EXPECT_NEAR(corner.u.ar.sw, kPi / 2, 1e-12);
  EXPECT_EQ(corner.u.ar.c[0], -28);
  EXPECT_EQ(Record("10C").id, P_ID);

  __ent none;
  std::memset(&none, 0x55, sizeof none);
  EXPECT_EQ(get_ent_from_eptr(reinterpret_cast<db_list_ent_type*>(&none), &none), 0);
  EXPECT_EQ(none.id, 0);
}

TEST_F(HostApi, ConvertsBetweenWorldAndViewsAndGivesTheirMatrices) {
  Load("stirnseite.dxf");
  double p[3] = {-5, 10, 20};
  double v[3];
  world_to_view(p, kRight, v);
  EXPECT_EQ(v[0], 10);
  EXPECT_EQ(v[1], 20);
  EXPECT_EQ(v[2], -5);
  view_to_world(v, kRight, v);  // in place
  EXPECT_EQ(v[0], -5);
  EXPECT_EQ(v[2], 20);
  double m[3][3];
  EXPECT_EQ(get_view_matrix(kFront, m), 1);
  EXPECT_EQ(m[2][1], -1) << "third row: the view's normal";
  EXPECT_EQ(get_view_matrix(99, m), 0);
  EXPECT_EQ(m[0][0], 1);
  world_to_view(p, 99, v);
  EXPECT_EQ(v[1], 10) << "an unknown view converts nothing";

  // A hole's centre, in its own view, back to the world.
  __ent hole = Record("100");
  double c[3];
  view_to_world(hole.u.ar.c, hole.u.ar.view, c);
  EXPECT_NEAR(c[0], 0, 1e-12);
  EXPECT_NEAR(c[1], 30, 1e-12);
  EXPECT_NEAR(c[2], 0, 1e-12);
}

TEST_F(HostApi, CreepsAlongLinesArcsAndSplinesFromEitherEndClampedAtTheEnd) {
  Load("welle.dxf");
  struct Case {
    const char* handle;
    bool fromSecond;
    double distance;
    double x, y;
    int atEnd;
  } cases[] = {
      {"102", false, 6, -8, 20, 0},       {"102", true, 6, -22, 20, 0},
      {"102", false, 26, -28, 20, 1},     {"102", false, 1000, -28, 20, 1},
      {"102", true, 1000, -2, 20, 1},     {"102", false, -3, -2, 20, 0},
      // the corner arc from (-30, 22) to (-28, 20), counter-clockwise about (-28, 22)
      {"103", false, kPi / 2, -28 - std::sqrt(2.0), 22 - std::sqrt(2.0), 0},
      {"103", true, 0, -28, 20, 0},        {"103", false, 10, -28, 20, 1},
      {"10C", false, 5, -12, 0, 1},
  };
  for (const Case& c : cases) {
    __ent e = Record(c.handle);
    creep_rec walk;
    if (c.fromSecond) init_creep_info(&e, 1, &walk);
    else init_creep(&e, &walk);
    double out[3];
    EXPECT_EQ(creep_along_ent(&e, &walk, c.distance, out), c.atEnd) << c.handle << " " << c.distance;
    EXPECT_NEAR(out[0], c.x, 1e-9) << c.handle << " " << c.distance;
    EXPECT_NEAR(out[1], c.y, 1e-9) << c.handle << " " << c.distance;
  }

  Load("spline.dxf");
  __ent s = Record("100");
  EXPECT_EQ(s.id, S_ID);
  creep_rec forward, backward;
  init_creep(&s, &forward);
  init_creep_info(&s, 1, &backward);
  EXPECT_NEAR(forward.length, s.u.sp.length, 1e-12);
  double a[3], b[3];
  creep_along_ent(&s, &forward, s.u.sp.length * 0.3, a);
  creep_along_ent(&s, &backward, s.u.sp.length * 0.7, b);
  EXPECT_NEAR(a[0], b[0], 1e-6) << "the same point from both ends";
  EXPECT_NEAR(a[1], b[1], 1e-6);
  EXPECT_EQ(creep_along_ent(&s, &forward, s.u.sp.length + 1, a), 1);
  EXPECT_EQ(a[0], 50);
}

TEST(HostFunctions, IntersectsLinesAndMeasuresAngles) {
  l_2d a{{0, 0}, {10, 0}}, b{{5, -1}, {5, 1}}, c{{0, 3}, {10, 3}};
  double at[2] = {7, 7}, t1 = 0, t2 = 0;
  char parallel = 9;
  EXPECT_EQ(l_ints(&a, &b, at, &t1, &t2, &parallel), 1);
  EXPECT_EQ(at[0], 5);
  EXPECT_EQ(at[1], 0);
  EXPECT_EQ(t1, 0.5);
  EXPECT_EQ(parallel, 0);
  at[0] = at[1] = 7;
  EXPECT_EQ(l_ints(&a, &c, at, nullptr, nullptr, &parallel), 0);
  EXPECT_EQ(at[0], 7) << "left as it was";
  EXPECT_EQ(parallel, 1);

  double v[3] = {0, -2, 5};
  EXPECT_NEAR(v_angle(v), 3 * kPi / 2, 1e-15);
  double zero[3] = {0, 0, 1};
  EXPECT_EQ(v_angle(zero), 0);
}

// Picks answered by a fixed list.
class FixedPicks : public PickSource {
 public:
  std::optional<std::vector<Chain>> chains;
  std::optional<Vec3> point;
  std::vector<std::string> prompts;
  std::optional<std::vector<Chain>> Chains(PickKind, const std::string& prompt) override {
    prompts.push_back(prompt);
    return chains;
  }
  std::optional<Vec3> Point(const std::string& prompt) override {
    prompts.push_back(prompt);
    return point;
  }
};

TEST_F(HostApi, HandsChainsOverAsListsAndNotesEachPick) {
  Load("tasche.dxf");
  const Drawing& d = Session::Current().drawing();
  FixedPicks picks;
  picks.chains = std::vector<Chain>{ChainFrom(d, *d.Find("102.2"), true), ChainFrom(d, *d.Find("101"), false)};
  std::vector<std::string> notes;
  Session::Current().SetPickSource(&picks);
  Session::Current().SetTranscript([&](const std::string& line) { notes.push_back(line); });

  _CHAIN* list = reinterpret_cast<_CHAIN*>(0x1);
  RecordBoundaries_Add_Chain(const_cast<char*>("f.cpp"), const_cast<char*>("MMA_select_l2"), 12, &list, 0);
  list = nullptr;
  ASSERT_EQ(chain_it("Konturen w\xE4hlen", &list), 0);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->closed, 0);
  int n = 0;
  for (chain_ent* e = list->start; e; e = e->next, ++n) {
    EXPECT_EQ(e->reversed, 1);
    if (e->prev) {
      EXPECT_EQ(e->prev->next, e);
    }
  }
  EXPECT_EQ(n, 3);
  ASSERT_TRUE(list->next);
  EXPECT_EQ(list->next->closed, 1);
  EXPECT_FALSE(list->next->next);
  free_chains(&list);
  EXPECT_FALSE(list);
  free_chains(&list);

  picks.chains.reset();
  list = reinterpret_cast<_CHAIN*>(0x1);
  EXPECT_NE(chain_it_point("Punkte w\xE4hlen", &list), 0);
  EXPECT_FALSE(list) << "cancelled: no list";

  picks.point = Vec3{1, 2, 3};
  double pt[3] = {0, 0, 0};
  char how = 0, picked = 0;
  EXPECT_EQ(point_proc("Nullpunkt w\xE4hlen", &how, pt, &picked), 1);
  EXPECT_EQ(pt[2], 3);
  EXPECT_EQ(picked, 1);

  EXPECT_EQ(notes, (std::vector<std::string>{"picker MMA_select_l2 (flag 0)",
                                             "contours \"Konturen w\xE4hlen\": 2 chains (3, 1 closed elements)",
                                             "points \"Punkte w\xE4hlen\": cancelled",
                                             "zero point \"Nullpunkt w\xE4hlen\": 1.000 2.000 3.000"}));
  Session::Current().SetPickSource(nullptr);
  Session::Current().SetTranscript(nullptr);
}

}  // namespace
}  // namespace host
