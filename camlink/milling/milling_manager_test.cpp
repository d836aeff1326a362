// The macro manager of the milling add-ins: their macro files and their
// arrows.
#include <gtest/gtest.h>

#include "camlink/engine/dlg_verwalten.h"
#include "camlink/engine/program_join.h"
#include "camlink/milling/milling_fixture.h"
#include "ui/script/driver.h"

namespace {

class MillingManager : public camtest::MillingTest {};

TEST_F(MillingManager, MacrosAndArrowsOfEachAddIn) {
  struct Case {
    const camlink::MillingProfile& profile;
    const char* folder;
    const char* macro;
  } cases[] = {
      {camlink::MatrixMProfile(), "Matrix_M", "C:\\ORV\\MATRIX_M\\Bohren.mba"},
      {camlink::MPlusProfile(), "Mplus", "C:\\ORV\\Mplus\\Bohren.mba"},
  };
  for (const Case& c : cases) {
    Use(c.profile);
    root.Write(std::string(c.folder) + "/Bohren.mba", "");
    root.Write(std::string(c.folder) + "/Welle.tba", "");
    ui::script::Driver driver;
    driver.Expect(camlink::kVerwaltenIdd)
        .ExpectCount(19011, 1)
        .ExpectRow(19011, 0, c.macro)
        .Do([](ui::script::Screen& screen) {
          EXPECT_EQ(screen.dialog().FindControl(19023)->bitmap, "Pfeil hoch");
          EXPECT_EQ(screen.dialog().FindControl(19024)->bitmap, "Pfeil runter");
        })
        .Ok();
    camlink::DLG_Verwalten manager;
    manager.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
}

TEST_F(MillingManager, TemplatesEndAtTheirFirstShapeRow) {
  InstallTestBlocks();
  // The head is taken up to its "C100" row, the end block up to its "C000"
  // row; other codes beginning with "C" do not stop them.
  root.Write("TMP/next_block1", camtest::Line("common", "0100") + camtest::Line("c010", "C010") +
                                    camtest::Line("shape", "C100") + camtest::Line("after", "0100"));
  root.Write("TMP/next_block4", camtest::Line("end", "0400") + camtest::Line("c2ff", "C2FF") +
                                    camtest::Line("shape", "C000") + camtest::Line("after", "0400"));
  std::optional<std::vector<std::string>> program = camlink::JoinProgram({});
  ASSERT_TRUE(program);
  std::vector<std::string> want = {camtest::Line("common", "0100"), camtest::Line("c010", "C010"),
                                   camtest::Line("1  ", "0400"), camtest::Line("c2ff", "C2FF")};
  for (std::string& line : want) line.pop_back();
  EXPECT_EQ(*program, want);
}

}  // namespace
