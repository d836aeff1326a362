// Every record code of this editor's catalogue opens its dialog, and a plane
// change of a drilling or milling unit rebuilds the figure section with this
// editor's rows, which open in their own dialogs.
#include <gtest/gtest.h>

#include "editor/core/bau_laden.h"
#include "editor/core/editor_state.h"
#include "editor/core/record_dialog.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/mt640pro/mt640pro_frame.h"

namespace editor {
namespace {

using edtest::BlockOf;
using ui::script::Driver;
const std::string kSep = edtest::Separator();

class Mt640ProCatalogueTest : public edtest::EditorTest {
 protected:
  Mt640ProCatalogueTest() : EditorTest(Mt640ProFrame()) {}
  std::string Run(std::string_view block, Driver& driver) {
    std::string out = RunBlockEditor(block, false);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
};

TEST_F(Mt640ProCatalogueTest, EveryCodeOpensItsDialog) {
  for (const RecordEntry& entry : Mt640ProFrame().catalogue) {
    std::string code(entry.code);
    const RegisteredRecordDialog* registered = FindRecordDialog(entry.dialogClass);
    ASSERT_NE(registered, nullptr) << code << " " << entry.dialogClass;
    EXPECT_EQ(registered->idd, entry.idd) << code;
    Driver driver;
    driver.Expect(entry.idd).Cancel();
    LineRun run = RunLine(code, "", std::string(kTextColumns, ' '), driver);
    EXPECT_TRUE(driver.Finished()) << code << "\n" << driver.Report();
    EXPECT_EQ(run.result, ui::IDCANCEL) << code;
  }
}

const std::string kPointXC = "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     Nr.       WINKL     Q    R";
const std::string kPointZC = "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     SPT-Y     Nr.       WINKL     Q    R";
// The block template of BOHREN, with a second figure row.
const std::string kDrilling = BlockOf({
    {kSep, "0000"},
    {"ENr.    EINH     MODE   POS-B     POS-C     DURCH     TIEFE     FASE", "0000"},
    {"1     BOHREN     XC     *         *         7.        12.       0.5", "2000"},
    {"SNr.    WKZ         NOM-D        # BOH.D       BOHRTIE     VORGE D     VORGTIE     RT          TIEFE       SCH.  "
     "VOR.  M   M",
     "0000"},
    {" 1    ZE.BOH.       20.            13.         *           *           *           118         ZE.BO       22    "
     "0.06  8",
     "B000"},
    {kPointXC, "0000"},
    {" 1", "B902"},
    {" 2     1        10.", "B902"},
    {kSep, "0000"},
});

TEST_F(Mt640ProCatalogueTest, DrillingPlaneChangeRebuildsThePointFigures) {
  // XC to ZC: the ZC point-pattern heading and one row, which opens in its dialog.
  Driver change;
  change.Expect(3000).Select(3000, 2).Expect(3036).ExpectText(3440, "XC").Select(3440, "ZC").Ok().Expect(3000)
      .ExpectCount(3000, 8).Select(3000, 6).Expect(11308).ExpectCaption("Punkte ZC FRM Sequenz").Cancel()
      .Expect(3000).Ok();
  std::string changed = Run(kDrilling, change);
  EXPECT_EQ(changed.substr(5 * 136),
            BlockOf({{kPointZC, "0000"}, {" 1", "B802"}, {kSep, "0000"}}));
  EXPECT_EQ(changed.substr(0, 2 * 136), kDrilling.substr(0, 2 * 136));

  // Cancel, or XC to XCi, rebuilds nothing.
  Driver cancel;
  cancel.Expect(3000).Select(3000, 2).Expect(3036).Select(3440, "ZC").Cancel().Expect(3000).Ok();
  EXPECT_EQ(Run(kDrilling, cancel), kDrilling);
  Driver samePlane;
  samePlane.Expect(3000).Select(3000, 2).Expect(3036).Select(3440, "XCi").Ok().Expect(3000).ExpectCount(3000, 9)
      .Select(3000, 6).Expect(11309).ExpectCaption("Punkte XCi FRM Sequenz").Cancel().Expect(3000).Ok();
  std::string same = Run(kDrilling, samePlane);
  EXPECT_EQ(same.substr(3 * 136), kDrilling.substr(3 * 136));
}

// The template taken up to its figure rows, as a CAM add-in's new block holds
// it: the figure heading alone is the section the plane change replaces.
TEST_F(Mt640ProCatalogueTest, DrillingPlaneChangeReplacesAFigureHeadingAlone) {
  const std::string upToFigures = kDrilling.substr(0, 6 * 136);
  struct Case {
    const char* name;
    std::string block;
    std::string tail;  // the rows after the tool section
  } cases[] = {
      {"before the closing separator", upToFigures + BlockOf({{kSep, "0000"}}),
       BlockOf({{kPointZC, "0000"}, {" 1", "B802"}, {kSep, "0000"}})},
      {"at the end of the list", upToFigures, BlockOf({{kPointZC, "0000"}, {" 1", "B802"}})},
  };
  for (const Case& c : cases) {
    Driver change;
    change.Expect(3000).Select(3000, 2).Expect(3036).Select(3440, "ZC").Ok().Expect(3000).Ok();
    std::string out = Run(c.block, change);
    ASSERT_GE(out.size(), 5u * 136) << c.name;
    EXPECT_EQ(out.substr(2 * 136, 20), "1     BOHREN     ZC ") << c.name;
    EXPECT_EQ(out.substr(3 * 136, 2 * 136), kDrilling.substr(3 * 136, 2 * 136)) << c.name;
    EXPECT_EQ(out.substr(5 * 136), c.tail) << c.name;
  }
}

TEST_F(Mt640ProCatalogueTest, TurningUnitAfterDrillingRebuildsNothing) {
  const std::string turning = BlockOf({
      {kSep, "0000"},
      {"ENr.    EINH     ABSCH.           CPT-X     CPT-Z     FIN-X     FIN-Z", "0000"},
      {"1     WELLE      AUS              100.      5.        0.1       0.1", "3000"},
      {kSep, "0000"},
  });
  Driver driver;
  driver.Expect(3000).Select(3000, 2).Expect(3036).Ok().Expect(3000).Ok();
  Run(kDrilling, driver);
  EXPECT_EQ(g_unitKind, "PKT");
  Driver second;
  second.Expect(3000).Select(3000, 2).Expect(3021).Select(3245, "IN").Ok().Expect(3000).ExpectCount(3000, 4).Ok();
  std::string out = Run(turning, second);
  EXPECT_EQ(g_unitKind, "PKT");
  EXPECT_EQ(out.substr(2 * 136, 24), std::string("1     WELLE      IN     "));
}

}  // namespace
}  // namespace editor
