// The merge of result records into T Plus shape rows.
#include "camlink/t_plus/t_plus_merge.h"

#include <gtest/gtest.h>

#include "camlink/testing/addin_fixture.h"
#include "camlink/testing/merge_rows.h"

namespace {

using camlink::Row;

using camtest::ExpectRows;
using camtest::Shape;

class TPlusMerge : public camtest::AddInTest {
 protected:
  // The block with the result merged: only the rows below the block.
  std::vector<Row> Merged(int unit, std::string_view plane, std::string_view result, bool xy = false) {
    block_ = camlink::SplitRows(camtest::UnitBlock("1000", "AUS"));
    std::vector<Row> rows =
        camlink::MergeResult(block_, camlink::JoinRows(block_), camtest::ResultLines(result), unit, plane, xy);
    return rows;
  }
  std::vector<Row> Below(const std::vector<Row>& rows) const { return camtest::RowsBelow(rows, block_); }
  std::vector<Row> block_;
};

TEST_F(TPlusMerge, TurningContourRecords) {
  struct Case {
    const char* name;
    int unit;
    const char* result;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"straight in Z", 0x10, "[LINIE]\n20.000 0.000 20.000 -15.000 \n",
       {Shape("5000", {{1, "1"}, {8, "LIN"}, {47, "20.000"}, {57, "-15.000"}})}},
      {"a face step gives no row and keeps the number", 0x10,
       "[LINIE]\n20.000 -15.000 30.000 -15.000 \n[LINIE]\n30.000 -15.000 40.000 -25.000 \n",
       {Shape("5000", {{1, "1"}, {8, "KGL"}, {27, "30.000"}, {37, "-15.000"}, {47, "40.000"}, {57, "-25.000"}})}},
      {"a rounded corner", 0x11, "[UEBER]\n20.000 0.000 20.000 -15.000 2.000 \n",
       {Shape("5000", {{1, "1"}, {8, "LIN"}, {47, "20.000"}, {57, "-15.000"}, {66, "R"}, {67, "2.000"}})}},
      {"convex arc", 0x10, "[VEX]\n40.000 -25.000 5.000 50.000 -30.000 \n",
       {Shape("5000", {{1, "1"}, {8, "VEX"}, {27, "40.000"}, {37, "-25.000"}, {47, "50.000"}, {57, "-30.000"},
                       {77, "5.000"}})}},
      {"concave arc, lower-case keyword, blank contour", 0x02, "[kav]\n40.000 -25.000 5.000 50.000 -30.000 \n",
       {Shape("4000", {{1, "1"}, {8, "KAV"}, {27, "40.000"}, {37, "-25.000"}, {47, "50.000"}, {57, "-30.000"},
                       {77, "5.000"}})}},
      {"points and circles give no row", 0x10, "[PUNKT_XC]\n1.000 2.000 3.000 \n[KREIS]\n1.000 2.000 \n", {}},
      {"a one-character value is dropped", 0x10, "[LINIE]\n20.000 0 20.000 -15.000 \n",
       {Shape("5000", {{1, "1"}, {8, "KGL"}, {27, "20.000"}, {37, "20.000"}, {47, "-15.000"}})}},
  };
  for (const Case& c : cases) ExpectRows(Below(Merged(c.unit, "AUS", c.result)), c.rows, c.name);
}

TEST_F(TPlusMerge, TheTransitionMarkWaitsForTheNextRowWritten) {
  // The [UEBER] record is a face step: no row; the mark goes to the next line.
  std::string result = "[UEBER]\n20.000 -15.000 30.000 -15.000 2.000 \n[LINIE]\n30.000 -15.000 30.000 -40.000 \n"
                       "[LINIE]\n30.000 -40.000 30.000 -50.000 \n";
  ExpectRows(Below(Merged(0x10, "AUS", result)),
             {Shape("5000", {{1, "1"}, {8, "LIN"}, {47, "30.000"}, {57, "-40.000"}, {66, "R"}}),
              Shape("5000", {{1, "2"}, {8, "LIN"}, {47, "30.000"}, {57, "-50.000"}})},
             "transition");
}

