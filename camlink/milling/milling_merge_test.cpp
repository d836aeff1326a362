// The merge of milling result records into "C000" and "C200" rows, the copies
// of the block for each chain, and the index unit of the block library at the
// head of the block.
#include "camlink/milling/milling_merge.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_erg_laden.h"
#include "camlink/milling/milling_fixture.h"
#include "camlink/testing/merge_rows.h"
#include "platform/testing/golden.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camlink::Row;
using camtest::ExpectRows;
using camtest::F;
using camtest::Shape;

Row PointRow(std::string_view number, std::string_view x, std::string_view y, std::string_view z) {
  return Shape("C000", {{1, number}, {8, "PKT"}, {17, z}, {26, x}, {35, y}, {44, "*"}, {53, "*"}, {62, "*"},
                        {71, "*"}, {80, "*"}, {89, "*"}, {98, "*"}, {107, "0"}, {116, "0"}, {125, "0"}});
}
Row Contour(std::string_view number, std::string_view word, std::string_view x, std::string_view y,
            std::string_view r = "", bool start = false) {
  return Shape("C200", {{0, start ? "S" : " "}, {1, number}, {7, word}, {17, x}, {27, y}, {37, r}});
}

class MillingMerge : public camtest::MillingTest {
 protected:
  std::vector<Row> Merged(int unit, std::string_view result, std::string_view code = "") {
    block_ = camlink::SplitRows(camtest::MillingBlock(code.empty() ? "2000" : code));
    return camlink::MergeResult(block_, camlink::JoinRows(block_), camtest::ResultLines(result), unit, "", false);
  }
  // What the merge put below the block, before the closing row.
  std::vector<Row> Below(const std::vector<Row>& rows) const { return camtest::RowsBelow(rows, block_); }
  std::vector<Row> block_;
};

TEST_F(MillingMerge, RowsOfEachRecord) {
  struct Case {
    const char* name;
    int unit;
    const char* result;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"points, a lower-case keyword", 0x20, "[PUNKT]\n1.000 2.000 -3.500 \n[punkt]\n4.000 5.000 6.000 \n",
       {PointRow("1", "1.000", "2.000", "-3.500"), PointRow("2", "4.000", "5.000", "6.000")}},
      {"a point of any record kind", 0x2B, "[LINIE]\n1.000 2.000 3.000 4.000 5.000 6.000 \n",
       {PointRow("1", "1.000", "2.000", "3.000")}},
      {"one line", 0x40, "[START KETTE 1]\n[LINIE]\n1.000 2.000 0.000 11.000 12.000 0.000 \n[ENDE KETTE 1]\n",
       {Contour("1", "LINIE", "1.000", "2.000", "", true), Contour("2", "LINIE", "11.000", "12.000")}},
      {"arcs with their radius; [LINIE_Y] is a line", 0x66,
       "[START KETTE 1]\n[RECHTS]\n1.000 2.000 0.000 3.000 4.000 0.000 5.000 \n"
       "[LINKS]\n3.000 4.000 0.000 7.000 8.000 0.000 2.500 \n[LINIE_Y]\n7.000 8.000 0.000 9.000 9.000 0.000 \n",
       {Contour("1", "LINIE", "1.000", "2.000", "", true), Contour("2", "RECHTS", "3.000", "4.000", "5.000"),
        Contour("3", "LINKS", "7.000", "8.000", "2.500"), Contour("4", "LINIE", "9.000", "9.000")}},
      {"a last value without its blank is lost", 0x43,
       "[START KETTE 1]\n[LINIE]\n1.000 2.000 0.000 11.000 12.000\n",
       {Contour("1", "LINIE", "1.000", "2.000", "", true), Contour("2", "LINIE", "11.000", "")}},
      {"points and circles in a contour unit: the start row only", 0x60,
       "[START KETTE 1]\n[PUNKT]\n1.000 2.000 0.000 \n[KREIS]\n1.000 2.000 \n",
       {Contour("1", "LINIE", "1.000", "2.000", "", true)}},
      {"a unit without shape rows", 0x30, "[PUNKT]\n1.000 2.000 3.000 \n", {}},
      {"nothing picked", 0x20, "", {}},
  };
  for (const Case& c : cases) ExpectRows(Below(Merged(c.unit, c.result)), c.rows, c.name);
}

