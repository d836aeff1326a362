// The turning pickers on drawings made in code, with the host of this
// process: the records each writes, byte for byte.
#include "camlink/engine/turning_pickers.h"

#include <gtest/gtest.h>

#include <limits>

#include "camlink/engine/addin_state.h"
#include "camlink/engine/request_file.h"
#include "camlink/testing/host_fixture.h"
#include "ui/script/driver.h"

namespace {

using camtest::Element;

class TurningPickers : public camtest::HostTest {};

// A turned profile: a line along the axis, a rounding arc, a step up.
std::vector<host::Entity> Profile() {
  return {camtest::HostTest::Line(0, 10, 15, 10), camtest::HostTest::Arc(15, 15, 5, -90, 90),
          camtest::HostTest::Line(20, 15, 30, 15)};
}

TEST_F(TurningPickers, AContourForwardAndBackward) {
  Draw(Profile());
  camlink::State().blockPlane = "AUS";
  Answer({{{0}, {1}, {2}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -15.000 \n[KAV]\n20.000 -15.000 5.000 30.000 -20.000 \n"
            "[LINIE]\n30.000 -20.000 30.000 -30.000 \n[ENDE KETTE 1]\n");
  EXPECT_EQ(prompts.back(), "Konturen w\xE4hlen");
  Answer({{{2, true}, {1, true}, {0, true}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[LINIE]\n30.000 -30.000 30.000 -20.000 \n[KAV]\n30.000 -20.000 5.000 20.000 -15.000 \n"
            "[LINIE]\n20.000 -15.000 20.000 0.000 \n[ENDE KETTE 1]\n");
}

TEST_F(TurningPickers, TheArcKeywordFollowsThePlane) {
  Draw(Profile());
  const std::pair<const char*, const char*> cases[] = {
      {"AUS", "[KAV]\n20.000 -15.000 5.000 30.000 -20.000 \n"},
      {"INN", "[VEX]\n20.000 -15.000 5.000 30.000 -20.000 \n"},
      // Ends at other view y: the x coordinates decide (centre 15 > middle 18.5).
      {"PLA", "[VEX]\n20.000 -15.000 5.000 30.000 -20.000 \n"},
      // No rule: the arc writes nothing.
      {"HNT", ""},
  };
  for (auto [plane, record] : cases) {
    camlink::State().blockPlane = plane;
    Answer({{{1}}});
    EXPECT_EQ(Pick(camlink::TP0_select_drehen), std::string("[START KETTE 1]\n") + record + "[ENDE KETTE 1]\n")
        << plane;
  }
}

TEST_F(TurningPickers, ArcsOverHalfACircleAreSplit) {
  Draw({Arc(10, 10, 5, 0, 270), Arc(10, 10, 5, 0, 180), Arc(10, 10, 5, 0, 180.001)});
  camlink::State().blockPlane = "AUS";
  Answer({{{0}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[VEX]\n20.000 -15.000 5.000 27.071 -6.464 \n[VEX]\n27.071 -6.464 5.000 10.000 -10.000 \n"
            "[ENDE KETTE 1]\n");
  Answer({{{1}}, {{2}}});
  std::string halves = Pick(camlink::TP0_select_drehen);
  EXPECT_EQ(halves.substr(0, halves.find("[START KETTE 2]")),
            "[START KETTE 1]\n[VEX]\n20.000 -15.000 5.000 20.000 -5.000 \n[ENDE KETTE 1]\n");
  std::size_t second = halves.find("[START KETTE 2]");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(std::count(halves.begin() + static_cast<std::ptrdiff_t>(second), halves.end(), '['), 4) << halves;
}

TEST_F(TurningPickers, RepeatedElementsAreWrittenOnce) {
  Draw(Profile());
  camlink::State().blockPlane = "AUS";
  Answer({{{0}, {0}, {1}, {0}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -15.000 \n[KAV]\n20.000 -15.000 5.000 30.000 -20.000 \n"
            "[ENDE KETTE 1]\n");
}

TEST_F(TurningPickers, RoundedCornersWithTransitions) {
  // A leg in the corner colour, the arc that rounds it, the next line.
  Draw({Line(0, 10, 13, 10, 12), Arc(13, 12, 2, -90, 90), Line(15, 12, 15, 20), Line(15, 20, 25, 20)});
  camlink::State().blockPlane = "AUS";
  camlink::State().transitions = true;
  Answer({{{0}, {1}, {2}, {3}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[UEBER]\n20.000 0.000 20.000 -15.000 2.000 \n[LINIE]\n20.000 -15.000 40.000 -15.000 \n"
            "[LINIE]\n40.000 -15.000 40.000 -25.000 \n[ENDE KETTE 1]\n");
  // Without the option the same chain is lines and an arc.
  camlink::State().transitions = false;
  Answer({{{0}, {1}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -13.000 \n[KAV]\n20.000 -13.000 2.000 24.000 -15.000 \n"
            "[ENDE KETTE 1]\n");
}

TEST_F(TurningPickers, ACornerLeftPendingEndsWithItsRequest) {
  // The rounding arc is followed by an arc, so its corner is still pending
  // when the request ends; the next request's first line starts at its own
  // start, not at the corner's start value (1000, 1000).
  Draw({Line(0, 10, 13, 10, 12), Arc(13, 12, 2, -90, 90), Arc(15, 17, 5, -90, 90), Line(30, 15, 40, 15)});
  camlink::State().blockPlane = "AUS";
  camlink::State().transitions = true;
  Answer({{{0}, {1}, {2}}});
  std::string first = Pick(camlink::TP0_select_drehen);
  EXPECT_EQ(first.substr(0, first.find("[KAV]")), "[START KETTE 1]\n[UEBER]\n20.000 0.000 20.000 -13.000 2.000 \n");
  Answer({{{3}}});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen),
            "[START KETTE 1]\n[LINIE]\n30.000 -30.000 30.000 -40.000 \n[ENDE KETTE 1]\n");
}

TEST_F(TurningPickers, ACornerThatNoArcRoundsBecomesALine) {
  Draw({Line(0, 10, 13, 10, 12), Line(13, 10, 13, 20), Arc(13, 12, 2, -90, 90)});
  camlink::State().blockPlane = "AUS";
  camlink::State().transitions = true;
  struct Case {
    std::vector<Element> chain;
    const char* text;
  } cases[] = {
      // The leg, then a line: the leg is a line of its own.
      {{{0}, {1}},
       "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -13.000 \n[LINIE]\n20.000 -13.000 40.000 -13.000 \n"
       "[ENDE KETTE 1]\n"},
      // The leg last in its chain.
      {{{0}}, "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -13.000 \n[ENDE KETTE 1]\n"},
      // The rounding arc last in its chain: the leg as a line, the arc as an arc.
      {{{0}, {2}},
       "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -13.000 \n[KAV]\n20.000 -13.000 2.000 24.000 -15.000 \n"
       "[ENDE KETTE 1]\n"},
  };
  for (const Case& c : cases) {
    Answer({c.chain});
    EXPECT_EQ(Pick(camlink::TP0_select_drehen), c.text);
  }
}

TEST_F(TurningPickers, SplinesInSteps) {
  Draw({Spline(0, 10, 10, 10), Line(10, 10, 10, 20)});
  camlink::State().blockPlane = "AUS";
  const char* prompt = "Spline, Elementl\xE4nge eingeben:";
  struct Case {
    const char* name;
    std::vector<Element> chain;
    std::vector<const char*> steps;  // typed step values, "" for cancel
    const char* text;
  } cases[] = {
      {"forward", {{0}}, {"4"},
       "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -4.000 \n[LINIE]\n20.000 -4.000 20.000 -8.000 \n"
       "[LINIE]\n20.000 -8.000 20.000 -10.000 \n[ENDE KETTE 1]\n"},
      {"backward", {{0, true}}, {"6"},
       "[START KETTE 1]\n[LINIE]\n20.000 -10.000 20.000 -4.000 \n[LINIE]\n20.000 -4.000 20.000 0.000 \n"
       "[ENDE KETTE 1]\n"},
      {"a step longer than the spline, after one that is not positive", {{0}}, {"0", "25"},
       "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -10.000 \n[ENDE KETTE 1]\n"},
      {"cancelled: skipped, the next element still comes", {{0}, {1}}, {""},
       "[START KETTE 1]\n[LINIE]\n20.000 -10.000 40.000 -10.000 \n[ENDE KETTE 1]\n"},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.MessageBox(ui::IDOK, prompt);
    for (const char* step : c.steps) {
      driver.Expect(19002).ExpectCaption("Eingabe").ExpectText(19006, "Schritt:");
      if (*step == '\0') {
        driver.Cancel();
      } else {
        driver.SetText(19007, step).Ok();
      }
    }
    Answer({c.chain});
    EXPECT_EQ(Pick(camlink::TP0_select_drehen, driver), c.text) << c.name;
  }
}

TEST_F(TurningPickers, Threads) {
  Draw(Profile());
  Answer({{{0}, {1}, {2}}, {{2, true}}});
  EXPECT_EQ(Pick(camlink::TP0_select_gew),
            "[START KETTE 1]\n[LINIE]\n20.000 0.000 20.000 -15.000 \n[LINIE]\n30.000 -20.000 30.000 -30.000 \n"
            "[ENDE KETTE 1]\n[START KETTE 2]\n[ENDE KETTE 2]\n");
}

TEST_F(TurningPickers, PointPairs) {
  Draw({PointAt(0, 10), PointAt(5, 12), PointAt(10, 10), PointAt(15, 12), PointAt(20, 10), Line(0, 0, 1, 1)});
  struct Case {
    int (*picker)();
    const char* text;
  } cases[] = {
      {camlink::TP0_select_fas, "[LINIE]\n20.000 0.000 24.000 -5.000 \n[LINIE]\n20.000 -10.000 24.000 -15.000 \n"},
      {camlink::TP0_select_est, "[LINIE]\n20.000 0.000 24.000 -5.000 \n[LINIE]\n20.000 -10.000 24.000 -15.000 \n"},
      {camlink::TP0_select_sch, "[LINIE]\n20.000 0.000 24.000 5.000 \n[LINIE]\n20.000 10.000 24.000 15.000 \n"},
      {camlink::TP0_select_tbo, "[LINIE]\n0.000 0.000 0.000 -5.000 \n[LINIE]\n0.000 -10.000 0.000 -15.000 \n"},
  };
  for (const Case& c : cases) {
    // The odd last point writes nothing; a line among the points is skipped.
    Answer({{{0}, {1}, {5}, {2}, {3}, {4}}});
    EXPECT_EQ(Pick(c.picker), c.text);
    EXPECT_EQ(prompts.back(), "Punkte w\xE4hlen");
  }
  // A repeated point is skipped and does not count.
  Answer({{{0}, {0}, {1}, {2}, {3}}});
  EXPECT_EQ(Pick(camlink::TP0_select_fas),
            "[LINIE]\n20.000 0.000 24.000 -5.000 \n[LINIE]\n20.000 -10.000 24.000 -15.000 \n");
}

TEST_F(TurningPickers, CancelledPickingWritesNothing) {
  Draw(Profile());
  for (int (*picker)() : {camlink::TP0_select_drehen, camlink::TP0_select_gew, camlink::TP0_select_fas}) {
    AnswerCancel();
    EXPECT_EQ(Pick(picker), "");
  }
  Answer({});
  EXPECT_EQ(Pick(camlink::TP0_select_drehen), "");
}

TEST_F(TurningPickers, AnElementWithoutFiniteValuesIsSkippedWithAMessage) {
  double inf = std::numeric_limits<double>::infinity();
  Draw({Line(0, 10, 15, inf), Line(15, 10, 20, 10)});
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Element \xFC" "bersprungen: keine endlichen Koordinaten");
  Answer({{{0}, {1}}});
  EXPECT_EQ(Pick(camlink::TP0_select_gew, driver),
            "[START KETTE 1]\n[LINIE]\n20.000 -15.000 20.000 -20.000 \n[ENDE KETTE 1]\n");
}

TEST_F(TurningPickers, ServingARequestWritesItsResultFile) {
  Draw(Profile());
  camlink::State().blockPlane = "AUS";
  ASSERT_TRUE(camlink::WriteRequestFile("GEW"));
  Answer({{{0}}});
  ui::script::Driver driver;
  EXPECT_EQ(camlink::ServeRequest(), 1);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(root.Read("TMP/Ergebnis.dat"),
            "[START KETTE 1]\r\n[LINIE]\r\n20.000 0.000 20.000 -15.000 \r\n[ENDE KETTE 1]\r\n");
  EXPECT_EQ(camlink::State().resultText, "");
}

}  // namespace
