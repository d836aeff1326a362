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
  orvtest::CommandRun run = orvtest::RunOrv("cam --model " + orvtest::SourcePath("samples/cam/stirnseite.dxf") +
                                            " --picks " + orvtest::SourcePath("samples/cam/matrix_i_bohren.picks") +
                                            " --script " + orvtest::SourcePath("samples/cam/matrix_i_bohren.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::string golden = orvtest::SourcePath("camlink/matrix_i/testdata/");
  EXPECT_EQ(root.Read("Matrix_I/Bohren.iba"), orvtest::ReadBytes(golden + "road_Bohren.iba"));
  EXPECT_EQ(root.Read("4711.PBF"), orvtest::ReadBytes(golden + "road_4711.PBF"));
  // The encoder leaves no intermediate file beside it.
  EXPECT_FALSE(root.Has("4711.MAZ"));
}

}  // namespace
