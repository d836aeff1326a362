// Bin640TStart as its callers use it: the library loaded from its place
// under the root, one call per program.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "encoder/core/testing/export_call.h"
#include "encoder/core/testing/record_case.h"

namespace {

using encodertest::Hex;
using encodertest::Line;

class T640Export : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(call_.Loaded());
    std::filesystem::create_directories(call_.root / "TMP");
  }

  encodertest::ExportCall call_{"T640Encoder", "Bin640TStart", "T6M"};
};

// The common unit and `units` - 1 M-code units, each with its layout entry.
std::string Program(int units) {
  std::string text = Line("0100", {{6, "C45"}}) + "\n";
  for (int i = 1; i < units; ++i) text += Line("0300", {{0, std::to_string(i)}}) + "\n";
  return text;
}

TEST_F(T640Export, WritesHeaderSetupRecordsAndLayout) {
  // 20 records, the leading zero entry and two more.
  std::string text = Program(3);
  for (int i = 0; i < 17; ++i) text += Line("0500", {{0, "9"}}) + "\n";
  std::string file = call_.Encode(text);
  ASSERT_EQ(file.size(), 1548u);
  EXPECT_EQ(call_.Files("NC"), std::vector<std::string>{"4711.T6M"});  // no temporary beside it
  EXPECT_TRUE(call_.Files("TMP").empty());
  std::string header(250, '\0');
  header[32] = 0x17;
  header[44] = 0x01;
  header.replace(80, 10, "BRONTAVELL");
  header[136] = 0x01;
  header.replace(160, 2, "\xFA\x00", 2);
  header.replace(164, 2, "\xE8\x03", 2);
  header.replace(168, 2, "\x30\x00", 2);
  EXPECT_EQ(Hex(file.substr(0, 250)), Hex(header));
  std::string setup(250, '\0');
  setup[21] = setup[45] = '\xC0';
  for (int at : {68, 94, 120, 146, 172, 198}) setup[at] = '\x3F';
  EXPECT_EQ(Hex(file.substr(250, 250)), Hex(setup));
  EXPECT_EQ(file[500], 0x01);
  EXPECT_EQ(file[550], 0x03);
  EXPECT_EQ(Hex(file.substr(1500)),
            std::string(32, '0') + "03010000000000000000000000000000" + "03020000000000000000000000000000");
  EXPECT_TRUE(call_.diagnostics.empty());
}

TEST_F(T640Export, ProgramName) {
  struct Case {
    std::string name, want;
  } cases[] = {
      {"", std::string(56, '\0')},
      {"Dreht\xE4il\x01X", "Dreht\xE4il\x01X" + std::string(46, '\0')},
      {std::string(60, 'N'), std::string(56, 'N')},  // cut to its field
  };
  for (const Case& c : cases) {
    std::string file = call_.Encode(Program(1), c.name);
    ASSERT_EQ(file.size(), 566u) << c.name;
    EXPECT_EQ(file.substr(80, 57), c.want + "\x01") << c.name;
  }
}

TEST_F(T640Export, LinesThatGiveNoRecord) {
  std::string unit = Line("0500", {});
  struct Case {
    std::string name, text;
    std::size_t records, entries;
  } cases[] = {
      {"CR LF line ends", Line("0100", {}) + "\r\n" + unit + "\r\n", 0, 0},
      {"last line without its end", Line("0100", {}) + "\n" + unit, 1, 1},
      {"title, unknown code, empty line, short line",
       Line("0000", {}) + "\n" + Line("9900", {}) + "\n\n01\n" + Line("0100", {}) + "\n", 1, 1},
      {"lower-case hex digits; no common unit, so no layout list", Line("0b00", {}) + "\n" + unit + "\n", 1, 0},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(call_.root / "NC/4711.T6M");
    std::string file = call_.Encode(c.text);
    EXPECT_EQ(file.size(), c.records == 0 ? 0 : 500 + 50 * c.records + 16 * c.entries) << c.name;
  }
}

// A program without a record, one whose record data the header cannot state,
// and one that cannot be written leave an earlier file as it was and say why
// in one diagnostic line.
TEST_F(T640Export, NoFileWhenTheProgramCannotBeWritten) {
  std::string earlier = call_.Encode(Program(1310));
  ASSERT_EQ(earlier.size(), 500u + 65500 + 16 * 1310);
  EXPECT_EQ(earlier.substr(164, 2), "\xDC\xFF");
  ASSERT_TRUE(call_.diagnostics.empty());

  EXPECT_EQ(call_.Encode(Program(1311)), earlier);
  EXPECT_EQ(call_.Encode("\n"), earlier);
  EXPECT_EQ(call_.Files("NC"), std::vector<std::string>{"4711.T6M"});
  call_.Call(Program(2), "X", "C:\\ORV\\NOSUCHFOLDER\\4711.t6m");
  EXPECT_EQ(call_.diagnostics,
            (std::vector<std::string>{
                "T640Encoder: no program file written to C:\\ORV\\NC\\4711.T6M: record data of 65550 bytes does "
                "not fit the header's 16-bit length field",
                "T640Encoder: no program file written to C:\\ORV\\NC\\4711.T6M: the program text has no line that "
                "gives a record",
                "T640Encoder: no program file written to C:\\ORV\\NOSUCHFOLDER\\4711.T6M: the file cannot be "
                "written: no such folder"}));
}

// A call starts with no records, no layout list and side 0, whatever the
// call before left in the loaded library.
TEST_F(T640Export, EveryCallStartsFresh) {
  call_.Encode(Line("0100", {}) + "\n" + Line("2300", {{0, "1"}, {10, "AUS"}, {99, "5"}}) + "\n");
  std::string file = call_.Encode(Line("6100", {{1, "1"}, {47, "2"}}) + "\n");
  ASSERT_EQ(file.size(), 550u);  // no layout list
  EXPECT_EQ(file[500], '\x61');
  EXPECT_EQ(file[500 + 5], 0);  // SPT-Y needs side AUS
}

}  // namespace
