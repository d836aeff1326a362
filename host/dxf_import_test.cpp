#include "host/dxf_import.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

#include "host/testing/insert_drawings.h"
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
  EXPECT_EQ(handles, (std::vector<std::string>{"1F", "20.1", "20.2", "25", "27.90", "N1"}))
      << "drawing order, the block's line where its insert stands";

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

  EXPECT_TRUE(Same(d.entities[4].e2, {1, 1, 0}));
  EXPECT_TRUE(Same(d.entities[5].e1, {1, 2, 3}));

  ASSERT_EQ(r.messages.size(), 3u) << ::testing::PrintToString(r.messages);
  EXPECT_THAT(r.messages, ::testing::Contains("r12_mixed.dxf: spline 29 skipped: knot count does not fit"));
  EXPECT_THAT(r.messages, ::testing::Contains("r12_mixed.dxf: circle 2A skipped: radius not positive"));
  EXPECT_THAT(r.messages, ::testing::Contains("r12_mixed.dxf: skipped 2 TEXT (not modelled)"));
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

// The forms that writers give the same groups read as the plain file does.
TEST(DxfImport, ReadsTheSamplesAsTheirWritersMayGiveThem) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0, lf; at < text.size(); at = lf + 1) {
      lf = std::min(text.find('\n', at), text.size());
      out.push_back(text.substr(at, lf - at));
    }
    return out;
  };
  auto join = [](const std::vector<std::string>& lines, const char* end) {
    std::string out;
    for (const std::string& l : lines) out += l + end;
    return out;
  };
  auto each = [](std::vector<std::string> lines, bool values, const std::string& before, const std::string& after) {
    for (std::size_t i = values ? 1 : 0; i < lines.size(); i += 2) lines[i] = before + lines[i] + after;
    return lines;
  };
  struct Form {
    const char* name;
    std::function<std::string(const std::vector<std::string>&)> write;
  } forms[] = {
      {"CRLF", [&](const auto& l) { return join(l, "\r\n"); }},
      {"UTF-8 BOM", [&](const auto& l) { return "\xEF\xBB\xBF" + join(l, "\n"); }},
      {"UTF-8 BOM and CRLF", [&](const auto& l) { return "\xEF\xBB\xBF" + join(l, "\r\n"); }},
      {"codes right-aligned", [&](const auto& l) { return join(each(l, false, "  ", ""), "\r\n"); }},
      {"values with blanks around", [&](const auto& l) { return join(each(l, true, " ", "  "), "\n"); }},
      {"a comment first", [&](const auto& l) { return "999\nwritten by hand\n" + join(l, "\n"); }},
  };
  for (const char* name : {"welle.dxf", "stirnseite.dxf", "tasche.dxf", "mantel.dxf", "y_ebene.dxf", "spline.dxf"}) {
    std::string plain = orvtest::ReadBytes(orvtest::SourcePath(std::string("samples/cam/") + name));
    DxfImport want = ImportDxfText(plain, name);
    ASSERT_TRUE(want.drawing) << name;
    for (const Form& f : forms) {
      SCOPED_TRACE(std::string(name) + ", " + f.name);
      DxfImport r = ImportDxfText(f.write(lines(plain)), name);
      ASSERT_TRUE(r.drawing) << ::testing::PrintToString(r.messages);
      EXPECT_EQ(r.messages, want.messages);
      ASSERT_EQ(r.drawing->entities.size(), want.drawing->entities.size());
      for (std::size_t i = 0; i < r.drawing->entities.size(); ++i) {
        const Entity& a = r.drawing->entities[i];
        const Entity& b = want.drawing->entities[i];
        EXPECT_EQ(a.handle, b.handle);
        EXPECT_EQ(a.layer, b.layer);
        EXPECT_TRUE(Same(a.e1, b.e1) && Same(a.e2, b.e2)) << a.handle;
      }
    }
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
       {"x.dxf: line 60 skipped: a value is not a number", "x.dxf: point 61 skipped: a number is not finite",
        "x.dxf: circle 62 skipped: a value is not a number", "x.dxf: arc 63 skipped: a number is not finite",
        "x.dxf: polyline 64 skipped: a value is not a number", "x.dxf: polyline 65 skipped: a value is not a number"}},
      {"a decimal comma after a point", "0\nCIRCLE\n5\n45\n10\n1.500,25\n20\n0\n40\n1\n" + line, {"50"},
       {"x.dxf: circle 45 skipped: a value is not a number"}},
      // Finite ends, but no finite walk between them, or across the circle.
      {"numbers whose length or extent is not finite",
       "0\nLINE\n5\n1F\n10\n0\n20\n0\n11\n1e300\n21\n1e300\n"
       "0\nARC\n5\n20\n10\n0\n20\n0\n40\n1e200\n50\n0\n51\n350\n" +
           line,
       {"50"}, {"x.dxf: line 1F skipped: too large", "x.dxf: arc 20 skipped: too large"}},
      {"text one longer", "0\nTEXT\n5\n43\n1\n" + std::string(1022, 'A') + "\n" + line, {"50"},
       {"x.dxf: skipped 1 TEXT (not modelled)"}},
      {"a decimal comma, as dxflib reads it", "0\nCIRCLE\n5\n44\n10\n12,5\n20\n-0,25\n40\n2,5\n", {"44"}, {}},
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

