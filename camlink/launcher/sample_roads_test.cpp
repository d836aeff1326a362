// The CAM roads that `make run` runs, from the launcher to the program file,
// with the shipped drawings, dialog scripts and pick scripts: each program
// decoded (the program text of the stand-in encoders, out of the MZK file
// where the road ends in one; the records of the Matrix I encoder) against
// its golden file, and the program text's units numbered in order with the
// end unit last.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "converter/mzk_test_support.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "platform/testing/golden.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

namespace {

// The stand-in encoders write their 250-byte header and the program text.
constexpr std::size_t kHeaderSize = 250;
constexpr std::size_t kMatrixIHeaderSize = 252, kMatrixIRecordSize = 100;

// An MZK file's data lines joined: between the four header lines and the
// two closing lines, each line's count of bytes after its number.
std::string MzkData(const std::string& mzk) {
  std::vector<std::string> lines = convertertest::MzkLines(mzk);
  std::string data;
  if (lines.size() < 6) return data;
  for (std::size_t i = 4; i + 2 < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::size_t n = std::stoul(line.substr(6, 2), nullptr, 16);
    data += convertertest::FromHex(line.substr(8, 2 * n));
  }
  return data;
}

std::string StandinText(const std::string& file) { return file.size() > kHeaderSize ? file.substr(kHeaderSize) : ""; }
// T Plus: a zero section as long as the header, then the program file's
// data; M Plus: the program file's data alone.
std::string TplusText(const std::string& mzk) { return StandinText(MzkData(mzk)); }

// One line per record: its kind byte, byte 1 and its number.
std::string MatrixIRecords(const std::string& file) {
  std::string listing;
  for (std::size_t at = kMatrixIHeaderSize; at + kMatrixIRecordSize <= file.size(); at += kMatrixIRecordSize) {
    char line[32];
    std::snprintf(line, sizeof line, "%02X %02X %u\n", static_cast<unsigned char>(file[at]),
                  static_cast<unsigned char>(file[at + 1]), static_cast<unsigned char>(file[at + 2]));
    listing += line;
  }
  return listing;
}

// The joined program's order: the rows whose first column holds a digit are
// the unit rows, the common unit 0, then 1, 2, ... in order, the last one the
// end unit, each directly under its title row; every other row but titles
// and separators (shape and tool rows) stands in a unit, after its unit row
// and before the separator that closes the unit.
void ExpectUnitsInOrder(const std::string& text, const std::string& endCode) {
  std::vector<std::string> rows = platform::SplitTextLines(text);
  auto code = [](const std::string& row) { return row.size() >= 4 ? row.substr(row.size() - 4) : row; };
  auto separator = [](const std::string& row) { return row.rfind("----", 0) == 0; };
  std::vector<std::string> units;
  bool inUnit = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& row = rows[i];
    if (separator(row)) {
      inUnit = false;
    } else if (!row.empty() && row[0] >= '0' && row[0] <= '9') {
      units.push_back(row);
      inUnit = true;
      EXPECT_TRUE(i > 0 && code(rows[i - 1]) == "0000" && !separator(rows[i - 1])) << "under no title row: " << row;
    } else if (code(row) != "0000") {
      EXPECT_TRUE(inUnit) << "outside a unit: " << row;
    }
  }
  ASSERT_GE(units.size(), 3u) << text;
  for (std::size_t i = 0; i < units.size(); ++i)
    EXPECT_EQ(std::stoi(units[i].substr(0, 4)), static_cast<int>(i)) << units[i];
  EXPECT_EQ(code(units.back()), endCode) << text;
}

// The same for the Matrix I program file's records (MatrixIRecords): the unit
// records (a code below 0x80, nothing in byte 1) numbered 0, 1, 2 ... in
// order, the common unit (0x01) first and the end unit (0x04) last of all;
// within a unit, each kind of row numbered 1, 2 ... in order.
void ExpectRecordsInOrder(const std::string& listing) {
  struct Record {
    unsigned kind, high, number;
  };
  std::vector<Record> records;
  for (std::size_t at = 0; at < listing.size();) {
    std::size_t end = listing.find('\n', at);
    Record r{};
    ASSERT_EQ(std::sscanf(listing.substr(at, end - at).c_str(), "%x %x %u", &r.kind, &r.high, &r.number), 3) << listing;
    records.push_back(r);
    at = end + 1;
  }
  auto unit = [](const Record& r) { return r.high == 0 && r.kind < 0x80; };
  ASSERT_GE(records.size(), 3u) << listing;
  EXPECT_TRUE(unit(records.front()) && records.front().kind == 0x01) << listing;
  EXPECT_TRUE(unit(records.back()) && records.back().kind == 0x04) << listing;
  unsigned units = 0;
  std::map<unsigned, unsigned> lastOfKind;  // in the current unit
  for (const Record& r : records) {
    if (unit(r)) {
      EXPECT_EQ(r.number, units++) << "unit record " << std::hex << r.kind << "\n" << listing;
      lastOfKind.clear();
      continue;
    }
    unsigned& last = lastOfKind[r.kind | r.high << 8];
    EXPECT_EQ(r.number, last + 1) << "row " << std::hex << r.kind << " " << r.high << "\n" << listing;
    last = r.number;
  }
}

TEST(SampleRoads, EachProgramFromTheLauncherAsItsGoldenFile) {
  struct Road {
    const char* name;  // of the golden file
    const char* drawing;
    const char* picks;
    const char* script;
    const char* program;  // what the road writes, below the root
    std::string (*decode)(const std::string&);
    void (*expectInOrder)(const std::string& decoded);
  } roads[] = {
      {"tplus", "welle.dxf", "tplus_welle.picks", "tplus_programm.script", "4711.MZK", TplusText,
       [](const std::string& text) { ExpectUnitsInOrder(text, "0500"); }},
      {"smart_t", "welle.dxf", "tplus_welle.picks", "smart_t_welle.script", "4711.pbf", StandinText,
       [](const std::string& text) { ExpectUnitsInOrder(text, "0400"); }},
      {"mplus", "stirnseite.dxf", "mplus_bohren.picks", "mplus_bohren.script", "4711.MZK", MzkData,
       [](const std::string& text) { ExpectUnitsInOrder(text, "0400"); }},
      {"matrix_i", "stirnseite.dxf", "matrix_i_bohren.picks", "matrix_i_bohren.script", "4711.PBF", MatrixIRecords,
       ExpectRecordsInOrder},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    orvtest::TempRoot root;
    root.Write("TMP/.keep", "");
    for (const char* folder : {"Edit", "Zava", "KONVERT"}) root.LinkFromBuild(folder);
    std::string samples = orvtest::SourcePath("samples/cam/");
    orvtest::CommandRun run = orvtest::RunOrv("cam --model " + orvtest::ShellQuote(samples + road.drawing) +
                                              " --picks " + orvtest::ShellQuote(samples + road.picks) + " --script " +
                                              orvtest::ShellQuote(samples + road.script));
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    ASSERT_TRUE(root.Has(road.program)) << run.out << run.err;
    std::string decoded = road.decode(root.Read(road.program));
    orvtest::ExpectGolden(decoded, orvtest::SourcePath("camlink/launcher/testdata/road_") + road.name + ".txt");
    road.expectInOrder(decoded);
  }
}

}  // namespace
