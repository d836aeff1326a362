// BinMatrixIStart as its callers use it: the library loaded from its place
// under the root, one call per program.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "encoder/core/testing/export_call.h"
#include "encoder/core/testing/record_case.h"

namespace {

using encodertest::Line;

class MatrixIExport : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(call_.Loaded());
  }

  encodertest::ExportCall call_{"MatrixIEncoder", "BinMatrixIStart", "PBF"};
};

std::string Program(int units) {
  std::string text = Line("0100", {{6, "C45"}}) + "\n";
  for (int i = 1; i < units; ++i) text += Line("0B00", {{0, std::to_string(i)}}) + "\n";
  return text;
}

TEST_F(MatrixIExport, WritesHeaderAndRecordsAtThePbfPath) {
  std::string file = call_.Encode(Line("0100", {}) + "\n" + Line("0400", {{0, "2"}}) + "\n");
  ASSERT_EQ(file.size(), 452u);
  EXPECT_EQ(call_.Files(), std::vector<std::string>{"4711.PBF"});  // no temporary file beside it
  EXPECT_EQ(file[32], 0x25);
  EXPECT_EQ(file[44], 0x01);
  EXPECT_EQ(file.substr(80, 56), "BRONTAVELL" + std::string(46, '\0'));
  EXPECT_EQ(file[136], 0x01);
  EXPECT_EQ(file.substr(160, 2), "\xC8" + std::string(1, '\0'));
  EXPECT_EQ(file.substr(0, 252).find_first_not_of('\0', 162), std::string::npos);
  EXPECT_EQ(file[252], 0x01);
  EXPECT_EQ(file.substr(352, 3), std::string("\x04\0\x02", 3));
  EXPECT_TRUE(call_.diagnostics.empty());
}

TEST_F(MatrixIExport, ProgramName) {
  struct Case {
    std::string name, want;
  } cases[] = {
      {"", std::string(56, '\0')},
      {"Dreht\xE4il", "Dreht\xE4il" + std::string(48, '\0')},
      {std::string(60, 'N'), std::string(56, 'N')},  // cut to its field
  };
  for (const Case& c : cases) {
    std::string file = call_.Encode(Program(1), c.name);
    ASSERT_EQ(file.size(), 352u) << c.name;
    EXPECT_EQ(file.substr(80, 57), c.want + "\x01") << c.name;
  }
}

TEST_F(MatrixIExport, LinesThatGiveNoRecord) {
  std::string unit = Line("0400", {});
  struct Case {
    std::string name, text;
    std::size_t records;
  } cases[] = {
      {"CR LF line ends", Line("0100", {}) + "\r\n" + unit + "\r\n", 0},
      {"last line without its end", Line("0100", {}) + "\n" + unit, 1},
      {"title, unknown code, empty line, short line",
       Line("0000", {}) + "\n" + Line("9900", {}) + "\n\n01\n" + unit + "\n", 1},
      {"lower-case hex digits", Line("0b00", {}) + "\n" + unit + "\n", 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(call_.root / "NC/4711.PBF");
    std::string file = call_.Encode(c.text);
    EXPECT_EQ(file.size(), c.records == 0 ? 0 : 252 + 100 * c.records) << c.name;
  }
}

// A program without a record, one whose record data the header cannot
// state, and one that cannot be written leave an earlier file as it was and
// say why in one diagnostic line.
TEST_F(MatrixIExport, NoFileWhenTheProgramCannotBeWritten) {
  std::string earlier = call_.Encode(Program(655));
  ASSERT_EQ(earlier.size(), 252u + 65500);
  EXPECT_EQ(earlier.substr(160, 2), "\xDC\xFF");
  ASSERT_TRUE(call_.diagnostics.empty());

  EXPECT_EQ(call_.Encode(Program(656)), earlier);
  EXPECT_EQ(call_.Encode("\n"), earlier);
  EXPECT_EQ(call_.Files(), std::vector<std::string>{"4711.PBF"});
  call_.Call(Program(2), "X", "C:\\ORV\\NOSUCHFOLDER\\4711.pbf");
  EXPECT_EQ(call_.diagnostics,
            (std::vector<std::string>{
                "MatrixIEncoder: no program file written to C:\\ORV\\NC\\4711.PBF: record data of 65600 bytes does "
                "not fit the header's 16-bit length field",
                "MatrixIEncoder: no program file written to C:\\ORV\\NC\\4711.PBF: the program text has no line that "
                "gives a record",
                "MatrixIEncoder: no program file written to C:\\ORV\\NOSUCHFOLDER\\4711.PBF: the file cannot be "
                "written: no such folder"}));
}

// A call starts with no records and with unit kind and side 0, whatever the
// call before left in the loaded library.
TEST_F(MatrixIExport, EveryCallStartsFresh) {
  call_.Encode(Line("0100", {}) + "\n" + Line("2000", {{0, "1"}, {17, "XC"}}) + "\n");
  std::string file = call_.Encode(Line("B400", {{1, "1"}}) + "\n");
  ASSERT_EQ(file.size(), 352u);
  EXPECT_EQ(file[252], '\xB4');
  EXPECT_EQ(file[252 + 20], 0);  // CurrentUnitKind
  EXPECT_EQ(file[252 + 30], 0);  // CurrentUnitSide
}

}  // namespace
