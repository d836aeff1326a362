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
    return orvtest::RunOrv("cam tplus --model " + orvtest::ShellQuote(orvtest::SourcePath(drawing)) + " --picks " + (root / "picks.txt") +
                           " --script " + (root / "dialogs.script") + " --transcript");
  }
  void Macro(const std::string& code, const std::string& plane) {
    root.Write("Tplus/in.tba", platform::ToTextMode(UnitBlock(code, plane) + "*\n"));
  }
  // One picker's road from a macro block to the saved macro: the result file
  // and the macro against the fixtures of the name.
  struct Road {
    const char* name;
    const char* drawing;
    const char* code;  // the macro's unit row
    const char* plane;
    const char* picks;
    const char* options;  // dialog steps before OK
    const char* input;    // dialog steps of a number the picker asks for
  };
  void ExpectRoad(const Road& c) {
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
  orvtest::TempRoot root;
};

TEST_F(TPlusCamhost, TheRequestOfEachUnitAndPlane) {
  // The turning units serve their picker whatever the plane word; the
  // C-axis units by the plane; the others write no request.
  struct Case {
    const char* code;
    const char* plane;
    const char* keyword;  // "" none: the file keeps what was there
    const char* picker;   // the picker the request runs, "" none
    const char* input = "";  // the number the picker asks for first
    int flag = 1;            // what the picker tells the host first
  } cases[] = {
      {"0200", "AUS", "DREHEN", "TP0_select_drehen"}, {"1000", "INN", "DREHEN", "TP0_select_drehen"},
      {"1100", "PLA", "DREHEN", "TP0_select_drehen"}, {"1200", "AUS", "FAS", "TP0_select_fas"},
      {"1300", "AUS", "SCH", "TP0_select_sch"},       {"1400", "AUS", "GEW", "TP0_select_gew"},
      {"1500", "AUS", "EST", "TP0_select_est"},       {"1600", "AUS", "TBO", "TP0_select_tbo"},
      {"1700", "INN", "TBO", "TP0_select_tbo"},
      {"2000", "PLA", "PT-XC", "TP0_select_pt_xc"},
      {"2100", "AUS", "PT-ZC", "TP0_select_pt_zc", "dialog 19002\nexpect 19006 text \"SPT-Y\"\nok\n"},
      {"2200", "pla", "PT-XY", "TP0_select_pt_xy"},
      {"2800", "aus", "PT-ZY", "TP0_select_pt_zy", "dialog 19002\nexpect 19006 text \"C-Achse\"\nok\n"},
      {"2300", "PLA", "FET-XC", "TP0_select_fet_xc"},
      {"2300", "AUS", "FET-ZC", "TP0_select_fet_zc", "dialog 19002\nok\n", 0},
      {"2400", "PLA", "KT-XC", "TP0_select_kt_xc"}, {"2500", "AUS", "KT-ZC", "TP0_select_kt_zc"},
      {"2600", "pla", "KT-XY", "TP0_select_kt_xy"}, {"2400", "aus", "KT-ZY", "TP0_select_kt_zy"},
      {"2300", "pla", "", ""}, {"2000", "INN", "", ""}, {"1800", "PLA", "", ""}, {"2700", "AUS", "", ""},
      {"0100", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.plane);
    root.Write("TMP/Anfrage.tba", "EARLIER");
    Macro(c.code, c.plane);
    orvtest::CommandRun run = Run("samples/cam/welle.dxf", *c.picker ? "cancel\n" : "",
                                  std::string("dialog 19000\nclick 19006\nfile \"in.tba\"\nok\n") + c.input +
                                      "dialog 19001\nclick 19012\n");
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(root.Read("TMP/Anfrage.tba"), *c.keyword ? c.keyword : "EARLIER");
    EXPECT_EQ(run.out.find("picker TP0_select") != std::string::npos, *c.picker != '\0') << run.out;
    if (*c.picker) {
      EXPECT_NE(run.out.find(std::string("picker ") + c.picker + " (flag " + std::to_string(c.flag) + ")"),
                std::string::npos)
          << run.out;
    }
  }
}

