#include "host/dxf_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/testing/temp_root.h"

namespace host {
namespace {

using ::testing::HasSubstr;

DxfImport Fixture(const char* name) {
  std::string bytes = orvtest::ReadBytes(orvtest::SourcePath(std::string("host/testdata/") + name));
  return ImportDxfText(bytes, name);
}

DxfImport Sample(const char* name) {
  std::string bytes = orvtest::ReadBytes(orvtest::SourcePath(std::string("samples/cam/") + name));
  return ImportDxfText(bytes, name);
}

bool Same(Vec3 a, Vec3 b) { return Near(a, b, 1e-9); }

TEST(DxfImport, ReadsAnOldStyleDrawingAndSaysWhatItSkipped) {
  DxfImport r = Fixture("r12_mixed.dxf");
  ASSERT_TRUE(r.drawing);
  const Drawing& d = *r.drawing;
  std::vector<std::string> handles;
  for (const Entity& e : d.entities) handles.push_back(e.handle);
  EXPECT_EQ(handles, (std::vector<std::string>{"1F", "20.1", "20.2", "25", "#1"})) << "drawing order, block content left out";

  const Entity& line = d.entities[0];
  EXPECT_EQ(line.kind, Kind::Line);
  EXPECT_EQ(line.color, 3) << "BYLAYER takes the layer's colour";
  EXPECT_EQ(line.layer, "RED");
  EXPECT_EQ(line.level, 1);

  // A bulge of 1 is a half circle, counter-clockwise, at the polyline's elevation.
  const Entity& half = d.entities[1];
  EXPECT_EQ(half.kind, Kind::Arc);
  EXPECT_TRUE(Same(half.center, {10, 5, 2}));
  EXPECT_NEAR(half.radius, 5, 1e-12);
  EXPECT_NEAR(half.sweep, kPi, 1e-12);
  EXPECT_TRUE(Same(half.e1, {10, 0, 2}));
  EXPECT_TRUE(Same(half.e2, {10, 10, 2}));
  EXPECT_TRUE(Same(PointAlong(d.views, half, half.radius * kPi / 2, false), {15, 5, 2})) << "bulges to the right";
  EXPECT_EQ(d.entities[2].kind, Kind::Line);
  EXPECT_TRUE(Same(d.entities[2].e2, {0, 10, 2}));

  // An arc drawn from below lies in the bottom view; its centre stays in it.
  const Entity& below = d.entities[3];
  EXPECT_EQ(below.view, kBottom);
  EXPECT_EQ(below.color, 12);
  EXPECT_TRUE(Same(below.center, {5, 0, 0}));
  EXPECT_TRUE(Same(below.e1, {-10, 0, 0}));
  EXPECT_TRUE(Same(below.e2, {-5, 5, 0}));

  EXPECT_TRUE(Same(d.entities[4].e1, {1, 2, 3}));

  ASSERT_EQ(r.messages.size(), 3u) << ::testing::PrintToString(r.messages);
  EXPECT_THAT(r.messages, ::testing::Contains("r12_mixed.dxf: spline 29 skipped: knot count does not fit"));
  EXPECT_THAT(r.messages, ::testing::Contains("r12_mixed.dxf: circle 2A skipped: radius not positive"));
  EXPECT_THAT(r.messages, ::testing::Contains("r12_mixed.dxf: skipped 1 INSERT, 2 TEXT (not modelled)"));
}

TEST(DxfImport, RefusesWhatIsNoDrawing) {
  DxfImport text = Fixture("not_dxf.txt");
  EXPECT_FALSE(text.drawing);
  EXPECT_EQ(text.messages, (std::vector<std::string>{"not_dxf.txt: not a DXF drawing (no entity section)"}));
  DxfImport missing = ImportDxfFile("/nonexistent/x.dxf");
  EXPECT_FALSE(missing.drawing);
  EXPECT_EQ(missing.messages, (std::vector<std::string>{"/nonexistent/x.dxf: cannot read the file: missing"}));
  DxfImport empty = ImportDxfText("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n", "empty.dxf");
  ASSERT_TRUE(empty.drawing);
  EXPECT_EQ(empty.messages, (std::vector<std::string>{"empty.dxf: no entity that can be picked"}));
}

TEST(DxfImport, ReadsTheSamples) {
  struct Case {
    const char* name;
    std::size_t entities;
  } cases[] = {{"welle.dxf", 14}, {"stirnseite.dxf", 13}, {"tasche.dxf", 12},
               {"mantel.dxf", 6},  {"y_ebene.dxf", 6},     {"spline.dxf", 2}};
  for (const Case& c : cases) {
    DxfImport r = Sample(c.name);
    ASSERT_TRUE(r.drawing) << c.name;
    EXPECT_EQ(r.drawing->entities.size(), c.entities) << c.name;
    if (std::string(c.name) == "spline.dxf")
      EXPECT_EQ(r.messages, (std::vector<std::string>{"spline.dxf: skipped 1 TEXT (not modelled)"}));
    else
      EXPECT_TRUE(r.messages.empty()) << c.name << ": " << ::testing::PrintToString(r.messages);
  }
}

TEST(DxfImport, PutsFaceCirclesIntoTheRightSideView) {
  DxfImport r = Sample("stirnseite.dxf");
  ASSERT_TRUE(r.drawing);
  const Entity& hole = r.drawing->entities[1];  // at 60 degrees
  EXPECT_EQ(hole.kind, Kind::Arc);
  EXPECT_EQ(hole.view, kRight);
  EXPECT_NEAR(hole.center.x, 15, 1e-9);
  EXPECT_NEAR(hole.center.y, 30 * std::sin(kPi / 3), 1e-6);
  EXPECT_NEAR(hole.e1.x, 0, 1e-12) << "the face at world x = 0";
}

TEST(DxfImport, EvaluatesASplineFromItsEnds) {
  DxfImport r = Sample("spline.dxf");
  ASSERT_TRUE(r.drawing);
  const Entity& s = r.drawing->entities[0];
  EXPECT_EQ(s.kind, Kind::Spline);
  EXPECT_TRUE(Same(s.e1, {0, 0, 0}));
  EXPECT_TRUE(Same(s.e2, {50, 0, 0}));
  double length = WalkLength(r.drawing->views, s);
  EXPECT_GT(length, 50);
  EXPECT_LT(length, 100);
}

// dxflib sizes its buffers by the counts a drawing declares and reads a line
// into a fixed buffer: a hostile count must not exhaust the memory, nor a long
// line turn its rest into groups of their own.
TEST(DxfImport, TakesNoCountOrLongLineOnTrust) {
  const std::string huge = "2000000000";
  const std::string line = "0\nLINE\n5\n50\n10\n0\n20\n0\n11\n1\n21\n1\n";
  struct Case {
    const char* name;
    std::string entities;
    std::vector<std::string> handles;
    std::vector<std::string> messages;
  } cases[] = {
      {"polyline vertex count", "0\nLWPOLYLINE\n5\n40\n90\n" + huge + "\n70\n0\n10\n0\n20\n0\n10\n5\n20\n0\n",
       {"40.1"}, {}},
      {"count that overflows every integer",
       "0\nLWPOLYLINE\n5\n40\n90\n" + std::string(1500, '9') + "\n70\n0\n10\n0\n20\n0\n10\n5\n20\n0\n", {"40.1"}, {}},
      {"spline knot, control and fit point counts",
       "0\nSPLINE\n5\n41\n71\n1\n72\n" + huge + "\n73\n" + huge + "\n74\n" + huge +
           "\n40\n0\n40\n0\n40\n1\n40\n1\n10\n0\n20\n0\n30\n0\n10\n5\n20\n0\n30\n0\n",
       {"41"}, {}},
      {"leader vertex count", "0\nLEADER\n5\n42\n76\n" + huge + "\n10\n0\n20\n0\n30\n0\n" + line, {"50"},
       {"x.dxf: skipped 1 LEADER (not modelled)"}},
      {"text longer than a line", "0\nTEXT\n5\n43\n1\n" + std::string(3000, 'A') + "\n" + line, {"50"},
       {"x.dxf: skipped 1 TEXT (not modelled)"}},
      {"text of the longest line", "0\nTEXT\n5\n43\n1\n" + std::string(1021, 'A') + "\n" + line, {"50"},
       {"x.dxf: skipped 1 TEXT (not modelled)"}},
      {"numbers that are none or out of range",
       "0\nLINE\n5\n60\n10\nnan\n20\n0\n11\n1\n21\n1\n0\nPOINT\n5\n61\n10\n1e400\n20\n0\n"
       "0\nCIRCLE\n5\n62\n10\n0\n20\n0\n40\ninf\n0\nARC\n5\n63\n10\n0\n20\n0\n40\n1\n50\n0\n51\n-1e999\n"
       "0\nLWPOLYLINE\n5\n64\n90\n2\n10\n0\n20\n0\n10\nNaN\n20\n0\n"
       "0\nPOLYLINE\n5\n65\n66\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n1\n20\nx\n0\nSEQEND\n" +
           line,
       {"50"},
       {"x.dxf: line 60 skipped: a number is not finite", "x.dxf: point 61 skipped: a number is not finite",
        "x.dxf: circle 62 skipped: a number is not finite", "x.dxf: arc 63 skipped: a number is not finite",
        "x.dxf: polyline 64 skipped: a number is not finite", "x.dxf: polyline 65 skipped: a number is not finite"}},
      {"text one longer", "0\nTEXT\n5\n43\n1\n" + std::string(1022, 'A') + "\n" + line, {"50"},
       {"x.dxf: skipped 1 TEXT (not modelled)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* end : {"\n", "\r\n"}) {
      std::string text = "0\nSECTION\n2\nENTITIES\n" + c.entities + "0\nENDSEC\n0\nEOF\n";
      for (std::size_t at = 0; end[0] == '\r' && (at = text.find('\n', at)) != std::string::npos; at += 2)
        text.insert(at, 1, '\r');
      DxfImport r = ImportDxfText(text, "x.dxf");
      ASSERT_TRUE(r.drawing);
      std::vector<std::string> handles;
      for (const Entity& e : r.drawing->entities) handles.push_back(e.handle);
      EXPECT_EQ(handles, c.handles);
      EXPECT_EQ(r.messages, c.messages);
    }
  }
}

}  // namespace
}  // namespace host
