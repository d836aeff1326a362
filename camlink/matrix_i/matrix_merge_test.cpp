// The merge of prepared result files into Matrix I figure rows and the B and
// C positions of the unit row.
#include "camlink/matrix_i/matrix_merge.h"

#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_erg_laden.h"
#include "camlink/matrix_i/matrix_i_profile.h"
#include "camlink/matrix_i/testing/matrix_blocks.h"
#include "camlink/testing/merge_rows.h"
#include "platform/testing/temp_root.h"

namespace {

using camlink::Row;
using mitest::Concat;
using mitest::ExpectRows;
using mitest::Shape;

std::vector<Row> Rows(const std::string& block) { return camlink::SplitRows(block); }

class MatrixIMerge : public camtest::AddInTest {
 protected:
  MatrixIMerge() : AddInTest(camlink::MatrixIProfile()) {}
  std::vector<Row> Merged(const std::string& block, const std::string& result, int unit, std::string_view plane,
                          bool xy = false) {
    std::vector<Row> rows = Rows(block);
    return camlink::MergeResult(rows, block, mitest::ResultLines("camlink/matrix_i/testdata/" + result), unit, plane, xy);
  }
};

TEST_F(MatrixIMerge, PointsAndTheUnitRow) {
  struct Case {
    const char* name;
    const char* code;
    const char* plane;
    bool xy;
    const char* result;
    const char* posB;  // the unit row's fields after the merge
    const char* posC;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"ZY: the plane angle into POS-C", "2000", "ZY", false, "pt_zy.dat", "7.5", "30.000",
       {Shape("BA02", {{1, "1"}, {8, "PKT"}, {17, "20.000"}, {27, "50.000"}, {37, "0.000"}})}},
      {"/Y: B into POS-B, the plane angle into POS-C", "2100", "/Y", false, "pt_y.dat", "30.000", "45.000",
       {Shape("BF02", {{1, "1"}, {8, "PKT"}, {17, "0."}, {27, "40.000"}, {37, "-10.000"}, {47, "5.000"}}),
        Shape("BF02", {{1, "2"}, {8, "PKT"}, {17, "0."}, {27, "41.000"}, {37, "-12.000"}, {47, "6.000"}})}},
      // "0." replaces the whole field: nothing of the old "12.5" stays.
      {"XY with XY output", "2200", "XY", true, "pt_xy.dat", "7.5", "0.",
       {Shape("BB02", {{1, "1"}, {8, "PKT"}, {16, "x"}, {17, "3.000"}, {26, "y"}, {27, "4.000"}, {37, "2.000"}})}},
      {"XC: the unit row stays", "2000", "XC", false, "pt_xy.dat", "7.5", "12.5",
       {Shape("B902", {{1, "1"}, {8, "PKT"}, {17, "3.000"}, {27, "4.000"}, {37, "2.000"}})}},
      {"[INDEX] before the values: the point keeps them", "2000", "XC", false, "pt_after_index.dat", "7.5", "12.5",
       {Shape("B902", {{1, "1"}, {8, "PKT"}, {17, "3.000"}, {27, "4.000"}, {37, "2.000"}})}},
      {"another plane word: code 0000, no values", "2000", "AUS", false, "pt_xy.dat", "7.5", "12.5",
       {Shape("0000", {{1, "1"}, {8, "PKT"}})}},
  };
  for (const Case& c : cases) {
    std::string block = mitest::UnitBlock(c.code, c.plane, "7.5", "12.5");
    std::vector<Row> expected = Rows(mitest::UnitBlock(c.code, c.plane, c.posB, c.posC));
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    expected.push_back(camlink::ClosingRow());
    ExpectRows(Merged(block, c.result, camlink::UnitNumber(c.code), c.plane, c.xy), expected, c.name);
  }
}

TEST_F(MatrixIMerge, EachFurtherChainBelowACopyOfTheBlockButInUnitsThatKeepThemTogether) {
  std::string block = mitest::UnitBlock("4000", "XC");
  Row start1 = Shape("C902", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {17, "2.000"}, {37, "10.000"}, {47, "0.000"}});
  Row line = Shape("C902", {{1, "2"}, {7, "LINIE"}, {37, "10.000"}, {47, "90.000"}});
  Row arc = Shape("C902", {{1, "3"}, {7, "RECHTS"}, {37, "10.000"}, {47, "180.000"}, {57, "10.000"}});
  ExpectRows(Merged(block, "kt_xc_two_chains.dat", 0x40, "XC"),
             Concat({Rows(block), {start1, line, arc}, Rows(block),
                     {Shape("C902", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {17, "3.000"}, {37, "20.000"}, {47, "0.000"}}),
                      Shape("C902", {{1, "2"}, {7, "LINKS"}, {37, "20.000"}, {47, "90.000"}, {57, "20.000"}}),
                      camlink::ClosingRow()}}),
             "unit 64");
  std::string pocket = mitest::UnitBlock("6400", "XC");
  ExpectRows(Merged(pocket, "kt_xc_two_chains.dat", 100, "XC"),
             Concat({Rows(pocket), {start1, line, arc},
                     {Shape("C902", {{0, "S"}, {1, "4"}, {7, "LINIE"}, {17, "3.000"}, {37, "20.000"}, {47, "0.000"}}),
                      Shape("C902", {{1, "5"}, {7, "LINKS"}, {37, "20.000"}, {47, "90.000"}, {57, "20.000"}}),
                      camlink::ClosingRow()}}),
             "unit 100");
}

