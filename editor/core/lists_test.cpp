// Material names, machine list and thread designations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/core/machine_list.h"
#include "editor/core/materials.h"
#include "editor/core/thread_designation.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

TEST(Materials, NamesFromTheFile) {
  std::string file(kMaterialNamesOffset, 'h');
  const char* names[16] = {"GG25", "ABCDEFGH", "\0\0X5", "", "C45", "\0\0\0\0\0\0\0\0", "A\0B", "15CrMo5"};
  for (int i = 0; i < 16; ++i) {
    std::string cell(kMaterialNameSize, '\0');
    if (names[i] != nullptr) {
      std::string_view text(names[i], i == 2 ? 4 : i == 6 ? 3 : std::char_traits<char>::length(names[i]));
      cell.replace(0, text.size(), text);
    }
    file += cell;
  }
  ASSERT_EQ(file.size(), 1580u);
  std::vector<std::string> got = ParseMaterialNames(file);
  ASSERT_EQ(got.size(), 16u);
  EXPECT_THAT(std::vector<std::string>(got.begin(), got.begin() + 8),
              ElementsAre("GG25", "ABCDEFGH", "X5", "", "C45", "", "A", "15CrMo5"));
  EXPECT_EQ(got[15], "");

  EXPECT_EQ(ParseMaterialNames(std::string(1000, 'x')), std::vector<std::string>(16));
  // A file that ends inside the names: what is there, the rest empty.
  std::vector<std::string> partial = ParseMaterialNames(std::string(kMaterialNamesOffset, '\0') + std::string("GGG45\0\0\0ST5", 11));
  EXPECT_EQ(partial[0], "GGG45");
  EXPECT_EQ(partial[1], "ST5");
  EXPECT_EQ(partial[2], "");
  // Bytes past the 16 names are not read.
  EXPECT_EQ(ParseMaterialNames(file + std::string(5000, 'z')), got);
}

TEST(MachineList, Sections) {
  MachineList list = ParseMachineList({"before|x\\", "[Maschinen]", "MCNC02|C:\\M2\\", "MCNC01|C:\\M1\\", "nobar",
                                       "[Ende]", "after|y\\"},
                                      100);
  EXPECT_THAT(list.listed, ElementsAre("MCNC02", "MCNC01", ""));
  EXPECT_EQ(MachineFolder(list, "MCNC01", 3), "C:\\M1\\");
  EXPECT_EQ(MachineFolder(list, "", 3), "nobar");
  EXPECT_EQ(MachineFolder(list, "after", 3), std::nullopt);

  // A second section writes the table again from index 0 and lists its names too.
  MachineList twice = ParseMachineList({"[Maschinen]", "A|a\\", "B|b\\", "[Ende]", "[Maschinen]", "C|c\\", "[Ende]"}, 100);
  EXPECT_THAT(twice.listed, ElementsAre("A", "B", "C"));
  EXPECT_EQ(MachineFolder(twice, "A", 3), std::nullopt);
  EXPECT_EQ(MachineFolder(twice, "C", 3), "c\\");
  EXPECT_EQ(MachineFolder(twice, "B", 3), "b\\");

  // Duplicate names: the last one in file order wins.
  EXPECT_EQ(MachineFolder(ParseMachineList({"[Maschinen]", "A|1", "A|2"}, 100), "A", 2), "2");

  std::vector<std::string> many{"[Maschinen]"};
  for (int i = 0; i < 150; ++i) many.push_back("M" + std::to_string(i) + "|f");
  MachineList full = ParseMachineList(many, 100);
  EXPECT_EQ(full.machines.size(), 100u);
  EXPECT_EQ(full.listed.size(), 100u);
  EXPECT_TRUE(full.full);
}

TEST(ThreadDesignation, Kinds) {
  struct Case {
    ThreadKind kind;
    ThreadInputs in;
    std::optional<std::string> result;
  } cases[] = {
      {ThreadKind::Metric, {.metricSize = "10"}, "M 10"},
      {ThreadKind::Metric, {}, std::nullopt},
      {ThreadKind::Un, {.unFraction = "1/8", .unSize = "5", .unThreads = "11"}, "UN 5E-11"},
      {ThreadKind::Un, {.unFraction = "1/8", .unSize = "5"}, "UN 5E-"},
      {ThreadKind::Un, {.unFraction = "3/8", .unSize = "5", .unThreads = "11"}, "UN 511"},
      {ThreadKind::Un, {.unFraction = "1/2", .unThreads = "11"}, std::nullopt},
      {ThreadKind::UnNumbered, {.unNumber = "10-24"}, "UNn 10-24"},
      {ThreadKind::UnNumbered, {.unFraction = "1/2"}, std::nullopt},
      {ThreadKind::PipeRegular, {.pipeFraction = "1/2", .pipeSize = "3"}, "PT 3H"},
      {ThreadKind::PipeFine, {.pipeFraction = "1/16", .pipeSize = "3"}, "PF 3S"},
      {ThreadKind::PipeStandard, {.pipeFraction = "1/4", .pipeSize = "x"}, "PS xQ"},
      {ThreadKind::PipeStandard, {.pipeFraction = "1/4"}, std::nullopt},
      {ThreadKind::PipeRegular, {.pipeFraction = "1/2 ", .pipeSize = "3"}, "PT 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildThreadDesignation(c.kind, c.in), c.result);
  EXPECT_EQ(ThreadKindSuffix(ThreadKind::UnNumbered), "-UNn");
  EXPECT_EQ(ThreadKindSuffix(ThreadKind::PipeStandard), "-PS");
}

}  // namespace
}  // namespace editor