TEST_F(MillingMerge, EachChainItsOwnUnitButPocketsWithIslands) {
  std::string twoChains =
      "[START KETTE 1]\n[LINIE]\n0.000 0.000 0.000 10.000 0.000 0.000 \n[ENDE KETTE 1]\n"
      "[START KETTE 2]\n[LINIE]\n20.000 0.000 0.000 30.000 0.000 0.000 \n[ENDE KETTE 2]\n";
  std::vector<Row> first = {Contour("1", "LINIE", "0.000", "0.000", "", true),
                            Contour("2", "LINIE", "10.000", "0.000")};
  for (int unit : {0x40, 0x63, 0x66}) {
    std::vector<Row> want = first;
    std::vector<Row> block = camlink::SplitRows(camtest::MillingBlock("2000"));
    want.insert(want.end(), block.begin(), block.end());
    want.push_back(Contour("1", "LINIE", "20.000", "0.000", "", true));
    want.push_back(Contour("2", "LINIE", "30.000", "0.000"));
    ExpectRows(Below(Merged(unit, twoChains)), want, std::to_string(unit));
  }
  for (int unit : {0x62, 0x64, 0x65})
    ExpectRows(Below(Merged(unit, twoChains)),
               {first[0], first[1], Contour("3", "LINIE", "20.000", "0.000", "", true),
                Contour("4", "LINIE", "30.000", "0.000")},
               std::to_string(unit));
}

// The stand-in library's index unit row, with the fields the merge writes.
Row IndexRow(std::initializer_list<F> fields) {
  Row base = Shape("0C00", {{0, "1"}, {6, "INDEXIER"}, {17, "1"}, {53, "*"}, {65, "*"}, {77, "0."}, {89, "KURZ"}});
  return Shape("0C00", fields, base.text);
}

TEST_F(MillingMerge, TheIndexUnitHeadsTheBlock) {
  InstallMillingBlocks();
  const char* result = "[INDEX]\n135.000 30.000 \n[PUNKT]\n1.000 2.000 -3.500 \n";
  struct Case {
    const char* name;
    const camlink::MillingProfile& profile;
    int layout;
    Row row;
  } cases[] = {
      {"Matrix M, HCN", camlink::MatrixMProfile(), 1,
       IndexRow({{53, "*           "}, {65, "*           "}, {77, "135.000     "}, {89, "KURZ        "}})},
      {"Matrix M, VRX", camlink::MatrixMProfile(), 2,
       IndexRow({{53, "135.000     "}, {65, "30.000      "}, {77, "*           "}, {89, "*           "}})},
      {"M Plus: the HCN columns, the others as they are", camlink::MPlusProfile(), 2,
       IndexRow({{77, "135.000     "}, {89, "KURZ        "}})},
      {"no layout: the row as written", camlink::MatrixMProfile(), 0, IndexRow({})},
  };
  for (const Case& c : cases) {
    Use(c.profile);
    camlink::State().indexLayout = c.layout;
    std::vector<Row> rows = Merged(0x20, result);
    ASSERT_EQ(rows.size(), 3 + block_.size() + 2) << c.name;
    ExpectRows({rows[0]}, {camlink::ClosingRow()}, c.name);
    ExpectRows({rows[2]}, {c.row}, c.name);
    ExpectRows(Below(std::vector<Row>(rows.begin() + 3, rows.end())), {PointRow("1", "1.000", "2.000", "-3.500")},
               c.name);
  }
  // A block without a milling unit gets no shape rows, but the index unit.
  Use(camlink::MatrixMProfile());
  camlink::State().indexLayout = 1;
  std::vector<Row> rows = Merged(0, result);
  ASSERT_EQ(rows.size(), 3 + block_.size() + 1);
  ExpectRows({rows[2]}, {cases[0].row}, "no unit");
}

