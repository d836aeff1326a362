// The transcribed templates, checked by what catches slips: line lengths and
// codes, the shape every block must have, labels used and resolved, and every
// dialog button tied to exactly one template.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "blocks/block_file.h"
#include "blocks/block_library.h"
#include "blocks/mt640_templates.h"
#include "blocks/mt640pro_templates.h"

namespace {

struct LibraryCase {
  const char* name;
  blocks::Catalogue catalogue;
  const char* endCode;
  std::vector<int> ownButtons;  // row 1 and extras
};

std::vector<LibraryCase> Libraries() {
  return {
      {"Mt640ProBlocks", blocks::Mt640ProCatalogue(), "0400",
       {30000, 30001, 30002, 30003, 30004, 30006, 30007, 30008, 30009, 30010, 30044, 30042}},
      {"Mt640Blocks", blocks::Mt640Catalogue(), "0500",
       {30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007, 30008}},
  };
}

bool IsHex(std::string_view code) {
  return code.size() == 4 && code.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

std::string Code(const std::string& line) { return line.substr(blocks::kTextColumns); }

TEST(BlockCatalogue, EveryLineIsOneProgramLineWithAHexCode) {
  for (const LibraryCase& lib : Libraries()) {
    std::set<std::string> labels;
    for (const blocks::CatalogueLine& entry : lib.catalogue.lines) {
      std::string line = entry.line;
      EXPECT_TRUE(labels.insert(entry.label).second) << lib.name << " " << entry.label << " twice";
      ASSERT_EQ(line.size(), blocks::kLineLength) << lib.name << " " << entry.label;
      EXPECT_TRUE(IsHex(Code(line))) << lib.name << " " << entry.label;
      for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << lib.name << " " << entry.label;
      // Title lines are "H..", unit lines "U<code>", the others sequence,
      // tool and shape lines of their section.
      switch (entry.label[0]) {
        case 'H': EXPECT_EQ(Code(line), "0000") << lib.name << " " << entry.label; break;
        case 'U': EXPECT_EQ(Code(line), std::string(entry.label + 1)) << lib.name << " " << entry.label; break;
        default:
          EXPECT_NE(Code(line), "0000") << lib.name << " " << entry.label;
          EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[1]))) << lib.name << " " << entry.label;
          EXPECT_NE(std::string(" RF").find(line[0]), std::string::npos) << lib.name << " " << entry.label;
      }
    }
  }
}

// Separator first (the common unit: its title), the unit title ("ENr."/"EINH")
// and the unit line of the template's code, section titles that open their
// sections, and the closing separator (none after the END unit line).
TEST(BlockCatalogue, EveryTemplateHasTheShapeOfABlock) {
  const std::string sep = blocks::SeparatorLine();
  for (const LibraryCase& lib : Libraries()) {
    std::set<std::string> used;
    for (const blocks::Template& entry : lib.catalogue.templates) {
      std::string name = std::string(lib.name) + " " + entry.code;
      std::string unknown;
      auto lines = blocks::TemplateLines(lib.catalogue, entry, &unknown);
      ASSERT_TRUE(lines) << name << ": unknown label " << unknown;
      std::istringstream labels(entry.labels);
      for (std::string label; labels >> label;) used.insert(label);
      for (const std::string& line : *lines) EXPECT_EQ(line.size(), blocks::kLineLength) << name;

      const std::string code = entry.code;
      const bool common = code == "0100", end = code == lib.endCode;
      std::size_t at = common ? 0 : 1;
      ASSERT_GE(lines->size(), at + 2) << name;
      if (!common) {
        EXPECT_EQ((*lines)[0], sep) << name;
      }
      const std::string& title = (*lines)[at];
      const std::string& unit = (*lines)[at + 1];
      EXPECT_EQ(title.substr(0, 4), common ? "Enr." : "ENr.") << name;
      EXPECT_EQ(title.substr(8, 4), common ? "MAT." : "EINH") << name;
      EXPECT_EQ(Code(unit), code) << name;
      EXPECT_EQ(unit.substr(0, 6), common ? "0     " : "1     ") << name;
      // The unit name (the common unit: its material) from column 6, ENDE from 8.
      if (common) {
        EXPECT_EQ(unit.substr(6, 4), "C45 ") << name;
      } else if (end) {
        EXPECT_EQ(unit.substr(6, 7), "  ENDE ") << name;
      } else {
        EXPECT_NE(unit[6], ' ') << name;
      }
      EXPECT_EQ(lines->back(), end ? unit : sep) << name;
      // Between the unit line and the closing separator: sections, each a
      // title line followed by at least one line of its own.
      std::size_t stop = lines->size() - (end ? 0 : 1);
      for (std::size_t i = at + 2; i < stop; ++i) {
        const std::string& line = (*lines)[i];
        EXPECT_NE(line, sep) << name << " line " << i;
        if (Code(line) != "0000") continue;
        std::string head = line.substr(0, 4);
        EXPECT_TRUE(head == "SEQ " || head == "SNr." || head == "FRM " || head == "ENr.") << name << " line " << i;
        ASSERT_LT(i + 1, stop) << name << " ends with a title";
        EXPECT_NE(Code((*lines)[i + 1]), "0000") << name << " line " << i << " has an empty section";
      }
    }
    for (const blocks::CatalogueLine& entry : lib.catalogue.lines)
      EXPECT_TRUE(used.count(entry.label)) << lib.name << " " << entry.label << " is never written";
  }
}

TEST(BlockCatalogue, EveryButtonWritesOneTemplate) {
  for (const LibraryCase& lib : Libraries()) {
    std::vector<int> buttons = lib.ownButtons;
    for (int id = 30011; id <= 30041; ++id) buttons.push_back(id);
    buttons.push_back(30043);
    buttons.push_back(30046);
    std::map<int, int> uses;
    for (const blocks::Template& entry : lib.catalogue.templates) {
      if (entry.button != 0) ++uses[entry.button];
      EXPECT_EQ(entry.button == 0, std::string(entry.code) == "0100") << lib.name << " " << entry.code;
      EXPECT_EQ(blocks::FindTemplateByCode(lib.catalogue, entry.code), &entry) << lib.name << " " << entry.code;
    }
    for (int id : buttons) EXPECT_EQ(uses[id], 1) << lib.name << " button " << id;
    EXPECT_EQ(uses.size(), buttons.size()) << lib.name;
  }
}

TEST(BlockFile, LinesInWordsAndTheFileFormat) {
  std::string empty = blocks::EmptySectionLine("B902");
  EXPECT_EQ(empty, " 1" + std::string(129, ' ') + "B902");
  std::string contour = blocks::ContourLine("CB02");
  EXPECT_EQ(contour, " 1     LINIE" + std::string(119, ' ') + "CB02");
  EXPECT_EQ(blocks::SeparatorLine(), std::string(131, '-') + "0000");
  std::vector<std::string> lines = {empty, contour};
  EXPECT_EQ(blocks::BlockFileBytes(lines), empty + "\r\n" + contour + "\r\n*\r\n");
}

}  // namespace
