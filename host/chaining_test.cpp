#include "host/chaining.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/dxf_import.h"
#include "platform/testing/temp_root.h"

namespace host {
namespace {

Drawing Sample(const char* name) {
  std::string bytes = orvtest::ReadBytes(orvtest::SourcePath(std::string("samples/cam/") + name));
  DxfImport r = ImportDxfText(bytes, name);
  EXPECT_TRUE(r.drawing) << name;
  return r.drawing ? std::move(*r.drawing) : Drawing{};
}

// The chain as "handle+" / "handle-" per element.
std::string Elements(const Chain& c) {
  std::string s;
  for (const ChainElement& e : c.elements) s += (s.empty() ? "" : " ") + e.entity->handle + (e.reversed ? "-" : "+");
  return s;
}

TEST(ChainFrom, FollowsAnOpenContourBothWaysFromAnyElement) {
  Drawing d = Sample("welle.dxf");
  const std::string all = "100+ 101+ 102+ 103- 104+ 105+ 106+ 107+ 108+ 109+ 10A+ 10B+";
  const std::string back = "10B- 10A- 109- 108- 107- 106- 105- 104- 103+ 102- 101- 100-";
  struct Case {
    const char* handle;
    bool reversed;
    const std::string& expected;
  } cases[] = {{"100", false, all}, {"106", false, all}, {"10B", false, all},
               {"10B", true, back}, {"103", false, back}, {"103", true, all}};
  for (const Case& c : cases) {
    Chain chain = ChainFrom(d, *d.Find(c.handle), c.reversed);
    EXPECT_EQ(Elements(chain), c.expected) << c.handle << (c.reversed ? "-" : "+");
    EXPECT_FALSE(chain.closed);
    for (std::size_t i = 1; i < chain.elements.size(); ++i)
      EXPECT_TRUE(Near(chain.elements[i - 1].End(), chain.elements[i].Start(), kChainTolerance));
  }
}

TEST(ChainFrom, ClosesALoopAndTakesACircleAlone) {
  Drawing d = Sample("tasche.dxf");
  Chain pocket = ChainFrom(d, *d.Find("100.3"), false);
  EXPECT_TRUE(pocket.closed);
  EXPECT_EQ(Elements(pocket), "100.3+ 100.4+ 100.5+ 100.6+ 100.7+ 100.8+ 100.1+ 100.2+");
  Chain reversed = ChainFrom(d, *d.Find("100.3"), true);
  EXPECT_TRUE(reversed.closed);
  EXPECT_EQ(Elements(reversed), "100.3- 100.2- 100.1- 100.8- 100.7- 100.6- 100.5- 100.4-");
  Chain island = ChainFrom(d, *d.Find("101"), false);
  EXPECT_TRUE(island.closed);
  EXPECT_EQ(Elements(island), "101+");
  Chain open = ChainFrom(d, *d.Find("102.2"), false);
  EXPECT_FALSE(open.closed);
  EXPECT_EQ(Elements(open), "102.1+ 102.2+ 102.3+");
}

TEST(ChainFrom, StopsAtABranchAndTakesAPointAlone) {
  Drawing d;
  auto line = [&](const char* h, Vec3 a, Vec3 b) {
    Entity e;
    e.kind = Kind::Line;
    e.handle = h;
    e.e1 = a;
    e.e2 = b;
    d.entities.push_back(e);
  };
  line("A", {0, 0, 0}, {10, 0, 0});
  line("B", {10, 0, 0}, {20, 0, 0});
  line("C", {10, 0, 0}, {10, 10, 0});  // a branch at (10, 0)
  line("D", {20, 0, 0}, {30, 0.00005, 0});  // within the tolerance
  Entity p;
  p.handle = "P";
  p.e1 = p.e2 = {30, 0, 0};
  d.entities.push_back(p);
  EXPECT_EQ(Elements(ChainFrom(d, *d.Find("A"), false)), "A+");
  EXPECT_EQ(Elements(ChainFrom(d, *d.Find("B"), false)), "B+ D+");
  EXPECT_EQ(Elements(ChainFrom(d, *d.Find("P"), false)), "P+");

  // Many lines meeting at one point (a hatch's centre): each stops there,
  // also chained through one set of ends for the whole drawing.
  static const char* const spokes[] = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "SA", "SB"};
  for (int i = 0; i < 12; ++i) line(spokes[i], {50, 50, 0}, {50 + std::cos(i * 0.5), 50 + std::sin(i * 0.5), 0});
  line("E", {50 + std::cos(0.0), 50, 0}, {60, 50, 0});
  ChainEnds ends(d);
  EXPECT_EQ(Elements(ChainFrom(d, ends, *d.Find("S0"), false)), "S0+ E+");
  EXPECT_EQ(Elements(ChainFrom(d, ends, *d.Find("E"), true)), "E- S0-");
  EXPECT_EQ(Elements(ChainFrom(d, ends, *d.Find("SB"), false)), "SB+");
  EXPECT_EQ(Elements(ChainFrom(d, ends, *d.Find("B"), false)), "B+ D+");
}

TEST(ChainFrom, ConnectsEndsWithinTheToleranceWhereverTheyLie) {
  // Ends on either side of a round coordinate, and far out, where coordinates
  // are too large to sort by position (and a gap below the tolerance cannot
  // be told from none).
  struct Case {
    Vec3 origin;
    double gap;
  } cases[] = {{{0, 0, 0}, 1}, {{-0.0002, 0.0002, -0.0004}, 1}, {{1e12, -1e12, 3e12}, 0}};
  for (const Case& c : cases) {
    Drawing d;
    auto line = [&](const char* h, Vec3 a, Vec3 b) {
      Entity e;
      e.kind = Kind::Line;
      e.handle = h;
      e.e1 = c.origin + a;
      e.e2 = c.origin + b;
      d.entities.push_back(e);
    };
    double g = c.gap;
    line("A", {-5, 0, 0}, g * Vec3{-0.00004, 0.00004, -0.00004});
    line("B", g * Vec3{0.00004, -0.00004, 0.00004}, {5, 5, 0});
    line("C", Vec3{5, 5, 0} + g * Vec3{0.00009, -0.00009, 0.00009}, {9, 9, 9});
    line("D", {10, 9, 9}, {12, 12, 12});  // not connected
    EXPECT_EQ(Elements(ChainFrom(d, *d.Find("B"), false)), "A+ B+ C+") << c.origin.x;
  }
}

TEST(ChainOf, IsClosedWhenTheLastElementEndsAtTheFirst) {
  Drawing d = Sample("tasche.dxf");
  std::vector<ChainElement> loop;
  for (int i = 1; i <= 8; ++i) loop.push_back({d.Find("100." + std::to_string(i)), false});
  EXPECT_TRUE(ChainOf(loop).closed);
  loop.pop_back();
  EXPECT_FALSE(ChainOf(loop).closed);
  EXPECT_FALSE(ChainOf({}).closed);
}

}  // namespace
}  // namespace host
