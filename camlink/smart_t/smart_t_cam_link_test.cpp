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
