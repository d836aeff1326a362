// BinM32Start as its callers use it: the library loaded from its place
// under the root, reading the configuration and the language file when it
// is loaded; and the program file it writes, converted by the CIMCO
// converter.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "encoder/core/testing/export_call.h"
#include "encoder/core/testing/record_case.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "platform/text_file.h"

namespace {

using encodertest::Line;

class M32Export : public testing::Test {
 protected:
  encodertest::ExportCall call_{"M32Encoder", "BinM32Start", "M3M", "maz", false};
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
  call_.root.Write("work/teil.txt", Line("0100", {{17, "1.5"}}) + "\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config ? c.config : "no configuration");
    std::filesystem::remove(call_.root / "ORV.cfg");
    if (c.config) call_.root.Write("ORV.cfg", c.config);
    orvtest::CommandRun run = orvtest::RunOrv("encode m32 " + (call_.root / "work/teil.txt"));
    ASSERT_EQ(run.code, 0) << run.err;
    std::string file = call_.root.Read("work/teil.M3M");
    ASSERT_EQ(file.size(), 300u);
    EXPECT_EQ(FirstLength(file), c.length);
  }
}

TEST_F(M32Export, KeywordsAreTheLanguageFilesWords) {
  call_.root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  call_.root.Write("Common/LangEnglish.lng", "12122\tDRILL\r\n");
  call_.root.Write("work/teil.txt", Line("B000", {{6, "DRILL"}}) + "\r\n" + Line("B000", {{6, "BOHRER"}}) + "\r\n" +
                                   Line("B000", {{6, "REIBAHLE"}}) + "\r\n");
  orvtest::CommandRun run = orvtest::RunOrv("encode m32 " + (call_.root / "work/teil.txt"));
  ASSERT_EQ(run.code, 0) << run.err;
  std::string file = call_.root.Read("work/teil.M3M");
  ASSERT_EQ(file.size(), 400u);
  EXPECT_EQ(file[250 + 9], 2);
  EXPECT_EQ(file[300 + 9], 0);
  EXPECT_EQ(file[350 + 9], 3);  // an id the file lacks keeps its German word
}

TEST_F(M32Export, WritesHeaderAndRecordsOnly) {
  ASSERT_TRUE(call_.Load());
  std::string name(60, 'N');
  name.replace(0, 10, "ABCDEFGHIJ");
  std::string file = call_.Encode(Line("0100", {}) + "\n" + Line("0400", {{0, "2"}}) + "\n", name);
  ASSERT_EQ(file.size(), 350u);
  EXPECT_EQ(call_.Files(), std::vector<std::string>{"4711.M3M"});  // no temporary file beside it
  std::string header(250, '\0');
  header[32] = 0x21;
  header[44] = 0x01;
  header.replace(80, 56, name.substr(0, 56));  // cut to its field
  header[136] = 0x01;
  EXPECT_EQ(file.substr(0, 250), header);
  EXPECT_EQ(file.substr(300, 2), "\x04\x02");
  EXPECT_TRUE(call_.diagnostics.empty());
}

TEST_F(M32Export, NoRecordNoFile) {
  ASSERT_TRUE(call_.Load());
  call_.root.Write("NC/4711.M3M", "earlier");
  call_.Call(Line("0000", {}) + "\n" + Line("A500", {}) + "\n" + Line("0100", {}), "X", "C:\\ORV\\NC\\4711.maz");
  EXPECT_EQ(call_.root.Read("NC/4711.M3M"), "earlier");
  ASSERT_EQ(call_.diagnostics.size(), 1u);
  EXPECT_EQ(call_.diagnostics[0],
            "M32Encoder: no program file written to C:\\ORV\\NC\\4711.M3M: the program text has no line that gives a "
            "record");
}

// The converter reads what the encoder wrote: the golden program, encoded
// by the library and converted by CimcoConverter, gives the golden MZK file.
TEST_F(M32Export, CimcoConverterReadsTheProgramFile) {
  call_.root.LinkFromBuild("KONVERT/CimcoConverter.so");
  ASSERT_TRUE(call_.Load());
  std::string base = orvtest::SourcePath("encoder/m32/testdata/milling_program");
  std::optional<std::string> text = platform::ReadTextFile(base + ".txt", platform::FileKind::kProgramText);
  ASSERT_TRUE(text);
  ASSERT_NE(call_.Encode(*text), "");
  orvtest::CommandRun run = orvtest::RunOrv("convert M32 " + (call_.root / "NC/4711.M3M"));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(call_.Files(), std::vector<std::string>{"4711.MZK"});
  EXPECT_EQ(call_.root.Read("NC/4711.MZK"), orvtest::ReadBytes(base + ".mzk"));
}

TEST_F(M32Export, EncodeCommand) {
  call_.root.Write("work/teil.txt", Line("0100", {}) + "\r\n" + Line("0400", {}) + "\r\n");
  orvtest::CommandRun run = orvtest::RunOrv("encode m32 " + (call_.root / "work/teil.txt"));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + (call_.root / "work/teil.M3M") + ": 2 records\n");
  EXPECT_EQ(call_.root.Read("work/teil.M3M").size(), 350u);
}

}  // namespace
