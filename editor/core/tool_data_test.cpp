#include "editor/core/tool_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/core/matrix_i_frame.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

// A tool record with the given bytes set.
std::string Record(std::initializer_list<std::pair<int, int>> bytes) {
  std::string record(kToolRecordSize, '\0');
  record[0] = 1;
  for (auto [at, value] : bytes) record[static_cast<std::size_t>(at)] = static_cast<char>(value);
  return record;
}

std::string Header(std::uint32_t l1, std::uint32_t l2) {
  std::string header(ToolFileLayout{}.headerSize, '\0');
  for (int i = 0; i < 4; ++i) {
    header[160 + i] = static_cast<char>(l1 >> (8 * i));
    header[164 + i] = static_cast<char>(l2 >> (8 * i));
  }
  return header;
}

std::string Cells(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  std::string out;
  for (std::string_view cell : {a, b, c, d}) {
    out += cell;
    out.append(kToolCellWidth - std::min(kToolCellWidth, cell.size()), ' ');
  }
  return out;
}

TEST(ToolData, RecordsBecomeEntries) {
  struct Case {
    std::string record;
    std::string entry;
  } cases[] = {
      {Record({{8, 0x02}, {9, 1}, {20, 0x00}, {21, 0x2D}, {22, 0x31}, {23, 0x01}}), Cells("BOHRER", "AUS", "20.", "")},
      {Record({{8, 0x0F}, {9, 5}, {10, 9}, {20, 0x18}, {21, 0xFC}, {22, 0xFF}, {23, 0xFF}}),
       Cells("SCHAFTFR", "PLAi", "-0.001", "J")},
      {Record({{8, 0x01}, {20, 0x60}, {21, 0x79}, {22, 0xAF}, {23, 0x00}}), Cells("ZE.BOH.", "", "11.5", "")},
      {Record({{8, 0x04}, {20, 3}, {21, 1}, {22, 1}, {23, 13}}), Cells("GEW.BOHR", "", "UN 1H-13", "")},
      {Record({{8, 0x05}, {20, 2}, {22, 4}, {23, 40}}), Cells("GEW.BOHR", "", "UNn 4-40", "")},
      {Record({{8, 0x06}, {20, 4}, {21, 2}, {22, 1}}), Cells("GEW.BOHR", "", "PT 1Q", "")},
      {Record({{8, 0x07}, {20, 5}, {21, 9}, {22, 3}}), Cells("GEW.BOHR", "", "PF 3", "")},
      {Record({{8, 0x08}, {20, 6}, {21, 4}, {22, 2}}), Cells("GEW.BOHR", "", "PS 2S", "")},
      {Record({{8, 0x04}, {20, 1}, {22, 50}, {23, 0}}), Cells("GEW.BOHR", "", "M 5.", "")},
      {Record({{8, 0x04}, {20, 1}, {22, 0x7D}, {23, 0x00}}), Cells("GEW.BOHR", "", "M 12.5", "")},
      {Record({{8, 0x04}, {20, 9}}), Cells("GEW.BOHR", "", "", "")},
      {Record({{8, 0x2B}, {9, 6}, {10, 25}}), Cells("T.SONDER", "", "0.", "")},
      {Record({{8, 0x99}, {9, 3}, {10, 24}}), Cells("SONDER", "PLA", "0.", "Z")},
      {Record({{8, 0x21}, {20, 0xFF}, {21, 0xFF}, {22, 0xFF}, {23, 0x7F}}), Cells("DREHEN", "", "2147.484", "")},
      {Record({{8, 0x22}, {20, 0x00}, {21, 0x00}, {22, 0x00}, {23, 0x80}}), Cells("NUTEN", "", "2147.484", "")},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseToolRecord(c.record), c.entry);
}

TEST(ToolData, SuffixLetters) {
  std::string letters;
  for (int n = 0; n <= 25; ++n) letters += ToolSuffixLetter(n).empty() ? "." : ToolSuffixLetter(n);
  EXPECT_EQ(letters, ".ABCDEFGHJKLMNPQRSTUVWXYZ.");
}

TEST(ToolData, FileLayout) {
  std::string drill = Record({{8, 0x02}});
  std::string empty(kToolRecordSize, '\0');
  {
    // Both header blocks are skipped; empty slots and a short tail are not tools.
    std::string file = Header(3, 5) + "abc" + "defgh" + drill + empty + Record({{8, 0x03}}) + "partial";
    ToolDataResult result = ParseToolData(file, ToolFileLayout{}, 199);
    EXPECT_THAT(result.entries, ElementsAre(Cells("BOHRER", "", "0.", ""), Cells("REIBAHLE", "", "0.", "")));
    EXPECT_FALSE(result.truncated);
    EXPECT_FALSE(result.full);
  }
  {
    ToolDataResult result = ParseToolData(std::string(200, '\0'), ToolFileLayout{}, 199);
    EXPECT_TRUE(result.truncated);
    EXPECT_TRUE(result.entries.empty());
  }
  {
    // The blocks claim more bytes than the file has, also past 4 GiB in sum.
    EXPECT_TRUE(ParseToolData(Header(10, 0) + "short", ToolFileLayout{}, 199).truncated);
    EXPECT_TRUE(ParseToolData(Header(0xFFFFFFFF, 0xFFFFFFFF) + drill, ToolFileLayout{}, 199).truncated);
  }
  {
    std::string file = Header(0, 0);
    for (int i = 0; i < 250; ++i) file += drill;
    ToolDataResult result = ParseToolData(file, ToolFileLayout{}, 199);
    EXPECT_EQ(result.entries.size(), 199u);
    EXPECT_TRUE(result.full);
  }
  {
    // A layout without header blocks, its empty slots marked at byte 4.
    std::string record = Record({{4, 1}, {8, 0x03}});
    std::string skipped = Record({{8, 0x02}});
    skipped[4] = 0;
    ToolDataResult result = ParseToolData(std::string(250, '\xFF') + record + skipped, {250, false, 4}, 199);
    EXPECT_THAT(result.entries, ElementsAre(Cells("REIBAHLE", "", "0.", "")));
  }
}

TEST(ToolData, DefaultKindsByUnit) {
  const EditorFrame& frame = MatrixIFrame();
  struct Case {
    std::string_view key;
    std::vector<std::string> kinds;
  } cases[] = {
      {"31Wkz", {"DREHEN"}},
      {"34Wkz", {"GEWINDE"}},
      {"2BWkz", {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.", "R.BOHR.", "KRS.FRA", "SCHAFTFR"}},
      {"06Wkz", {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.", "R.BOHR.", "KRS.FRA", "PLANFR",
                 "SCHAFTFR", "ENTSPAN", "TASTER", "KUGELFR"}},
      {"60Wkz", {"SCHAFTFR", "PLANFR", "KUGELFR"}},
      {"53Wkz", {"KRS.FRA", "ZE.BOH."}},
      {"63Wkz", {"SCHAFTFR", "KUGELFR", "KRS.FRA", "ZE.BOH."}},
      {"61Wkz", {"SCHAFTFR", "KUGELFR"}},
      {"", {"SCHAFTFR", "KUGELFR"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DefaultToolKindsFor(frame.defaultToolKinds, frame.fallbackToolKinds, c.key), c.kinds) << c.key;
}

}  // namespace
}  // namespace editor
