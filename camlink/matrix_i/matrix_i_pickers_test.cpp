// The Matrix I pickers through the request they serve: the T Plus pickers
// with the values in the order of the Matrix figure rows, and the pickers
// of the side and inclined planes.
#include "camlink/matrix_i/matrix_i_pickers.h"

#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/request_file.h"
#include "camlink/matrix_i/matrix_i_profile.h"
#include "camlink/testing/host_fixture.h"
#include "ui/script/driver.h"

namespace {

class MatrixIPickers : public camtest::HostTest {
 protected:
  MatrixIPickers() : HostTest(camlink::MatrixIProfile()) {}
  static void Enter(ui::script::Driver& driver, const char* prompt, const char* value) {
    driver.Expect(19002).ExpectText(19006, prompt).SetText(19007, value).Ok();
  }
  // The result file of one request.
  std::string Serve(const char* keyword, ui::script::Driver& driver) {
    WriteText("TMP/Anfrage.iba", keyword);
    EXPECT_EQ(camlink::ServeRequest(), 1);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return ReadText("TMP/Ergebnis.dat");
  }
  std::string Serve(const char* keyword) {
    ui::script::Driver driver;
    return Serve(keyword, driver);
  }
};

TEST_F(MatrixIPickers, TheDepthBeforeTheFaceContour) {
  // The face view's (0, 10, -5) and (10, 0, -5).
  Draw({Line3({-5, 0, 10}, {-5, 10, 0})});
  Answer({{{0}}});
  EXPECT_EQ(Serve("KT-XC"), "[START KETTE 1]\n[LINIE]\n5.000 10.000 90.000 10.000 0.000 \n[ENDE KETTE 1]\n");
  camlink::State().xyOutput = true;
  Answer({{{0}}});
  EXPECT_EQ(Serve("KT-XC"), "[START KETTE 1]\n[LINIE]\n5.000 0.000 10.000 10.000 0.000 \n[ENDE KETTE 1]\n");
}

TEST_F(MatrixIPickers, ZBeforeCOnTheCylinderAndThePlaneAngleLastOnTheSide) {
  // At z = 50 from y = 0 to y = 78.540 (a quarter of the circumference).
  Draw({Line3({-10, 0, 50}, {-20, 78.54, 50})});
  Answer({{{0}}});
  EXPECT_EQ(Serve("KT-ZC"), "[START KETTE 1]\n[LINIE]\n50.000 10.000 -0.000 20.000 -90.000 \n[ENDE KETTE 1]\n");
  // The top view's plane: at 90 degrees.
  Draw({Line3({-10, 5, 20}, {-30, 5, 20})});
  Answer({{{0}}});
  EXPECT_EQ(Serve("KT-ZY"),
            "[START KETTE 1]\n[LINIE]\n20.000 10.000 -5.000 30.000 -5.000 90.000 \n[ENDE KETTE 1]\n");
}

TEST_F(MatrixIPickers, SidePoints) {
  // The second point differs from the first in H only: one record.
  Draw({PointAt(-20, 0, 50), PointAt(-20, 5, 50)});
  ui::script::Driver driver;
  Enter(driver, "C-Achse", "0");
  Answer({{{0}, {1}}});
  EXPECT_EQ(Serve("PT-ZY", driver), "[PUNKT_ZY]\n20.000 50.000 0.000 0.000 \n");
}

TEST_F(MatrixIPickers, PointsOnTheInclinedPlanes) {
  // On the axis before any other point: the angle B.
  Draw({PointAt(-10, 0, 0), PointAt(-10, 0, 20), PointAt(-20, 8, 50), Line3({-5, 3, 4}, {-6, 3, 4}),
        PointAt(-20, -8, 50)});
  ui::script::Driver driver;
  Enter(driver, "B-Achse", "30");
  Answer({{{0}, {1}}});
  EXPECT_EQ(Serve("PT-C", driver), "[PUNKT_C]\n0.000 30.000 10.000 30.000 \n[PUNKT_C]\n20.000 90.000 10.000 30.000 \n");
  // A line picked first is no point: nothing of it, not a point at the origin.
  Enter(driver, "B-Achse", "30");
  Answer({{{3}, {1}}});
  EXPECT_EQ(Serve("PT-C", driver), "[PUNKT_C]\n20.000 90.000 10.000 30.000 \n");
  // B = 90: N is the distance from the axis in the plane, Zb = Z; below
  // the axis too.
  Enter(driver, "C-Achse", "0");
  Enter(driver, "B-Achse", "90");
  Answer({{{2}, {4}}});
  EXPECT_EQ(Serve("PT-Y", driver), "[PUNKT_Y]\n8.000 20.000 50.000 90.000 0.000 \n"
                                   "[PUNKT_Y]\n8.000 20.000 50.000 90.000 0.000 \n");
  Enter(driver, "C-Achse", "0");
  Enter(driver, "B-Achse", "90");
  Answer({{{3}, {2}}});
  EXPECT_EQ(Serve("PT-Y", driver), "[PUNKT_Y]\n8.000 20.000 50.000 90.000 0.000 \n");
}

TEST_F(MatrixIPickers, ContoursOnTheInclinedYPlane) {
  Draw({Line3({-10, 5, 20}, {-30, 5, 20}), Line3({-30, 5, 20}, {-40, 5, 10})});
  // No zero point picked: the world origin. Two chains, the same plane.
  Answer({{{0}}, {{1}}});
  std::string line = "[LINIE_Y]\n0.000 10.000 -5.000 30.000 -5.000 90.000 90.000 0.000 \n";
  EXPECT_EQ(Serve("KT-Y"), "[START KETTE 1]\n" + line + "[ENDE KETTE 1]\n[START KETTE 2]\n"
                           "[LINIE_Y]\n0.000 30.000 -5.000 40.000 -5.000 90.000 90.000 0.000 \n[ENDE KETTE 2]\n");
  EXPECT_EQ(prompts.front(), "Nullpunkt w\xE4hlen");
  // A zero point: K and L from the face view, Z from it along the plane.
  zeroPoint = host::Vec3{-5, 0, 3};
  Answer({{{0}}});
  EXPECT_EQ(Serve("KT-Y"),
            "[START KETTE 1]\n[LINIE_Y]\n3.000 5.000 -5.000 25.000 -5.000 90.000 90.000 5.000 \n[ENDE KETTE 1]\n");
  // A plane inclined about two axes: nothing at all.
  ConstructionView({0.707107, 0.707107, 0}, {-0.707107, 0.707107, 0}, {0, 0, 1});
  Answer({{{0}}});
  EXPECT_EQ(Serve("KT-Y"), "");
}

}  // namespace
