// The Matrix I add-in through its exports: the block dialog's template
// reading and options, the request and hand-over files, the output dialog
// without a format choice.
#include <gtest/gtest.h>

#include "camlink/matrix_i/testing/matrix_blocks.h"
#include "camlink/testing/loaded_addin.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

using camtest::Line;

constexpr int kMainResult = static_cast<int>(0x80000000u);
constexpr int kTransitions = 1005, kXyOutput = 1006, kNew = 19005, kEdit = 19010;

class MatrixICamLink : public ::testing::Test {
 protected:
  MatrixICamLink() {
    root.Write("Edit/MatrixIBlocks.so",
               orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
  }
  void NextBlock(const std::string& block) const { root.Write("TMP/next_block", platform::ToTextMode(block + "*\n")); }
  orvtest::TempRoot root;
  camtest::LoadedAddIn addIn{root, "MatrixICamLink"};
};

TEST_F(MatrixICamLink, ANewBlockIsTakenUpToItsFigureRows) {
  std::string tools = Line("WNr.  WKZ", "0000") + Line(" 1    BOHRER", "B000");
  std::string figures = Line(" 1      PKT", "B902") + Line(" 2      PKT", "B902") + Line(edtest::Separator(), "0000");
  NextBlock(mitest::UnitBlock("2000", "XC") + tools + figures);
  ui::script::Driver driver;
  driver.Expect(19000)
      .Click(kNew)
      .ExpectCount(19000, 6)
      .ExpectRow(19001, 5, "B000")
      .ExpectVisible(kXyOutput)
      .ExpectVisible(kTransitions, false)
      .ExpectEnabled(kEdit)
      // A "/Y" contour figure row is no row where the reading stops; "C702" is.
      .Do([this](ui::script::Screen&) {
        NextBlock(mitest::UnitBlock("4000", "ZY") + Line(" 1", "CF02") + Line(" 2", "C702") + Line(" 3", "CF02"));
      })
      .Click(kNew)
      .ExpectCount(19000, 5)
      .ExpectRow(19001, 4, "CF02")
      .ExpectVisible(kXyOutput, false)
      .Do([this](ui::script::Screen&) { NextBlock(mitest::UnitBlock("3000", "AUS")); })
      .Click(kNew)
      .ExpectVisible(kTransitions)
      .Do([this](ui::script::Screen&) { NextBlock(mitest::UnitBlock("3000", "INN")); })
      .Click(kNew)
      .ExpectVisible(kTransitions, false)
      .Cancel();
  EXPECT_EQ(addIn.Main(driver), kMainResult);
  EXPECT_TRUE(platform::IsFolder(root / "Matrix_I"));
}

TEST_F(MatrixICamLink, AContourOnTheInclinedCPlaneRequestsNothingAndIsStillHandedOver) {
  root.Write("TMP/Anfrage.iba", "EARLIER");
  std::string block = mitest::UnitBlock("4000", "/C");
  NextBlock(block);
  ui::script::Driver driver;
  driver.Expect(19000).Click(kNew).Ok().Expect(19001).ExpectCount(19000, 5).Click(19012);
  EXPECT_EQ(addIn.Main(driver), kMainResult);
  EXPECT_EQ(root.Read("TMP/Anfrage.iba"), "EARLIER");
  EXPECT_EQ(root.Read("TMP/chook.iba"), platform::ToTextMode(block));
}

TEST_F(MatrixICamLink, TheOutputDialogHasNoFormatChoice) {
  root.Write("Matrix_I/Bohren.iba", platform::ToTextMode(mitest::UnitBlock("2000", "XC") + "*\n"));
  root.Write("chook.ima", "[Maschinen]\r\nM|c:\\orv\\nowhere\\\r\n[Ende]\r\n");
  ui::script::Driver driver;
  driver.Expect(19000)
      .Click(19025)
      .Expect(19003).Select(19011, 0).Click(19010)
      .Click(19021)
      .Expect(19007)
      .ExpectText(19027, "4711")
      .Do([](ui::script::Screen& screen) {
        for (int id : {19030, 15000, 15001}) EXPECT_FALSE(screen.Visible(id)) << id;
      })
      .Ok()
      .MessageBox(ui::IDOK, "Das in der Konfigurationsdatei c:\\orv\\chook.ima angegebene Verzeichnis "
                            "c:\\orv\\nowhere\\ existiert nicht! Abbruch!")
      .Expect(19003).Ok()
      .Expect(19000).Cancel();
  EXPECT_EQ(addIn.Main(driver), kMainResult);
  EXPECT_EQ(root.Read("TMP/modes"), "1 4 ");
}

}  // namespace