TEST_F(MatrixIMerge, ContoursOnTheSidePlanes) {
  // ZY: each chain's plane angle goes to POS-C; the lists show the first
  // one, the copy of the block for the second chain shows its own.
  ExpectRows(Merged(mitest::UnitBlock("4000", "ZY"), "kt_zy_two_chains.dat", 0x40, "ZY"),
             Concat({Rows(mitest::UnitBlock("4000", "ZY", "", "90.000")),
                     {Shape("CA02", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {27, "6.000"}, {37, "30.000"}, {47, "10.000"}}),
                      Shape("CA02", {{1, "2"}, {7, "LINIE"}, {37, "40.000"}, {47, "20.000"}})},
                     Rows(mitest::UnitBlock("4000", "ZY", "", "45.000")),
                     {Shape("CA02", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {27, "6.000"}, {37, "50.000"}, {47, "10.000"}}),
                      Shape("CA02", {{1, "2"}, {7, "LINIE"}, {37, "60.000"}, {47, "20.000"}}), camlink::ClosingRow()}}),
             "ZY");
  // /Y: L of the zero point at column 17 of the start row, B and the plane
  // angle into POS-B and POS-C.
  ExpectRows(Merged(mitest::UnitBlock("4000", "/Y"), "kt_y.dat", 0x40, "/Y"),
             Concat({Rows(mitest::UnitBlock("4000", "/Y", "30.000", "45.000")),
                     {Shape("CF02", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {17, "12.000"}, {27, "5.000"}, {37, "-10.000"},
                                     {47, "2.000"}}),
                      Shape("CF02", {{1, "2"}, {7, "LINIE"}, {37, "-20.000"}, {47, "4.000"}}),
                      Shape("CF02", {{1, "3"}, {7, "RECHTS"}, {37, "-30.000"}, {47, "4.000"}, {57, "2.000"}}),
                      camlink::ClosingRow()}}),
             "/Y");
}

TEST_F(MatrixIMerge, TurningUnits) {
  std::string welle = mitest::UnitBlock("3000", "");
  // A step at one Z gives no row; equal X gives "LIN"; the chain brackets
  // of a turning contour copy nothing.
  ExpectRows(Merged(welle, "drehen.dat", 48, ""),
             Concat({Rows(welle),
                     {Shape("A800", {{1, "1"}, {8, "LIN"}, {47, "30.000"}, {57, "-40.000"}}),
                      Shape("A800", {{1, "2"}, {8, "KGL"}, {27, "30.000"}, {37, "-40.000"}, {47, "40.000"},
                                     {57, "-50.000"}}),
                      camlink::ClosingRow()}}),
             "WELLE");
  std::string thread = mitest::UnitBlock("3400", "");
  ExpectRows(Merged(thread, "gew.dat", 52, ""),
             Concat({Rows(thread),
                     {Shape("AB00", {{1, "1"}, {27, "10.000"}, {37, "-1.000"}, {47, "12.000"}, {57, "-3.000"}}),
                      Shape("AB00", {{1, "2"}, {47, "14.000"}, {57, "-5.000"}}), camlink::ClosingRow()}}),
             "GEWINDE");
}

