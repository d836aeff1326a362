// Whole MZK files of crafted program files of each control.
#include "converter/mzk_converters.h"

#include <gtest/gtest.h>

#include "converter/mzk_test_support.h"

namespace {

using convertertest::CountingBytes;
using convertertest::CraftedHeader;
using convertertest::CraftProgramFile;
using convertertest::ExpectDataLines;
using convertertest::MzkLines;

const std::string kEndOfPart = "12" + std::string(126, '0');
const std::string kEndOfFile = "20" + std::string(126, '0');

TEST(MzkConverters, WholeDataControls) {
  struct Case {
    const char* control;
    const char* path;
    std::size_t dataBytes;
    std::size_t dataLines;
    const char* size;  // line 4, columns 8-9
  } cases[] = {
      {"M32", "/w/4711.M3M", 150, 3, "03"},  // 3 records: two full lines and 30 bytes
      {"M32", "/w/4711.m3m", 300, 5, "06"},  // 6 records: no short line
      {"M32", "/w/4711.M3M", 0, 0, "00"},
      {"Mplus", "/w/4711.MPM", 125, 3, "02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.dataBytes));
    std::string data = CountingBytes(c.dataBytes);
    std::string file = CraftProgramFile({.name = "WELLE"}, data);
    std::vector<std::string> lines = MzkLines(converter::FindCimcoControl(c.control)->convert(c.path, file));
    ASSERT_EQ(lines.size(), 4 + c.dataLines + 2);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 128u);
    EXPECT_EQ(lines[3].substr(8, 2), c.size);
    EXPECT_NE(lines[3].find("57454C4C45"), std::string::npos);
    ExpectDataLines(lines, 4, c.dataLines, 0x100000, data);
    EXPECT_EQ(lines[4 + c.dataLines], kEndOfPart);
    EXPECT_EQ(lines[5 + c.dataLines], kEndOfFile);
  }
}

std::string Repeat(std::string_view text, int times) {
  std::string out;
  while (times-- > 0) out += text;
  return out;
}

TEST(MzkConverters, ProgramNames) {
  struct Case {
    CraftedHeader header;
    std::string nameHex;
  } cases[] = {
      {{.name = "ABCDEFGHIJ"}, "4142434445464748494A"},
      {{.name = "AB", .namePad = 3}, "4142"},                  // zero bytes before the name
      {{.name = std::string("AB\0CD", 5)}, "4142"},            // the first zero after it ends it
      {{.name = std::string(31, 'N') + "OP"}, Repeat("4E", 31) + "4F"},  // cut to 32 bytes
      {{.name = ""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nameHex);
    std::vector<std::string> lines = MzkLines(converter::ConvertM32ToMzk("1.M3M", CraftProgramFile(c.header, "")));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3].substr(22, 102), c.nameHex + std::string(102 - c.nameHex.size(), '0'));
  }
}

TEST(MzkConverters, RecordSectionControls) {
  // 10 bytes before the records, 100 record bytes, 20 bytes of tail.
  std::string data = CountingBytes(130);
  std::string file = CraftProgramFile({.name = "X", .offset = 10, .length = 100, .tail = 20}, data);
  for (const char* control : {"Tplus", "T32"}) {
    SCOPED_TRACE(control);
    std::vector<std::string> lines = MzkLines(converter::FindCimcoControl(control)->convert("/w/4711.TPM", file));
    ASSERT_EQ(lines.size(), 4u + 5 + 2 + 1 + 2);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 128u);
    EXPECT_EQ(lines[3].substr(8, 4), "0200");
    ExpectDataLines(lines, 4, 5, 0x100000, std::string(250, '\0'));
    EXPECT_EQ(lines[8].substr(6, 2), "0A");
    ExpectDataLines(lines, 9, 2, 0x100005, data.substr(10, 100));
    ExpectDataLines(lines, 11, 1, 0x100007, data.substr(110));
    EXPECT_EQ(lines[12], kEndOfPart);
    EXPECT_EQ(lines[13], kEndOfFile);
  }
}

