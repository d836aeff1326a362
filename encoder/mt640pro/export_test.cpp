// Bin640MTPStart as its callers use it: the library loaded from its place
// under the root, one call per program; and `orv encode mt640pro`.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "encoder/core/testing/export_call.h"
#include "encoder/core/testing/record_case.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Line;

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }
std::string Le16(int v) { return {static_cast<char>(v & 255), static_cast<char>(v >> 8 & 255)}; }

class Mt640ProExport : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(call_.Loaded());
  }

  encodertest::ExportCall call_{"Mt640ProEncoder", "Bin640MTPStart", "PBB"};
};

// A common unit and `tools` tool lines, each with its layout entry.
std::string Program(int units, int tools = 0) {
  std::string text = Line("0100", {{6, "C45"}}) + "\n";
  for (int i = 1; i < units; ++i) text += Line("0700", {{0, std::to_string(i)}}) + "\n";
  for (int i = 0; i < tools; ++i) text += Line("B000", {{0, "1"}}) + "\n";
  return text;
}

TEST_F(Mt640ProExport, OnlyTheCommonUnit) {
  std::string file = call_.Encode(Program(1));
  ASSERT_EQ(file.size(), 250u + 500 + 100 + 24);
  EXPECT_EQ(call_.Files("NC"), std::vector<std::string>{"4711.PBB"});  // no temporary beside it
  EXPECT_EQ(call_.Files("TMP"), std::vector<std::string>{});            // nor in the shared folder
  std::string header = Zeros(250);
  header[32] = 0x18;
  header[44] = header[45] = header[136] = 0x01;
  header.replace(80, 10, "BRONTAVELL");
  header.replace(160, 2, Le16(500));
  header.replace(164, 2, Le16(100));
  header.replace(168, 2, Le16(24));
  EXPECT_EQ(encodertest::Hex(file.substr(0, 250)), encodertest::Hex(header));
  EXPECT_EQ(file.substr(250, 500), Zeros(500));
  EXPECT_EQ(file.substr(750, 3), std::string("\x01\0\0", 3));
  EXPECT_EQ(file.substr(850), "\x01" + Zeros(23));
  EXPECT_TRUE(call_.diagnostics.empty());
}

TEST_F(Mt640ProExport, ProgramName) {
  struct Case {
    std::string name, want;
  } cases[] = {
      {"", Zeros(56)},
      {"Dreht\xE4il\x05", "Dreht\xE4il\x05" + Zeros(47)},
      {std::string(60, 'N'), std::string(56, 'N')},  // cut to its field
  };
  for (const Case& c : cases) {
    std::string file = call_.Encode(Program(1), c.name);
    ASSERT_EQ(file.size(), 874u) << c.name;
    EXPECT_EQ(file.substr(80, 57), c.want + "\x01") << c.name;
  }
}

TEST_F(Mt640ProExport, LinesThatGiveNoRecord) {
  std::string unit = Line("0400", {});
  struct Case {
    std::string name, text;
    std::size_t records;
  } cases[] = {
      {"CR LF line ends", Line("0100", {}) + "\r\n" + unit + "\r\n", 0},
      {"last line without its end", Line("0100", {}) + "\n" + unit, 1},
      {"title, separator, unknown and Matrix I only codes",
       Line("0000", {}) + "\n" + std::string(131, '-') + "\n" + Line("0100", {}) + "\n" + Line("0B00", {}) + "\n" +
           Line("6200", {}) + "\n" + Line("6400", {}) + "\n" + Line("6500", {}) + "\n" + Line("A600", {}) + "\n" +
           unit + "\n",
       2},
      {"lower-case hex digits", Line("0100", {}) + "\n" + Line("a900", {}) + "\n", 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(call_.root / "NC/4711.PBB");
    std::string file = call_.Encode(c.text);
    EXPECT_EQ(file.size(), c.records == 0 ? 0 : 750 + 100 * c.records + 24) << c.name;
  }
}

// A second common unit starts records and layout list anew.
TEST_F(Mt640ProExport, SecondCommonUnitStartsOver) {
  std::string file = call_.Encode(Program(3, 2) + Line("0100", {{6, "ST37"}}) + "\n" + Line("0700", {{0, "9"}}) + "\n");
  ASSERT_EQ(file.size(), 750u + 200 + 24);
  EXPECT_EQ(file.substr(164, 2), Le16(200));
  EXPECT_EQ(file.substr(168, 2), Le16(24));
  EXPECT_EQ(file.substr(750 + 84, 4), "ST37");
  EXPECT_EQ(file[850 + 2], 9);
}

// Record data that the header cannot state (the layout list, 24 bytes a
// record at most, always fits when they do), and a file that cannot be
// written, leave an earlier file as it was and say why in
// one diagnostic line.
TEST_F(Mt640ProExport, NoFileWhenTheProgramCannotBeWritten) {
  std::string earlier = call_.Encode(Program(655));
  ASSERT_EQ(earlier.size(), 750u + 65500 + 24);
  EXPECT_EQ(earlier.substr(164, 2), "\xDC\xFF");
  ASSERT_TRUE(call_.diagnostics.empty());
  EXPECT_EQ(call_.Encode(Program(656)), earlier);
  EXPECT_EQ(call_.Encode("\n"), earlier);
  call_.Call(Program(2), "X", "C:\\ORV\\NOSUCHFOLDER\\4711.pbb");
  EXPECT_EQ(call_.diagnostics,
            (std::vector<std::string>{
                "Mt640ProEncoder: no program file written to C:\\ORV\\NC\\4711.PBB: record data of 65600 bytes does "
                "not fit the header's 16-bit length field",
                "Mt640ProEncoder: no program file written to C:\\ORV\\NC\\4711.PBB: the program text has no line "
                "that gives a record",
                "Mt640ProEncoder: no program file written to C:\\ORV\\NOSUCHFOLDER\\4711.PBB: the file cannot be "
                "written: no such folder"}));
}

// A call starts with no records, no layout entries and the unit state 0,
// whatever the call before left in the loaded library.
TEST_F(Mt640ProExport, EveryCallStartsFresh) {
  call_.Encode(Line("0100", {}) + "\n" + Line("2000", {{0, "5"}, {17, "XC"}}) + "\n" +
         Line("B000", {{0, "1"}, {6, "BOHRER"}, {20, "10."}}) + "\n");
  std::string file = call_.Encode(Line("B000", {{0, "1"}}) + "\n");
  ASSERT_EQ(file.size(), 750u + 100 + 24);
  EXPECT_EQ(file[750], '\xB0');
  EXPECT_EQ(file[750 + 20], 0);  // CurrentUnitKind
  // kind, unit number, side 0; line 1; LayoutNominalText empty
  EXPECT_EQ(file.substr(850), std::string("\0\0\0\0\0\0\x01", 7) + Zeros(17));
}

TEST(Mt640ProEncodeCommand, ReportsTheFile) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/Mt640ProEncoder.so");
  root.Write("work/teil.txt", Line("0100", {}) + "\r\n" + Line("0400", {}) + "\r\n");
  std::string work = root / "work";
  orvtest::CommandRun run = orvtest::RunOrv("encode mt640pro " + work + "/teil.txt");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + work + "/teil.PBB: 2 records\n");
  EXPECT_EQ(root.Read("work/teil.PBB").size(), 750u + 200 + 24);
}

}  // namespace
