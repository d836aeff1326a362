// The merge of prepared result files into Smart T shape rows and its unit
// row, where it differs from the Matrix I add-in's.
#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_erg_laden.h"
#include "camlink/engine/result_merge.h"
#include "camlink/matrix_i/testing/matrix_blocks.h"
#include "camlink/smart_t/smart_t_profile.h"
#include "camlink/testing/merge_rows.h"
#include "platform/testing/temp_root.h"

namespace {

using camlink::Row;
using mitest::Concat;
using mitest::ExpectRows;
using mitest::Shape;

class SmartTMerge : public camtest::AddInTest {
 protected:
  SmartTMerge() : AddInTest(camlink::SmartTProfile()) {}
  std::vector<Row> Merged(const std::string& block, const std::string& result, int unit, std::string_view plane,
                          bool xy = false) {
    return camlink::MergeResult(camlink::SplitRows(block), block,
                                mitest::ResultLines("camlink/smart_t/testdata/" + result), unit, plane, xy);
  }
};

TEST_F(SmartTMerge, PointsAndTheUnitRow) {
  struct Case {
    const char* name;
    const char* code;
    const char* plane;
    bool xy;
    const char* result;
    const char* posB;
    const char* posC;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"XY: 0. into POS-C, value 1 into POS-B", "2000", "XY", true, "pt_xy.dat", "3.000", "0.",
       {Shape("BB02", {{1, "1"}, {8, "PKT"}, {16, "x"}, {17, "3.000"}, {26, "y"}, {27, "4.000"}, {37, "2.000"}})}},
      {"ZC: value 4 at 47, value 1 into POS-B", "2100", "ZC", false, "pt_zc.dat", "50.000", "12.5",
       {Shape("B802", {{1, "1"}, {8, "PKT"}, {17, "50.000"}, {27, "90.000"}, {37, "20.000"}, {47, "5.000"}})}},
      {"another plane: the values all the same, code 0000", "2000", "/C", false, "pt_zc.dat", "7.5", "12.5",
       {Shape("0000", {{1, "1"}, {8, "PKT"}, {17, "50.000"}, {27, "90.000"}, {37, "20.000"}})}},
  };
  for (const Case& c : cases) {
    std::string block = mitest::UnitBlock(c.code, c.plane, "7.5", "12.5");
    std::vector<Row> expected = camlink::SplitRows(mitest::UnitBlock(c.code, c.plane, c.posB, c.posC));
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    expected.push_back(camlink::ClosingRow());
    ExpectRows(Merged(block, c.result, camlink::UnitNumber(c.code), c.plane, c.xy), expected, c.name);
  }
}

TEST_F(SmartTMerge, ContourChains) {
  // On the face the start row has nothing at column 17; unit 102 is a
  // contour unit like the others.
  std::string block = mitest::UnitBlock("6600", "XC");
  ExpectRows(Merged(block, "kt_xc_two_chains.dat", 102, "XC"),
             Concat({camlink::SplitRows(mitest::UnitBlock("6600", "XC", "2.000")),
                     {Shape("C902", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {37, "10.000"}, {47, "0.000"}}),
                      Shape("C902", {{1, "2"}, {7, "LINIE"}, {37, "10.000"}, {47, "90.000"}})},
                     camlink::SplitRows(mitest::UnitBlock("6600", "XC", "3.000")),
                     {Shape("C902", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {37, "20.000"}, {47, "0.000"}}),
                      Shape("C902", {{1, "2"}, {7, "LINKS"}, {37, "20.000"}, {47, "90.000"}, {57, "20.000"}}),
                      camlink::ClosingRow()}}),
             "unit 102");
  ExpectRows(Merged(mitest::UnitBlock("4000", "ZY"), "kt_zy.dat", 0x40, "ZY"),
             Concat({camlink::SplitRows(mitest::UnitBlock("4000", "ZY", "", "90.000")),
                     {Shape("CA02", {{0, "S"}, {1, "1"}, {7, "LINIE"}, {27, "6.000"}, {37, "30.000"}, {47, "10.000"}}),
                      Shape("CA02", {{1, "2"}, {7, "LINIE"}, {37, "40.000"}, {47, "20.000"}}), camlink::ClosingRow()}}),
             "ZY");
}

TEST_F(SmartTMerge, UnitsWithoutRowsAndRecordsOutsideAChain) {
  // Unit 56 is the result dialog's unit, but gets no shape rows.
  std::vector<Row> rows = camlink::SplitRows(mitest::UnitBlock("2000", "XC") + mitest::UnitBlock("3800", ""));
  EXPECT_EQ(camlink::UnitNumber(rows[camlink::UnitRowOf(rows, camlink::ResultUnits())].code), 56);
  std::string block = mitest::UnitBlock("3800", "");
  ExpectRows(Merged(block, "pt_zc.dat", 56, ""), Concat({camlink::SplitRows(block), {camlink::ClosingRow()}}),
             "unit 56");
  // A contour record outside a chain brackets: no start row.
  std::string face = mitest::UnitBlock("4000", "XC");
  ExpectRows(Merged(face, "nine_values.dat", 0x40, "XC"),
             Concat({camlink::SplitRows(mitest::UnitBlock("4000", "XC", "1.000")),
                     {Shape("C902", {{1, "1"}, {7, "LINIE"}, {37, "4.000"}, {47, "5.000"}}), camlink::ClosingRow()}}),
             "outside a chain");
}

TEST_F(SmartTMerge, DefaultMacroNames) {
  const std::pair<int, const char*> names[] = {{16, "ROU"},      {32, "Bohren"},  {55, "T.Gbo"}, {64, "Linie Mt"},
                                               {83, "Fase in"},  {96, "ORV.tba"}, {99, "ORV.tba"},
                                               {102, "ORV.tba"}, {17, "ORV.tba"}};
  camlink::DLG_ErgLaden dialog;
  for (auto [unit, name] : names) {
    dialog.m_unitNumber = unit;
    EXPECT_EQ(dialog.DefaultMacroName(), name) << unit;
  }
}

}  // namespace

// The unit row's POS-B takes the first value of every record here: a value
// wider than the field refuses the pick before any row is made.
TEST_F(SmartTMerge, AValueWiderThanPosBRefusesThePick) {
  const camtest::WidthCase cases[] = {
      {"POS-B and the point, the widest both take", 0x20, "XC", "[PUNKT_XC]\n-9999.999 0.000 0.000 \n", 24,
       "-9999.999", nullptr},
      {"POS-B, one digit more", 0x20, "XC", "[PUNKT_XC]\n1234567.891 0.000 0.000 \n", 24, "",
       "POS-B: 1234567.891 passt nicht in die 10 Spalten des Feldes"},
  };
  camtest::ExpectWidths(cases, [&](const camtest::WidthCase& c, std::vector<Row>& listed) {
    std::string block = mitest::UnitBlock("2000", c.plane, "7.5", "12.5");
    listed = camlink::SplitRows(block);
    return camlink::MergeResult(listed, block, camtest::ResultLines(c.result), c.unit, c.plane, false);
  });
}
