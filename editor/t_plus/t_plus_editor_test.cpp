// The T Plus editor through its exports, scripted: the main block dialog with
// this editor's frame (texts, sequence units, material buttons).
#include <gtest/gtest.h>

#include "editor/core/block_text.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "ui/script/driver.h"

namespace editor {
namespace {

using edtest::BlockOf;
const std::string kSep = edtest::Separator();
constexpr edtest::EditorModule kTPlusModule{"Edit/TPlusEditor.so", "C:\\ORV\\Edit\\TPlusEditor.dll", "EditTplusStart",
                                            "EditTplusZava"};

// A manual unit (MNL) with its sequence part, of the standard shape.
const std::string kManual = BlockOf({{kSep, "0000"}, {"ENr.    EINH", "0000"}, {"1       MNL", "1800"},
                                     {"SEQ   G       DATEN-1", "0000"}, {" 1    1      5", "5600"},
                                     {" 2    0      7", "5600"}, {kSep, "0000"}});

class TPlusEditorTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text, ui::script::Driver& driver, bool camCall = false) {
    std::string out = library.Edit(text, camCall);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
  orvtest::TempRoot root;
  edtest::EditorLibrary library{root, kTPlusModule};
};

TEST_F(TPlusEditorTest, OkGivesTheRowsBackAndCancelTheInput) {
  std::string odd = kManual + "short line\n" + std::string(134, 'x') + "\r\n" + "tail without line end";
  ui::script::Driver ok;
  ok.Expect(3000)
      .ExpectCaption("Baustein")
      .ExpectText(3002, "\xE4mdern")
      .ExpectText(3685, "MAT Import")
      .ExpectCount(3000, 9)
      .ExpectChecked(3002)
      .Select(3000, 0)  // a title row: nothing
      .Ok();
  EXPECT_EQ(Run(odd, ok), odd);

  ui::script::Driver cancel;
  cancel.Expect(3000).Click(3003).Select(3000, 4).ExpectCount(3000, 6).Cancel();
  EXPECT_EQ(Run(kManual, cancel), kManual);
}

TEST_F(TPlusEditorTest, TheCamLinkEntryDisablesTheMaterialButtons) {
  for (bool camCall : {false, true}) {
    ui::script::Driver driver;
    // The tool buttons are shown and do nothing in this editor.
    driver.Expect(3000)
        .ExpectEnabled(3685, !camCall)
        .ExpectEnabled(3686, !camCall)
        .ExpectText(3683, "WKZ Import")
        .Click(3683)
        .Click(3684)
        .Expect(3000)
        .Ok();
    EXPECT_EQ(Run(kManual, driver, camCall), kManual);
  }
}

TEST_F(TPlusEditorTest, SequenceButtonsByFirstUnit) {
  struct Case {
    const char* name;
    std::string block;
    bool visible;
    bool deleteEnabled;
  } cases[] = {
      {"MNL with sequence", kManual, true, true},
      {"FNL without sequence", BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 FNL", "2700"}, {kSep, "0000"}}), true, false},
      {"sub-program with sequence", BlockOf({{"ENr.", "0000"}, {"1 UNTER PR", "0B00"}, {" 1", "4900"}}), true, true},
      {"turning unit", BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 WELLE", "1000"}, {" 1", "5000"}}), false, false},
      {"no unit", BlockOf({{kSep, "0000"}}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::script::Driver driver;
    driver.Expect(3000).ExpectVisible(3038, c.visible).ExpectVisible(3039, c.visible);
    if (c.visible) driver.ExpectEnabled(3038, c.deleteEnabled).ExpectEnabled(3039, !c.deleteEnabled);
    driver.Ok();
    Run(c.block, driver);
  }
}

TEST_F(TPlusEditorTest, SequenceDeleteThenInsert) {
  ui::script::Driver del;
  del.Expect(3000).Click(3038).ExpectCount(3000, 4).ExpectEnabled(3038, false).ExpectEnabled(3039).Ok();
  std::string deleted = Run(kManual, del);
  EXPECT_EQ(deleted, BlockOf({{kSep, "0000"}, {"ENr.    EINH", "0000"}, {"1       MNL", "1800"}, {kSep, "0000"}}));

  ui::script::Driver insert;
  insert.Expect(3000).Click(3039).ExpectCount(3000, 6).ExpectEnabled(3038).ExpectEnabled(3039, false).Ok();
  EXPECT_EQ(Run(deleted, insert),
            BlockOf({{kSep, "0000"}, {"ENr.    EINH", "0000"}, {"1       MNL", "1800"},
                     {"SEQ   G       DATEN-1    DATEN-2    DATEN-3    RADIUS/VARIABLE     UPM       VORSCHUB  M         KOR",
                      "0000"},
                     {" 1", "5600"}, {kSep, "0000"}}));
}

TEST_F(TPlusEditorTest, DeleteAndInsertNumberOverTheWholeList) {
  // Two units with sequence rows: one count for the whole list.
  std::string block = BlockOf({{"ENr.", "0000"}, {"1 MNL", "1800"}, {"SEQ", "0000"}, {" 1", "5600"}, {" 2", "5600"},
                               {"ENr.", "0000"}, {"2 WELLE", "1000"}, {"SEQ", "0000"}, {" 1", "5000"}});
  ui::script::Driver driver;
  driver.Expect(3000)
      .Click(3004)
      .Select(3000, 3)  // a row below the first: all after it numbered on
      .ExpectCount(3000, 10)
      .ExpectRow(3000, 9, PadToTextColumns(" 4"))
      .Click(3003)
      .Select(3000, 1)  // a unit line: nothing deleted
      .ExpectCount(3000, 10)
      .Ok();
  EXPECT_EQ(Run(block, driver),
            BlockOf({{"ENr.", "0000"}, {"1 MNL", "1800"}, {"SEQ", "0000"}, {" 1", "5600"}, {" 2", "5600"}, {" 3", "5600"},
                     {"ENr.", "0000"}, {"2 WELLE", "1000"}, {"SEQ", "0000"}, {" 4", "5000"}}));
}

TEST_F(TPlusEditorTest, MaterialImportAndReset) {
  // The machines are listed in file order: the first one is chosen.
  root.Write("chook.tp0", "[Maschinen]\r\nZeta|C:\\ORV\\M1\\\r\nAlpha|C:\\ORV\\M2\\\r\n[Ende]\r\n");
  root.Write("M1/Cutcnd01.tp0", "materials");
  root.Write("Tplus/Toldat01.tp0", "tools");
  ui::script::Driver import;
  import.Expect(3000)
      .ExpectText(26000, "Zeilenmodus")
      .Click(3685)
      .Expect(11002)
      .ExpectCaption("Import")
      .ExpectRow(21007, 0, "Zeta")
      .ExpectRow(21007, 1, "Alpha")
      .ExpectSelection(21007, 0)
      .ExpectText(21006, "C:\\ORV\\M1\\Cutcnd01.tp0")
      .Ok()
      .Expect(3000)
      .Ok();
  Run(kManual, import);
  EXPECT_EQ(root.Read("Tplus/Cutcnd01.tp0"), "materials");

  ui::script::Driver reset;
  reset.Expect(3000).Click(3686).Click(3686).MessageBox(ui::IDOK, "Datei konnte nicht gel\xF6scht werden( Schreibschutz, Systemattribut..?)").Ok();
  Run(kManual, reset);
  EXPECT_FALSE(root.Has("Tplus/Cutcnd01.tp0"));
}

// The start-up texts: the language file's where it has them, else the German
// defaults; an unknown language gives the defaults only.
TEST(TPlusStartup, LanguageTexts) {
  struct Case {
    const char* lang;
    const char* caption;
  } cases[] = {{"DEU", "Block X"}, {"XYZ", "Baustein"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    orvtest::TempRoot root;
    root.Write("ORV.cfg", std::string("[Common]\r\nLang|") + c.lang + "\r\n[Ende]\r\n");
    root.Write("Common/LangGerman.lng", "1450\tBlock X\r\n");
    edtest::EditorLibrary library(root, kTPlusModule);
    ui::script::Driver driver;
    driver.Expect(3000).ExpectCaption(c.caption).ExpectText(3003, "l\xF6schen").Cancel();
    EXPECT_EQ(library.Edit(kManual), kManual);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
}

}  // namespace
}  // namespace editor
