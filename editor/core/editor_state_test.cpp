// Library start-up: configuration and text table.
#include "editor/core/editor_state.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/core/matrix_i_frame.h"
#include "platform/testing/temp_root.h"

namespace editor {
namespace {

TEST(EditorStartup, LanguageChoiceAndFallback) {
  struct Case {
    const char* config;  // nullptr: no configuration file
    const char* german;  // nullptr: no file
    const char* english;
    int id;
    std::string text;
  } cases[] = {
      {nullptr, nullptr, nullptr, 1450, "Baustein"},
      {nullptr, "1450\tBlock DE\r\n", nullptr, 1450, "Block DE"},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", nullptr, nullptr, 1452, "\xE4mdern"},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", nullptr, "1452\tchange\r\n", 1452, "change"},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", nullptr, "1452\tchange\r\n", 1453, "l\xF6schen"},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", nullptr, "1403\tthree\r\n", 1403, "three"},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", nullptr, "1400\tzero\r\n1702\tpast\r\n", 1400, ""},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", nullptr, "1400\tzero\r\n1702\tpast\r\n", 1702, ""},
      {"[Common]\r\nLang|eng\r\n[Ende]\r\n", nullptr, "1450\tBlock\r\n", 1450, "Baustein"},
      {"[Common]\r\nLang|DEU \r\n[Ende]\r\n", "1450\tBlock DE\r\n", nullptr, 1450, "Baustein"},
      {"Lang|ENG\r\n[Common]\r\n[Ende]\r\n", nullptr, "1450\tBlock\r\n", 1450, "Baustein"},
      {nullptr, nullptr, nullptr, 1403, ""},
      {nullptr, nullptr, nullptr, 1701, "Simultan"},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    if (c.config) root.Write("ORV.cfg", c.config);
    if (c.german) root.Write("Common/LangGerman.lng", c.german);
    if (c.english) root.Write("Common/LangEnglish.lng", c.english);
    g_lang = "DEU";
    StartEditorLibrary(MatrixIFrame());
    EXPECT_EQ(Text(c.id), c.text) << (c.config ? c.config : "no config") << " id " << c.id;
  }
}

// The built-in table is transcribed by hand: ids in range and unique, texts
// present, and the shipped German file holds exactly these texts.
TEST(EditorStartup, BuiltinTextsAndGermanFileAgree) {
  const EditorFrame& frame = MatrixIFrame();
  std::set<int> ids;
  for (const platform::BuiltinText& t : frame.builtinTexts) {
    EXPECT_GE(t.id, frame.firstTextId);
    EXPECT_LE(t.id, frame.lastTextId);
    EXPECT_TRUE(ids.insert(t.id).second) << t.id;
    EXPECT_NE(std::string_view(t.text), "") << t.id;
  }
  EXPECT_EQ(ids.size(), 297u);
  for (int missing : {1403, 1404, 1414, 1415}) EXPECT_EQ(ids.count(missing), 0u);

  std::string german = orvtest::ReadBytes(orvtest::SourcePath("lang/LangGerman.lng"));
  std::map<int, std::string> file;
  for (auto& [id, text] : platform::ParseLanguageFile(german))
    if (id >= frame.firstTextId && id <= frame.lastTextId) file[id] = text;
  EXPECT_EQ(file.size(), ids.size());
  for (const platform::BuiltinText& t : frame.builtinTexts) EXPECT_EQ(file[t.id], t.text) << t.id;
}

}  // namespace
}  // namespace editor
