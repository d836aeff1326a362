// The 640M frame: its tool file, material file, texts, record table and
// block dialog, as data and through the library's exports.
#include "editor/m640/m640_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <iterator>
#include <set>
#include <string>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/materials.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/corpus_round_trip.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/core/tool_data.h"
#include "editor/smart_m/smart_m_texts.h"
#include "platform/texts.h"
#include "platform/columns.h"
#include "platform/testing/process.h"
#include "ui/script/driver.h"

namespace editor {
namespace {

class M640FrameTest : public edtest::EditorTest {
 protected:
  M640FrameTest() : edtest::EditorTest(M640Frame()) {}
};

constexpr std::size_t kRecord = 80, kHeader = 250;

std::string Record(std::initializer_list<std::pair<std::size_t, unsigned>> bytes) {
  std::string record(kRecord, '\0');
  record[0] = 1;
  for (auto [at, value] : bytes) record[at] = static_cast<char>(value);
  return record;
}

std::string Cells(std::initializer_list<std::string> cells) {
  std::string entry;
  for (const std::string& cell : cells) AppendToolCell(entry, cell);
  return entry;
}

TEST_F(M640FrameTest, ToolRecordsBecomeEntries) {
  struct Case {
    const char* name;
    std::string record;
    std::string entry;
  } cases[] = {
      {"drill", Record({{8, 0x02}, {9, 3}, {10, 0xA0}, {11, 0x86}, {12, 0x01}}), Cells({"BOHRER", "1.", "C"})},
      {"a centre drill has three cells", Record({{8, 0x01}, {52, 0xA0}, {53, 0xBB}, {54, 0x0D}}),
       Cells({"ZE.BOH.", "0.", ""})},
      {"metric tap", Record({{8, 0x05}, {10, 1}, {12, 0x64}}), Cells({"GEW.BOHR", "M 10.", ""})},
      {"UN tap", Record({{8, 0x06}, {10, 3}, {11, 2}, {12, 1}, {13, 20}}), Cells({"GEW.BOHR", "UN 1Q-20", ""})},
      {"numbered UN tap", Record({{8, 0x04}, {10, 2}, {12, 4}, {13, 40}}), Cells({"GEW.BOHR", "UNn 4-40", ""})},
      {"PT tap", Record({{8, 0x07}, {10, 4}, {11, 1}, {12, 1}}), Cells({"GEW.BOHR", "PT 1H", ""})},
      {"unknown thread system", Record({{8, 0x08}, {10, 7}}), Cells({"GEW.BOHR", "", ""})},
      {"negative size", Record({{8, 0x0E}, {10, 0x00}, {11, 0x00}, {12, 0xFF}, {13, 0xFF}}),
       Cells({"PLANFR", "-0.655", ""})},
      {"suffix P", Record({{8, 0x13}, {9, 14}}), Cells({"KUGELFR", "0.", "P"})},
      {"unknown kind", Record({{8, 0x09}}), Cells({"SONDER", "0.", ""})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseM640ToolRecord(c.record), c.entry) << c.name;
  EXPECT_EQ(Cells({"BOHRER", "1.", "C"}).size(), 30u);
}

// The header is 250 bytes, then whole 80-byte records; an empty slot and a
// part record give nothing.
TEST_F(M640FrameTest, ToolFileByLength) {
  const std::string drill = Record({{8, 0x02}});
  std::string empty(kRecord, '\0');
  empty[8] = 0x02;
  struct Case {
    const char* name;
    std::string file;
    std::size_t entries;
    bool truncated;
  } cases[] = {
      {"shorter than the header", std::string(kHeader - 1, 'h'), 0, true},
      {"the header alone", std::string(kHeader, 'h'), 0, false},
      {"one record short of a byte", std::string(kHeader, 'h') + drill.substr(0, kRecord - 1), 0, false},
      {"one record", std::string(kHeader, 'h') + drill, 1, false},
      {"two records and an empty slot", std::string(kHeader, 'h') + drill + empty + drill, 2, false},
      {"a part record after two", std::string(kHeader, 'h') + drill + drill + drill.substr(0, 40), 2, false},
  };
  for (const Case& c : cases) {
    ToolDataResult result = ParseToolData(c.file, M640Frame().toolFileLayout, 199);
    EXPECT_EQ(result.entries.size(), c.entries) << c.name;
    EXPECT_EQ(result.truncated, c.truncated) << c.name;
  }
  std::string many(kHeader, 'h');
  for (int i = 0; i < 201; ++i) many += drill;
  ToolDataResult full = ParseToolData(many, M640Frame().toolFileLayout, 199);
  EXPECT_EQ(full.entries.size(), 199u);
  EXPECT_TRUE(full.full);
}

TEST_F(M640FrameTest, MaterialNamesFromByte898) {
  std::string file(898, 'x');
  file += std::string("GG25\0\0\0\0", 8) + std::string("\0\0C45\0\0\0", 8);
  std::vector<std::string> names = ParseMaterialNames(file, M640Frame().materialNamesOffset);
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[0], "GG25");
  EXPECT_EQ(names[1], "C45");
  EXPECT_EQ(names[2], "");
}

// The keywords are read from ids 14001 to 14134; the Smart M ids are not
// this library's.
TEST_F(M640FrameTest, SecondTextsFromTheirOwnIds) {
  EXPECT_EQ(Text2(16053), "KORREKT");
  EXPECT_EQ(Text2(16121), "ZE.BOH.");
  root.Write("Common/LangEnglish.lng", "16053\tCORRECT\r\n16083\tLINE\r\n14083\tSTRAIGHT\r\n14001\tfirst\r\n");
  root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  StartEditorLibrary(M640Frame());
  EXPECT_EQ(Text2(16053), "KORREKT");
  EXPECT_EQ(Text2(16083), "STRAIGHT");
  EXPECT_EQ(Text2(16001), "first");
  EXPECT_EQ(Text2(16002), "");
  EXPECT_EQ(Text(1444), "Punkte WKZ Sequenz");
}

// The language files hold the keywords and headings under this library's
// ids, the same texts as the Smart M editor's.
TEST_F(M640FrameTest, LanguageFilesHoldTheSecondTable) {
  for (const char* file : {"lang/LangGerman.lng", "lang/LangEnglish.lng"}) {
    auto parsed = platform::ParseLanguageFile(orvtest::ReadBytes(orvtest::SourcePath(file)));
    std::map<int, std::string> lang(parsed.begin(), parsed.end());
    for (const platform::BuiltinText& text : SmartMBuiltinTexts2()) {
      std::string builtin = text.text;
      if (!builtin.empty() && builtin.back() == '\n') builtin.pop_back();
      EXPECT_EQ(lang[text.id - 16000 + 14000], builtin) << file << " " << text.id;
    }
  }
}

TEST_F(M640FrameTest, RecordTableDeltas) {
  struct Case {
    int key;
    int idd;  // 0: no dialog
  } cases[] = {{0x04, 11038}, {0x0C, 11053}, {0x41, 11054}, {0x53, 11060}, {0x61, 11062}, {0x65, 11065},
               {0xB2, 11066}, {0xA6, 0},     {0x01, 11052}, {0x26, 11008}, {0x63, 11031}, {0xC2, 11037}};
  for (const Case& c : cases) {
    const RecordEntry* entry = M640Frame().Record(c.key);
    EXPECT_EQ(entry != nullptr ? entry->idd : 0, c.idd) << c.key;
  }
  EXPECT_EQ(M640Frame().catalogue.size(), 48u);
  // Every row of the table has its class in this library.
  for (const RecordEntry& entry : M640Frame().catalogue)
    EXPECT_NE(FindRecordDialog(entry.dialogClass), nullptr) << entry.dialogClass;
  EXPECT_EQ(M640Frame().Kinds().OfKey(0xA6), LineKind::Sequence);
}

// The Smart M corpora, opened and confirmed in this editor's dialogs: every
// line of a kind whose columns are the same comes back (the end sequence has
// no dialog here; the M code unit and the face tool line lie on other columns).
constexpr std::string_view kOtherColumns[] = {"A600", "0700", "B200"};
TEST_F(M640FrameTest, SmartMCorporaComeBackUnchanged) {
  auto same = [](std::string_view code) {
    return std::find(std::begin(kOtherColumns), std::end(kOtherColumns), code) == std::end(kOtherColumns);
  };
  edtest::CorpusRoundTrip how{.openedIn = edtest::OpenedIn::BlockDialog,
                              .opens = [same](std::string_view code, const RecordEntry*) { return same(code); },
                              .beforeOpen = {}};
  std::set<std::string> codes;
  for (const char* corpus : {"editor/smart_m/testdata/lines_01_to_0C.txt",
                             "editor/smart_m/testdata/unit_lines_08_to_66.txt",
                             "editor/smart_m/testdata/sequence_lines.txt"})
    codes.merge(edtest::RoundTripCorpus(corpus, how));
  std::set<std::string> expected;
  for (const RecordEntry& entry : M640Frame().catalogue)
    if (same(entry.code)) expected.insert(std::string(entry.code));
  EXPECT_EQ(codes, expected);
}

// ---- Through the library ----

using edtest::BlockOf;
const std::string kSep = edtest::Separator();
constexpr edtest::EditorModule kM640{"Edit/M640Editor.so", "C:\\ORV\\Edit\\M640Editor.dll", "Edit640MStart",
                                     "Edit640Zava"};

class M640EditorTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text, ui::script::Driver& driver, bool camCall = false) {
    if (!library) library = std::make_unique<edtest::EditorLibrary>(root, kM640);
    std::string out = library->Edit(text, camCall);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
  orvtest::TempRoot root;
  std::unique_ptr<edtest::EditorLibrary> library;
};

TEST_F(M640EditorTest, EntriesAndTheFramesResources) {
  root.Write("chook.m64", "[Maschinen]\r\nZeta|C:\\ORV\\Z\\\r\nAlpha|C:\\ORV\\A\\\r\n[Ende]\r\n");
  std::string common = PadToTextColumns("1     GG25");
  platform::OverwriteField(common, 44, "AUS");
  std::string block = BlockOf({{"ENr.", "0000"}, {common, "0100"}, {PadToTextColumns(" 1   X"), "A600"}});
  ui::script::Driver driver;
  driver.Expect(11000)
      .ExpectText(22235, "Zeilenmodus")
      .Click(11011)
      .Expect(11016)
      .ExpectText(11007, "C:\\ORV\\A\\cutcnd01.m64")
      .Cancel()
      .Expect(11000)
      .Click(11009)
      .Expect(11016)
      .Select(11008, "Zeta")
      .ExpectText(11007, "C:\\ORV\\Z\\toldat01.m64")
      .Cancel()
      .Expect(11000)
      .Select(11000, 1)
      .Expect(11052)
      .Focus(21107)
      .Expect(11015)
      .ExpectText(22238, "Manuell")
      .ExpectVisible(22238, false)
      .Cancel()
      .Expect(11052)
      .Cancel()
      .Expect(11000)
      .Select(11000, 2)  // A600: no dialog
      .Ok();
  EXPECT_EQ(Run(block, driver), block);

  ui::script::Driver cam;
  cam.Expect(11000).ExpectEnabled(11011, false).ExpectEnabled(11012, false).Ok();
  EXPECT_EQ(Run(block, cam, true), block);
}

// The end unit's point word brings in no end sequence; the common unit's
// KORREKT brings in the offset sequence as in Smart M.
TEST_F(M640EditorTest, SequenceBlocks) {
  std::string end = PadToTextColumns("9     ENDE");
  platform::OverwriteField(end, 47, "BELI.PKT");
  std::string endBlock = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {end, "0400"}});
  ui::script::Driver endDriver;
  endDriver.Expect(11000).ExpectVisible(11013, false).ExpectVisible(11014, false).Select(11000, 2).Expect(11038)
      .ExpectText(22014, "BELI.PKT").Ok().Expect(11000).ExpectCount(11000, 3).Ok();
  EXPECT_EQ(Run(endBlock, endDriver), endBlock);

  std::string common = PadToTextColumns("1     GG25");
  platform::OverwriteField(common, 44, "AUS");
  for (std::size_t column : {60, 73, 83}) platform::OverwriteField(common, column, "*");
  std::string block = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {common, "0100"}, {kSep, "0000"}});
  ui::script::Driver driver;
  driver.Expect(11000).Select(11000, 2).Expect(11052).Select(21110, "KORREKT").Ok().Expect(11000)
      .ExpectCount(11000, 6).ExpectRow(11000, 4, " 1" + std::string(129, ' ')).Ok();
  std::string out = Run(block, driver);
  EXPECT_NE(out.find(" 1" + std::string(129, ' ') + "A000\n"), std::string::npos) << out;
  EXPECT_NE(out.find("OFS              X         Y         WINKEL    Z"), std::string::npos) << out;
}

