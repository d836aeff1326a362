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
  std::string program = Line("0100", {}) + "\r\n" + Line("0400", {}) + "\r\n";
  root.Write("work/teil.txt", program);
  root.Write("work/titles.txt", Line("0000", {}) + "\r\n");
  std::string work = root / "work";
  struct Case {
    std::string args;
    int code;
    std::string out, err;  // expected in standard output / standard error
  } cases[] = {
      {"encode matrix_i " + work + "/teil.txt", 0, "wrote " + work + "/teil.PBF: 2 records\n", ""},
      {"encode matrix_i " + work + "/teil.txt --name FLANSCH --out " + work + "/4711.pbf", 0,
       "wrote " + work + "/4711.PBF: 2 records\n", ""},
      {"encode matrix_i " + work + "/titles.txt", 1, "no program file written\n",
       "orv: encode " + work + "/titles.txt: MatrixIEncoder: no program file written to " + work +
           "/titles.PBF: the program text has no line that gives a record\n"},
      {"encode nosuch " + work + "/teil.txt", 2, "",
       "orv: unknown control nosuch (known: matrix_i, m32, mt640pro, matrix_t, t640)\n"},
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
