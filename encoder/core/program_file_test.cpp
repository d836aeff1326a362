#include "encoder/core/program_file.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFile, PathTakesTheExtensionInPlaceOfTheLastThreeCharacters) {
  struct Case {
    const char* output;
    const char* want;
  } cases[] = {
      {"C:\\ORV\\NC\\4711.pbf", "C:\\ORV\\NC\\4711.PBF"},
      {"/tmp/teil.txt", "/tmp/teil.PBF"},
      {"ab", "PBF"},
      {"", "PBF"},
  };
  for (const Case& c : cases) EXPECT_EQ(encoder::ProgramFilePath(c.output, "PBF"), c.want) << c.output;
}

// Header, setup block, records and layout list in this order, each length
// in its field; a length its field cannot hold gives no file.
TEST(ProgramFile, SectionsAndLengthFields) {
  using encoder::Section;
  constexpr encoder::HeaderByte constants[] = {{32, 0x18}, {136, 0x01}};
  constexpr encoder::LengthField lengths[] = {
      {160, 2, Section::Setup}, {164, 2, Section::Records}, {168, 2, Section::Layout}};
  encoder::HeaderLayout header{.size = 250, .constants = constants, .nameAt = 80, .nameWidth = 56, .lengths = lengths};
  std::string setup(500, '\0'), records(200, 'r'), layout(24, 'l');
  std::string why;
  std::optional<std::string> file =
      encoder::AssembleProgramFile(header, std::string(60, 'N'), {setup, records, layout}, &why);
  ASSERT_TRUE(file) << why;
  ASSERT_EQ(file->size(), 250u + 500 + 200 + 24);
  EXPECT_EQ(file->substr(80, 56), std::string(56, 'N'));  // the name is cut to its field
  EXPECT_EQ((*file)[32], 0x18);
  EXPECT_EQ((*file)[136], 0x01);
  EXPECT_EQ(file->substr(160, 12), std::string("\xF4\x01\0\0\xC8\0\0\0\x18\0\0\0", 12));
  EXPECT_EQ(file->substr(750), records + layout);

  std::string tooLong(65536, 'r');
  EXPECT_FALSE(encoder::AssembleProgramFile(header, "N", {setup, tooLong, layout}, &why));
  EXPECT_EQ(why, "record data of 65536 bytes does not fit the header's 16-bit length field");
}

}  // namespace