TEST_F(TPlusMerge, OtherTurningUnits) {
  const char* twoLines = "[START KETTE 1]\n[LINIE]\n10.000 -1.000 12.000 -3.000 \n[VEX]\n1.000 2.000 3.000 4.000 5.000 \n"
                         "[LINIE]\n12.000 -3.000 14.000 -5.000 \n[ENDE KETTE 1]\n";
  struct Case {
    int unit;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {0x12, {Shape("5100", {{1, "1"}, {27, "10.000"}, {37, "-1.000"}, {47, "12.000"}, {57, "-3.000"}}),
              Shape("5100", {{1, "2"}, {27, "12.000"}, {37, "-3.000"}, {47, "14.000"}, {57, "-5.000"}})}},
      {0x13, {Shape("5200", {{1, "1"}, {27, "10.000"}, {37, "-1.000"}, {47, "12.000"}, {57, "-3.000"}}),
              Shape("5200", {{1, "2"}, {27, "12.000"}, {37, "-3.000"}, {47, "14.000"}, {57, "-5.000"}})}},
      {0x14, {Shape("5300", {{1, "1"}, {27, "10.000"}, {37, "-1.000"}, {47, "12.000"}, {57, "-3.000"}}),
              Shape("5300", {{1, "2"}, {47, "14.000"}, {57, "-5.000"}})}},
      {0x15, {Shape("5400", {{1, "1"}, {27, "10.000"}, {37, "-1.000"}, {47, "12.000"}, {57, "-3.000"}}),
              Shape("5400", {{1, "2"}, {27, "12.000"}, {37, "-3.000"}, {47, "14.000"}, {57, "-5.000"}})}},
      {0x17, {Shape("5500", {{1, "1"}, {37, "-1.000"}, {57, "-3.000"}}),
              Shape("5500", {{1, "2"}, {37, "-3.000"}, {57, "-5.000"}})}},
  };
  for (const Case& c : cases) ExpectRows(Below(Merged(c.unit, "AUS", twoLines)), c.rows, std::to_string(c.unit));
}

TEST_F(TPlusMerge, CAxisPoints) {
  const char* points = "[PUNKT_XC]\n25.000 90.000 -2.000 \n[PUNKT_XY]\n3.000 4.000 -2.000 0.000 \n";
  struct Case {
    int unit;
    const char* plane;
    bool xy;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {0x20, "PLA", false,
       {Shape("6000", {{1, "1"}, {8, "PKT"}, {17, "25.000"}, {27, "90.000"}, {37, "-2.000"}}),
        Shape("6000", {{1, "2"}, {8, "PKT"}, {17, "3.000"}, {27, "4.000"}, {37, "-2.000"}})}},
      {0x28, "PLA", true,
       {Shape("6000", {{1, "1"}, {8, "PKT"}, {16, "x"}, {17, "25.000"}, {26, "y"}, {27, "90.000"}, {37, "-2.000"}}),
        Shape("6000", {{1, "2"}, {8, "PKT"}, {16, "x"}, {17, "3.000"}, {26, "y"}, {27, "4.000"}, {37, "-2.000"}})}},
      {0x21, "pla", false,
       {Shape("6000", {{1, "1"}, {8, "PKT"}, {17, "25.000"}, {27, "90.000"}, {37, "-2.000"}}),
        Shape("6000", {{1, "2"}, {8, "PKT"}, {17, "3.000"}, {27, "4.000"}, {37, "-2.000"}, {47, "0.000"}})}},
      // The marks belong to the face planes only.
      {0x22, "AUS", true,
       {Shape("6000", {{1, "1"}, {8, "PKT"}, {17, "25.000"}, {27, "90.000"}, {37, "-2.000"}}),
        Shape("6000", {{1, "2"}, {8, "PKT"}, {17, "3.000"}, {27, "4.000"}, {37, "-2.000"}, {47, "0.000"}})}},
  };
  for (const Case& c : cases) ExpectRows(Below(Merged(c.unit, c.plane, points, c.xy)), c.rows, c.plane);
}

TEST_F(TPlusMerge, FaceContour) {
  ExpectRows(Below(Merged(0x23, "PLA", "[LINIE]\n10.000 45.000 -1.000 20.000 \n")),
             {Shape("6100", {{1, "1"}, {17, "10.000"}, {27, "45.000"}, {37, "-1.000"}, {57, "20.000"}})}, "PLA");
  ExpectRows(Below(Merged(0x23, "AUS", "[LINIE]\n10.000 45.000 -1.000 3.000 -9.000 \n")),
             {Shape("6100", {{1, "1"}, {17, "10.000"}, {27, "45.000"}, {37, "-1.000"}, {47, "3.000"}, {67, "-9.000"}})},
             "AUS");
}

