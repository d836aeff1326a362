// The keyword texts: the language files ship the built-in words, a language
// file's words replace them slot by slot, and the record tables compare with
// what is loaded.
#include <gtest/gtest.h>

#include <filesystem>

#include "encoder/m32/m32_texts.h"
#include "encoder/m32/record_test_support.h"
#include "platform/files.h"
#include "platform/testing/temp_root.h"

namespace {

using m32_test::Line;

TEST(M32Texts, LanguageFilesHoldTheBuiltInWords) {
  for (const char* file : {"lang/LangGerman.lng", "lang/LangEnglish.lng"}) {
    std::optional<std::string> content = platform::ReadFile(orvtest::SourcePath(file), platform::FileKind::kLanguage);
    ASSERT_TRUE(content) << file;
    std::map<int, std::string> texts;
    for (auto& [id, text] : platform::ParseLanguageFile(*content)) texts[id] = text;
    for (const platform::BuiltinText& t : m32::DefaultTexts()) EXPECT_EQ(texts[t.id], t.text) << file << " " << t.id;
    EXPECT_EQ(texts.count(m32::kFirstTextId), 0u) << file;  // ids 12001-12050 have no text
  }
}

TEST(M32Texts, LanguageFileWordsReplaceTheDefaults) {
  {
    orvtest::TempRoot root;
    root.Write("ORV.cfg", "[Common]\r\nLang|DEU\r\nSpec|INCH\r\n[Ende]\r\n");
    root.Write("Common/LangGerman.lng", "12001\tEINS\r\n12074\tPUNKT\r\n12099\t\r\n");
    m32::StartUp();
    EXPECT_EQ(m32::InchFactor(), 10);
    EXPECT_EQ(m32::Slot(1), "EINS");
    EXPECT_EQ(m32::Slot(2), "");           // no default
    EXPECT_EQ(m32::Slot(99), "FEST");      // an empty text takes the default
    EXPECT_EQ(m32::Slot(134), "SONDER");
    std::string records = m32_test::Encode(Line("C000", {{8, "PUNKT"}}) + "\n" + Line("C000", {{8, "PKT"}}) + "\n");
    ASSERT_EQ(records.size(), 100u);
    EXPECT_EQ(records[6], 1);
    EXPECT_EQ(records[56], 0);
  }
  // Back to the build root's texts for the other tests.
  m32::StartUp();
  EXPECT_EQ(m32::Slot(74), "PKT");
}

TEST(M32Texts, AnotherLanguageGivesTheDefaults) {
  {
    orvtest::TempRoot root;
    root.Write("ORV.cfg", "[Common]\r\nLang|FRA\r\n[Ende]\r\n");
    m32::StartUp();
    EXPECT_EQ(m32::Slot(51), "AUS");
    EXPECT_EQ(m32::Slot(1), "");
  }
  m32::StartUp();
}

}  // namespace
