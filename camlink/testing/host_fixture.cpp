#include "camlink/testing/host_fixture.h"

#include <memory>

#include "camlink/engine/addin_state.h"

namespace camtest {
namespace {
constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;
}

HostTest::HostTest() {
  host::Session::Current().SetPickSource(this);
  host::Session::Current().SetConstructionView(host::kTop);
}

HostTest::HostTest(const camlink::AddInProfile& profile) : AddInTest(profile) {
  host::Session::Current().SetPickSource(this);
  host::Session::Current().SetConstructionView(host::kTop);
}

HostTest::~HostTest() {
  host::Session::Current().SetPickSource(nullptr);
  host::Session::Current().SetDrawing(host::Drawing());
}

host::Entity HostTest::Line(double x1, double y1, double x2, double y2, int color) {
  host::Entity e;
  e.kind = host::Kind::Line;
  e.e1 = {x1, y1, 0};
  e.e2 = {x2, y2, 0};
  e.color = color;
  return e;
}

host::Entity HostTest::Line3(host::Vec3 a, host::Vec3 b) {
  host::Entity e = Line(0, 0, 0, 0);
  e.e1 = a;
  e.e2 = b;
  return e;
}

host::Entity HostTest::Arc(double cx, double cy, double r, double startDegrees, double sweepDegrees, short view,
                           double cz) {
  host::Entity e;
  e.kind = host::Kind::Arc;
  e.center = {cx, cy, cz};
  e.radius = r;
  e.start = startDegrees * kRadiansPerDegree;
  e.sweep = sweepDegrees * kRadiansPerDegree;
  e.view = view;
  host::SetArcEnds(host::Views(), e);
  return e;
}

host::Entity HostTest::PointAt(double x, double y, double z) {
  host::Entity e;
  e.kind = host::Kind::Point;
  e.e1 = e.e2 = {x, y, z};
  return e;
}

host::Entity HostTest::Spline(double x1, double y1, double x2, double y2) {
  std::string why;
  std::optional<host::Spline> curve =
      host::Spline::Make(1, {0, 0, 1, 1}, {{x1, y1, 0}, {x2, y2, 0}}, {1, 1}, &why);
  EXPECT_TRUE(curve) << why;
  host::Entity e;
  e.kind = host::Kind::Spline;
  e.spline = std::make_shared<const host::Spline>(*curve);
  e.e1 = curve->Start();
  e.e2 = curve->End();
  return e;
}

std::string HostTest::Pick(int (*picker)(), ui::script::Driver& driver) {
  camlink::State().resultText.clear();
  picker();
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  return camlink::State().resultText;
}

std::string HostTest::Pick(int (*picker)()) {
  ui::script::Driver driver;
  return Pick(picker, driver);
}

void HostTest::Draw(std::vector<host::Entity> entities) {
  host::Drawing drawing;
  for (std::size_t i = 0; i < entities.size(); ++i) entities[i].handle = std::to_string(i + 1);
  drawing.entities = std::move(entities);
  host::Session::Current().SetDrawing(std::move(drawing));
}

void HostTest::Answer(std::vector<std::vector<Element>> chains) { answers_.emplace_back(std::move(chains)); }

void HostTest::AnswerCancel() { answers_.emplace_back(std::nullopt); }

void HostTest::ConstructionView(short view) {
  EXPECT_TRUE(host::Session::Current().SetConstructionView(view)) << view;
}

void HostTest::ConstructionView(host::Vec3 x, host::Vec3 y, host::Vec3 z) {
  std::optional<short> view = host::Session::Current().drawing().views.FindOrAdd(host::Mat3::FromRows(x, y, z));
  ASSERT_TRUE(view);
  ConstructionView(*view);
}

std::optional<std::vector<host::Chain>> HostTest::Chains(host::PickKind, const std::string& prompt) {
  prompts.push_back(prompt);
  if (answers_.empty()) {
    ADD_FAILURE() << "no answer for " << prompt;
    return std::nullopt;
  }
  std::optional<std::vector<std::vector<Element>>> answer = answers_.front();
  answers_.pop_front();
  if (!answer) return std::nullopt;
  const host::Drawing& drawing = host::Session::Current().drawing();
  std::vector<host::Chain> chains;
  for (const std::vector<Element>& elements : *answer) {
    std::vector<host::ChainElement> chain;
    for (const Element& el : elements)
      chain.push_back({&drawing.entities[static_cast<std::size_t>(el.entity)], el.reversed});
    // Closed when it ends where it starts, as the host's chaining says.
    chains.push_back(host::ChainOf(std::move(chain)));
  }
  return chains;
}

std::optional<host::Vec3> HostTest::Point(const std::string& prompt) {
  prompts.push_back(prompt);
  return zeroPoint;
}

}  // namespace camtest
