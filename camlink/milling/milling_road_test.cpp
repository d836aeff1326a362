// Runs of the milling add-ins in camhost (`orv cam matrix_m`, `orv cam
// mplus`), the stand-in CAD host, on the sample drawings in several
// construction views, with the stand-in block libraries, editors and
// encoders: each picker's result file and macro byte for byte, and the
// program written through the macro manager, for M Plus converted to MZK.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/testing/golden.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

class MillingCamhost : public ::testing::Test {
 protected:
  MillingCamhost() {
    root.Write("TMP/.keep", "");
    root.Write("out/.keep", "");
    for (const char* library :
         {"Zava/X7/MatrixZAvaLink.so", "Zava/X7/MPlusCamLink.so", "Edit/MatrixMBlocks.so", "Edit/MPlusBlocks.so",
          "Edit/MatrixMEditor.so", "Edit/MPlusEditor.so", "Edit/MatrixMEncoder.so", "Edit/MPlusEncoder.so",
          "KONVERT/CimcoConverter.so", "KONVERT/MadConverter.so"})
      root.LinkFromBuild(library);
    root.Write("chook.mma", "[Maschinen]\r\nMATRIX1|c:\\orv\\out\\\r\n[Ende]\r\n");
    root.Write("chook.mp0", "[Maschinen]\r\nMPLUS1|c:\\orv\\out\\\r\n[Ende]\r\n");
  }
  orvtest::CommandRun Run(const std::string& control, const std::string& drawing, const std::string& view,
                          const std::string& picks, const std::string& dialogs) {
    root.Write("picks.txt", picks);
    root.Write("dialogs.script", dialogs);
    return orvtest::RunOrv("cam " + control + " --model " + orvtest::ShellQuote(orvtest::SourcePath(drawing)) +
                           (view.empty() ? "" : " --view \"" + view + "\"") + " --picks " + (root / "picks.txt") +
                           " --script " + (root / "dialogs.script") + " --transcript");
  }
  orvtest::TempRoot root;
};

// A new block of the library's dialog (its button), the index output when
// asked, the picking, the macro "out".
std::string NewBlockScript(int button, const std::string& options, const std::string& messages = "") {
  return "dialog 19000\nclick 19005\ndialog 100\nclick " + std::to_string(button) + "\n" + options + "ok\n" +
         messages + "dialog 19001\nclick 19009\nfile \"out\"\n";
}

