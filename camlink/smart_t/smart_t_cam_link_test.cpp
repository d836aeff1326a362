// The Smart T add-in through its exports: its result, its files and texts.
#include <gtest/gtest.h>

#include "camlink/matrix_i/testing/matrix_blocks.h"
#include "camlink/testing/loaded_addin.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace {

TEST(SmartTCamLink, OnePassReturnsZero) {
  orvtest::TempRoot root;
  camtest::LoadedAddIn addIn(root, "SmartTCamLink");
  EXPECT_EQ(addIn.Version(1650), 1650);
  std::string block = mitest::UnitBlock("4000", "ZY");
  root.Write("Smart_T/Linie.tba", platform::ToTextMode(block + "*\n"));
  root.Write("TMP/Anfrage.tba", "EARLIER");
  ui::script::Driver driver;
  driver.Expect(19000)
      .ExpectCaption("Baustein erzeugen")
      .Click(19006).File("Linie.tba")
      .Ok()
      .Expect(19001)
      .Click(19009).File("Linie2");
  EXPECT_EQ(addIn.Main(driver), 0);
  // No request for a contour on "ZY"; the block handed over and saved.
  EXPECT_EQ(root.Read("TMP/Anfrage.tba"), "EARLIER");
  EXPECT_EQ(root.Read("TMP/chook.tba"), platform::ToTextMode(block));
  EXPECT_TRUE(root.Has("Smart_T/Linie2.tba"));
  driver.Expect(19000).Cancel();
  EXPECT_EQ(addIn.Main(driver), 0);
}

}  // namespace

namespace {

// The macro manager's program: the common unit up to the first sequence
// row, the macros renumbered in order, the end unit numbered on without the
// end block's separators.
TEST(SmartTCamLink, TheMacroManagersProgram) {
  orvtest::TempRoot root;
  camtest::LoadedAddIn addIn(root, "SmartTCamLink");
  root.Write("Edit/SmartTBlocks.so",
             orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so"));
  std::string separator = camtest::Line(edtest::Separator(), "0000");
  std::string common = camtest::Line("ENr.  MAT", "0000") + camtest::Line("0     ST37", "0100");
  root.Write("TMP/next_block1", platform::ToTextMode(common + camtest::Line(" 1    B.MIT", "A100") + "*\n"));
  std::string end = camtest::Line("ENr.  EINH", "0000") + camtest::Line("1     ENDE", "0400");
  root.Write("TMP/next_block4", platform::ToTextMode(separator + end + separator + "*\n"));
  std::string bohren = mitest::UnitBlock("2000", "XC") + separator, linie = mitest::UnitBlock("4000", "XC") + separator;
  root.Write("Smart_T/A.tba", platform::ToTextMode(bohren + "*\n"));
  root.Write("Smart_T/B.tba", platform::ToTextMode(linie + "*\n"));
  auto numbered = [](std::string block, char number) {
    block.erase(0, 136);
    block[136] = number;
    return block;
  };
  std::string program = common + numbered(bohren, '1') + numbered(linie, '2') + end;
  program[program.size() - 136] = '3';
  std::vector<std::string> rows;
  for (std::size_t pos = 0; pos < program.size(); pos += 136) rows.push_back(program.substr(pos, 131));
  ui::script::Driver driver;
  driver.Expect(19000)
      .Click(19025)
      .Expect(19003)
      .ExpectEnabled(19026, false)
      .ExpectEnabled(19021)
      .Select(19011, 0).Click(19010)
      .Select(19011, 1).Click(19010)
      .Click(19022)
      .ExpectCount(19013, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) driver.ExpectRow(19013, static_cast<int>(i), rows[i]);
  driver.Ok().Expect(19000).Cancel();
  EXPECT_EQ(addIn.Main(driver), 0);
  EXPECT_EQ(root.Read("TMP/modes"), "1 4 ");
}

}  // namespace