TEST_F(MillingMerge, NoIndexUnitWhenTheLibraryWritesNone) {
  const char* result = "[INDEX]\n135.000 30.000 \n[PUNKT]\n1.000 2.000 -3.500 \n";
  camlink::State().indexLayout = 1;
  // The library cannot write its file: Baustein answers 0.
  InstallMillingBlocks();
  root.Write("TMP/BAU.MBA/blocked", "");
  ExpectRows(Below(Merged(0x20, result)), {PointRow("1", "1.000", "2.000", "-3.500")}, "not written");
  // A library without Baustein: the message, and the rows all the same. (The
  // link to the build's library goes first: a write would go through it.)
  std::filesystem::remove(root / "Edit/MatrixMBlocks.so");
  root.Write("Edit/MatrixMBlocks.so",
             orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK,
                    "Fehler: GetProcAddress - Funktion nicht gefunden -> C:\\ORV\\Edit\\MatrixMBlocks.dll");
  ExpectRows(Below(Merged(0x20, result)), {PointRow("1", "1.000", "2.000", "-3.500")}, "no export");
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

// A value wider than its field refuses the pick whole, the index angles
// included.
TEST_F(MillingMerge, AValueWiderThanItsFieldRefusesThePick) {
  InstallMillingBlocks();
  camlink::State().indexLayout = 2;
  const camtest::WidthCase cases[] = {
      {"a point's Z, the widest negative", 0x20, "", "[PUNKT]\n1.000 2.000 -1234.567 \n", 17, "-1234.567", nullptr},
      {"a point's Z, one digit more", 0x20, "", "[PUNKT]\n1.000 2.000 -12345.678 \n", 17, "",
       "Z: -12345.678 passt nicht in die 9 Spalten des Feldes"},
      {"a point's X of 1e20", 0x20, "", "[PUNKT]\n100000000000000000000.000 2.000 3.000 \n", 26, "",
       "X: 1e+20 passt nicht in die 9 Spalten des Feldes"},
      {"an arc's radius", 0x40, "",
       "[START KETTE 1]\n[RECHTS]\n1.000 2.000 0.000 11.000 12.000 0.000 999999.999 \n", 37, "999999.999",
       nullptr},
      {"an arc's radius, one digit more", 0x40, "",
       "[START KETTE 1]\n[RECHTS]\n1.000 2.000 0.000 11.000 12.000 0.000 1234567.891 \n", 37, "",
       "R: 1234567.891 passt nicht in die 10 Spalten des Feldes"},
      {"an index angle, the widest", 0x20, "", "[INDEX]\n-9999999.999 30.000 \n[PUNKT]\n1.000 2.000 3.000 \n", 53,
       "-9999999.999", nullptr},
      {"an index angle, one digit more", 0x20, "",
       "[INDEX]\n135.000 -12345678.901 \n[PUNKT]\n1.000 2.000 3.000 \n", 65, "",
       "WINKEL-B: -12345678.901 passt nicht in die 12 Spalten des Feldes"},
  };
  camtest::ExpectWidths(cases, [&](const camtest::WidthCase& c, std::vector<Row>& listed) {
    std::vector<Row> rows = Merged(c.unit, c.result);
    listed = block_;
    return rows;
  });
}

// Prepared result files through the result dialog to the macro it saves.
TEST_F(MillingMerge, PreparedResultsToTheirMacros) {
  InstallMillingBlocks();
  struct Case {
    const char* result;  // of testdata/
    const camlink::MillingProfile& profile;
    const char* code;
    int layout;
    const char* macro;  // the expected macro, of testdata/
    const char* name;   // proposed by the save dialog
  } cases[] = {
      {"punkte_index.dat", camlink::MatrixMProfile(), "2000", 2, "punkte_index_vrx.mba", "Bohren"},
      {"punkte_index.dat", camlink::MPlusProfile(), "2400", 1, "punkte_index_mplus.mba", "Gew.Boh"},
      {"zwei_ketten.dat", camlink::MatrixMProfile(), "6300", 1, "tasche.mba", "Tasche"},
      {"zwei_ketten.dat", camlink::MatrixMProfile(), "6400", 1, "tasche_erhoehung.mba", "Tas.Erh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.macro);
    Use(c.profile);
    camlink::State().indexLayout = c.layout;
    WriteText("TMP/chook.mba", camtest::MillingBlock(c.code));
    root.Write("TMP/Ergebnis.dat", orvtest::ReadBytes(orvtest::SourcePath("camlink/milling/testdata/") + c.result));
    ui::script::Driver driver;
    driver.Expect(camlink::kErgLadenIdd).Click(19009).File("out");
    {
      camlink::DLG_ErgLaden dialog;
      dialog.DoModal();
      EXPECT_EQ(dialog.DefaultMacroName(), c.name);
    }
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    ASSERT_FALSE(driver.FileRequests().empty());
    std::string folder = std::string(c.profile.addIn.controlFolder).substr(7);
    orvtest::ExpectGolden(root.Read(folder + "/out.mba"), orvtest::SourcePath("camlink/milling/testdata/") + c.macro);
  }
}

}  // namespace