TEST_F(MillingCamhost, EachPickerFromTheLibraryToTheMacro) {
  struct Case {
    const char* name;  // of the fixtures: the result file and the macro
    const char* control;
    const char* drawing;
    const char* view;
    const char* options;  // the options file ("" none)
    const char* picks;
    int button;           // of the block library's dialog
    const char* dialog;   // steps before OK
    const char* messages;
  } cases[] = {
      // The pocket at the depth of its zero point, its island, and an open
      // chain that the closed-contour picker refuses.
      {"tasche", "matrix_m", "samples/cam/tasche.dxf", "", "0 0 1\r\n",
       "zero 0 0 -5\ncontours\n chain 100.1\n chain 101\n chain 102.1\nend\n", 1002, "",
       "message ok \"Kette ist nicht geschlossen! Eine geschlossene Kette muss gew\\xE4hlt werden.\"\n"},
      // The holes of the face and its centre point in the face's view, with
      // the index angles in the VRX columns.
      {"bohren_stirnseite", "matrix_m", "samples/cam/stirnseite.dxf", "5", "",
       "points 100 101 102 103 104 105 106\n", 1000, "check 19002\ncheck 19004\n", ""},
      // The slot on the face, chained from its first line: its half circles
      // run clockwise in the face's view.
      {"nut_stirnseite", "mplus", "samples/cam/stirnseite.dxf", "5", "0 0 1\r\n",
       "zero 0 0 0\ncontours\n chain 109\nend\n", 1003, "check 19002\n", ""},
      // Points in a view tilted 30 degrees about x: the index angles 360 and
      // 30, the positions measured in that view.
      {"punkte_geneigt", "matrix_m", "samples/cam/stirnseite.dxf", "1 0 0  0 0.866025 0.5  0 -0.5 0.866025", "",
       "points 106 107 108\n", 1000, "check 19002\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(root / "Fraesen.opt");
    if (*c.options) root.Write("Fraesen.opt", c.options);
    orvtest::CommandRun run = Run(c.control, c.drawing, c.view, c.picks, NewBlockScript(c.button, c.dialog, c.messages));
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    std::string folder = std::string(c.control) == "mplus" ? "Mplus" : "Matrix_M";
    std::string fixtures = orvtest::SourcePath("camlink/milling/testdata/road_") + c.name;
    orvtest::ExpectGolden(root.Read("TMP/Ergebnis.dat"), fixtures + ".dat");
    orvtest::ExpectGolden(root.Read(folder + "/out.mba"), fixtures + ".mba");
  }
}

// A macro of the control folder joined with the library's common unit and
// end unit into a program: written through the encoder for the machine of
// the machine list, and in M Plus converted into the format chosen.
TEST_F(MillingCamhost, TheProgramThroughTheManager) {
  std::string bohren = orvtest::ReadBytes(orvtest::SourcePath("camlink/milling/testdata/road_bohren_stirnseite.mba"));
  root.Write("Matrix_M/Bohren.mba", bohren);
  root.Write("Mplus/Bohren.mba", bohren);
  auto manager = [](const char* folder, const char* format) {
    return std::string("dialog 19000\nclick 19025\ndialog 19003\nselect 19011 \"C:\\\\ORV\\\\") + folder +
           "\\\\Bohren.mba\"\nclick 19010\nclick 19021\ndialog 19007\nexpect 19027 text \"4711\"\nsettext 19027 "
           "\"p1\"\n" + format + "ok\ndialog 19000\ncancel\n";
  };
  orvtest::CommandRun run = Run("matrix_m", "samples/cam/stirnseite.dxf", "", "", manager("MATRIX_M", ""));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::string program = root.Read("out/P1.pbd");
  ASSERT_GT(program.size(), 250u);
  // The program text after the stand-in encoder's header: the common unit,
  // the macro's units numbered 1 and 2, the end unit 3.
  std::string text = program.substr(250);
  EXPECT_EQ(text.substr(0, 4), "ENr.");
  EXPECT_NE(text.find("\n1     INDEXIER"), std::string::npos) << text;
  EXPECT_NE(text.find("\n2     BOHREN"), std::string::npos) << text;
  EXPECT_NE(text.find("\n3     ENDE"), std::string::npos) << text;

  // M Plus: the preset format goes through the CIMCO converter, which
  // deletes the program file; "WR (MAD)" through the MAD converter.
  run = Run("mplus", "samples/cam/stirnseite.dxf", "", "", manager("Mplus", ""));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(root.Has("out/P1.MZK") || root.Has("out/P1.mzk")) << run.out;
  EXPECT_FALSE(root.Has("out/P1.mpm"));
  run = Run("mplus", "samples/cam/stirnseite.dxf", "", "", manager("Mplus", "check 15001\n"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_TRUE(root.Has("out/P1.mpm"));
  EXPECT_EQ(root.Read("out/P1.MAD"), root.Read("out/P1.mpm"));
  EXPECT_NE(run.err.find("MadConverter: c:\\orv\\out\\P1.mpm (Mplus)"), std::string::npos) << run.err;

  // "Editor": the joined program for the milling editor program.
  root.LinkFromBuild("Edit/ProgEditorM");
  run = Run("mplus", "samples/cam/stirnseite.dxf", "", "",
            "dialog 19000\nclick 19025\ndialog 19003\nselect 19011 0\nclick 19010\nclick 19026\n"
            "dialog 19000\ncancel\n");
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(root.Read("TMP/TMP.MP0").substr(0, 4), "ENr.");
  // The program is started without a wait.
  for (int i = 0; i < 100 && !root.Has("TMP/ProgEditorM.log"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(root.Read("TMP/ProgEditorM.log"), root / "TMP/TMP.MP0" + "\r\n");
}

TEST_F(MillingCamhost, AMissingOutputFolderIsNamedWithTheMachineList) {
  root.Write("Matrix_M/Bohren.mba", orvtest::ReadBytes(orvtest::SourcePath("camlink/milling/testdata/road_bohren_stirnseite.mba")));
  root.Write("chook.mma", "[Maschinen]\r\nMATRIX1|c:\\orv\\gone\\\r\n[Ende]\r\n");
  orvtest::CommandRun run =
      Run("matrix_m", "samples/cam/stirnseite.dxf", "", "",
          "dialog 19000\nclick 19025\ndialog 19003\nselect 19011 0\nclick 19010\nclick 19021\ndialog 19007\nok\n"
          "message ok \"Das in der Konfigurationsdatei c:\\\\orv\\\\chook.mma angegebene Verzeichnis "
          "c:\\\\orv\\\\gone\\\\ existiert nicht! Abbruch!\"\ndialog 19003\nok\ndialog 19000\ncancel\n");
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_FALSE(root.Has("gone"));
}

}  // namespace
