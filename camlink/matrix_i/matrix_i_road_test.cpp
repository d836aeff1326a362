// The road of one request as `make run` runs it, from the launcher to the
// program file: the shipped drawing, dialog script and pick script; the
// macro and the program file byte for byte as the golden files.
#include <gtest/gtest.h>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

TEST(MatrixIRoad, FromTheLauncherToTheProgramFile) {
  orvtest::TempRoot root;
  root.Write("TMP/.keep", "");
  for (const char* library : {"Zava/X7/CamLinkLauncher.so", "Zava/X7/MatrixICamLink.so", "Edit/MatrixIBlocks.so",
                              "Edit/MatrixIEditor.so", "Edit/MatrixIEncoder.so"})
    root.LinkFromBuild(library);
  orvtest::CommandRun run = orvtest::RunOrv("cam --model " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/stirnseite.dxf")) +
                                            " --picks " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/matrix_i_bohren.picks")) +
                                            " --script " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/matrix_i_bohren.script")));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::string golden = orvtest::SourcePath("camlink/matrix_i/testdata/");
  EXPECT_EQ(root.Read("Matrix_I/Bohren.iba"), orvtest::ReadBytes(golden + "road_Bohren.iba"));
  EXPECT_EQ(root.Read("4711.PBF"), orvtest::ReadBytes(golden + "road_4711.PBF"));
  // The encoder leaves no intermediate file beside it.
  EXPECT_FALSE(root.Has("4711.MAZ"));
  // orv says where the program and the macro went.
  for (const std::string& line : {"wrote C:\\ORV\\4711.PBF (" + (root / "4711.PBF") + ")\n",
                                  "wrote C:\\ORV\\Matrix_I\\Bohren.iba (" + (root / "Matrix_I/Bohren.iba") + ")\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

// A new block from the library holds the drilling unit's figure heading but
// no figure rows; a plane change in the editor replaces that heading by the
// new plane's heading and one row, as it does a section with rows.
TEST(MatrixIRoad, APlaneChangeInANewBlockReplacesItsFigureHeading) {
  orvtest::TempRoot root;
  root.Write("TMP/.keep", "");
  for (const char* library :
       {"Zava/X7/CamLinkLauncher.so", "Zava/X7/MatrixICamLink.so", "Edit/MatrixIBlocks.so", "Edit/MatrixIEditor.so"})
    root.LinkFromBuild(library);
  root.Write("plane.script",
             "dialog 18007\nclick 18005\n"
             "dialog 19000\nclick 19005\ndialog 100\nclick 1002\nexpect 19000 count 7\nexpect 19001 row 6 \"0000\"\n"
             "click 19010\ndialog 3000\nselect 3000 2\ndialog 3036\nselect 3440 \"ZC\"\nok\n"
             "dialog 3000\nexpect 3000 count 8\nok\n"
             "dialog 19000\nexpect 19000 count 8\nexpect 19001 row 6 \"0000\"\nexpect 19001 row 7 \"B802\"\ncancel\n");
  orvtest::CommandRun run = orvtest::RunOrv("cam --model " + orvtest::ShellQuote(orvtest::SourcePath("samples/cam/stirnseite.dxf")) +
                                            " --script " + (root / "plane.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
}

}  // namespace
