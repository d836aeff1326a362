// Header and trailer lines, checked by their character positions.
#include "converter/mzk_records.h"

#include <gtest/gtest.h>

#include <functional>

#include "converter/mzk_test_support.h"

namespace {

using convertertest::MzkLines;

std::string Zeros(std::size_t n) { return std::string(n, '0'); }

TEST(MzkRecords, ProgramNumberFromTheFileName) {
  struct Case {
    const char* path;
    std::uint32_t number;
  } cases[] = {
      {"4711.M3M", 4711},          {"C:\\ORV\\Work\\0815.TPM", 815}, {"/tmp/a1/4711.M3M", 4711},
      {"/tmp/12/TEST.M3M", 0},     {"12AB.T2M", 12},                 {".M3M", 0},
      {"99999999999.MPM", 0x7FFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(converter::ProgramNumber(c.path), c.number) << c.path;
}

// Line 4 of the 4-line headers, column by column.
struct LineFour {
  std::size_t column;
  std::string text;
};

void ExpectColumns(const std::string& line, const std::vector<LineFour>& fields) {
  for (const LineFour& f : fields) EXPECT_EQ(line.substr(f.column, f.text.size()), f.text) << "column " << f.column;
}

TEST(MzkRecords, FourLineHeaders) {
  const std::string name = "ABCDEFGHIJ";
  const std::string nameHex = "4142434445464748494A";
  converter::MzkConversion mplus, m32, tplus, t32;
  for (auto* c : {&mplus, &m32, &tplus, &t32}) c->MzkNameHex = nameHex;
  converter::MzkHeaderMplus(mplus, "/w/4711.MPM", 2, 10);  // 125 bytes
  converter::MzkHeaderM32(m32, "/w/4711.M3M", 2, 60);      // 3 records
  converter::MzkHeaderTplus(tplus, "/w/4711.TPM", 6000);   // 120 records
  converter::MzkHeaderT32(t32, "/w/4711.T3M", 6000);

  struct Case {
    const char* control;
    converter::MzkConversion* conversion;
    std::string line1, line2;
    std::initializer_list<LineFour> line4;
  } cases[] = {
      {"Mplus", &mplus, "312200000001" + Zeros(116), "300000001267" "01" + Zeros(114),
       {{0, "11000100"}, {8, "02"}, {10, "0032"}, {14, "00001267"}, {22, "0000"},
        {26, nameHex + Zeros(98 - 20)}, {124, "2201"}}},
      {"M32", &m32, "312100000001" + Zeros(116), "30001267" + Zeros(120),
       {{0, "11000100"}, {8, "03"}, {10, "0032"}, {14, "1267"}, {18, "0000"},
        {22, nameHex + Zeros(102 - 20)}, {124, "2101"}}},
      {"Tplus", &tplus, "311500000001" + Zeros(116), "30001267" "01" + Zeros(118),
       {{0, "11000100"}, {8, "7800"}, {12, "32"}, {14, "1267"}, {18, "0000"},
        {22, nameHex + Zeros(96 - 42)}, {96, "01"}, {98, Zeros(124 - 98)}, {124, "1501"}}},
      {"T32", &t32, "311100000001" + Zeros(116), "30001267" "01" + Zeros(118),
       {{0, "11000100"}, {8, "7800"}, {12, "32"}, {14, "1267"}, {18, "0000"},
        {22, nameHex + Zeros(60 - 42)}, {60, "01"}, {62, Zeros(124 - 62)}, {124, "1101"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    std::vector<std::string> lines = MzkLines(c.conversion->MzkHeaderText);
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 128u) << line;
    EXPECT_EQ(lines[0], c.line1);
    EXPECT_EQ(lines[1], c.line2);
    EXPECT_EQ(lines[2], "32" + Zeros(126));
    ExpectColumns(lines[3], c.line4);
  }
}

TEST(MzkRecords, SizesAndNamesAtTheirLimits) {
  // 300 records need a third digit and make line 4 one character longer.
  converter::MzkConversion m32;
  converter::MzkHeaderM32(m32, "TEST.M3M", 250, 0);
  std::vector<std::string> lines = MzkLines(m32.MzkHeaderText);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "3000" "0000" + Zeros(120));
  EXPECT_EQ(lines[3].size(), 129u);
  EXPECT_EQ(lines[3].substr(8, 7), "12C0032");
  EXPECT_EQ(lines[3].substr(23), Zeros(102) + "2101");  // an empty name is all "0"

  // The T32 mark takes the 20th byte of a longer name.
  converter::MzkConversion t32;
  t32.MzkNameHex = std::string(2 * 24, 'A');
  converter::MzkHeaderT32(t32, "1.T3M", 0);
  lines = MzkLines(t32.MzkHeaderText);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].substr(22, 48), std::string(38, 'A') + "01" + std::string(8, 'A'));
}

// A size or program number wider than its field makes its line longer; the
// zero fills keep their counts and the T Plus and T32 marks their columns.
TEST(MzkRecords, WideFieldsWidenTheirLines) {
  struct Case {
    const char* what;
    std::function<void(converter::MzkConversion&)> build;
    std::size_t line;
    std::size_t length;
    std::vector<LineFour> columns;
  } cases[] = {
      {"M32 number of 5 digits", [](auto& c) { converter::MzkHeaderM32(c, "70000.M3M", 2, 60); }, 1, 129,
       {{0, "3000" "11170" + Zeros(120)}}},
      {"T Plus number of 5 digits", [](auto& c) { converter::MzkHeaderTplus(c, "70000.TPM", 0); }, 1, 129,
       {{0, "3000" "11170" "01" + Zeros(118)}}},
      {"T2 number of 5 digits", [](auto& c) { converter::MzkHeaderT2(c, "70000.T2M", 0, 0); }, 0, 132,
       {{0, "3100" "701101" + Zeros(8) + "3101" "701101" + Zeros(104)}}},
      {"T Plus size of 6 digits", [](auto& c) { converter::MzkHeaderTplus(c, "1.TPM", 50 * 0x10000); }, 3, 130,
       {{8, "000001" "32" "0001" "0000"}, {24, Zeros(72)}, {96, "01"}, {98, Zeros(28)}, {126, "1501"}}},
      {"T32 size of 6 digits",
       [](auto& c) {
         c.MzkNameHex = std::string(2 * 24, 'A');
         converter::MzkHeaderT32(c, "1.T3M", 50 * 0x10000);
       },
       3, 130, {{24, std::string(36, 'A') + "01" + std::string(10, 'A')}, {126, "1101"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    converter::MzkConversion conversion;
    c.build(conversion);
    std::vector<std::string> lines = MzkLines(conversion.MzkHeaderText);
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[c.line].size(), c.length);
    ExpectColumns(lines[c.line], c.columns);
  }
}

TEST(MzkRecords, T2HeaderAndRecordLines) {
  converter::MzkConversion t2;
  t2.MzkNameHex = "5752454C4C45";  // WRELLE
  converter::MzkHeaderT2(t2, "C:\\ORV\\T2\\4711.T2M", 640, 96);
  std::vector<std::string> lines = MzkLines(t2.MzkHeaderText);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "3100" "6712" + Zeros(8) + "3101" "6712" + Zeros(104));
  EXPECT_EQ(lines[1], "32" + Zeros(126));
  const std::string& record = lines[2];
  ASSERT_EQ(record.size(), 128u);
  ExpectColumns(record, {{0, "11000500"}, {8, "6712"}, {12, "0000"}, {16, "1400"}, {20, "0000"},
                         {24, "0C00"}, {28, Zeros(34)}, {62, t2.MzkNameHex + Zeros(66 - 12)}});
  std::string part2 = record;
  part2[3] = '1';
  EXPECT_EQ(t2.MzkRecordLineT2, part2);
}

TEST(MzkRecords, Trailers) {
  converter::MzkConversion plain, t2;
  converter::MzkTrailer(plain);
  EXPECT_EQ(MzkLines(plain.MzkTrailerText), (std::vector<std::string>{"12" + Zeros(126), "20" + Zeros(126)}));
  EXPECT_EQ(converter::MzkTrailerT2(t2), "12" + Zeros(126) + "\r\n");
  EXPECT_EQ(t2.MzkTrailerText, plain.MzkTrailerText);
}

}  // namespace
