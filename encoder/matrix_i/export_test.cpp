// BinMatrixIStart as its callers use it: the library loaded from its place
// under the root, one call per program.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "encoder/core/testing/record_case.h"
#include "platform/diagnostic.h"
#include "platform/library.h"
#include "platform/testing/temp_root.h"

namespace {

using encodertest::Line;
using Start = void (*)(const char*, const char*, const char*);

class MatrixIExport : public testing::Test {
 protected:
  void SetUp() override {
    root_.LinkFromBuild("Edit/MatrixIEncoder.so");
    library_ = platform::Library::Load("C:\\ORV\\Edit\\MatrixIEncoder.dll");
    ASSERT_NE(library_, nullptr);
    start_ = library_->ExportAs<Start>("BinMatrixIStart");
    ASSERT_NE(start_, nullptr);
    platform::SetDiagnosticSink(
        [](const char* line, void* self) { static_cast<MatrixIExport*>(self)->diagnostics_.push_back(line); }, this);
  }
  void TearDown() override { platform::SetDiagnosticSink(nullptr, nullptr); }

  // Encodes with the output path "C:\ORV\NC\4711.pbf"; the program file
  // there afterwards, "" when there is none.
  std::string Encode(const std::string& text, const std::string& name = "BRONTAVELL") {
    std::filesystem::create_directories(root_ / "NC");
    start_(text.c_str(), name.c_str(), "C:\\ORV\\NC\\4711.pbf");
    return root_.Has("NC/4711.PBF") ? root_.Read("NC/4711.PBF") : "";
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(root_ / "NC")) names.push_back(e.path().filename().string());
    return names;
  }

  orvtest::TempRoot root_;
  std::unique_ptr<platform::Library> library_;
  Start start_ = nullptr;
  std::vector<std::string> diagnostics_;
};

std::string Program(int units) {
  std::string text = Line("0100", {{6, "C45"}}) + "\n";
  for (int i = 1; i < units; ++i) text += Line("0B00", {{0, std::to_string(i)}}) + "\n";
  return text;
}

TEST_F(MatrixIExport, WritesHeaderAndRecordsAtThePbfPath) {
  std::string file = Encode(Line("0100", {}) + "\n" + Line("0400", {{0, "2"}}) + "\n");
  ASSERT_EQ(file.size(), 452u);
  EXPECT_EQ(Files(), std::vector<std::string>{"4711.PBF"});  // no temporary file beside it
  EXPECT_EQ(file[32], 0x25);
  EXPECT_EQ(file[44], 0x01);
  EXPECT_EQ(file.substr(80, 56), "BRONTAVELL" + std::string(46, '\0'));
  EXPECT_EQ(file[136], 0x01);
  EXPECT_EQ(file.substr(160, 2), "\xC8" + std::string(1, '\0'));
  EXPECT_EQ(file.substr(0, 252).find_first_not_of('\0', 162), std::string::npos);
  EXPECT_EQ(file[252], 0x01);
  EXPECT_EQ(file.substr(352, 3), std::string("\x04\0\x02", 3));
  EXPECT_TRUE(diagnostics_.empty());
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
    std::string file = Encode(Program(1), c.name);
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
    std::filesystem::remove(root_ / "NC/4711.PBF");
    std::string file = Encode(c.text);
    EXPECT_EQ(file.size(), c.records == 0 ? 0 : 252 + 100 * c.records) << c.name;
  }
}

// A program without a record, one whose record data the header cannot
// state, and one that cannot be written leave an earlier file as it was and
// say why in one diagnostic line.
TEST_F(MatrixIExport, NoFileWhenTheProgramCannotBeWritten) {
  std::string earlier = Encode(Program(655));
  ASSERT_EQ(earlier.size(), 252u + 65500);
  EXPECT_EQ(earlier.substr(160, 2), "\xDC\xFF");
  ASSERT_TRUE(diagnostics_.empty());

  EXPECT_EQ(Encode(Program(656)), earlier);
  EXPECT_EQ(Encode("\n"), earlier);
  EXPECT_EQ(Files(), std::vector<std::string>{"4711.PBF"});
  start_(Program(2).c_str(), "X", "C:\\ORV\\NOSUCHFOLDER\\4711.pbf");
  EXPECT_EQ(diagnostics_,
            (std::vector<std::string>{
                "MatrixIEncoder: no program file written to C:\\ORV\\NC\\4711.PBF: record data of 65600 bytes does "
                "not fit the header's 16-bit length field",
                "MatrixIEncoder: no program file written to C:\\ORV\\NC\\4711.PBF: the program text has no line that "
                "gives a record",
                "MatrixIEncoder: no program file written to C:\\ORV\\NOSUCHFOLDER\\4711.PBF: the file cannot be "
                "written"}));
}

// A call starts with no records and with unit kind and side 0, whatever the
// call before left in the loaded library.
TEST_F(MatrixIExport, EveryCallStartsFresh) {
  Encode(Line("0100", {}) + "\n" + Line("2000", {{0, "1"}, {17, "XC"}}) + "\n");
  std::string file = Encode(Line("B400", {{1, "1"}}) + "\n");
  ASSERT_EQ(file.size(), 352u);
  EXPECT_EQ(file[252], '\xB4');
  EXPECT_EQ(file[252 + 20], 0);  // CurrentUnitKind
  EXPECT_EQ(file[252 + 30], 0);  // CurrentUnitSide
}

}  // namespace
