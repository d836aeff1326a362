#include "host/pick_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/dxf_import.h"
#include "platform/testing/temp_root.h"

namespace host {
namespace {

Drawing Welle() {
  std::string bytes = orvtest::ReadBytes(orvtest::SourcePath("samples/cam/welle.dxf"));
  return std::move(*ImportDxfText(bytes, "welle.dxf").drawing);
}

// The chain as "handle+" / "handle-" per element.
std::string Elements(const Chain& c) {
  std::string out;
  for (const ChainElement& e : c.elements) out += (out.empty() ? "" : " ") + e.entity->handle + (e.reversed ? "-" : "+");
  return out;
}

TEST(PickScript, ReadsEveryKindOfAnswer) {
  Drawing d = Welle();
  ParsedPickScript s = ParsePickScript(
      "# a turning contour\n"
      "view 5\n"
      "contours\n"
      "  chain 106      # the whole profile\n"
      "  elements -10B 10a\n"
      "END\n"
      "points 10C 10D\n"
      "points\n"
      "zero 103\n"
      "zero 1 -2 3.5\n"
      "cancel\n"
      "view 0.6 0 -0.8  0 1 0  0.8 0 0.6\n",
      d);
  ASSERT_THAT(s.errors, ::testing::IsEmpty());
  ASSERT_EQ(s.steps.size(), 8u);
  EXPECT_EQ(s.steps[0].kind, PickStep::Kind::View);
  EXPECT_EQ(s.steps[0].view, kRight);
  const PickStep& contours = s.steps[1];
  EXPECT_EQ(contours.line, 3);
  ASSERT_EQ(contours.chains.size(), 2u);
  EXPECT_EQ(contours.chains[0].elements.size(), 12u);
  ASSERT_EQ(contours.chains[1].elements.size(), 2u);
  EXPECT_EQ(contours.chains[1].elements[0].entity->handle, "10B");
  EXPECT_TRUE(contours.chains[1].elements[0].reversed);
  EXPECT_TRUE(contours.chains[1].elements[1].reversed) << "10A turned to go on from 10B's end";
  EXPECT_EQ(s.steps[2].chains[0].elements.size(), 2u);
  EXPECT_TRUE(s.steps[3].chains[0].elements.empty()) << "points chosen: none";
  EXPECT_TRUE(Near(s.steps[4].point, {-28, 22, 0}, 1e-12)) << "an arc gives its centre";
  EXPECT_TRUE(Near(s.steps[5].point, {1, -2, 3.5}, 0));
  EXPECT_EQ(s.steps[6].kind, PickStep::Kind::Cancel);
  EXPECT_EQ(s.steps[7].view, 8) << "a view of its own";
}

TEST(PickScript, ReportsErrorsByLine) {
  struct Case {
    std::string script;
    std::string error;
  } cases[] = {
      {"pick 100", "line 1: unknown step \"pick\""},
      {"\ncontours\n  chain 999\nend", "line 3: no entity 999 in the drawing"},
      {"chain 100", "line 1: chain outside contours"},
      {"end", "line 1: end outside contours"},
      {"contours\n  chain 100\n", "line 1: contours without end"},
      {"contours x\nend", "line 1: contours takes nothing; its chains follow up to end"},
      {"contours\n  points 10C\nend", "line 2: \"points\" inside contours: chain, elements or end expected"},
      {"contours\n  elements\nend", "line 2: elements takes one entity or more"},
      {"contours\n  chain 100 101\nend", "line 2: chain takes one entity"},
      {"points 10C -\n", "line 1: no entity - in the drawing"},
      {"zero 1 2", "line 1: zero takes three numbers or an entity"},
      {"zero 1 2 x", "line 1: zero takes three numbers or an entity"},
      {"zero 1,5 2 3", "line 1: zero takes three numbers or an entity"},
      {"zero 1e400 0 0", "line 1: zero takes three numbers or an entity"},
      {"view 9", "line 1: no view 9"},
      {"view", "line 1: view takes a view number or nine matrix entries"},
      {"view 1 0 0 0 1 0 0 0 -1", "line 1: the rows are not unit axes at right angles (right-handed)"},
      {"cancel now", "line 1: cancel takes nothing"},
      {"pick" + std::string(200000, 'x'), "line 1: unknown step \"pick" + std::string(76, 'x') + "...\""},
      {"points 10C \x1b[2J", "line 1: no entity \\x1B[2J in the drawing"},
      {"view 1 \x07", "line 1: not a number: \\x07"},
  };
  for (const Case& c : cases) {
    Drawing d = Welle();
    ParsedPickScript s = ParsePickScript(c.script, d);
    EXPECT_THAT(s.errors, ::testing::ElementsAre(c.error)) << c.script.substr(0, 100);
  }
}

// `elements` chains as single chaining does: each element goes on from the
// chain's end, turned to start there (the second may meet either end of the
// first, which then turns); one written -H is taken so and must start there.
TEST(PickScript, ElementsGoOnFromTheChainsEnd) {
  struct Case {
    const char* drawing;
    const char* elements;
    const char* chain;  // or the error
    bool closed;
  } cases[] = {
      {"welle.dxf", "102 103 104", "102+ 103- 104+", false},
      {"welle.dxf", "104 103 102", "104- 103+ 102-", false},
      {"welle.dxf", "103 104", "103- 104+", false},
      {"welle.dxf", "-103 104", "103- 104+", false},
      {"welle.dxf", "-103 102", "line 2: 102 does not meet the chain's end at 103", false},
      {"welle.dxf", "103 -104", "line 2: 104 does not meet the chain's end at 103", false},
      {"welle.dxf", "102 -103 104", "102+ 103- 104+", false},
      {"welle.dxf", "100 102 105", "line 2: 102 does not meet the chain's end at 100", false},
      {"welle.dxf", "102 103 102", "line 2: 102 is in the chain already", false},
      {"stirnseite.dxf", "109 10A 10B 10C", "109+ 10A- 10B+ 10C-", true},
      {"stirnseite.dxf", "10C 10B 10A 109", "10C+ 10B- 10A+ 109-", true},
      {"stirnseite.dxf", "109 10A 10C", "line 2: 10C does not meet the chain's end at 10A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.drawing) + ": " + c.elements);
    std::string bytes = orvtest::ReadBytes(orvtest::SourcePath(std::string("samples/cam/") + c.drawing));
    Drawing d = std::move(*ImportDxfText(bytes, c.drawing).drawing);
    ParsedPickScript s = ParsePickScript("contours\n  elements " + std::string(c.elements) + "\nend\n", d);
    if (!s.errors.empty()) {
      EXPECT_THAT(s.errors, ::testing::ElementsAre(c.chain));
      continue;
    }
    ASSERT_EQ(s.steps.size(), 1u);
    const Chain& chain = s.steps[0].chains.at(0);
    EXPECT_EQ(Elements(chain), c.chain);
    EXPECT_EQ(chain.closed, c.closed);
  }
}

// The names a drawing gives entities without a handle and entities of
// inserts: a block K of two lines meeting at (1, 0), inserted as 2A and
// as two columns 2C, and nested in the block N inserted as 2D.
TEST(PickScript, NamesTheEntitiesOfInsertsAndThoseWithoutAHandle) {
  std::string k = "0\nBLOCK\n2\nK\n10\n0\n20\n0\n30\n0\n0\nLINE\n5\n10\n10\n0\n20\n0\n11\n1\n21\n0\n"
                  "0\nLINE\n5\n11\n10\n1\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n";
  std::string n = "0\nBLOCK\n2\nN\n10\n0\n20\n0\n30\n0\n0\nINSERT\n5\n3F\n2\nK\n10\n0\n20\n5\n0\nENDBLK\n";
  std::string entities = "0\nINSERT\n5\n2A\n2\nK\n10\n0\n20\n0\n"
                         "0\nINSERT\n5\n2C\n2\nK\n10\n0\n20\n10\n70\n2\n44\n3\n"
                         "0\nINSERT\n5\n2D\n2\nN\n10\n20\n20\n20\n"
                         "0\nPOINT\n10\n7\n20\n8\n0\nCIRCLE\n10\n4\n20\n4\n40\n1\n";
  DxfImport import = ImportDxfText("0\nSECTION\n2\nBLOCKS\n" + k + n + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
                                       entities + "0\nENDSEC\n0\nEOF\n",
                                   "x.dxf");
  ASSERT_TRUE(import.drawing);
  Drawing& d = *import.drawing;
  struct Case {
    const char* script;
    std::string chains;
    Vec3 zero;
  } cases[] = {
      {"contours\n  chain 2a.11\nend", "2A.10+ 2A.11+", {}},
      {"contours\n  chain -2C:2:1.10\nend", "2C:2:1.11- 2C:2:1.10-", {}},
      {"contours\n  elements 2D.3F.11 -2d.3f.10\nend", "2D.3F.11- 2D.3F.10-", {}},
      {"points N1 n2 2C:1:1.11", "N1+ N2+ 2C:1:1.11+", {}},
      {"zero N1", "", {7, 8, 0}},
      {"zero n2", "", {4, 4, 0}},
      {"zero 2D.3F.10", "", {20, 25, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ParsedPickScript s = ParsePickScript(c.script, d);
    ASSERT_THAT(s.errors, ::testing::IsEmpty());
    ASSERT_EQ(s.steps.size(), 1u);
    if (s.steps[0].kind == PickStep::Kind::Zero)
      EXPECT_TRUE(Near(s.steps[0].point, c.zero, 1e-12)) << s.steps[0].point.x << " " << s.steps[0].point.y;
    else EXPECT_EQ(Elements(s.steps[0].chains.at(0)), c.chains);
  }
}

}  // namespace
}  // namespace host
