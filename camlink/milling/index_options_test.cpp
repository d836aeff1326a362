// The milling block dialog, answered by scripts: the index output and its
// layouts, the template rows up to the first shape row, the request of each
// unit and the hand-over file.
#include "camlink/milling/index_options.h"

#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_bau_laden.h"
#include "camlink/milling/milling_fixture.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camtest::MillingBlock;

constexpr int kIdd = 19000;
constexpr int kIndex = 19002, kHcn = 19003, kVrx = 19004, kNew = 19005, kLoad = 19006, kEdit = 19010;

class MillingBlockDialog : public camtest::MillingTest {
 protected:
  int RunDialog(ui::script::Driver& driver) {
    camlink::DLG_BauLaden dialog;
    int result = dialog.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return result;
  }
};

TEST_F(MillingBlockDialog, TheIndexOutputAndItsLayout) {
  camlink::State().indexLayout = 2;
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectCaption("Baustein erzeugen")
      .ExpectText(kIndex, "Indexier ausgeben")
      .ExpectText(kHcn, "Horizontal")
      .ExpectText(kVrx, "Variaxis")
      .ExpectChecked(kHcn)
      .ExpectEnabled(kHcn, false)
      .ExpectEnabled(kVrx, false)
      .Do([](ui::script::Screen&) {
        // Each opening starts at HCN without index output.
        EXPECT_EQ(camlink::State().indexLayout, 1);
        EXPECT_FALSE(camlink::State().indexOutput);
      })
      .Check(kIndex)
      .ExpectEnabled(kHcn)
      .ExpectEnabled(kVrx)
      .Check(kVrx)
      .Do([](ui::script::Screen&) {
        EXPECT_TRUE(camlink::State().indexOutput);
        EXPECT_EQ(camlink::State().indexLayout, 2);
      })
      .Check(kHcn)
      .Do([](ui::script::Screen&) { EXPECT_EQ(camlink::State().indexLayout, 1); })
      .Check(kVrx)
      // Unchecked: no index output; the layout stays as chosen.
      .Check(kIndex, false)
      .ExpectEnabled(kVrx, false)
      .Do([](ui::script::Screen&) {
        EXPECT_FALSE(camlink::State().indexOutput);
        EXPECT_EQ(camlink::State().indexLayout, 2);
      })
      .Cancel();
  EXPECT_EQ(RunDialog(driver), ui::IDCANCEL);
}

TEST_F(MillingBlockDialog, MPlusHasNoLayoutChoice) {
  Use(camlink::MPlusProfile());
  camlink::State().indexLayout = 2;
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectText(kIndex, "Indexier ausgeben")
      .Do([](ui::script::Screen& screen) {
        EXPECT_EQ(screen.dialog().FindControl(kHcn), nullptr);
        EXPECT_EQ(screen.dialog().FindControl(kVrx), nullptr);
        EXPECT_EQ(screen.dialog().FindControl(1005), nullptr);
      })
      .Check(kIndex)
      .Do([](ui::script::Screen&) {
        EXPECT_TRUE(camlink::State().indexOutput);
        EXPECT_EQ(camlink::State().indexLayout, 2);
      })
      .Cancel();
  RunDialog(driver);
}

TEST_F(MillingBlockDialog, ANewBlockIsTakenUpToItsFirstShapeRow) {
  InstallTestBlocks();
  // "*" lines are skipped, also after the first; the "C100" row and what
  // follows it are not taken, a row of another code beginning with "C" is.
  std::string block = MillingBlock("2400") + camtest::Line(" 0", "C050");
  NextBlock("*\n" + block.substr(0, 2 * 136) + "*\n" + block.substr(2 * 136) + camtest::Line(" 1", "C100") +
            camtest::Line(" 2", "2000") + "*\n");
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .ExpectEnabled(kEdit, false)
      .Click(kNew)
      .ExpectCount(19000, 5)
      .ExpectRow(19001, 2, "2400")
      .ExpectRow(19001, 4, "C050")
      .ExpectEnabled(kEdit)
      .Ok();
  EXPECT_EQ(RunDialog(driver), ui::IDOK);
  EXPECT_EQ(root.Read("TMP/Anfrage.mba"), "PUNKTE");
  EXPECT_EQ(root.Read("TMP/chook.mba"), platform::ToTextMode(block));
  EXPECT_EQ(root.Read("TMP/modes"), "0 ");
}

