// The macro manager of the milling add-ins: their macro files and their
// arrows.
#include <gtest/gtest.h>

#include "camlink/engine/dlg_verwalten.h"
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

}  // namespace