TEST_F(MatrixIMerge, ThePositionsGoToTheUnitRowWhereverItStands) {
  // A block with a second heading before its unit row: the positions land
  // in the unit row, not at fixed places of the block text.
  std::string heading = camtest::Line("ENr.  EINH", "0000");
  std::string block = mitest::UnitBlock("2000", "ZY");
  std::string shifted = block.substr(0, 136) + heading + block.substr(136);
  std::string want = mitest::UnitBlock("2000", "ZY", "", "30.000");
  std::vector<Row> expected = Rows(want.substr(0, 136) + heading + want.substr(136));
  expected.push_back(Shape("BA02", {{1, "1"}, {8, "PKT"}, {17, "20.000"}, {27, "50.000"}, {37, "0.000"}}));
  expected.push_back(camlink::ClosingRow());
  ExpectRows(Merged(shifted, "pt_zy.dat", 0x20, "ZY"), expected, "shifted");
  // Without a unit row nothing is written into the block.
  std::string headings = camtest::Line(edtest::Separator(), "0000") + heading + heading + heading;
  ExpectRows(Merged(headings, "pt_zy.dat", 0x20, "ZY"),
             Concat({Rows(headings),
                     {Shape("BA02", {{1, "1"}, {8, "PKT"}, {17, "20.000"}, {27, "50.000"}, {37, "0.000"}}),
                      camlink::ClosingRow()}}),
             "no unit row");
}

TEST_F(MatrixIMerge, TheUnitOfTheResultDialogAndItsMacroName) {
  std::vector<Row> rows = Rows(mitest::UnitBlock("2000", "XC") + mitest::UnitBlock("3800", ""));
  EXPECT_EQ(camlink::UnitNumber(rows[camlink::UnitRowOf(rows, camlink::ResultUnits())].code), 0x20);
  const std::pair<int, const char*> names[] = {
      {16, "ROU"}, {32, "Bohren"}, {43, "A.Boh S2"}, {48, "Welle"}, {55, "T.Gbo"}, {64, "Linie Mt"},
      {83, "Fase in"}, {96, "Flach"}, {98, ""}, {99, "Tasche"}, {102, "Nuten"}, {17, "ORV.iba"}, {56, "ORV.iba"},
  };
  camlink::DLG_ErgLaden dialog;
  for (auto [unit, name] : names) {
    dialog.m_unitNumber = unit;
    EXPECT_EQ(dialog.DefaultMacroName(), name) << unit;
  }
}

}  // namespace

// A value wider than its field, in a figure row or the unit row, refuses the
// pick whole.
TEST_F(MatrixIMerge, AValueWiderThanItsFieldRefusesThePick) {
  const camtest::WidthCase cases[] = {
      {"POS-C, the widest negative", 0x20, "ZY", "[PUNKT_ZY]\n20.000 50.000 0.000 -99999.999 \n", 34, "-99999.999",
       nullptr},
      {"POS-C, one digit more", 0x20, "ZY", "[PUNKT_ZY]\n20.000 50.000 0.000 -123456.789 \n", 34, "",
       "POS-C: -123456.789 passt nicht in die 10 Spalten des Feldes"},
      {"a ZY point's Z", 0x20, "ZY", "[PUNKT_ZY]\n-1234.567 50.000 0.000 30.000 \n", 17, "-1234.567", nullptr},
      {"a ZY point's Z, one digit more", 0x20, "ZY", "[PUNKT_ZY]\n-12345.678 50.000 0.000 30.000 \n", 17, "",
       "SPT-Z: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      // The message names the field by its heading on the row's plane.
      {"a /Y point's first value", 0x20, "/Y", "[PUNKT_Y]\n-1234567.891 -10.000 5.000 30.000 45.000 \n", 27, "",
       "R-KOR: -1234567.891 passt nicht in die 10 Spalten des Feldes"},
      {"a ZC contour element's Z", 0x40, "ZC", "[START KETTE 1]\n[LINIE]\n1.000 2.000 3.000 -12345.678 5.000 \n",
       37, "", "Z: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a ZY contour element's Y", 0x40, "ZY", "[START KETTE 1]\n[LINIE]\n1.000 2.000 3.000 4.000 -12345.678 \n",
       47, "", "Y: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a contour element between the marks", 0x40, "XC",
       "[START KETTE 1]\n[LINIE]\n1.000 2.000 3.000 -1234.567 5.000 \n", 37, "-1234.567", nullptr},
      {"a contour element between the marks, one digit more", 0x40, "XC",
       "[START KETTE 1]\n[LINIE]\n1.000 2.000 3.000 -12345.678 5.000 \n", 37, "",
       "R/x: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a chain's start on the face", 0x40, "XC", "[START KETTE 1]\n[LINIE]\n100000000000000000000.000 2.000 3.000 4.000 5.000 \n", 17,
       "", "Z-KOR: 1e+20 passt nicht in die 10 Spalten des Feldes"},
  };
  camtest::ExpectWidths(cases, [&](const camtest::WidthCase& c, std::vector<Row>& listed) {
    std::string block = mitest::UnitBlock(c.unit == 0x20 ? "2000" : "4000", c.plane, "7.5", "12.5");
    listed = Rows(block);
    return camlink::MergeResult(listed, block, camtest::ResultLines(c.result), c.unit, c.plane, false);
  });
}