TEST_F(MillingBlockDialog, TheRequestOfEachUnit) {
  struct Case {
    std::string block;
    const char* keyword;  // "" none: the file keeps the earlier keyword
  } cases[] = {
      {MillingBlock("2000"), "PUNKTE"}, {MillingBlock("2B00"), "PUNKTE"}, {MillingBlock("4000"), "LINIE1"},
      {MillingBlock("4200"), "LINIE1"}, {MillingBlock("4300"), "LINIE2"}, {MillingBlock("4400"), "LINIE2"},
      {MillingBlock("5000"), "LINIE1"}, {MillingBlock("5100"), "LINIE1"}, {MillingBlock("5200"), "LINIE2"},
      {MillingBlock("5300"), "LINIE2"}, {MillingBlock("6000"), "LINIE2"}, {MillingBlock("6500"), "LINIE2"},
      {MillingBlock("6600"), "LINIE1"}, {MillingBlock("3000"), ""},       {MillingBlock("4500"), ""},
      {MillingBlock("5400"), ""},       {MillingBlock("6700"), ""},       {MillingBlock("1F00"), ""},
      // The later milling unit decides; common and end units never do.
      {MillingBlock("2000") + MillingBlock("4300"), "LINIE2"},
      {MillingBlock("6600") + camtest::Line("0", "0100") + camtest::Line("1", "0400"), "LINIE1"},
  };
  for (const Case& c : cases) {
    root.Write("TMP/Anfrage.mba", "EARLIER");
    root.Write("Matrix_M/in.mba", platform::ToTextMode(c.block + "*\n"));
    ui::script::Driver driver;
    driver.Expect(kIdd).Click(kLoad).File("in.mba").Ok();
    EXPECT_EQ(RunDialog(driver), ui::IDOK);
    EXPECT_EQ(root.Read("TMP/Anfrage.mba"), *c.keyword ? c.keyword : "EARLIER") << c.block;
    EXPECT_EQ(root.Read("TMP/chook.mba"), platform::ToTextMode(c.block));
  }
}

TEST_F(MillingBlockDialog, AMacroOfTheWrongFormIsRefused) {
  root.Write("Matrix_M/short.mba", platform::ToTextMode(std::string(134, '-') + "\n" + MillingBlock("2000")));
  // 135 characters beginning with "*": taken whole as the first row.
  std::string star = camtest::Line("*", "0000");
  root.Write("Matrix_M/star.mba", platform::ToTextMode(star + MillingBlock("2000") + "*\n"));
  ui::script::Driver driver;
  driver.Expect(kIdd)
      .Click(kLoad).File("short.mba")
      .MessageBox(ui::IDOK)
      .ExpectCount(19000, 0)
      .Click(kLoad).File("star.mba")
      .ExpectCount(19000, 5)
      .ExpectRow(19000, 0, star.substr(0, 131))
      .Ok();
  EXPECT_EQ(RunDialog(driver), ui::IDOK);
  // One line only, unlike the turning add-ins' text.
  EXPECT_EQ(driver.Messages().front(), "Der gew\xE4hlte Baustein ist im falschen Format!");
  EXPECT_EQ(driver.FileRequests().front().filters.at(0).pattern, "*.mba");
  EXPECT_EQ(driver.FileRequests().front().initialFolder, "C:\\ORV\\MATRIX_M\\");
}

}  // namespace