TEST_F(TPlusMerge, ContourChainsEachBelowACopyOfTheBlock) {
  std::string result =
      "[START KETTE 1]\n[LINIE]\n10.000 0.000 -2.000 10.000 90.000 \n[RECHTS]\n10.000 90.000 -2.000 10.000 180.000 5.000 \n"
      "[ENDE KETTE 1]\n[START KETTE 2]\n[LINKS]\n20.000 0.000 -3.000 20.000 90.000 5.000 \n[ENDE KETTE 2]\n";
  std::vector<Row> rows = Merged(0x24, "PLA", result);
  std::vector<Row> expected = block_;
  expected.push_back(Shape("6200", {{1, "1"}, {8, "STP"}, {17, "10.000"}, {27, "0.000"}, {37, "-2.000"}}));
  expected.push_back(Shape("6200", {{1, "2"}, {8, "LIN"}, {17, "10.000"}, {27, "90.000"}}));
  expected.push_back(Shape("6200", {{1, "3"}, {8, "REC"}, {17, "10.000"}, {27, "180.000"}, {67, "5.000"}}));
  expected.insert(expected.end(), block_.begin(), block_.end());
  expected.push_back(Shape("6200", {{1, "1"}, {8, "STP"}, {17, "20.000"}, {27, "0.000"}, {37, "-3.000"}}));
  expected.push_back(Shape("6200", {{1, "2"}, {8, "LNK"}, {17, "20.000"}, {27, "90.000"}, {67, "5.000"}}));
  expected.push_back(camlink::ClosingRow());
  ExpectRows(rows, expected, "two chains");
}

TEST_F(TPlusMerge, ContourPlanes) {
  struct Case {
    const char* plane;
    bool xy;
    const char* result;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"pla", true, "[LINIE]\n1.000 2.000 -3.000 4.000 5.000 0.000 \n",
       {Shape("6200", {{1, "1"}, {8, "STP"}, {16, "x"}, {17, "1.000"}, {26, "y"}, {27, "2.000"}, {37, "-3.000"},
                       {47, "0.000"}}),
        Shape("6200", {{1, "2"}, {8, "LIN"}, {16, "x"}, {17, "4.000"}, {26, "y"}, {27, "5.000"}})}},
      {"AUS", false, "[LINKS]\n30.000 0.000 -5.000 90.000 -9.000 2.500 \n",
       {Shape("6200", {{1, "1"}, {8, "STP"}, {17, "30.000"}, {27, "0.000"}, {37, "-5.000"}}),
        Shape("6200", {{1, "2"}, {8, "LNK"}, {27, "90.000"}, {37, "-9.000"}, {67, "2.500"}})}},
      {"aus", false, "[RECHTS]\n12.000 30.000 -1.000 4.000 -6.000 8.000 1.500 \n",
       {Shape("6200", {{1, "1"}, {8, "STP"}, {17, "12.000"}, {27, "30.000"}, {37, "-1.000"}, {47, "4.000"}}),
        Shape("6200", {{1, "2"}, {8, "REC"}, {37, "-6.000"}, {47, "8.000"}, {67, "1.500"}})}},
      {"INN", false, "[LINIE]\n1.000 2.000 3.000 4.000 5.000 \n",
       {Shape("6200", {{1, "1"}, {8, "STP"}, {17, "1.000"}, {27, "2.000"}, {37, "3.000"}}),
        Shape("6200", {{1, "2"}, {8, "LIN"}})}},
      {"PLA", false, "[PUNKT_XC]\n1.000 2.000 3.000 \n",
       {Shape("6200", {{1, "1"}, {8, "STP"}, {17, "1.000"}, {27, "2.000"}, {37, "3.000"}})}},
  };
  for (const Case& c : cases) ExpectRows(Below(Merged(0x25, c.plane, c.result, c.xy)), c.rows, c.plane);
}

TEST_F(TPlusMerge, NoUsableRecords) {
  // An empty result, records of a unit without shape rows, a value line with
  // no keyword before it: the block and the closing row.
  const std::pair<int, const char*> cases[] = {
      {0x10, ""}, {0x00, "[LINIE]\n1.000 2.000 3.000 4.000 \n"}, {0x10, "1.000 2.000 3.000 4.000 \n"}};
  for (auto [unit, result] : cases) ExpectRows(Below(Merged(unit, "AUS", result)), {}, result);
}

}  // namespace

