// The T Plus add-in through its exports, loaded as the host loads it, with
// its dialogs answered by scripts.
#include <gtest/gtest.h>

#include <memory>

#include "camlink/testing/addin_fixture.h"
#include "camlink/testing/loaded_addin.h"
#include "camlink/testing/other_run.h"
#include "platform/diagnostic_lines.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/text_file.h"
#include "ui/script/driver.h"

namespace {

using camtest::Line;
using camtest::UnitBlock;

constexpr int kMainResult = static_cast<int>(0x80000000u);

class TPlusCamLink : public ::testing::Test {
 protected:
  int Version(int host) const { return addIn.Version(host); }
  int Main(ui::script::Driver& driver) const { return addIn.Main(driver); }
  orvtest::TempRoot root;
  camtest::LoadedAddIn addIn{root, "TPlusCamLink"};
};

TEST_F(TPlusCamLink, Version) {
  const std::pair<int, int> cases[] = {{1650, 1650}, {1600, 1600}, {1699, 1699}, {1700, 1600},
                                       {1599, 1600}, {-1650, 1600}, {0, 1600}};
  for (auto [host, answer] : cases) EXPECT_EQ(Version(host), answer) << host;
}

TEST_F(TPlusCamLink, CancelEndsTheRunAndMakesTheControlFolder) {
  ui::script::Driver driver;
  driver.Expect(19000).ExpectCaption("Baustein erzeugen").Cancel();
  EXPECT_EQ(Main(driver), kMainResult);
  EXPECT_TRUE(platform::IsFolder(root / "Tplus"));
  EXPECT_FALSE(root.Has("TMP/Anfrage.tba"));
  EXPECT_FALSE(root.Has("TMP/chook.tba"));
}

// While another run holds the root's TMP folder, m_main shows nothing,
// changes no file and says why on the diagnostics channel.
TEST_F(TPlusCamLink, ASecondRunInTheRootIsRefusedAtOnce) {
  root.Write("Tplus/Welle.tba", "macro");
  root.Write("TMP/chook.tba", "the other run's block");
  std::map<std::string, std::string> before = root.Snapshot();
  camtest::OtherRun other(root / "TMP");
  platform::DiagnosticLines said;
  ui::script::Driver driver;  // no dialog may open
  EXPECT_EQ(Main(driver), kMainResult);
  EXPECT_EQ(said.lines, (std::vector<std::string>{
                      "CAM link: C:\\ORV\\TMP is in use by another CAM run; try again when it has ended"}));
  EXPECT_EQ(root.Snapshot(), before);
}

TEST_F(TPlusCamLink, OnePassFromMacroToMacro) {
  root.Write("Tplus/Welle.tba", platform::ToTextMode(UnitBlock("1000", "AUS") + "*\n"));
  ui::script::Driver driver;
  driver.Expect(19000)
      .Click(19006).File("Welle.tba")
      .Ok()
      .Expect(19001)
      .ExpectCount(19000, 5)
      .Click(19010).File("Welle2")
      // "Ok, Weiter": a new, empty block dialog.
      .Expect(19000).ExpectCount(19000, 0)
      .Cancel();
  EXPECT_EQ(Main(driver), kMainResult);
  EXPECT_EQ(root.Read("TMP/Anfrage.tba"), "DREHEN");
  std::string block = Line(edtest::Separator(), "0000") + Line("ENr.  EINH  WERKST", "0000") +
                      Line("1         AUS", "1000") + Line("FNr.  FORM  SPT-X      SPT-Z", "0000");
  EXPECT_EQ(root.Read("TMP/chook.tba"), platform::ToTextMode(block));
  EXPECT_EQ(root.Read("Tplus/Welle2.tba"),
            platform::ToTextMode(block + Line(edtest::Separator(), "0000") + "*\n"));
}

TEST_F(TPlusCamLink, AResultFileThatCannotBeWrittenReturnsToAnEmptyBlockDialog) {
  root.Write("Tplus/Welle.tba", platform::ToTextMode(UnitBlock("1000", "AUS") + "*\n"));
  root.Write("TMP/Ergebnis.dat/blocked", "");
  ui::script::Driver driver;
  driver.Expect(19000)
      .Click(19006).File("Welle.tba")
      .Ok()
      .MessageBox(ui::IDOK, "Fehler beim Schreiben der Ergebnisdatei!")
      .MessageBox(ui::IDOK, "Geometrie konnte nicht gew\xE4hlt werden")
      .Expect(19000).ExpectCount(19000, 0)
      .Cancel();
  EXPECT_EQ(Main(driver), kMainResult);
}

TEST_F(TPlusCamLink, TextsComeFromTheLanguageFileWithGermanDefaults) {
  // The file lacks 1116; a second call reads the texts anew.
  root.Write("ORV.cfg", "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
  root.Write("Common/LangEnglish.lng", "1101\tMake block\r\n1117\tResult file not written!\r\n");
  root.Write("Tplus/Welle.tba", platform::ToTextMode(UnitBlock("1000", "AUS") + "*\n"));
  root.Write("TMP/Ergebnis.dat/blocked", "");
  ui::script::Driver driver;
  driver.Expect(19000)
      .ExpectCaption("Make block")
      .Click(19006).File("Welle.tba")
      .Ok()
      .MessageBox(ui::IDOK, "Result file not written!")
      .MessageBox(ui::IDOK, "Geometrie konnte nicht gew\xE4hlt werden")
      .Expect(19000)
      .Cancel();
  Main(driver);

  root.Write("ORV.cfg", "[Common]\r\nLang|FRA\r\n[Ende]\r\n");
  driver.Expect(19000).ExpectCaption("Baustein erzeugen").Cancel();
  Main(driver);
}

// "Verwalten" opens the macro manager from both dialogs; the output path
// that "Zusammen" chose outlives the call.
TEST_F(TPlusCamLink, MacroManagerFromBothDialogs) {
  root.Write("Tplus/Welle.tba", platform::ToTextMode(UnitBlock("1000", "AUS") + "*\n"));
  root.Write("chook.tp0", "[Maschinen]\r\nM|c:\\orv\\\r\n[Ende]\r\n");
  std::string test = orvtest::ReadBytes(std::string(ORV_BINARY_DIR) + "/testdata/camlink_test_blocks.so");
  root.Write("Edit/TPlusBlocks.so", test);
  root.Write("Edit/TPlusEncoder.so", test);
  root.Write("KONVERT/MadConverter.so", test);
  ui::script::Driver driver;
  driver.Expect(19000)
      .Click(19025)
      .Expect(19003).ExpectCount(19011, 1).Select(19011, 0).Click(19010)
      .Click(19021).Expect(19007).SetText(19027, "x1").Check(15001).Ok()
      .Expect(19000).Click(19006).File("Welle.tba").Ok()
      .Expect(19001).Click(19025).Expect(19003).Ok()
      .Expect(19001).Click(19012);
  EXPECT_EQ(Main(driver), kMainResult);
  EXPECT_EQ(root.Read("TMP/encoded"), "BRONTAVELL|c:\\orv\\X1.tpm\n");
  EXPECT_EQ(root.Read("TMP/mad"), "c:\\orv\\X1.tpm|Tplus\n");
}

}  // namespace
