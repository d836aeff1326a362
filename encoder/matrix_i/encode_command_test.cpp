// orv encode: the export called as the add-ins call it, and what the tool
// says about the result.
#include <gtest/gtest.h>

#include "encoder/core/testing/record_case.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Line;

TEST(EncodeCommand, ReportsTheFileOrWhyNone) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixIEncoder.so");
  root.LinkFromBuild("Edit/M32Encoder.so");
  std::string program = Line("0100", {}) + "\r\n" + Line("0400", {}) + "\r\n";
  root.Write("work/teil.txt", program);
  root.Write("work/titles.txt", Line("0000", {}) + "\r\n");
  // Lines the encoder skips: another control's codes, text that is no
  // program line at all; a code of the control on a short line is no
  // program line either (a drawing's group code "1000").
  std::string foreign;
  for (const char* code : {"A000", "ZZ01", "ZZ02", "ZZ02", "ZZ02", "ZZ03", "ZZ04"}) foreign += Line(code, {}) + "\r\n";
  root.Write("work/mixed.txt", Line("0000", {}) + "\r\n" + Line("0100", {}) + "\r\nLINE\r\n" + Line("A000", {}) +
                                   "\r\n" + Line("0400", {}) + "\r\n");
  root.Write("work/many.txt", Line("0100", {}) + "\r\n" + foreign + Line("0400", {}) + "\r\n");
  root.Write("work/m32.txt", Line("0100", {}) + "\r\n" + Line("B802", {}) + "\r\n" + Line("0400", {}) + "\r\n");
  root.Write("work/drawing.dxf", "  0\r\nSECTION\r\n1000\r\n0100\r\n  0\r\nEOF\r\n");
  std::string work = root / "work";
  struct Case {
    std::string args;
    int code;
    std::string out, err;  // expected in standard output / standard error
  } cases[] = {
      {"encode matrix_i " + work + "/teil.txt", 0, "wrote " + work + "/teil.PBF: 2 records\n", ""},
      {"encode matrix_i " + work + "/teil.txt --name FLANSCH --out " + work + "/4711.pbf", 0,
       "wrote " + work + "/4711.PBF: 2 records\n", ""},
      {"encode matrix_i " + work + "/mixed.txt", 0, "wrote " + work + "/mixed.PBF: 2 records\n",
       "orv: encode " + work + "/mixed.txt: 2 lines are not Matrix I program lines and were not encoded: line 3 "
       "(code \"LINE\"), line 4 (code \"A000\")\n"},
      {"encode matrix_i " + work + "/many.txt", 0, "wrote " + work + "/many.PBF: 2 records\n",
       "orv: encode " + work + "/many.txt: 7 lines are not Matrix I program lines and were not encoded: line 2 "
       "(code \"A000\"), line 3 (code \"ZZ01\"), line 4 (code \"ZZ02\"), line 5 (code \"ZZ02\"), line 6 (code "
       "\"ZZ02\"), ...\n"},
      {"encode m32 " + work + "/m32.txt", 0, "wrote " + work + "/m32.M3M: 2 records\n",
       "orv: encode " + work + "/m32.txt: 1 line is not an M32 program line and was not encoded: line 2 (code "
       "\"B802\")\n"},
      {"encode matrix_i " + work + "/titles.txt", 2, "",
       "orv: " + work + "/titles.txt: no line is a Matrix I program line; nothing written\n"},
      {"encode matrix_i " + work + "/drawing.dxf", 2, "",
       "orv: " + work + "/drawing.dxf: no line is a Matrix I program line; nothing written\n"},
      {"encode m32 " + work + "/drawing.dxf", 2, "", "orv: " + work + "/drawing.dxf: no line is an M32 program line; nothing written\n"},
      {"encode nosuch " + work + "/teil.txt", 2, "",
       "orv: unknown control nosuch (known: matrix_i, m32, mt640pro/640_MTP, matrix_t, t640/640_T)\n"},
      {"encode matrix_i " + work + "/missing.txt", 2, "", "orv: cannot read input file " + work + "/missing.txt: missing\n"},
  };
  for (const Case& c : cases) {
    orvtest::CommandRun run = orvtest::RunOrv(c.args);
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
  }
  EXPECT_EQ(root.Read("work/teil.PBF").substr(80, 11), std::string("BRONTAVELL\0", 11));
  EXPECT_EQ(root.Read("work/4711.PBF").substr(80, 8), std::string("FLANSCH\0", 8));
  EXPECT_FALSE(root.Has("work/titles.PBF"));
  EXPECT_FALSE(root.Has("work/drawing.PBF"));
}

TEST(EncodeCommand, MissingLibrary) {
  orvtest::TempRoot root;
  root.Write("teil.txt", Line("0100", {}) + "\r\n");
  orvtest::CommandRun run = orvtest::RunOrv("encode matrix_i " + (root / "teil.txt"));
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("orv: cannot load library " + root.path() + "/Edit/MatrixIEncoder.so"), std::string::npos)
      << run.err;
}

}  // namespace