// A value wider than its field is never written cut: the pick is refused
// whole. The sign takes a column; a mark column before the next field leaves
// a field nine columns.
TEST_F(TPlusMerge, AValueWiderThanItsFieldRefusesThePick) {
  const camtest::WidthCase cases[] = {
      {"EPT-X, the widest that fits", 0x10, "AUS", "[LINIE]\n999999.999 0.000 999999.999 -15.000 \n", 47,
       "999999.999", nullptr},
      {"EPT-X, one digit more", 0x10, "AUS", "[LINIE]\n1234567.891 0.000 1234567.891 -15.000 \n", 47, "",
       "EPT-X: 1234567.891 passt nicht in die 10 Spalten des Feldes"},
      {"EPT-X of 1e20 as a diameter", 0x10, "AUS",
       "[LINIE]\n200000000000000000000.000 0.000 200000000000000000000.000 -15.000 \n", 47, "",
       "EPT-X: 2e+20 passt nicht in die 10 Spalten des Feldes"},
      {"EPT-Z negative, nine columns", 0x10, "AUS", "[LINIE]\n20.000 0.000 20.000 -1234.567 \n", 57, "-1234.567",
       nullptr},
      {"EPT-Z negative, one digit more", 0x10, "AUS", "[LINIE]\n20.000 0.000 20.000 -12345.678 \n", 57, "",
       "EPT-Z: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a later record refuses the whole pick", 0x10, "AUS",
       "[LINIE]\n20.000 0.000 20.000 -15.000 \n[LINIE]\n20.000 -15.000 30.000 -1234567.891 \n", 57, "",
       "EPT-Z: -1234567.891 passt nicht in die 9 Spalten des Feldes"},
      {"the arc radius, nine columns", 0x10, "AUS", "[VEX]\n40.000 -25.000 12345.678 50.000 -30.000 \n", 77,
       "12345.678", nullptr},
      {"the arc radius, one digit more", 0x10, "AUS", "[VEX]\n40.000 -25.000 123456.789 50.000 -30.000 \n", 77, "",
       "R/th: 123456.789 passt nicht in die 9 Spalten des Feldes"},
      {"the corner radius", 0x11, "AUS", "[UEBER]\n20.000 0.000 20.000 -15.000 999999.999 \n", 67, "999999.999",
       nullptr},
      {"the corner radius, one digit more", 0x11, "AUS", "[UEBER]\n20.000 0.000 20.000 -15.000 1234567.000 \n", 67,
       "", "E-CNR: 1234567 passt nicht in die 10 Spalten des Feldes"},
      {"a thread's start", 0x14, "AUS", "[LINIE]\n-99999.999 0.000 20.000 -15.000 \n", 27, "-99999.999", nullptr},
      {"a thread's start, one digit more", 0x14, "AUS", "[LINIE]\n-123456.789 0.000 20.000 -15.000 \n", 27, "",
       "SPT-X: -123456.789 passt nicht in die 10 Spalten des Feldes"},
      {"a face point's radius before the y mark", 0x20, "PLA", "[PUNKT_XC]\n12345.678 90.000 5.000 \n", 17,
       "12345.678", nullptr},
      {"a face point's radius, one digit more", 0x20, "PLA", "[PUNKT_XC]\n-12345.678 90.000 5.000 \n", 17, "",
       "SPT-R/x: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a face contour's end radius", 0x23, "PLA", "[LINIE]\n1.000 2.000 3.000 -99999.999 \n", 57, "-99999.999",
       nullptr},
      {"a face contour's end Z", 0x23, "AUS", "[LINIE]\n1.000 2.000 3.000 4.000 -12345.678 \n", 67, "",
       "EPT-Z: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a plane contour's Y before the corner mark", 0x24, "aus",
       "[START KETTE 1]\n[LINIE]\n10.000 0.000 5.000 1.000 6.000 -1234.567 \n", 47, "-1234.567", nullptr},
      {"a plane contour's Y, one digit more", 0x24, "aus",
       "[START KETTE 1]\n[LINIE]\n10.000 0.000 5.000 1.000 6.000 -12345.678 \n", 47, "",
       "EPT-Y/C: -12345.678 passt nicht in die 9 Spalten des Feldes"},
  };
  camtest::ExpectWidths(cases, [&](const camtest::WidthCase& c, std::vector<Row>& listed) {
    std::vector<Row> rows = Merged(c.unit, c.plane, c.result);
    listed = block_;
    return rows;
  });
}