TEST_F(TPlusCamhost, EachTurningPickerFromMacroToMacro) {
  const Road roads[] = {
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
  for (const Road& road : roads) ExpectRoad(road);
}

TEST_F(TPlusCamhost, EachCAxisAndYPickerFromMacroToMacro) {
  constexpr const char* kOffset = "dialog 19002\nexpect 19006 text \"SPT-Y\"\nsettext 19007 \"10\"\nok\n";
  const Road roads[] = {
      {"pt_xc_stirnseite", "samples/cam/stirnseite.dxf", "2000", "PLA",
       "points 106 107 108 100 101 102 103 104 105 106\n", "", ""},
      {"pt_xc_xy_stirnseite", "samples/cam/stirnseite.dxf", "2100", "PLA", "points 100 101 107\n", "check 1006\n", ""},
      {"pt_xy_stirnseite", "samples/cam/stirnseite.dxf", "2800", "pla", "points 102 108\n", "", ""},
      // Seen from the face, the arcs keep their sense; from the top view
      // (the other cases) it turns.
      {"kt_xc_stirnseite", "samples/cam/stirnseite.dxf", "2400", "PLA", "view 5\ncontours\n chain 109\nend\n", "", ""},
      {"kt_xc_xy_stirnseite", "samples/cam/stirnseite.dxf", "2500", "PLA", "contours\n chain -109\nend\n",
       "check 1006\n", ""},
      {"kt_xy_stirnseite", "samples/cam/stirnseite.dxf", "2600", "pla", "contours\n chain 109\n chain 100\nend\n", "",
       ""},
      {"fet_xc_stirnseite", "samples/cam/stirnseite.dxf", "2300", "PLA", "contours\n chain 109\nend\n", "", ""},
      {"pt_zc_mantel", "samples/cam/mantel.dxf", "2000", "AUS", "points 104 105 104\n", "",
       "dialog 19002\nsettext 19007 \"0\"\nok\n"},
      {"pt_zc_versatz_mantel", "samples/cam/mantel.dxf", "2200", "AUS", "points 104 105\n", "", kOffset},
      {"kt_zc_mantel", "samples/cam/mantel.dxf", "2400", "AUS", "contours\n chain 100\nend\n", "", ""},
      {"fet_zc_mantel", "samples/cam/mantel.dxf", "2300", "AUS", "contours\n chain 100\nend\n", "", kOffset},
      {"pt_zy_y_ebene", "samples/cam/y_ebene.dxf", "2000", "aus", "points 101\n", "",
       "dialog 19002\nexpect 19006 text \"C-Achse\"\nsettext 19007 \"30\"\nok\n"},
      {"kt_zy_y_ebene", "samples/cam/y_ebene.dxf", "2400", "aus", "contours\n chain 100.1\nend\n", "", ""},
  };
  for (const Road& road : roads) ExpectRoad(road);
}

// Each block of the library ends with its shape section's title and a first
// shape row: "Zyklus neu" keeps the block up to that row, so the shape rows
// that the merge appends follow their title, inside their unit.
TEST_F(TPlusCamhost, EachLibraryBlockIsCutAtItsFirstShapeRow) {
  root.LinkFromBuild("Edit/TPlusBlocks.so");
  struct Case {
    int button;
    const char* unitCode;
  } cases[] = {{1000, "1000"}, {1001, "1400"}, {1002, "2000"}, {1003, "2400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitCode);
    orvtest::CommandRun run = Run("samples/cam/welle.dxf", "",
                                  "dialog 19000\nclick 19005\ndialog 100\nclick " + std::to_string(c.button) +
                                      "\nexpect 19000 count 4\nexpect 19001 row 0 \"0000\"\nexpect 19001 row 2 \"" +
                                      c.unitCode + "\"\nexpect 19001 row 3 \"0000\"\ncancel\n");
    EXPECT_EQ(run.code, 0) << run.out << run.err;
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

// A drawing far from the origin: the diameter of 2469135.782 is wider than
// EPT-X. The pick is refused with a message (here from the shipped English
// language file), and the result dialog shows the block as after a pick that
// brought nothing.
TEST_F(TPlusCamhost, AValueWiderThanItsFieldMergesNothing) {
  root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  root.LinkFromBuild("Common/LangEnglish.lng");
  root.Write("wide.dxf",
             "0\nSECTION\n2\nENTITIES\n"
             "0\nLINE\n5\n100\n8\n0\n10\n0.0\n20\n1234567.891\n30\n0.0\n11\n-20.0\n21\n1234567.891\n31\n0.0\n"
             "0\nENDSEC\n0\nEOF\n");
  Macro("1000", "AUS");
  root.Write("picks.txt", "contours\n chain 100\nend\n");
  root.Write("dialogs.script",
             "dialog 19000\nclick 19006\nfile \"in.tba\"\nok\n"
             "message ok \"EPT-X: 2469135.782 does not fit its 10 columns\"\n"
             "dialog 19001\nexpect 19000 count 5\nclick 19009\nfile \"out\"\n");
  orvtest::CommandRun run = orvtest::RunOrv("cam tplus --model " + (root / "wide.dxf") + " --picks " +
                                            (root / "picks.txt") + " --script " + (root / "dialogs.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(root.Read("TMP/Ergebnis.dat"),
            platform::ToTextMode("[START KETTE 1]\n[LINIE]\n2469135.782 0.000 2469135.782 20.000 \n[ENDE KETTE 1]\n"));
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
