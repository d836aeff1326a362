// The request file: the keyword of each unit and plane, reading it back, and
// the result file that serving a request writes.
#include "camlink/engine/request_file.h"

#include <gtest/gtest.h>

#include <chrono>

#include "camlink/engine/addin_state.h"
#include "camlink/testing/addin_fixture.h"
#include "ui/script/driver.h"

namespace {

class RequestFile : public camtest::AddInTest {};

TEST_F(RequestFile, KeywordForEveryUnitAndPlane) {
  const char* planes[] = {"PLA", "AUS", "pla", "aus", "INN", ""};
  struct Case {
    int first, last;
    const char* keywords[6];  // by the planes above
  };
  const Case cases[] = {
      {0x02, 0x02, {"DREHEN", "DREHEN", "DREHEN", "DREHEN", "DREHEN", "DREHEN"}},
      {0x10, 0x11, {"DREHEN", "DREHEN", "DREHEN", "DREHEN", "DREHEN", "DREHEN"}},
      {0x12, 0x12, {"FAS", "FAS", "FAS", "FAS", "FAS", "FAS"}},
      {0x13, 0x13, {"SCH", "SCH", "SCH", "SCH", "SCH", "SCH"}},
      {0x14, 0x14, {"GEW", "GEW", "GEW", "GEW", "GEW", "GEW"}},
      {0x15, 0x15, {"EST", "EST", "EST", "EST", "EST", "EST"}},
      {0x16, 0x17, {"TBO", "TBO", "TBO", "TBO", "TBO", "TBO"}},
      {0x20, 0x22, {"PT-XC", "PT-ZC", "PT-XY", "PT-ZY", "", ""}},
      {0x28, 0x28, {"PT-XC", "PT-ZC", "PT-XY", "PT-ZY", "", ""}},
      {0x23, 0x23, {"FET-XC", "FET-ZC", "", "", "", ""}},
      {0x24, 0x26, {"KT-XC", "KT-ZC", "KT-XY", "KT-ZY", "", ""}},
      {0x00, 0x01, {"", "", "", "", "", ""}},
      {0x03, 0x0F, {"", "", "", "", "", ""}},
      {0x18, 0x18, {"", "", "", "", "", ""}},
      {0x27, 0x27, {"", "", "", "", "", ""}},
      {0x29, 0xFF, {"", "", "", "", "", ""}},
  };
  for (const Case& c : cases)
    for (int unit = c.first; unit <= c.last; ++unit)
      for (int p = 0; p < 6; ++p)
        EXPECT_EQ(camlink::RequestKeyword(unit, planes[p]), c.keywords[p]) << unit << " " << planes[p];
}

TEST_F(RequestFile, TheKeywordIsReadBackAsItsKind) {
  struct Case {
    const char* file;  // bytes on disk
    int kind;
  } cases[] = {
      {"DREHEN", 1},  {"FAS", 2},     {"SCH", 3},     {"GEW", 4},     {"EST", 5},     {"TBO", 6},
      {"PT-XC", 11},  {"KT-XC", 12},  {"PT-ZC", 13},  {"KT-ZC", 14},  {"FET-XC", 15}, {"FET-ZC", 16},
      {"PT-XY", 21},  {"KT-XY", 22},  {"PT-ZY", 23},  {"KT-ZY", 24},  {"pt-xc", 11},
      // The line end stays with the keyword, and so does a blank.
      {"PT-XC\r\n", -1}, {"PT-XC ", -1}, {"", -1}, {"MILL", -1},
  };
  for (const Case& c : cases) {
    root.Write("TMP/Anfrage.tba", c.file);
    EXPECT_EQ(camlink::ReadRequestKind(), c.kind) << c.file;
  }
  // Only the first 79 characters count.
  root.Write("TMP/Anfrage.tba", std::string(79, 'A') + "DREHEN");
  EXPECT_EQ(camlink::ReadRequestKind(), -1);
  // A NUL byte would cut the line where it stands: the file is refused.
  root.Write("TMP/Anfrage.tba", std::string("DREHEN\0X", 8));
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Datei konnte nicht gelesen werden -> C:\\ORV\\TMP\\Anfrage.tba: NUL byte at offset 6")
      .MessageBox(ui::IDOK, "Anfrage nicht gefunden");
  EXPECT_EQ(camlink::ReadRequestKind(), -1);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
}

TEST_F(RequestFile, WrittenAsTheKeywordAlone) {
  ASSERT_TRUE(camlink::WriteRequestFile("PT-XY"));
  EXPECT_EQ(root.Read("TMP/Anfrage.tba"), "PT-XY");
  EXPECT_EQ(camlink::ReadRequestKind(), 21);
}

TEST_F(RequestFile, AMissingRequestFileIsReportedAndGivesAnEmptyResult) {
  root.Write("TMP/Ergebnis.dat", "[LINIE]\nold \n");
  camlink::State().resultText = "left over";
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Anfrage nicht gefunden");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(camlink::ServeRequest(), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(root.Read("TMP/Ergebnis.dat"), "");
}

TEST_F(RequestFile, AResultFileThatCannotBeWrittenIsReported) {
  camlink::WriteRequestFile("MILL");
  root.Write("TMP/Ergebnis.dat/blocked", "");  // a folder in the file's place
  camlink::State().resultText = "left over";
  ui::script::Driver driver;
  driver.MessageBox(ui::IDOK, "Fehler beim Schreiben der Ergebnisdatei!");
  EXPECT_EQ(camlink::ServeRequest(), 0);
  EXPECT_TRUE(driver.Finished()) << driver.Report();
  EXPECT_EQ(camlink::State().resultText, "");
}

}  // namespace