TEST(MzkConverters, T2PartsEachClosedAndNumberedFromTheStart) {
  std::string data = CountingBytes(100);
  std::string file = CraftProgramFile({.name = "T2", .length = 64, .tail = 16}, data);
  std::vector<std::string> lines = MzkLines(converter::ConvertT2ToMzk("/w/4711.T2M", file));
  ASSERT_EQ(lines.size(), 3u + 2 + 1 + 1 + 1 + 2);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 128u);
  EXPECT_EQ(lines[2].substr(0, 8), "11000500");
  EXPECT_EQ(lines[2].substr(16, 4), "0200");  // 64 / 32
  EXPECT_EQ(lines[2].substr(24, 4), "0200");  // 16 / 8
  ExpectDataLines(lines, 3, 2, 0x100000, data.substr(0, 64));
  EXPECT_EQ(lines[5], kEndOfPart);
  std::string part2Record = lines[2];
  part2Record[3] = '1';
  EXPECT_EQ(lines[6], part2Record);
  ExpectDataLines(lines, 7, 1, 0x100000, data.substr(84));
  EXPECT_EQ(lines[8], kEndOfPart);
  EXPECT_EQ(lines[9], kEndOfFile);
}

// Header numbers that point outside the file give shorter or empty sections.
TEST(MzkConverters, SectionsCutToTheBytesPresent) {
  std::string data = CountingBytes(70);
  struct Case {
    const char* control;
    CraftedHeader header;
    std::vector<std::string> sections;  // what the data lines hold, in order
  } cases[] = {
      {"Tplus", {.name = "", .offset = 70, .length = 10, .tail = 0}, {std::string(250, '\0')}},
      {"Tplus", {.name = "", .offset = 0xFFFFFFFF, .length = 0xFFFFFFFF, .tail = 5}, {std::string(250, '\0'), data.substr(65)}},
      {"T32", {.name = "", .offset = 30, .length = 0xFFFFFFFF, .tail = 0xFFFFFFFF}, {std::string(250, '\0'), data.substr(30), data}},
      {"T2", {.name = "", .length = 0xFFFFFFFF, .tail = 0xFFFFFFFF}, {data, data}},
      {"T2", {.name = "", .length = 0, .tail = 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.header.offset));
    std::string mzk = converter::FindCimcoControl(c.control)->convert("1.XXX", CraftProgramFile(c.header, data));
    std::string held;
    std::string expected;
    for (const std::string& s : c.sections) expected += s;
    for (const std::string& line : MzkLines(mzk)) {
      ASSERT_GE(line.size(), 128u);
      if (line.compare(0, 2, "10") == 0) held += convertertest::FromHex(line.substr(8, 2 * std::stoul(line.substr(6, 2), nullptr, 16)));
    }
    EXPECT_EQ(held, expected);
  }
}

TEST(MzkConverters, FilesShorterThanTheirHeader) {
  struct Case {
    const char* control;
    std::size_t lines;  // header, the zero section, the record line of part 2, the closing lines
  } cases[] = {{"Mplus", 4 + 2}, {"M32", 4 + 2}, {"Tplus", 4 + 5 + 2}, {"T32", 4 + 5 + 2}, {"T2", 3 + 1 + 1 + 2}};
  for (std::size_t size : {0u, 1u, 100u, 170u, 249u}) {
    std::string file = CraftProgramFile({.name = "KURZ", .offset = 1, .length = 2, .tail = 3}, "").substr(0, size);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.control) + " " + std::to_string(size));
      std::vector<std::string> lines = MzkLines(converter::FindCimcoControl(c.control)->convert("1.XXX", file));
      EXPECT_EQ(lines.size(), c.lines);
      for (const std::string& line : lines) EXPECT_EQ(line.size(), 128u);
    }
  }
}

TEST(MzkConverters, ControlsAndExtensions) {
  struct Case {
    const char* name;
    const char* matching;
    const char* other;
  } cases[] = {
      {"Mplus", "a/1.MPM", "a/1.M3M"}, {"M32", "1.m3m", "1.MZK"},    {"Tplus", "C:\\ORV\\x.tpm", "TPM"},
      {"T32", "x.T3M", "x.T3MX"},      {"T2", "x.t2M", "x.T2"},
  };
  for (const Case& c : cases) {
    const converter::CimcoControl* control = converter::FindCimcoControl(c.name);
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_TRUE(converter::HasProgramExtension(c.matching, *control)) << c.matching;
    EXPECT_FALSE(converter::HasProgramExtension(c.other, *control)) << c.other;
  }
  for (const char* unknown : {"mplus", "MPLUS", "M32 ", "", "T"}) EXPECT_EQ(converter::FindCimcoControl(unknown), nullptr);
}

}  // namespace