namespace host {
namespace {

std::vector<std::string> Handles(const DxfImport& r) {
  std::vector<std::string> handles;
  if (r.drawing)
    for (const Entity& e : r.drawing->entities) handles.push_back(e.handle);
  return handles;
}

// Drawings found by fuzzing that crashed or exhausted dxflib: counts
// and code lines that dxflib reads otherwise than a plain reading would.
// Each is read with the counts it really holds, or refused with one line.
TEST(DxfImport, ReadsTheCraftedCountsAsDxflibWould) {
  const std::vector<std::string> polyline{"A1.1"};
  struct Case {
    const char* seed;
    std::vector<std::string> handles;
    std::vector<std::string> messages;
  } cases[] = {
      {"count_form_feed.dxf", polyline, {}},
      {"count_vertical_tab.dxf", polyline, {}},
      {"count_nul_then_digits.dxf", polyline, {}},
      {"count_negative.dxf", polyline, {}},
      {"count_of_1500_digits.dxf", polyline, {}},
      {"code_plus_90.dxf", polyline, {}},
      {"code_plus_0.dxf", polyline, {}},
      {"code_form_feed_0.dxf", polyline, {}},
      {"name_nul_x.dxf", polyline, {}},
      {"spline_knot_count_vertical_tab.dxf", {"B1"}, {}},
      {"layer_colour_of_11_digits.dxf", {"A1"}, {}},
      {"count_trailing_text.dxf", {}, {"x.dxf: line 10: \"2147483647x\" is not a whole number (group 90); nothing read"}},
      {"spline_fit_count_trailing_text.dxf",
       {},
       {"x.dxf: line 18: \"1431655766x\" is not a whole number (group 74); nothing read"}},
      {"spline_65_bytes.dxf",
       {},
       {"x.dxf: spline N1 skipped: too few control points", "x.dxf: no entity that can be picked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    DxfImport r = ImportDxfText(orvtest::ReadBytes(orvtest::SourcePath(std::string("host/testdata/") + c.seed)), "x.dxf");
    EXPECT_EQ(Handles(r), c.handles);
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(r.drawing.has_value(), c.messages.empty() || c.messages.back().find("nothing read") == std::string::npos);
  }
}

// Drawings with the handles and the messages each gives; the budget's
// figure in a message, which follows the file's size, as N.
struct ImportCase {
  const char* name;
  std::string text;
  std::vector<std::string> handles;
  std::vector<std::string> messages;
};
void ExpectImports(const std::vector<ImportCase>& cases) {
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    DxfImport r = ImportDxfText(c.text, "x.dxf");
    EXPECT_EQ(Handles(r), c.handles);
    std::vector<std::string> messages = r.messages;
    for (std::string& l : messages)
      l = std::regex_replace(l, std::regex("more than [0-9]+ entities"), "more than N entities");
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(r.drawing.has_value(), c.messages.empty() || c.messages.back().find("nothing read") == std::string::npos);
  }
}

std::string Entities(const std::string& blocks, const std::string& entities) {
  return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfImport, RefusesWhatCannotBeReadWithOneLine) {
  std::string line = "0\nLINE\n5\n1F\n10\n0\n20\n0\n11\n1\n21\n0\n";
  std::string start = "0\nSECTION\n2\nENTITIES\n";
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x00\x00", "x.dxf: binary DXF is not read"},
      {"cut in the entity section", start + line.substr(0, 17),
       "x.dxf: the drawing ends at line 10 inside its entity section; nothing read"},
      {"cut in a line", start + line.substr(0, 18),
       "x.dxf: the drawing ends at line 11 inside its entity section; nothing read"},
      {"cut in the blanks before a code", start + "0\nLINE\n  ",
       "x.dxf: the drawing ends at line 7 inside its entity section; nothing read"},
      {"cut in the blanks before a colour", start + "0\nLINE\n62\n ",
       "x.dxf: the drawing ends at line 8 inside its entity section; nothing read"},
      {"cut after a code", start + line.substr(0, 15),
       "x.dxf: the drawing ends at line 9 inside its entity section; nothing read"},
      {"cut in the blocks", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n",
       "x.dxf: the drawing ends at line 8 inside its block section; nothing read"},
      {"cut in a section's name", "0\nSECTION\n2\nENTIT", "x.dxf: the drawing ends at line 4 before its EOF; nothing read"},
      {"no EOF", start + line + "0\nENDSEC\n", "x.dxf: the drawing ends at line 18 before its EOF; nothing read"},
      {"a code that is none", start + "0\nLINE\nx\n1\n" + line + "0\nENDSEC\n0\nEOF\n",
       "x.dxf: line 7: \"x\" is not a group code; nothing read"},
      {"a code out of range", start + "0\nLINE\n99999\n1\n" + line + "0\nENDSEC\n0\nEOF\n",
       "x.dxf: line 7: \"99999\" is not a group code; nothing read"},
      {"a byte order mark, then an empty line", "\xEF\xBB\xBF\n" + start + line + "0\nENDSEC\n0\nEOF\n",
       "x.dxf: line 1: \"\" is not a group code; nothing read"},
      {"a long code quoted in part", start + std::string(200, 'z') + "\n1\n",
       "x.dxf: line 5: \"" + std::string(80, 'z') + "...\" is not a group code; nothing read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfImport r = ImportDxfText(c.text, "x.dxf");
    EXPECT_FALSE(r.drawing);
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
  }
}

TEST(DxfImport, NamesHandlesAndFilesPrintablyAndWarnsOfRepeatedHandles) {
  std::string circle = "0\nCIRCLE\n5\n1\x1b[2J\n10\n0\n20\n0\n40\n0\n";
  std::string line = "0\nLINE\n5\n1F\n10\n0\n20\n0\n11\n1\n21\n0\n";
  std::string other = "0\nLINE\n5\n20\n10\n0\n20\n0\n11\n1\n21\n0\n";
  std::string unnamed = "0\nPOINT\n10\n0\n20\n0\n";
  DxfImport r =
      ImportDxfText(Entities("", circle + line + line + line + unnamed + unnamed + other + other), "we\x07lle.dxf");
  ASSERT_TRUE(r.drawing);
  EXPECT_EQ(Handles(r), (std::vector<std::string>{"1F", "1F", "1F", "N1", "N2", "20", "20"}));
  EXPECT_EQ(r.messages, (std::vector<std::string>{
                            "we\\x07lle.dxf: circle 1\\x1B[2J skipped: radius not positive",
                            "we\\x07lle.dxf: handle 1F is given to more than one entity; picks name the first",
                            "we\\x07lle.dxf: and 1 more",
                        }));
  EXPECT_EQ(r.drawing->Find("1f"), &r.drawing->entities[0]);
  EXPECT_EQ(r.drawing->Find("n2"), &r.drawing->entities[4]);
}

TEST(DxfImport, LeavesPaperSpaceOut) {
  std::string paper = "0\nLINE\n5\n50\n67\n1\n10\n0\n20\n0\n11\n1\n21\n0\n";
  std::string model = "0\nLINE\n5\n51\n67\n0\n10\n0\n20\n0\n11\n1\n21\n0\n";
  std::string layout = "0\nBLOCK\n2\n*Paper_Space0\n10\n0\n20\n0\n30\n0\n" + paper + "0\nENDBLK\n";
  DxfImport r = ImportDxfText(Entities(layout, paper + model + "0\nINSERT\n5\n52\n2\n*Paper_Space0\n10\n0\n20\n0\n"), "x.dxf");
  EXPECT_EQ(Handles(r), std::vector<std::string>{"51"});
  EXPECT_EQ(r.messages, (std::vector<std::string>{"x.dxf: skipped 1 of paper space",
                                                  "x.dxf: insert 52 skipped: block *PAPER_SPACE0 holds a layout's paper space"}));
  DxfImport last = ImportDxfText(Entities("", model + paper), "x.dxf");
  EXPECT_EQ(Handles(last), std::vector<std::string>{"51"});
  EXPECT_EQ(last.messages, std::vector<std::string>{"x.dxf: skipped 1 of paper space"}) << "the section's last entity too";
}

// A block P with its base at (1, 0, 0): the line 10 from the base to
// (3, 0, 0) and the quarter circle 11 about the base from (2, 0, 0) to
// (1, 1, 0). Each insert places it; the positions are worked out by hand.
TEST(DxfImport, PlacesBlocksWhereTheirInsertsPutThem) {
  std::string p = "0\nBLOCK\n2\nP\n10\n1\n20\n0\n30\n0\n"
                  "0\nLINE\n5\n10\n10\n1\n20\n0\n30\n0\n11\n3\n21\n0\n31\n0\n"
                  "0\nARC\n5\n11\n10\n1\n20\n0\n30\n0\n40\n1\n50\n0\n51\n90\n0\nENDBLK\n";
  std::string q = "0\nBLOCK\n2\nQ\n10\n0\n20\n0\n30\n0\n0\nINSERT\n5\n30\n2\nP\n10\n0\n20\n0\n30\n0\n0\nENDBLK\n";
  auto insert = [](const char* handle, const std::string& groups) {
    return std::string("0\nINSERT\n5\n") + handle + "\n8\nTEIL\n" + groups;
  };
  struct Case {
    const char* name;
    std::string insert;
    std::vector<std::string> handles;
    Vec3 lineStart, lineEnd, arcStart, arcEnd;
    short view;
  } cases[] = {
      {"scaled", insert("2A", "2\nP\n10\n10\n20\n0\n30\n0\n41\n2\n42\n2\n43\n2\n"), {"2A.10", "2A.11"},
       {10, 0, 0}, {14, 0, 0}, {12, 0, 0}, {10, 2, 0}, kTop},
      {"rotated", insert("2B", "2\np\n10\n0\n20\n0\n30\n0\n50\n90\n"), {"2B.10", "2B.11"},
       {0, 0, 0}, {0, 2, 0}, {0, 1, 0}, {-1, 0, 0}, kTop},
      {"nested and lifted", insert("2D", "2\nQ\n10\n0\n20\n0\n30\n5\n50\n90\n"), {"2D.30.10", "2D.30.11"},
       {0, 0, 5}, {0, 2, 5}, {0, 1, 5}, {-1, 0, 5}, kTop},
      {"on the face", insert("2E", "2\nP\n10\n0\n20\n0\n30\n0\n210\n1\n220\n0\n230\n0\n"), {"2E.10", "2E.11"},
       {0, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 1}, kRight},
      {"on the face, its direction 1e300 long", insert("2H", "2\nP\n10\n0\n20\n0\n30\n0\n210\n1e300\n220\n0\n230\n0\n"),
       {"2H.10", "2H.11"}, {0, 0, 0}, {0, 2, 0}, {0, 1, 0}, {0, 0, 1}, kRight},
      {"on the face, its direction 1e-170 long",
       insert("2I", "2\nP\n10\n0\n20\n0\n30\n0\n210\n1e-170\n220\n0\n230\n0\n"), {"2I.10", "2I.11"}, {0, 0, 0},
       {0, 2, 0}, {0, 1, 0}, {0, 0, 1}, kRight},
      {"on the face, its direction the least denormal long",
       insert("2J", "2\nP\n10\n0\n20\n0\n30\n0\n210\n4.9e-324\n220\n0\n230\n0\n"), {"2J.10", "2J.11"}, {0, 0, 0},
       {0, 2, 0}, {0, 1, 0}, {0, 0, 1}, kRight},
      {"mirrored", insert("2F", "2\nP\n10\n0\n20\n0\n30\n0\n41\n-1\n"), {"2F.10", "2F.11"},
       {0, 0, 0}, {-2, 0, 0}, {-1, 0, 0}, {0, 1, 0}, kBottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfImport r = ImportDxfText(Entities(p + q, c.insert), "x.dxf");
    EXPECT_EQ(r.messages, std::vector<std::string>{});
    ASSERT_EQ(Handles(r), c.handles);
    const Entity& line = r.drawing->entities[0];
    const Entity& arc = r.drawing->entities[1];
    EXPECT_EQ(line.layer, "TEIL") << "layer 0 takes the insert's";
    EXPECT_TRUE(Same(line.e1, c.lineStart));
    EXPECT_TRUE(Same(line.e2, c.lineEnd));
    ASSERT_EQ(arc.kind, Kind::Arc);
    EXPECT_TRUE(Near(arc.e1, c.arcStart, 1e-12));
    EXPECT_TRUE(Near(arc.e2, c.arcEnd, 1e-12));
    EXPECT_EQ(arc.view, c.view);
    EXPECT_NEAR(WalkLength(r.drawing->views, arc), Length(c.arcEnd - c.arcStart) * kPi / (2 * std::sqrt(2.0)), 1e-12)
        << "a quarter circle";
  }

  // Two columns 10 apart, two rows 5 apart; each copy named by its column and row.
  DxfImport array = ImportDxfText(
      Entities(p, insert("2C", "2\nP\n10\n0\n20\n0\n70\n2\n71\n2\n44\n10\n45\n5\n")), "x.dxf");
  EXPECT_EQ(Handles(array), (std::vector<std::string>{"2C:1:1.10", "2C:1:1.11", "2C:2:1.10", "2C:2:1.11", "2C:1:2.10",
                                                      "2C:1:2.11", "2C:2:2.10", "2C:2:2.11"}));
  ASSERT_TRUE(array.drawing);
  EXPECT_TRUE(Same(array.drawing->Find("2C:2:2.10")->e1, {10, 5, 0}));
  EXPECT_TRUE(Same(array.drawing->Find("2C:2:2.10")->e2, {12, 5, 0}));

  // Stretched along x the quarter circle is a quarter ellipse: a spline,
  // its middle at 45 degrees.
  DxfImport stretched = ImportDxfText(Entities(p, insert("2G", "2\nP\n10\n0\n20\n0\n41\n2\n")), "x.dxf");
  ASSERT_TRUE(stretched.drawing);
  const Entity& ellipse = stretched.drawing->entities[1];
  ASSERT_EQ(ellipse.kind, Kind::Spline);
  EXPECT_TRUE(Same(ellipse.e1, {2, 0, 0}));
  EXPECT_TRUE(Same(ellipse.e2, {0, 1, 0}));
  EXPECT_TRUE(Same(ellipse.spline->At(kPi / 4), {std::sqrt(2.0), std::sqrt(0.5), 0}));
}

TEST(DxfImport, RefusesABlockThatInsertsItself) {
  auto block = [](const char* name, const char* inserts) {
    return std::string("0\nBLOCK\n2\n") + name + "\n10\n0\n20\n0\n30\n0\n0\nLINE\n5\n10\n10\n0\n20\n0\n11\n1\n21\n0\n" +
           "0\nINSERT\n5\n20\n2\n" + inserts + "\n10\n0\n20\n0\n0\nENDBLK\n";
  };
  struct Case {
    const char* name;
    std::string blocks;
    std::vector<std::string> handles;
    std::string message;
  } cases[] = {
      {"directly", block("S", "S"), {"2A.10", "2B.10"}, "x.dxf: block S inserts itself; not followed"},
      {"through another", block("S", "T") + block("T", "S"), {"2A.10", "2A.20.10", "2B.10", "2B.20.10"},
       "x.dxf: block S inserts itself; not followed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string inserts = "0\nINSERT\n5\n2A\n2\nS\n10\n0\n20\n0\n0\nINSERT\n5\n2B\n2\nS\n10\n0\n20\n0\n";
    DxfImport r = ImportDxfText(Entities(c.blocks, inserts), "x.dxf");
    EXPECT_EQ(Handles(r), c.handles);
    EXPECT_EQ(r.messages, std::vector<std::string>{c.message}) << "once, however often it is inserted";
  }
}

// The work inserts do is bounded by the file's size: past it the drawing is
// refused. Below it, each kind of skip is said once for the block that
// holds the insert, with the count of its other copies.
TEST(DxfImport, BoundsWhatInsertsDoAndSaysEachSkipOnce) {
  using namespace hosttest;
  const std::string deep = [] {
    std::string h = "2A:1:1";
    for (int i = 1; i < 64; ++i) h += "." + std::to_string(i);
    return h + ".64";
  }();
  std::string far = Block("E", "0\nELLIPSE\n5\n60\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n1\n");
  // Handles of 1,000 characters: a copy's handle text costs several
  // entities, which a budget counting entities alone would let through.
  const std::string longHandle(1000, 'A');
  std::string missingLong;
  for (int i = 0; i < 10; ++i) missingLong += Insert(std::to_string(i) + longHandle, "MISSING");
  ExpectImports({
      {"a thousand by a thousand of a block of as many copies of a line",
       orvtest::ReadBytes(orvtest::SourcePath("host/testdata/arrays_of_arrays.dxf")),
       {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      {"an array of arrays within it, each level's copy named by column and row",
       Dxf(Block("IN", Line("1F")) + Block("OUT", Insert("30", "IN", 2, 1)), Insert("2A", "OUT", 1, 2)),
       {"2A:1:1.30:1:1.1F", "2A:1:1.30:2:1.1F", "2A:1:2.30:1:1.1F", "2A:1:2.30:2:1.1F"},
       {}},
      {"three hundred missing blocks, a hundred by a hundred times", MissingBlocks(300, 100, 100), {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      {"a line of a long handle, fifty by a hundred times", Dxf(Block("H", Line(longHandle)), Insert("2A", "H", 50, 100)),
       {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      {"ten missing blocks of long handles, a hundred by a hundred times", Dxf(Block("B", missingLong), Insert("2A", "B", 100, 100)),
       {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      // Copies of nothing cost their placing: else a large enough array
      // would run for ever.
      {"an empty block, a thousand by a thousand times", Dxf(Block("NONE", ""), Insert("2A", "NONE", 1000, 1000)), {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      // Every copy after the first, in the first row and column too.
      {"an empty block, thirty thousand times in one row", Dxf(Block("NONE", ""), Insert("2A", "NONE", 30000, 1)), {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      {"an empty block, thirty thousand times in one column", Dxf(Block("NONE", ""), Insert("2A", "NONE", 1, 30000)),
       {},
       {"x.dxf: inserts would place more than N entities; nothing read"}},
      {"twenty missing blocks, three times", MissingBlocks(20, 3, 1), {},
       {"x.dxf: insert 2A:1:1.100 skipped: no block MISSING; and 59 more", "x.dxf: no entity that can be picked"}},
      {"blocks nested too deep, three times", Nested(70, 1, 3, 1), {},
       {"x.dxf: insert " + deep + " skipped: blocks nested more than 64 deep; and 2 more",
        "x.dxf: no entity that can be picked"}},
      {"a block of 2000 inserts of itself", SelfInserts(2000), {"2A.10"},
       {"x.dxf: block SELF inserts itself; not followed"}},
      {"an ellipse placed where its walk overflows, twice",
       Dxf(far, "0\nINSERT\n5\n2A\n2\nE\n10\n1e308\n20\n0\n70\n2\n44\n1\n"), {},
       {"x.dxf: spline 2A:1:1.60 skipped: too large; and 1 more", "x.dxf: no entity that can be picked"}},
  });
}

// Layer 0 and colour BYBLOCK take those of the nearest insert that gives
// its own; other layers and colours stay.
TEST(DxfImport, GivesBlockEntitiesTheLayerAndColourOfTheirInsert) {
  using namespace hosttest;
  auto line = [](const char* handle, const char* layer, const char* color) {
    return std::string("0\nLINE\n5\n") + handle + "\n8\n" + layer + "\n62\n" + color + "\n10\n0\n20\n0\n11\n1\n21\n0\n";
  };
  auto insert = [](const char* handle, const char* block, const char* layer, const char* color) {
    return std::string("0\nINSERT\n5\n") + handle + "\n8\n" + layer + "\n62\n" + color + "\n2\n" + block +
           "\n10\n0\n20\n0\n";
  };
  std::string blocks = Block("IN", line("10", "0", "0") + line("11", "OWN", "5")) +
                       Block("PLAIN", insert("20", "IN", "0", "0")) + Block("SAYS", insert("21", "IN", "MID", "4"));
  DxfImport r = ImportDxfText(Dxf(blocks, insert("2A", "PLAIN", "TEIL", "3") + insert("2B", "SAYS", "TEIL", "3")), "x.dxf");
  ASSERT_TRUE(r.drawing);
  std::vector<std::string> got;
  for (const Entity& e : r.drawing->entities) got.push_back(e.handle + " " + e.layer + " " + std::to_string(e.color));
  EXPECT_EQ(got, (std::vector<std::string>{"2A.20.10 TEIL 3", "2A.20.11 OWN 5", "2B.21.10 MID 4", "2B.21.11 OWN 5"}));
}

// The last of two definitions of a name is taken; names longer than a line
// are told apart by the whole of them.
TEST(DxfImport, TakesTheLastOfTwoBlocksOfOneNameAndComparesNamesWhole) {
  using namespace hosttest;
  const std::string longName(1100, 'N');
  ExpectImports({
      {"defined twice", Dxf(Block("A", Line("10")) + Block("a", Line("11")), Insert("2A", "A")), {"2A.11"},
       {"x.dxf: block A is defined twice; the last definition is taken"}},
      {"two long names alike in their first 1,099 characters",
       Dxf(Block(longName + "1", Line("10")) + Block(longName + "2", Line("11")),
           Insert("2A", longName + "1") + Insert("2B", longName + "2")),
       {"2A.10", "2B.11"},
       {}},
      // 1,021 characters are as many as a line holds: the cut form of a longer name.
      {"a long name and one of a line's length that ends as the long one's cut form",
       Dxf(Block(longName, Line("10")) + Block(std::string(1019, 'N') + "~1", Line("11")),
           Insert("2A", longName) + Insert("2B", std::string(1019, 'N') + "~1")),
       {"2A.10", "2B.11"},
       {}},
  });
}

// The view numbers run out at 32767: a circle on a plane past them is the
// same circle as a spline, not a circle of the top view.
TEST(DxfImport, TakesArcsOnPlanesPastTheLastViewAsSplines) {
  const int circles = 32770;
  std::string text;
  auto normal = [](int i) {
    double a = 2 * kPi * i / circles;
    return Vec3{std::cos(a), std::sin(a), 1};
  };
  for (int i = 0; i < circles; ++i) {
    Vec3 n = normal(i);
    text += "0\nCIRCLE\n10\n0\n20\n0\n30\n0\n40\n1\n210\n" + std::to_string(n.x) + "\n220\n" + std::to_string(n.y) +
            "\n230\n1\n";
  }
  DxfImport r = ImportDxfText(Entities("", text), "x.dxf");
  ASSERT_TRUE(r.drawing);
  ASSERT_EQ(r.drawing->entities.size(), static_cast<std::size_t>(circles));
  EXPECT_EQ(r.drawing->entities[100].kind, Kind::Arc);
  const Entity& last = r.drawing->entities.back();
  ASSERT_EQ(last.kind, Kind::Spline);
  Vec3 n = *Unit(normal(circles - 1));
  for (double u : {0.0, 1.0, 4.0}) {
    Vec3 p = last.spline->At(u);
    EXPECT_NEAR(Length(p), 1, 1e-9) << "on the circle";
    EXPECT_NEAR(Dot(p, n), 0, 1e-6) << "in its plane";
  }
}

// An ellipse of half axes 10 and 5 about the origin; the spline's knots are
// the ellipse's parameters, so its quarter points lie at knots.
TEST(DxfImport, TakesEllipsesAsExactSplines) {
  auto ellipse = [](const char* axes, const char* start, const char* end) {
    return std::string("0\nELLIPSE\n5\n60\n10\n0\n20\n0\n30\n0\n") + axes + "40\n0.5\n41\n" + start + "\n42\n" + end + "\n";
  };
  const char* flat = "11\n10\n21\n0\n31\n0\n";
  const char* face = "11\n0\n21\n10\n31\n0\n210\n1\n220\n0\n230\n0\n";
  struct Case {
    const char* name;
    std::string entity;
    Vec3 start, end;
    double u;
    Vec3 at;
  } cases[] = {
      {"full", ellipse(flat, "0", "6.283185307179586"), {10, 0, 0}, {10, 0, 0}, kPi / 2, {0, 5, 0}},
      {"partial", ellipse(flat, "1.5707963267948966", "3.141592653589793"), {0, 5, 0}, {-10, 0, 0}, 3 * kPi / 4,
       {-10 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0}},
      {"past the end of the turn", ellipse(flat, "4.71238898038469", "1.5707963267948966"), {0, -5, 0}, {0, 5, 0}, 2 * kPi,
       {10, 0, 0}},
      {"in view 5", ellipse(face, "0", "1.5707963267948966"), {0, 10, 0}, {0, 0, 5}, kPi / 4,
       {0, 10 * std::sqrt(0.5), 5 * std::sqrt(0.5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DxfImport r = ImportDxfText(Entities("", c.entity), "x.dxf");
    EXPECT_EQ(r.messages, std::vector<std::string>{});
    ASSERT_EQ(Handles(r), std::vector<std::string>{"60"});
    const Entity& e = r.drawing->entities[0];
    EXPECT_EQ(e.kind, Kind::Spline);
    EXPECT_TRUE(Same(e.e1, c.start));
    EXPECT_TRUE(Same(e.e2, c.end));
    EXPECT_TRUE(Same(e.spline->At(c.u), c.at));
  }
  // Parameters far beyond a turn keep their sweep: from 1e300 to -1e300
  // ends where it started, mirrored.
  DxfImport far = ImportDxfText(Entities("", ellipse(flat, "1e300", "-1e300")), "x.dxf");
  EXPECT_EQ(far.messages, std::vector<std::string>{});
  ASSERT_EQ(Handles(far), std::vector<std::string>{"60"});
  const Entity& e = far.drawing->entities[0];
  EXPECT_NEAR(e.e1.x * e.e1.x / 100 + e.e1.y * e.e1.y / 25, 1, 1e-9) << "on the ellipse";
  EXPECT_TRUE(Same(e.e2, {e.e1.x, -e.e1.y, 0}));
  DxfImport flatAxes = ImportDxfText(Entities("", ellipse("11\n0\n21\n0\n31\n0\n", "0", "1")), "x.dxf");
  EXPECT_THAT(flatAxes.messages, ::testing::Contains("x.dxf: ellipse 60 skipped: no axes"));
}

}  // namespace
}  // namespace host
