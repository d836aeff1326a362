// Runs of the T Plus add-in in camhost (`orv cam tplus`), the stand-in CAD
// host, on the sample drawings, with its dialogs and picks answered by
// scripts: the request keyword of each unit and plane, and the road of each
// turning picker from a macro block to the saved macro, byte for byte.
#include <gtest/gtest.h>

#include "camlink/testing/addin_fixture.h"
#include "platform/testing/process.h"
#include "platform/text_file.h"

namespace {

using camtest::UnitBlock;

class TPlusCamhost : public ::testing::Test {
 protected:
  TPlusCamhost() {
    root.Write("TMP/.keep", "");
    root.Write("Tplus/.keep", "");
    root.LinkFromBuild("Zava/X7/TPlusCamLink.so");
  }
  // One run on the drawing (below the sources) with the two scripts.
  orvtest::CommandRun Run(const std::string& drawing, const std::string& picks, const std::string& dialogs) {
    root.Write("picks.txt", picks);
    root.Write("dialogs.script", dialogs);
    return orvtest::RunOrv("cam tplus --model " + orvtest::SourcePath(drawing) + " --picks " + (root / "picks.txt") +
                           " --script " + (root / "dialogs.script") + " --transcript");
  }
  void Macro(const std::string& code, const std::string& plane) {
    root.Write("Tplus/in.tba", platform::ToTextMode(UnitBlock(code, plane) + "*\n"));
  }
  orvtest::TempRoot root;
};

TEST_F(TPlusCamhost, TheRequestOfEachUnitAndPlane) {
  // The turning units serve their picker whatever the plane word; the
  // C-axis units by the plane; the others write no request.
  struct Case {
    const char* code;
    const char* plane;
    const char* keyword;  // "" none: the file keeps what was there
    const char* picker;   // the picker the request runs, "" none yet
  } cases[] = {
      {"0200", "AUS", "DREHEN", "TP0_select_drehen"}, {"1000", "INN", "DREHEN", "TP0_select_drehen"},
      {"1100", "PLA", "DREHEN", "TP0_select_drehen"}, {"1200", "AUS", "FAS", "TP0_select_fas"},
      {"1300", "AUS", "SCH", "TP0_select_sch"},       {"1400", "AUS", "GEW", "TP0_select_gew"},
      {"1500", "AUS", "EST", "TP0_select_est"},       {"1600", "AUS", "TBO", "TP0_select_tbo"},
      {"1700", "INN", "TBO", "TP0_select_tbo"},
      {"2000", "PLA", "PT-XC", ""}, {"2100", "AUS", "PT-ZC", ""}, {"2200", "pla", "PT-XY", ""},
      {"2800", "aus", "PT-ZY", ""}, {"2300", "PLA", "FET-XC", ""}, {"2300", "AUS", "FET-ZC", ""},
      {"2400", "PLA", "KT-XC", ""}, {"2500", "AUS", "KT-ZC", ""}, {"2600", "pla", "KT-XY", ""},
      {"2400", "aus", "KT-ZY", ""},
      {"2300", "pla", "", ""}, {"2000", "INN", "", ""}, {"1800", "PLA", "", ""}, {"2700", "AUS", "", ""},
      {"0100", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.plane);
    root.Write("TMP/Anfrage.tba", "EARLIER");
    Macro(c.code, c.plane);
    orvtest::CommandRun run = Run("samples/cam/welle.dxf", *c.picker ? "cancel\n" : "",
                                  "dialog 19000\nclick 19006\nfile \"in.tba\"\nok\n"
                                  "dialog 19001\nclick 19012\n");
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(root.Read("TMP/Anfrage.tba"), *c.keyword ? c.keyword : "EARLIER");
    EXPECT_EQ(run.out.find("picker TP0_select") != std::string::npos, *c.picker != '\0') << run.out;
    if (*c.picker) EXPECT_NE(run.out.find(std::string("picker ") + c.picker + " (flag 1)"), std::string::npos);
  }
}

TEST_F(TPlusCamhost, EachTurningPickerFromMacroToMacro) {
  struct Case {
    const char* name;  // of the fixtures: the result file and the macro
    const char* drawing;
    const char* code;
    const char* plane;
    const char* picks;
    const char* options;  // dialog steps before OK
    const char* input;    // dialog steps of the spline's step input
  } cases[] = {
      {"drehen_welle", "samples/cam/welle.dxf", "1000", "AUS", "contours\n chain 100\nend\n", "check 1005\n", ""},
      {"drehen_rueckwaerts", "samples/cam/welle.dxf", "1100", "AUS", "contours\n chain -10B\nend\n", "", ""},
      {"drehen_kugel", "camlink/t_plus/testdata/kugel.dxf", "0200", "AUS", "contours\n chain 100\nend\n", "", ""},
      {"drehen_spline", "samples/cam/spline.dxf", "1000", "INN", "contours\n chain 100\nend\n", "",
       "message ok \"Spline, Elementl\\xE4nge eingeben:\"\ndialog 19002\nexpect 19006 text \"Schritt:\"\n"
       "settext 19007 \"20\"\nok\n"},
      {"gew_welle", "samples/cam/welle.dxf", "1400", "AUS", "contours\n chain 100\nend\n", "", ""},
      {"fas_welle", "samples/cam/welle.dxf", "1200", "AUS", "points 10C 10D\n", "", ""},
      {"sch_welle", "samples/cam/welle.dxf", "1300", "AUS", "points 10C 10D\n", "", ""},
      {"est_welle", "samples/cam/welle.dxf", "1500", "AUS", "points 10D 10C\n", "", ""},
      {"tbo_welle", "samples/cam/welle.dxf", "1700", "AUS", "points 10C 10D\n", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Macro(c.code, c.plane);
    orvtest::CommandRun run = Run(c.drawing, c.picks,
                                  std::string("dialog 19000\nclick 19006\nfile \"in.tba\"\n") + c.options + "ok\n" +
                                      c.input + "dialog 19001\nclick 19009\nfile \"out\"\n");
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    std::string fixtures = orvtest::SourcePath("camlink/t_plus/testdata/") + c.name;
    EXPECT_EQ(root.Read("TMP/Ergebnis.dat"), orvtest::ReadBytes(fixtures + ".dat"));
    EXPECT_EQ(root.Read("Tplus/out.tba"), orvtest::ReadBytes(fixtures + ".tba"));
  }
}

TEST_F(TPlusCamhost, CancelledPickingKeepsTheBlock) {
  Macro("1000", "AUS");
  orvtest::CommandRun run = Run("samples/cam/welle.dxf", "cancel\n",
                                "dialog 19000\nclick 19006\nfile \"in.tba\"\nok\n"
                                "dialog 19001\nexpect 19000 count 5\nclick 19009\nfile \"out\"\n");
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(root.Read("TMP/Ergebnis.dat"), "");
  std::string block = UnitBlock("1000", "AUS");
  EXPECT_EQ(root.Read("Tplus/out.tba"),
            platform::ToTextMode(block.substr(0, 4 * 136) + camtest::Line(edtest::Separator(), "0000") + "*\n"));
}

TEST_F(TPlusCamhost, MissingLibrariesAreReportedAndTheHostGoesOn) {
  Macro("1000", "AUS");
  orvtest::CommandRun run =
      Run("samples/cam/welle.dxf", "",
          "dialog 19000\nclick 19005\n"
          "message ok \"Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\\\ORV\\\\Edit\\\\TPlusBlocks.dll\"\n"
          "click 19006\nfile \"in.tba\"\nclick 19010\n"
          "message ok \"Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\\\ORV\\\\Edit\\\\TPlusEditor.dll\"\n"
          "expect 19000 count 4\ncancel\n");
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("m_main(0) = 0x80000000"), std::string::npos) << run.out;
}

}  // namespace
