// The whole road of one request through the add-in's m_main, as the host
// calls it, on the sample drawings: a macro block, the request, the picks,
// the result file, the merged shape rows and the saved macro, byte for byte.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "camlink/testing/addin_fixture.h"
#include "host/dxf_import.h"
#include "host/session.h"
#include "platform/library.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camtest::UnitBlock;

struct Pick {
  std::vector<const char*> handles;  // contours: the entity each chain starts from; points: the points
  bool reversed = false;
};

class TPlusRoad : public ::testing::Test, public host::PickSource {
 protected:
  TPlusRoad() {
    root.Write("TMP/.keep", "");
    root.Write("Tplus/.keep", "");
    root.LinkFromBuild("Zava/X7/TPlusCamLink.so");
    std::string why;
    library_ = platform::Library::Load("C:\\ORV\\Zava\\X7\\TPlusCamLink.dll", &why);
    EXPECT_TRUE(library_) << why;
    host::Session::Current().SetPickSource(this);
  }
  ~TPlusRoad() override {
    host::Session::Current().SetPickSource(nullptr);
    host::Session::Current().SetDrawing(host::Drawing());
  }

  void Open(const std::string& drawing) {
    host::DxfImport read = host::ImportDxfFile(orvtest::SourcePath(drawing));
    ASSERT_TRUE(read.drawing) << drawing;
    host::Session::Current().SetDrawing(std::move(*read.drawing));
  }

  void RunMain(ui::script::Driver& driver) {
    library_->ExportAs<int (*)(int)>("m_main")(0);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }

  // The file below the root against the fixture, byte for byte.
  void ExpectFixture(std::string_view file, const std::string& fixture) {
    std::string expected = orvtest::ReadBytes(orvtest::SourcePath("camlink/t_plus/testdata/" + fixture));
    EXPECT_EQ(root.Read(file), expected) << fixture;
  }

  std::optional<std::vector<host::Chain>> Chains(host::PickKind kind, const std::string&) override {
    if (picks_.empty()) return std::nullopt;
    Pick pick = picks_.front();
    picks_.pop_front();
    const host::Drawing& drawing = host::Session::Current().drawing();
    std::vector<host::Chain> chains;
    if (kind == host::PickKind::Points) {
      std::vector<host::ChainElement> points;
      for (const char* handle : pick.handles) points.push_back({drawing.Find(handle), false});
      chains.push_back(host::ChainOf(points));
    } else {
      for (const char* handle : pick.handles)
        chains.push_back(host::ChainFrom(drawing, *drawing.Find(handle), pick.reversed));
    }
    return chains;
  }
  std::optional<host::Vec3> Point(const std::string&) override { return std::nullopt; }

  orvtest::TempRoot root;
  std::deque<Pick> picks_;

 private:
  std::unique_ptr<platform::Library> library_;
};

TEST_F(TPlusRoad, EachTurningPickerFromMacroToMacro) {
  struct Case {
    const char* name;
    const char* drawing;
    const char* code;  // the unit row of the macro
    const char* plane;
    bool transitions;
    Pick pick;
    std::vector<const char*> steps;  // spline steps typed
  } cases[] = {
      {"drehen_welle", "samples/cam/welle.dxf", "1000", "AUS", true, {{"100"}}, {}},
      {"drehen_rueckwaerts", "samples/cam/welle.dxf", "1100", "AUS", false, {{"10B"}, true}, {}},
      {"drehen_kugel", "camlink/t_plus/testdata/kugel.dxf", "0200", "AUS", false, {{"100"}}, {}},
      {"drehen_spline", "samples/cam/spline.dxf", "1000", "INN", false, {{"100"}}, {"20"}},
      {"gew_welle", "samples/cam/welle.dxf", "1400", "AUS", false, {{"100"}}, {}},
      {"fas_welle", "samples/cam/welle.dxf", "1200", "AUS", false, {{"10C", "10D"}}, {}},
      {"sch_welle", "samples/cam/welle.dxf", "1300", "AUS", false, {{"10C", "10D"}}, {}},
      {"est_welle", "samples/cam/welle.dxf", "1500", "AUS", false, {{"10D", "10C"}}, {}},
      {"tbo_welle", "samples/cam/welle.dxf", "1700", "AUS", false, {{"10C", "10D"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.drawing);
    root.Write("Tplus/in.tba", platform::ToTextMode(UnitBlock(c.code, c.plane) + "*\n"));
    picks_ = {c.pick};
    ui::script::Driver driver;
    driver.Expect(19000).Click(19006).File("in.tba");
    if (c.transitions) driver.Check(1005);
    driver.Ok();
    for (const char* step : c.steps)
      driver.MessageBox(ui::IDOK).Expect(19002).SetText(19007, step).Ok();
    driver.Expect(19001).Click(19009).File("out");
    RunMain(driver);
    ExpectFixture("TMP/Ergebnis.dat", std::string(c.name) + ".dat");
    ExpectFixture("Tplus/out.tba", std::string(c.name) + ".tba");
  }
}

TEST_F(TPlusRoad, CancelledPickingKeepsTheBlock) {
  Open("samples/cam/welle.dxf");
  root.Write("Tplus/in.tba", platform::ToTextMode(UnitBlock("1000", "AUS") + "*\n"));
  ui::script::Driver driver;
  driver.Expect(19000).Click(19006).File("in.tba").Ok().Expect(19001).ExpectCount(19000, 5).Click(19009).File("out");
  RunMain(driver);
  EXPECT_EQ(root.Read("TMP/Ergebnis.dat"), "");
  EXPECT_EQ(root.Read("Tplus/out.tba"),
            platform::ToTextMode(UnitBlock("1000", "AUS").substr(0, 4 * 136) + camtest::Line(edtest::Separator(), "0000") +
                                 "*\n"));
}

}  // namespace
