// The C-axis and Y-plane pickers on drawings made in code: the values the
// rules give at the axis, at the origin, for repeated points, and for
// geometry without a finite value.
#include "camlink/engine/side_pickers.h"

#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/face_pickers.h"
#include "camlink/testing/host_fixture.h"
#include "ui/script/driver.h"

namespace {

class CAxisPickers : public camtest::HostTest {
 protected:
  // The number the picker asks for first.
  static void Enter(ui::script::Driver& driver, const char* prompt, const char* value) {
    driver.Expect(19002).ExpectText(19006, prompt).SetText(19007, value).Ok();
  }
};

TEST_F(CAxisPickers, AFacePoint) {
  // View (0, 10, -5) of the face: world y 0, z 10, x -5.
  Draw({PointAt(-5, 0, 10), PointAt(0, 0, 0)});
  ui::script::Driver driver;
  Answer({{{0}, {1}}});
  EXPECT_EQ(Pick(camlink::TP0_select_pt_xc, driver),
            "[PUNKT_XC]\n10.000 90.000 5.000 \n[PUNKT_XC]\n0.000 0.000 0.000 \n");
  camlink::State().xyOutput = true;
  Answer({{{0}}});
  EXPECT_EQ(Pick(camlink::TP0_select_pt_xc, driver), "[PUNKT_XY]\n0.000 10.000 5.000 \n");
  EXPECT_EQ(prompts.back(), "Punkte w\xE4hlen");
}

TEST_F(CAxisPickers, CylinderPoints) {
  Draw({PointAt(-5, 0, 0), PointAt(-20, 0, 50), PointAt(-30, 0, 50), PointAt(-20, 0, -50)});
  ui::script::Driver driver;
  Enter(driver, "SPT-Y", "0");
  // The first point on the axis has the angle 0; a point that differs from
  // the last only in x is not written.
  Answer({{{0}, {1}, {2}, {3}}});
  EXPECT_EQ(Pick(camlink::TP0_select_pt_zc, driver),
            "[PUNKT_ZC]\n0.000 0.000 5.000 0.000 \n[PUNKT_ZC]\n50.000 90.000 20.000 0.000 \n"
            "[PUNKT_ZC]\n50.000 270.000 20.000 0.000 \n");
  // An offset beyond the point's radius gives no angle: the point is skipped
  // with a message.
  Enter(driver, "SPT-Y", "60");
  driver.MessageBox(ui::IDOK, "Element \xFC" "bersprungen: keine endlichen Koordinaten");
  Answer({{{1}}});
  EXPECT_EQ(Pick(camlink::TP0_select_pt_zc, driver), "");
}

TEST_F(CAxisPickers, ACancelledNumberPicksNothing) {
  Draw({PointAt(-20, 0, 50)});
  for (int (*picker)() : {camlink::TP0_select_pt_zc, camlink::TP0_select_fet_zc, camlink::TP0_select_pt_zy}) {
    ui::script::Driver driver;
    driver.Expect(19002).Cancel();
    EXPECT_EQ(Pick(picker, driver), "");
  }
  EXPECT_TRUE(prompts.empty());
}

TEST_F(CAxisPickers, PlanePoints) {
  // Above and below the axis; with the angle 0 the plane is the y-z one.
  Draw({PointAt(-25, 0, 40), PointAt(-25, 0, -40), PointAt(-10, 5, 40)});
  ui::script::Driver driver;
  Enter(driver, "C-Achse", "30");
  Answer({{{0}, {1}}});
  EXPECT_EQ(Pick(camlink::TP0_select_pt_zy, driver),
            "[PUNKT_ZY]\n20.000 30.000 25.000 34.641 \n[PUNKT_ZY]\n20.000 30.000 25.000 -34.641 \n");
  Enter(driver, "C-Achse", "0");
  Answer({{{2}}});
  EXPECT_EQ(Pick(camlink::TP0_select_pt_zy, driver), "[PUNKT_ZY]\n5.000 0.000 10.000 40.000 \n");
}

TEST(SideTransforms, OffsetAndPlane) {
  camlink::OffsetPair below = camlink::YOffset(0, -50, 10), above = camlink::YOffset(0, 50, 10);
  EXPECT_DOUBLE_EQ(below.a, -above.a);
  EXPECT_DOUBLE_EQ(below.b, -above.b);
  EXPECT_NEAR(above.a * above.a + above.b * above.b, 2400.0, 1e-9);
  // The plane at 90 degrees runs along y: H is the height z, Y = -y.
  camlink::PlanePoint p = camlink::ZyTransform(-15, 40, 90);
  EXPECT_NEAR(p.h, 40.0, 1e-9);
  EXPECT_NEAR(p.y, 15.0, 1e-9);
}

}  // namespace
