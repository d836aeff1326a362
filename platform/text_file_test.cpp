#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_root.h"

namespace {

TEST(TextFile, ReadsCrLfAndLoneLf) {
  orvtest::TempRoot root;
  struct Case {
    std::string disk;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"lone\rcr\r\n", {"lone\rcr"}},
      {"", {}},
      {"\xE4\xF6\xFC\r\n", {"\xE4\xF6\xFC"}},
      {"a\r", {"a\r"}},
      {"\r\r\nx\r\ny\rz", {"\r", "x", "y\rz"}},
      {"\r\n", {""}},
      {std::string(70000, 'x') + "\r\n" + std::string(70000, 'y'), {std::string(70000, 'x'), std::string(70000, 'y')}},
  };
  for (const Case& c : cases) {
    root.Write("t.txt", c.disk);
    auto lines = platform::ReadTextLines("C:\\ORV\\T.TXT", platform::FileKind::kBlockText);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, c.lines) << c.disk;
  }
  EXPECT_FALSE(platform::ReadTextLines("C:\\ORV\\missing.txt", platform::FileKind::kBlockText).has_value());
}

TEST(TextFile, WritesCrLf) {
  orvtest::TempRoot root;
  ASSERT_TRUE(platform::WriteTextLines("C:\\ORV\\out.txt", {"[Common]", "Lang|DEU", "*"}));
  EXPECT_EQ(root.Read("out.txt"), "[Common]\r\nLang|DEU\r\n*\r\n");
  ASSERT_TRUE(platform::WriteTextFile("C:\\ORV\\out.txt", "x\ny"));
  EXPECT_EQ(root.Read("out.txt"), "x\r\ny");
}

}  // namespace
