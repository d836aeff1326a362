#include "platform/texts.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_root.h"

namespace {

const platform::BuiltinText kBuiltins[] = {{1401, "Allg. Einheit"}, {1450, "Baustein"}, {1452, "\xE4mdern"}};

TEST(LoadLanguageTexts, FallsBackToBuiltins) {
  struct Case {
    const char* name;
    std::string lang;
    const char* german;   // content of LangGerman.lng, nullptr: missing
    const char* english;  // content of LangEnglish.lng
    std::string t1401, t1403, t1450;
  } cases[] = {
      {"no files", "DEU", nullptr, nullptr, "Allg. Einheit", "", "Baustein"},
      {"english missing", "ENG", "1401\tX\n", nullptr, "Allg. Einheit", "", "Baustein"},
      {"english partial", "ENG", nullptr, "1401\tGeneral unit\r\n1403\tExtra\r\n", "General unit", "Extra", "Baustein"},
      {"lower-case lang", "eng", nullptr, "1401\tGeneral unit\n", "Allg. Einheit", "", "Baustein"},
      {"trailing blank", "DEU ", "1401\tX\n", nullptr, "Allg. Einheit", "", "Baustein"},
      {"empty lang", "", "1401\tX\n", nullptr, "Allg. Einheit", "", "Baustein"},
      {"broken lines", "DEU", "garbage\n\tno id\n14x01\tbad\n1450\tBlock\n1401\n99999999999\tbig\n", nullptr,
       "Allg. Einheit", "", "Block"},
      {"outside range", "DEU", "1399\tlow\n1702\thigh\n", nullptr, "Allg. Einheit", "", "Baustein"},
      {"empty text falls back", "DEU", "1450\t\n", nullptr, "Allg. Einheit", "", "Baustein"},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    if (c.german) root.Write("Common/LangGerman.lng", c.german);
    if (c.english) root.Write("Common/LangEnglish.lng", c.english);
    platform::TextTable table(1400, 350);
    platform::LoadLanguageTexts(c.lang, table, 1401, 1701, kBuiltins, std::size(kBuiltins));
    EXPECT_EQ(table(1401), c.t1401) << c.name;
    EXPECT_EQ(table(1403), c.t1403) << c.name;
    EXPECT_EQ(table(1450), c.t1450) << c.name;
    EXPECT_EQ(table(1452), "\xE4mdern") << c.name;
  }
}

TEST(TextTable, IdsOutsideTheTableAreEmpty) {
  platform::TextTable table(1400, 350);
  table.Set(1399, "x");
  table.Set(1750, "y");
  table.Set(1749, "z");
  EXPECT_EQ(table(1399), "");
  EXPECT_EQ(table(1750), "");
  EXPECT_EQ(table(1749), "z");
  EXPECT_EQ(table(-5), "");
}

TEST(LanguageFile, HostileTextsStayTexts) {
  auto parsed = platform::ParseLanguageFile("1401\t%n%s%s%s\n1402\ta\tb\n");
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0].second, "%n%s%s%s");
  EXPECT_EQ(parsed[1].second, "a\tb");
}

}  // namespace
