// Test support for the pickers: a drawing made in code, handed to the host of
// this process, and picks answered from a queue.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "camlink/testing/addin_fixture.h"
#include "host/session.h"
#include "ui/script/driver.h"

namespace camtest {

struct Element {
  int entity;  // index into the drawing
  bool reversed = false;
};

class HostTest : public AddInTest, public host::PickSource {
 public:
  // Entities, in world coordinates; arcs in their view (the top view unless
  // given), the centre in that view's coordinates, angles in degrees.
  static host::Entity Line(double x1, double y1, double x2, double y2, int color = 7);
  static host::Entity Line3(host::Vec3 a, host::Vec3 b);
  static host::Entity Arc(double cx, double cy, double r, double startDegrees, double sweepDegrees,
                          short view = host::kTop, double cz = 0);
  static host::Entity PointAt(double x, double y, double z = 0);
  // A straight spline.
  static host::Entity Spline(double x1, double y1, double x2, double y2);

 protected:
  HostTest();
  explicit HostTest(const camlink::AddInProfile& profile);
  ~HostTest() override;

  // Hands the drawing to the host.
  void Draw(std::vector<host::Entity> entities);
  // The next answer to a chaining: chains of elements, or a cancel.
  void Answer(std::vector<std::vector<Element>> chains);
  void AnswerCancel();
  // The construction view from now on: a view by its number, or a view made
  // of its matrix rows.
  void ConstructionView(short view);
  void ConstructionView(host::Vec3 x, host::Vec3 y, host::Vec3 z);

  std::vector<std::string> prompts;
  // The answer to the zero point pick (nothing: cancelled).
  std::optional<host::Vec3> zeroPoint;

  // Runs the picker with an empty result text: the records it left, and no
  // dialog or message beyond what the driver expects.
  std::string Pick(int (*picker)(), ui::script::Driver& driver);
  std::string Pick(int (*picker)());

  // host::PickSource
  std::optional<std::vector<host::Chain>> Chains(host::PickKind kind, const std::string& prompt) override;
  std::optional<host::Vec3> Point(const std::string& prompt) override;

 private:
  std::deque<std::optional<std::vector<std::vector<Element>>>> answers_;
};

}  // namespace camtest
