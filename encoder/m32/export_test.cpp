// BinM32Start as its callers use it: the library loaded from its place
// under the root, reading the configuration and the language file when it
// is loaded; and the program file it writes, converted by the CIMCO
// converter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "encoder/core/testing/record_case.h"
#include "platform/diagnostic.h"
#include "platform/library.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace {

using encodertest::Line;
using Start = void (*)(const char*, const char*, const char*);

class M32Export : public testing::Test {
 protected:
  void SetUp() override {
    root_.LinkFromBuild("Edit/M32Encoder.so");
    std::filesystem::create_directories(root_ / "NC");
    platform::SetDiagnosticSink(
        [](const char* line, void* self) { static_cast<M32Export*>(self)->diagnostics_.push_back(line); }, this);
  }
  void TearDown() override { platform::SetDiagnosticSink(nullptr, nullptr); }

  // Loads the library afresh, so that it reads what the root holds now.
  void Load() {
    start_ = nullptr;
    library_.reset();
    library_ = platform::Library::Load("C:\\ORV\\Edit\\M32Encoder.dll");
    ASSERT_NE(library_, nullptr);
    start_ = library_->ExportAs<Start>("BinM32Start");
    ASSERT_NE(start_, nullptr);
  }
  // Encodes with the output path "C:\ORV\NC\4711.maz"; the program file
  // there afterwards, "" when there is none.
  std::string Encode(const std::string& text, const std::string& name = "BRONTAVELL") {
    start_(text.c_str(), name.c_str(), "C:\\ORV\\NC\\4711.maz");
    return root_.Has("NC/4711.M3M") ? root_.Read("NC/4711.M3M") : "";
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

// Bytes 18-21 of the first record, most significant first.
long FirstLength(const std::string& file) {
  long v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(file.at(250 + 18 + i));
  return v;
}

// Each run of orv loads the library afresh (a loaded library keeps what it
// read at its load).
TEST_F(M32Export, TheUnitOfLengthsIsReadAtLoad) {
  struct Case {
    const char* config;  // nullptr: no configuration file
    long length;         // 1.5 as a length
  } cases[] = {
      {nullptr, 15000},
      {"[Common]\r\nSpec|MM\r\n[Ende]\r\n", 15000},
      {"[Common]\r\nSpec|INCH\r\n[Ende]\r\n", 150000},
      // Anything else keeps the factor the library starts with, that of inch.
      {"[Common]\r\nSpec|mm\r\n[Ende]\r\n", 150000},
      {"[Common]\r\nSpec|MM \r\n[Ende]\r\n", 150000},
  };
  root_.Write("work/teil.txt", Line("0100", {{17, "1.5"}}) + "\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "no configuration");
    std::filesystem::remove(root_ / "ORV.cfg");
    if (c.config) root_.Write("ORV.cfg", c.config);
    orvtest::CommandRun run = orvtest::RunOrv("encode m32 " + (root_ / "work/teil.txt"));
    ASSERT_EQ(run.code, 0) << run.err;
    std::string file = root_.Read("work/teil.M3M");
    ASSERT_EQ(file.size(), 300u);
    EXPECT_EQ(FirstLength(file), c.length);
  }
}

TEST_F(M32Export, KeywordsAreTheLanguageFilesWords) {
  root_.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  root_.Write("Common/LangEnglish.lng", "12122\tDRILL\r\n");
  root_.Write("work/teil.txt", Line("B000", {{6, "DRILL"}}) + "\r\n" + Line("B000", {{6, "BOHRER"}}) + "\r\n" +
                                   Line("B000", {{6, "REIBAHLE"}}) + "\r\n");
  orvtest::CommandRun run = orvtest::RunOrv("encode m32 " + (root_ / "work/teil.txt"));
  ASSERT_EQ(run.code, 0) << run.err;
  std::string file = root_.Read("work/teil.M3M");
  ASSERT_EQ(file.size(), 400u);
  EXPECT_EQ(file[250 + 9], 2);
  EXPECT_EQ(file[300 + 9], 0);
  EXPECT_EQ(file[350 + 9], 3);  // an id the file lacks keeps its German word
}

TEST_F(M32Export, WritesHeaderAndRecordsOnly) {
  Load();
  std::string name(60, 'N');
  name.replace(0, 10, "ABCDEFGHIJ");
  std::string file = Encode(Line("0100", {}) + "\n" + Line("0400", {{0, "2"}}) + "\n", name);
  ASSERT_EQ(file.size(), 350u);
  EXPECT_EQ(Files(), std::vector<std::string>{"4711.M3M"});  // no temporary file beside it
  std::string header(250, '\0');
  header[32] = 0x21;
  header[44] = 0x01;
  header.replace(80, 56, name.substr(0, 56));  // cut to its field
  header[136] = 0x01;
  EXPECT_EQ(file.substr(0, 250), header);
  EXPECT_EQ(file.substr(300, 2), "\x04\x02");
  EXPECT_TRUE(diagnostics_.empty());
}

TEST_F(M32Export, NoRecordNoFile) {
  Load();
  root_.Write("NC/4711.M3M", "earlier");
  start_((Line("0000", {}) + "\n" + Line("A500", {}) + "\n" + Line("0100", {})).c_str(), "X", "C:\\ORV\\NC\\4711.maz");
  EXPECT_EQ(root_.Read("NC/4711.M3M"), "earlier");
  ASSERT_EQ(diagnostics_.size(), 1u);
  EXPECT_EQ(diagnostics_[0],
            "M32Encoder: no program file written to C:\\ORV\\NC\\4711.M3M: the program text has no line that gives a "
            "record");
}

// The converter reads what the encoder wrote: the golden program, encoded
// by the library and converted by CimcoConverter, gives the golden MZK file.
TEST_F(M32Export, CimcoConverterReadsTheProgramFile) {
  root_.LinkFromBuild("KONVERT/CimcoConverter.so");
  Load();
  std::string base = orvtest::SourcePath("encoder/m32/testdata/milling_program");
  std::optional<std::string> text = platform::ReadTextFile(base + ".txt");
  ASSERT_TRUE(text);
  ASSERT_NE(Encode(*text), "");
  orvtest::CommandRun run = orvtest::RunOrv("convert M32 " + (root_ / "NC/4711.M3M"));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(Files(), std::vector<std::string>{"4711.MZK"});
  EXPECT_EQ(root_.Read("NC/4711.MZK"), orvtest::ReadBytes(base + ".mzk"));
}

TEST_F(M32Export, EncodeCommand) {
  root_.Write("work/teil.txt", Line("0100", {}) + "\r\n" + Line("0400", {}) + "\r\n");
  orvtest::CommandRun run = orvtest::RunOrv("encode m32 " + (root_ / "work/teil.txt"));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + (root_ / "work/teil.M3M") + ": 2 records\n");
  EXPECT_EQ(root_.Read("work/teil.M3M").size(), 350u);
}

}  // namespace