// The tool list comes from the control folder's tool file, and a tool import
// copies the machine's file there and rebuilds the list at once.
TEST_F(M640EditorTest, ToolFileAndImport) {
  std::string file(kHeader, 'h');
  file += Record({{8, 0x02}, {9, 3}, {10, 0xA0}, {11, 0x86}, {12, 0x01}});
  root.Write("Z/toldat01.m64", file);
  root.Write("640_M/readme.txt", "the control folder");
  root.Write("chook.m64", "[Maschinen]\r\nZeta|C:\\ORV\\Z\\\r\n[Ende]\r\n");
  std::string block = BlockOf({{"ENr.", "0000"}, {PadToTextColumns("1     BOHREN"), "2000"}, {"SNr.", "0000"},
                               {PadToTextColumns(" 1    BOHRER"), "B000"}});
  ui::script::Driver driver;
  driver.Expect(11000)
      .Select(11000, 3)
      .Expect(11014)
      .ExpectCount(22232, 9)  // the point units' built-in kinds
      .ExpectText(22239, "WKZ-Liste")
      .Cancel()
      .Expect(11000)
      .Click(11009)
      .Expect(11016)
      .Select(11008, "Zeta")
      .Ok()
      .Expect(11000)
      .Select(11000, 3)
      .Expect(11014)
      .ExpectCount(22232, 1)
      .ExpectRow(22232, 0, Cells({"BOHRER", "1.", "C"}))
      .Cancel()
      .Expect(11000)
      .Ok();
  EXPECT_EQ(Run(block, driver), block);
  EXPECT_EQ(root.Read("640_M/toldat01.m64"), file);
}

TEST(M640EditCommand, EditsABlockFile) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/M640Editor.so");
  root.Write("block.txt", "ENr.\r\n" + PadToTextColumns("WKZ") + "0000\r\n" + PadToTextColumns(" 1   T1") + "B000\r\n");
  root.Write("edit.script", "dialog 11000\nclick 11004\nselect 11000 2\nok\n");
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit m640 " + (root / "block.txt") +
                                            " --script " + (root / "edit.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::string after = root.Read("block.txt");
  EXPECT_NE(after.find(" 2  " + std::string(127, ' ') + "B000\r\n"), std::string::npos) << after;
}

}  // namespace
}  // namespace editor
