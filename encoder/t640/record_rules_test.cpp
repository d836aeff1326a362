// The side keywords of the two modes and the suffix codes that the tool
// fields share.
#include <gtest/gtest.h>

#include "encoder/core/conversions.h"
#include "encoder/core/keywords.h"
#include "encoder/t640/record_rules.h"

namespace {

// Mode 2 is mode 1 plus 16, with the lower-case words 16 higher again:
// catches a slip in either table.
TEST(SideKeywords, ModesAgree) {
  ASSERT_EQ(std::size(t640::kSideTurning), 8u);
  ASSERT_EQ(std::size(t640::kSideMilling), 16u);
  for (const encoder::Keyword& k : t640::kSideTurning) {
    std::string lower(k.word);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    EXPECT_EQ(encoder::LookUpKeyword(t640::kSideMilling, k.word), k.code + 16) << k.word;
    EXPECT_EQ(encoder::LookUpKeyword(t640::kSideMilling, lower), k.code + 32) << lower;
    EXPECT_EQ(encoder::LookUpKeyword(t640::kSideTurning, lower), 0) << lower;
  }
  EXPECT_EQ(encoder::LookUpKeyword(t640::kSideMilling, "Aus"), 0);
  EXPECT_EQ(encoder::LookUpKeyword(t640::kSideMilling, "ini"), 36);
}

TEST(ToolSuffix, Codes) {
  const std::pair<const char*, int> cases[] = {{"A", 1}, {"H", 8}, {"I", 0}, {"J", 9}, {"N", 13}, {"O", 0},
                                               {"P", 14}, {"Z", 24}, {"a", 0}, {"1", 0}, {"", 0}};
  for (auto [text, code] : cases) EXPECT_EQ(encoder::ToolSuffixCode(text), code) << text;
}

}  // namespace
