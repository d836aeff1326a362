// The value list, the import picker and the thread picker, scripted.
#include "editor/core/pickers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "editor/core/editor_state.h"
#include "editor/core/materials.h"
#include "editor/core/testing/editor_fixture.h"
#include "platform/diagnostic_lines.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

class PickersTest : public edtest::EditorTest {
 protected:
  std::string RunList(ui::script::Driver& driver) {
    DLG_Liste list;
    g_listKind = "MAT";
    list.m_kind = "MAT";
    list.m_result = "unchanged";
    int result = list.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return result == ui::IDOK ? list.m_result : "cancel";
  }
  void RunImport(std::string_view kind, ui::script::Driver& driver) {
    DLG_Import picker;
    picker.m_kind = std::string(kind);
    picker.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
  std::string RunThread(std::string_view start, ui::script::Driver& driver) {
    DLG_Gewinde picker;
    picker.m_result = std::string(start);
    int result = picker.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return result == ui::IDOK ? picker.m_result : "cancel";
  }
};

TEST_F(PickersTest, ValueListOffersMaterialsAndKeepsTheToolList) {
  g_toolList = {"BOHRER"};
  ui::script::Driver builtIn;
  builtIn.Expect(3002).ExpectCaption("WertlisteMAT").ExpectCount(3014, 8).ExpectRow(3014, 7, "G-ALMG5")
      .ExpectSelection(3014, -1).Select(3014, 2).Ok();
  EXPECT_EQ(RunList(builtIn), "C45");
  EXPECT_THAT(g_toolList, ::testing::ElementsAre("BOHRER"));

  std::string file(kMaterialNamesOffset, '\0');
  for (int i = 0; i < 16; ++i) file += std::string("MAT") + static_cast<char>('A' + i) + std::string(4, '\0');
  root.Write("cutcnd.dbd", file);
  ui::script::Driver fromFile;
  fromFile.Expect(3002).ExpectCount(3014, 16).ExpectRow(3014, 15, "MATP").Select(3014, 15).Ok();
  EXPECT_EQ(RunList(fromFile), "MATP");
}

// A machine's tool-data or material file past its cap is not read: the
// built-in materials are offered, no tool is listed, and the diagnostics
// channel says why.
TEST_F(PickersTest, MachineFilesPastTheirCapAreNotRead) {
  for (const char* file : {"cutcnd.dbd", "Matrix_I/Tooldata.dbd"}) {
    SCOPED_TRACE(file);
    root.Write(file, "");
    ASSERT_EQ(::truncate((root / file).c_str(), std::int64_t{30} << 30), 0);
  }
  std::vector<std::string> said;
  {
    platform::DiagnosticLines diagnostics;
    g_toolList = {"BOHRER"};
    ReloadToolList();
    EXPECT_TRUE(g_toolList.empty());
    ui::script::Driver builtIn;
    builtIn.Expect(3002).ExpectCount(3014, 8).Cancel();
    RunList(builtIn);
    said = diagnostics.lines;
  }
  const std::string past = ": 30 GB, more than the 64 MB a machine's data file may have";
  EXPECT_EQ(said, (std::vector<std::string>{"cannot read the tool data file " + (root / "Matrix_I/Tooldata.dbd") + past,
                                            "cannot read the material file " + (root / "cutcnd.dbd") + past}));
}

TEST_F(PickersTest, ValueListKeysAndEmptyChoice) {
  ui::script::Driver driver;
  driver.Expect(3002).Select(3014, 1).Key(3014, ui::VK_DOWN).Key(3014, ui::VK_ESCAPE).ExpectSelection(3014, 1).Ok();
  EXPECT_EQ(RunList(driver), "GGG45");
  ui::script::Driver none;
  none.Expect(3002).Ok();
  EXPECT_EQ(RunList(none), "");
  ui::script::Driver cancel;
  cancel.Expect(3002).Select(3014, 1).Cancel();
  EXPECT_EQ(RunList(cancel), "cancel");
}

TEST_F(PickersTest, ImportCopiesTheChosenMachinesFile) {
  std::string machines = "[Maschinen]\r\nMCNC02|" + (root / "m2/") + "\r\nMCNC01|" + (root / "m1/") + "\r\n[Ende]\r\n";
  root.Write("chook.ima", machines);
  root.Write("m1/Tooldata.dbd", "tools of m1");
  root.Write("m2/Cutcnd.dbd", "materials of m2");
  root.Write("Matrix_I/.keep", "");
  root.Write("Matrix_T/.keep", "");
  {
    ui::script::Driver driver;
    driver.Expect(11002).ExpectCaption("Import").ExpectRow(21007, 0, "MCNC01").ExpectSelection(21007, 0)
        .ExpectText(21006, root / "m1/Tooldata.dbd").Ok();
    RunImport("WKZ", driver);
    EXPECT_EQ(root.Read("Matrix_I/Tooldata.dbd"), "tools of m1");
  }
  {
    ui::script::Driver driver;
    driver.Expect(11002).Select(21007, "MCNC02").ExpectText(21006, root / "m2/Cutcnd.dbd").Ok();
    RunImport("MAT", driver);
    EXPECT_EQ(root.Read("Matrix_T/Cutcnd.dbd"), "materials of m2");
  }
  {
    ui::script::Driver driver;
    driver.Expect(11002).Ok().MessageBox(ui::IDOK, "keine MAT-Daten gefunden");
    RunImport("MAT", driver);
  }
  {
    ui::script::Driver driver;
    driver.Expect(11002).Select(21007, "MCNC02").Cancel();
    root.Write("m2/Tooldata.dbd", "tools of m2");
    RunImport("WKZ", driver);
    EXPECT_EQ(root.Read("Matrix_I/Tooldata.dbd"), "tools of m1");
  }
}

TEST_F(PickersTest, ImportFailures) {
  {
    // No machine list: nothing to choose, and OK says there is no file.
    ui::script::Driver driver;
    driver.Expect(11002).ExpectCount(21007, 0).ExpectText(21006, "").Ok().MessageBox(ui::IDOK, "keine WKZ-Daten gefunden");
    RunImport("WKZ", driver);
  }
  {
    ui::script::Driver driver;
    root.Write("chook.ima", "[Maschinen]\r\n[Ende]\r\n");
    driver.Expect(11002).Ok().MessageBox(ui::IDOK, "keine MAT-Daten gefunden");
    RunImport("MAT", driver);
  }
  {
    // A machine list past its cap: no machine, and the diagnostics channel
    // says why.
    root.Write("chook.ima", "");
    ASSERT_EQ(::truncate((root / "chook.ima").c_str(), std::int64_t{30} << 30), 0);
    platform::DiagnosticLines diagnostics;
    ui::script::Driver driver;
    driver.Expect(11002).ExpectCount(21007, 0).Cancel();
    RunImport("WKZ", driver);
    EXPECT_EQ(diagnostics.lines, std::vector<std::string>{"cannot read the machine list " + (root / "chook.ima") +
                                             ": 30 GB, more than the 1 MB a configuration file may have"});
  }
  {
    // The editor's folder is missing: the copy fails.
    root.Write("chook.ima", "[Maschinen]\r\nM|" + (root / "m/") + "\r\n[Ende]\r\n");
    root.Write("m/Tooldata.dbd", "x");
    ui::script::Driver driver;
    driver.Expect(11002).Ok().MessageBox(ui::IDOK, "Datei konnte nicht geschrieben werden( Schreibschutz, Systemattribut..?)");
    RunImport("WKZ", driver);
    EXPECT_FALSE(root.Has("Matrix_I/Tooldata.dbd"));
  }
}

TEST_F(PickersTest, ThreadDesignations) {
  struct Case {
    const char* name;
    std::function<void(ui::script::Driver&)> steps;
    std::string result;
  } cases[] = {
      {"metric", [](auto& d) { d.Type(3095, "10").Click(3102).ExpectText(3103, "M 10"); }, "M 10"},
      {"UN", [](auto& d) { d.Click(3090).Select(3096, "1/8").Type(3099, "5").Type(3100, "11").Click(3102); }, "UN 5E-11"},
      {"UN without thread count", [](auto& d) { d.Click(3090).Select(3096, "1/8").Type(3099, "5").Click(3102); }, "UN 5E-"},
      {"UN numbered", [](auto& d) { d.Click(3091).ExpectEnabled(3097).ExpectEnabled(3095, false).Select(3097, "10-24").Click(3102); },
       "UNn 10-24"},
      {"pipe fine", [](auto& d) { d.Click(3093).Select(3098, "1/2").Type(3101, "3").Click(3102); }, "PF 3H"},
      {"pipe standard", [](auto& d) { d.Click(3094).Select(3098, "1/4").Type(3101, "2").Click(3102); }, "PS 2Q"},
      {"incomplete: the message, then OK gives what came in",
       [](auto& d) {
         d.Click(3102).MessageBox(ui::IDOK, "Gewinde-M Daten unvollst\xE4ndig").ExpectEnabled(ui::IDOK).ExpectText(3103, "M 8");
       },
       "M 8"},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3008).ExpectCaption("Auswahl Gewindetyp").ExpectText(3103, "M 8").ExpectEnabled(ui::IDOK, false)
        .ExpectChecked(3089).ExpectFocus(3095);
    c.steps(driver);
    driver.ExpectEnabled(ui::IDOK).Ok();
    EXPECT_EQ(RunThread("M 8", driver), c.result) << c.name;
  }
}

TEST_F(PickersTest, ThreadPickerKindChangesAndCancel) {
  ui::script::Driver driver;
  driver.Expect(3008).ExpectText(4224, "Gewindearten").ExpectText(4225, "Ergebnis:").Click(3092).ExpectRow(3098, 0, "1/16").ExpectRow(3098, 3, "1/8").Select(3098, "1/2")
      .Type(3101, "3").Click(3102).ExpectText(3103, "PT 3H").Click(3093).ExpectEnabled(ui::IDOK, false)
      .ExpectText(3103, "PT 3H").ExpectText(3098, "1/2").Cancel();
  EXPECT_EQ(RunThread("", driver), "cancel");
}

}  // namespace
}  // namespace editor
