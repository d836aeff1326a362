// BinMatrixTStart as its callers use it: the library loaded from its place
// under the root, one call per program.
#include <gtest/gtest.h>

#include <vector>

#include "encoder/core/testing/export_call.h"
#include "encoder/core/testing/record_case.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Line;

class MatrixTExport : public testing::Test {
 protected:
  encodertest::ExportCall call_{"MatrixTEncoder", "BinMatrixTStart", "PBF"};
};

std::string Program(int units) {
  std::string text = Line("0100", {{6, "C45"}}) + "\n";
  for (int i = 1; i < units; ++i) text += Line("0B00", {{0, std::to_string(i)}}) + "\n";
  return text;
}

// The Matrix I header; only the records from the last common unit on, and
// no /Y figure, count.
TEST_F(MatrixTExport, WritesHeaderAndTheRecordsOfTheLastCommonUnit) {
  std::string file = call_.Encode(Line("0400", {{0, "1"}}) + "\n" + Line("0100", {{6, "ALT"}}) + "\n" +
                            Line("0100", {{6, "C45"}}) + "\n" + Line("CF02", {}) + "\n" +
                            Line("3400", {{0, "2"}}) + "\n" + Line("0600", {}),
                            std::string(60, 'N'));
  ASSERT_EQ(file.size(), 452u);
  EXPECT_EQ(call_.Files(), std::vector<std::string>{"4711.PBF"});  // no temporary file beside it
  EXPECT_EQ(file[32], 0x25);
  EXPECT_EQ(file[44], 0x01);
  EXPECT_EQ(file.substr(80, 57), std::string(56, 'N') + "\x01");  // the name cut to its field
  EXPECT_EQ(file.substr(160, 2), "\xC8" + std::string(1, '\0'));
  EXPECT_EQ(file.substr(0, 252).find_first_not_of('\0', 162), std::string::npos);
  EXPECT_EQ(file.substr(252 + 84, 3), "C45");
  EXPECT_EQ(file.substr(352, 3), std::string("\x34\0\x02", 3));
  EXPECT_TRUE(call_.diagnostics.empty());
}

// A call starts with no records and with unit kind and side 0, whatever the
// call before left in the loaded library.
TEST_F(MatrixTExport, EveryCallStartsFresh) {
  call_.Encode(Line("0100", {}) + "\n" + Line("3400", {{0, "1"}, {17, "IN"}}) + "\n");
  std::string file = call_.Encode(Line("B400", {{1, "1"}}) + "\n");
  ASSERT_EQ(file.size(), 352u);
  EXPECT_EQ(file[252], '\xB4');
  EXPECT_EQ(file[252 + 20], 0);  // CurrentUnitKind
  EXPECT_EQ(file[252 + 30], 0);  // CurrentUnitSide
}

// A program without a record, and one whose record data the header cannot
// state, leave an earlier file as it was and say why in one line.
TEST_F(MatrixTExport, NoFileWhenTheProgramCannotBeWritten) {
  std::string earlier = call_.Encode(Program(655));
  ASSERT_EQ(earlier.size(), 252u + 65500);
  EXPECT_EQ(call_.Encode(Program(656)), earlier);
  EXPECT_EQ(call_.Encode(Line("BF02", {}) + "\n" + Line("C702", {}) + "\n"), earlier);
  EXPECT_EQ(call_.Files(), std::vector<std::string>{"4711.PBF"});
  EXPECT_EQ(call_.diagnostics,
            (std::vector<std::string>{
                "MatrixTEncoder: no program file written to C:\\ORV\\NC\\4711.PBF: record data of 65600 bytes does "
                "not fit the header's 16-bit length field",
                "MatrixTEncoder: no program file written to C:\\ORV\\NC\\4711.PBF: the program text has no line that "
                "gives a record"}));
}

TEST(MatrixTEncodeCommand, ReportsTheFileOrWhyNone) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/MatrixTEncoder.so");
  root.Write("work/welle.txt", Line("0100", {}) + "\r\n" + Line("3000", {}) + "\r\n" + Line("A800", {}) + "\r\n");
  root.Write("work/y.txt", Line("CF02", {}) + "\r\n");
  std::string work = root / "work";
  orvtest::CommandRun run = orvtest::RunOrv("encode matrix_t " + work + "/welle.txt --name WELLE");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + work + "/welle.PBF: 3 records\n");
  EXPECT_EQ(root.Read("work/welle.PBF").substr(80, 6), std::string("WELLE\0", 6));
  // A Y-axis row, which the Matrix T has not: orv refuses before the export.
  run = orvtest::RunOrv("encode matrix_t " + work + "/y.txt");
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err, "orv: " + work + "/y.txt: no line is a Matrix T program line; nothing written\n");
  EXPECT_FALSE(root.Has("work/y.PBF"));
}

}  // namespace
