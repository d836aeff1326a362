// The milling pickers on drawings made in code, with the host of this
// process, in several construction views: the records each writes, byte for
// byte.
#include "camlink/milling/milling_pickers.h"

#include <gtest/gtest.h>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/dlg_eingabe.h"
#include "camlink/milling/milling_fixture.h"
#include "host/session.h"
#include "ui/script/driver.h"

namespace {

using camtest::Element;

constexpr const char* kTilted = "Neigung um X und Y, Winkel sind falsch";
constexpr const char* kOpenChain = "Kette ist nicht geschlossen! Eine geschlossene Kette muss gew\xE4hlt werden.";

class MillingPickers : public camtest::MillingTest {
 protected:
  void AskZeroPoint(bool ask) { camlink::State().millingOptions[2] = ask ? 1 : 0; }
};

TEST_F(MillingPickers, PointsAndArcCentresFromTheZeroPoint) {
  // A point twice, an arc whose centre is the next point: each written once.
  Draw({PointAt(12, 3, 5), Arc(20, 5, 4, 0, 360), PointAt(20, 5, 0), PointAt(0.0004, 7, 5)});
  AskZeroPoint(true);
  zeroPoint = host::Vec3{10, 0, 5};
  Answer({{{0}, {0}, {1}, {2}, {3}}});
  EXPECT_EQ(Pick(camlink::MMA_select_pt),
            "[PUNKT]\n2.000 3.000 0.000 \n[PUNKT]\n10.000 5.000 -5.000 \n"
            // A coordinate below 0.001 counts as 0, the zero point's is not rounded.
            "[PUNKT]\n-10.000 7.000 0.000 \n");
  EXPECT_EQ(prompts, (std::vector<std::string>{"Nullpunkt w\xE4hlen", "Punkte w\xE4hlen"}));
  // Without the option no zero point is asked: the world origin.
  AskZeroPoint(false);
  prompts.clear();
  Answer({{{0}}});
  EXPECT_EQ(Pick(camlink::MMA_select_pt), "[PUNKT]\n12.000 3.000 5.000 \n");
  EXPECT_EQ(prompts, (std::vector<std::string>{"Punkte w\xE4hlen"}));
}

TEST_F(MillingPickers, PositionsAreMeasuredInTheConstructionView) {
  // A hole drawn on the part's face (view 5): its centre is given in that
  // view, at the face's height x = 0.
  Draw({Arc(15, 25, 4, 0, 360, host::kRight), PointAt(-2, 30, 0)});
  struct Case {
    short view;
    const char* records;
  } cases[] = {
      {host::kRight, "[PUNKT]\n15.000 25.000 0.000 \n[PUNKT]\n30.000 0.000 -2.000 \n"},
      {host::kTop, "[PUNKT]\n0.000 15.000 25.000 \n[PUNKT]\n-2.000 30.000 0.000 \n"},
      {host::kFront, "[PUNKT]\n0.000 25.000 -15.000 \n[PUNKT]\n-2.000 0.000 -30.000 \n"},
  };
  for (const Case& c : cases) {
    ConstructionView(c.view);
    Answer({{{0}, {1}}});
    EXPECT_EQ(Pick(camlink::MMA_select_pt), c.records) << c.view;
  }
}

TEST_F(MillingPickers, IndexAnglesOfTheConstructionView) {
  Draw({PointAt(1, 2, 3)});
  camlink::State().indexOutput = true;
  const double c30 = 0.8660254037844387;
  struct Case {
    const char* name;
    host::Vec3 x, y, z;
    const char* index;  // "" none, and the message
  } cases[] = {
      {"top", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, "90.000 0.000"},
      {"right side", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, "90.000 90.000"},
      {"left side", {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}, "270.000 90.000"},
      {"front: 270 degrees, nothing reduced after adding 90", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, "360.000 90.000"},
      {"300 degrees", {c30, 0.5, 0}, {0, 0, 1}, {0.5, -c30, 0}, "390.000 90.000"},
      {"tilted 30 degrees about x", {1, 0, 0}, {0, c30, 0.5}, {0, -0.5, c30}, "360.000 30.000"},
      {"first row's third entry 0.0009", {0.9999995949998, 0, 0.0009}, {0, 1, 0}, {-0.0009, 0, 0.9999995949998},
       "270.000 0.052"},
      {"first row's third entry 0.001", {0.9999995, 0, 0.001}, {0, 1, 0}, {-0.001, 0, 0.9999995}, ""},
      {"tilted about y", {c30, 0, -0.5}, {0, 1, 0}, {0.5, 0, c30}, ""},
  };
  for (const Case& c : cases) {
    ConstructionView(c.x, c.y, c.z);
    Answer({{{0}}});
    ui::script::Driver driver;
    if (!*c.index) driver.MessageBox(ui::IDOK, kTilted);
    std::string records = Pick(camlink::MMA_select_pt, driver);
    EXPECT_EQ(records.substr(0, records.find("[PUNKT]")), *c.index ? std::string("[INDEX]\n") + c.index + " \n" : "")
        << c.name;
    EXPECT_NE(records.find("[PUNKT]"), std::string::npos) << c.name;
  }
}

TEST_F(MillingPickers, NoIndexWithoutTheOptionOrWithoutChains) {
  Draw({PointAt(1, 2, 3)});
  ConstructionView({0.9999995, 0, 0.001}, {0, 1, 0}, {-0.001, 0, 0.9999995});
  // Off: the tilted view is not reported.
  Answer({{{0}}});
  EXPECT_EQ(Pick(camlink::MMA_select_pt), "[PUNKT]\n1.003 2.000 2.999 \n");
  camlink::State().indexOutput = true;
  AnswerCancel();
  EXPECT_EQ(Pick(camlink::MMA_select_pt), "");
  Answer({});
  EXPECT_EQ(Pick(camlink::MMA_select_l2), "");
}

// A line, an arc of 270 degrees counter-clockwise in the top view, a line.
std::vector<host::Entity> Contour() {
  return {camtest::HostTest::Line(0, 0, 10, 0), camtest::HostTest::Arc(10, 5, 5, -90, 270),
          camtest::HostTest::Line(5, 5, 5, 10)};
}

TEST_F(MillingPickers, AContourInChainDirection) {
  Draw(Contour());
  Answer({{{0}, {1}, {2}}});
  EXPECT_EQ(Pick(camlink::MMA_select_l1),
            "[START KETTE 1]\n[LINIE]\n0.000 0.000 0.000 10.000 0.000 0.000 \n"
            "[LINKS]\n10.000 0.000 0.000 13.536 8.536 0.000 5.000 \n"
            "[LINKS]\n13.536 8.536 0.000 5.000 5.000 0.000 5.000 \n"
            "[LINIE]\n5.000 5.000 0.000 5.000 10.000 0.000 \n[ENDE KETTE 1]\n");
  EXPECT_EQ(prompts.back(), "Konturen w\xE4hlen");
  Answer({{{2, true}, {1, true}, {0, true}}});
  EXPECT_EQ(Pick(camlink::MMA_select_l1),
            "[START KETTE 1]\n[LINIE]\n5.000 10.000 0.000 5.000 5.000 0.000 \n"
            "[RECHTS]\n5.000 5.000 0.000 13.536 8.536 0.000 5.000 \n"
            "[RECHTS]\n13.536 8.536 0.000 10.000 0.000 0.000 5.000 \n"
            "[LINIE]\n10.000 0.000 0.000 0.000 0.000 0.000 \n[ENDE KETTE 1]\n");
}

TEST_F(MillingPickers, TheArcSenseAsTheConstructionViewSeesIt) {
  // An arc counter-clockwise from above, and the same arc drawn in the
  // bottom view (clockwise from above).
  Draw({Arc(0, 0, 5, 0, 90), Arc(0, 0, 5, 90, 90, host::kBottom)});
  struct Case {
    short view;
    int arc;
    const char* keyword;
  } cases[] = {
      {host::kTop, 0, "LINKS"},
      {host::kTop, 1, "RECHTS"},
      // Seen from below, the top view's counter-clockwise arc turns clockwise.
      {host::kBottom, 0, "RECHTS"},
      {host::kBottom, 1, "LINKS"},
  };
  for (const Case& c : cases) {
    ConstructionView(c.view);
    Answer({{{c.arc}}});
    std::string records = Pick(camlink::MMA_select_l1);
    EXPECT_EQ(records.substr(16, records.find(']', 16) - 15), std::string("[") + c.keyword + "]")
        << c.view << " " << c.arc << records;
  }
}

TEST_F(MillingPickers, TheClosedContourPickerTakesClosedChainsOnly) {
  // An open chain, then a closed one (a circle).
  Draw({Line(0, 0, 10, 0), Arc(30, 0, 5, 0, 360)});
  std::vector<std::string> flags;
  host::Session::Current().SetTranscript([&](const std::string& line) {
    if (line.rfind("picker ", 0) == 0) flags.push_back(line);
  });
  Answer({{{0}}, {{1}}});
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, kOpenChain);
  EXPECT_EQ(Pick(camlink::MMA_select_l2, driver),
            "[START KETTE 1]\n[LINKS]\n35.000 0.000 0.000 25.000 0.000 0.000 5.000 \n"
            "[LINKS]\n25.000 0.000 0.000 35.000 0.000 0.000 5.000 \n[ENDE KETTE 1]\n");
  // The open-contour picker takes both, the closed one like an open one.
  Answer({{{0}}, {{1}}});
  EXPECT_EQ(Pick(camlink::MMA_select_l1),
            "[START KETTE 1]\n[LINIE]\n0.000 0.000 0.000 10.000 0.000 0.000 \n[ENDE KETTE 1]\n"
            "[START KETTE 2]\n[LINKS]\n35.000 0.000 0.000 25.000 0.000 0.000 5.000 \n"
            "[LINKS]\n25.000 0.000 0.000 35.000 0.000 0.000 5.000 \n[ENDE KETTE 2]\n");
  host::Session::Current().SetTranscript({});
  EXPECT_EQ(flags, (std::vector<std::string>{"picker MMA_select_l2 (flag 0)", "picker MMA_select_l1 (flag 1)"}));
}

TEST_F(MillingPickers, RepeatedElementsAndSplinesInAContour) {
  Draw({Line(0, 0, 10, 0), Spline(10, 0, 10, 25)});
  AskZeroPoint(true);
  zeroPoint = host::Vec3{0, 0, 2};
  Answer({{{0}, {0}, {1}}});
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Spline, Elementl\xE4nge eingeben:")
      .Expect(camlink::kEingabeIdd).SetText(19007, "10").Ok();
  EXPECT_EQ(Pick(camlink::MMA_select_l1, driver),
            "[START KETTE 1]\n[LINIE]\n0.000 0.000 -2.000 10.000 0.000 -2.000 \n"
            "[LINIE]\n10.000 0.000 -2.000 10.000 10.000 -2.000 \n"
            "[LINIE]\n10.000 10.000 -2.000 10.000 20.000 -2.000 \n"
            "[LINIE]\n10.000 20.000 -2.000 10.000 25.000 -2.000 \n[ENDE KETTE 1]\n");
}

}  // namespace
