// The Smart M frame data: its tool records, built-in lists and texts.
#include "editor/smart_m/smart_m_frame.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "editor/core/editor_state.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/core/tool_data.h"
#include "editor/smart_m/smart_m_tool_record.h"
#include "editor/smart_m/smart_m_texts.h"
#include "platform/texts.h"

namespace editor {
namespace {

class SmartMFrameTest : public edtest::EditorTest {
 protected:
  SmartMFrameTest() : edtest::EditorTest(SmartMFrame()) {}
};

std::string Record(std::initializer_list<std::pair<std::size_t, unsigned>> bytes) {
  std::string record(kToolRecordSize, '\0');
  record[0] = 1;
  for (auto [at, value] : bytes) record[at] = static_cast<char>(value);
  return record;
}

std::string Cells(std::initializer_list<std::string> cells) {
  std::string entry;
  for (const std::string& cell : cells) AppendToolCell(entry, cell);
  return entry;
}

TEST_F(SmartMFrameTest, ToolRecordsBecomeEntries) {
  struct Case {
    const char* name;
    std::string record;
    std::string entry;
  } cases[] = {
      {"drill", Record({{8, 0x02}, {10, 3}, {20, 0x40}, {21, 0x4B}, {22, 0x4C}}), Cells({"BOHRER", "5.", "C"})},
      {"centre drill angle", Record({{8, 0x01}, {52, 0xA0}, {53, 0xBB}, {54, 0x0D}}), Cells({"ZE.BOH.", "0.", "", "90"})},
      {"negative angle cut toward zero", Record({{8, 0x01}, {52, 0x01}, {53, 0x00}, {54, 0xFF}, {55, 0xFF}}),
       Cells({"ZE.BOH.", "0.", "", "-6"})},
      {"metric tap", Record({{8, 0x04}, {20, 1}, {22, 0x64}}), Cells({"GEW.BOHR", "M 10.", ""})},
      {"UN tap", Record({{8, 0x06}, {20, 3}, {21, 1}, {22, 1}, {23, 13}}), Cells({"GEW.BOHR", "UN 1H-13", ""})},
      {"unknown thread system", Record({{8, 0x08}, {20, 9}}), Cells({"GEW.BOHR", "", ""})},
      {"suffix J", Record({{8, 0x0F}, {10, 9}}), Cells({"SCHAFTFR", "0.", "J"})},
      {"suffix P", Record({{8, 0x13}, {10, 14}}), Cells({"KUGELFR", "0.", "P"})},
      {"suffix 25 has no letter", Record({{8, 0x0D}, {10, 25}}), Cells({"KRS.FRA", "0.", ""})},
      {"negative size", Record({{8, 0x0E}, {20, 0xFF}, {21, 0xFF}, {22, 0xFF}, {23, 0xFF}}), Cells({"PLANFR", "-0.", ""})},
      {"unknown kind", Record({{8, 0x21}}), Cells({"SONDER", "0.", ""})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSmartMToolRecord(c.record), c.entry) << c.name;
  EXPECT_EQ(Cells({"BOHRER", "5.", "C"}).size(), 30u);
}

TEST_F(SmartMFrameTest, ToolFileHasOneHeaderBlock) {
  // Header with S = 4 at byte 160, the skipped block, an empty slot, a tool,
  // and a part record that is ignored.
  std::string file(252, '\0');
  file[160] = 4;
  file += std::string(4, '\x55');
  file += std::string(kToolRecordSize, '\0');
  file += Record({{8, 0x12}});
  file += std::string(100, '\x01');
  ToolDataResult result = ParseToolData(file, SmartMFrame().toolFileLayout, 199);
  ASSERT_EQ(result.entries.size(), 1u);
  EXPECT_EQ(result.entries[0], Cells({"TASTER", "0.", ""}));

  file.resize(200);
  EXPECT_TRUE(ParseToolData(file, SmartMFrame().toolFileLayout, 199).entries.empty());
}

TEST_F(SmartMFrameTest, BuiltInToolKindsByUnit) {
  struct Case {
    const char* key;
    std::vector<std::string> kinds;
  } cases[] = {
      {"2BWkz", {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.", "R.BOHR.", "KRS.FRA", "SCHAFTFR"}},
      {"06Wkz", {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.", "R.BOHR.", "KRS.FRA", "PLANFR",
                 "SCHAFTFR", "ENTSPAN", "TASTER", "KUGELFR"}},
      {"08Wkz", {"TASTER"}},
      {"60Wkz", {"SCHAFTFR", "PLANFR", "KUGELFR"}},
      {"53Wkz", {"KRS.FRA", "ZE.BOH."}},
      {"63Wkz", {"SCHAFTFR", "KUGELFR", "KRS.FRA", "ZE.BOH."}},
      {"61Wkz", {"SCHAFTFR", "KUGELFR"}},
      {"", {"SCHAFTFR", "KUGELFR"}},
  };
  for (const Case& c : cases) {
    g_unitToolKey = c.key;
    ReloadToolList();
    EXPECT_EQ(g_toolList, c.kinds) << c.key;
  }
}

TEST_F(SmartMFrameTest, TextsAndCatalogue) {
  EXPECT_EQ(SmartMBuiltinTexts().size(), 166u);
  EXPECT_EQ(Text(1403), "AGP Einheit");
  EXPECT_EQ(Text(1567), "");
  EXPECT_EQ(Text(1452), "\xE4mdern");
  EXPECT_EQ(Text2(16053), "KORREKT");
  EXPECT_EQ(Text2(16134), "SONDER");
  EXPECT_EQ(Text2(16001), "");
  // Each heading: 131 columns, the title code and a line end.
  for (int id : {16040, 16041, 16042, 16044}) {
    EXPECT_EQ(Text2(id).size(), 136u) << id;
    EXPECT_EQ(Text2(id).substr(131), "0000\n") << id;
  }
  EXPECT_EQ(Text2(16044).substr(90, 10), "S      M/B");
  const EditorFrame& frame = SmartMFrame();
  EXPECT_EQ(frame.endSequenceWord, "BELI.PKT");
  ASSERT_EQ(frame.sequenceTemplates.size(), 4u);
  EXPECT_EQ(frame.sequenceTemplates[3].heading.size(), 131u);

  // Every catalogue code: its key, a kind that agrees with the ranges, one row each.
  LineKinds kinds = frame.Kinds();
  std::set<int> keys;
  for (const RecordEntry& entry : frame.catalogue) {
    EXPECT_EQ(RecordKey(entry.code), entry.key) << entry.code;
    EXPECT_EQ(kinds.OfKey(entry.key), entry.kind) << entry.code;
    EXPECT_TRUE(keys.insert(entry.key).second) << entry.code;
  }
  EXPECT_EQ(keys.size(), 49u);
  EXPECT_EQ(kinds.OfKey(0xA3), LineKind::Sequence);
  EXPECT_EQ(kinds.OfKey(0xB4), LineKind::None);
}

// The German language file holds the built-in German texts.
TEST_F(SmartMFrameTest, GermanLanguageFileAgreesWithBuiltins) {
  auto parsed = platform::ParseLanguageFile(orvtest::ReadBytes(orvtest::SourcePath("lang/LangGerman.lng")));
  std::map<int, std::string> lang(parsed.begin(), parsed.end());
  for (auto table : {SmartMBuiltinTexts(), SmartMBuiltinTexts2()})
    for (const platform::BuiltinText& text : table) {
      std::string builtin = text.text;
      // A language file line holds no line end: a heading is its columns and code.
      if (!builtin.empty() && builtin.back() == '\n') builtin.pop_back();
      // The Matrix I editor has no text for these, and the file holds none.
      bool absent = text.id == 1403 || text.id == 1404 || text.id == 1414 || text.id == 1415;
      EXPECT_EQ(lang[text.id], absent ? "" : builtin) << text.id;
    }
}

}  // namespace
}  // namespace editor
