// The 640MT Pro editor: its frame data, and the library scripted through its
// exports and through orv edit.
#include <gtest/gtest.h>

#include "editor/core/block_rows.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/core/tool_data.h"
#include "editor/mt640pro/mt640pro_frame.h"
#include "platform/testing/process.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::BlockOf;
using edtest::Line;
const std::string kSep = edtest::Separator();

constexpr edtest::EditorModule kModule{"Edit/Mt640ProEditor.so", "C:\\ORV\\Edit\\Mt640ProEditor.dll",
                                       "Edit640MTPStart", "Edit640Zava"};

class Mt640ProEditorTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text, ui::script::Driver& driver, bool camCall = false) {
    if (!library) library = std::make_unique<edtest::EditorLibrary>(root, kModule);
    std::string out = library->Edit(text, camCall);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
  orvtest::TempRoot root;
  std::unique_ptr<edtest::EditorLibrary> library;
};

const std::string kSubProgram = BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"}, {"1     UNTER PR   12", "0500"},
                                         {kSep, "0000"}});
const std::string kConventional = BlockOf({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"1     KONVEN", "0600"},
                                           {kSep, "0000"}});

TEST_F(Mt640ProEditorTest, EmptyBlockAndCancel) {
  ui::script::Driver empty;
  empty.Expect(3000).ExpectCaption("Baustein").ExpectCount(3000, 0).ExpectVisible(3038, false).ExpectVisible(3039, false).Ok();
  EXPECT_EQ(Run("", empty), "");

  // An unterminated last row is not shown, and passes through OK unchanged.
  std::string tail = kSubProgram + "no line end";
  ui::script::Driver ok;
  ok.Expect(3000).ExpectCount(3000, 4).Ok();
  EXPECT_EQ(Run(tail, ok), tail);
  ui::script::Driver cancel;
  cancel.Expect(3000).Cancel();
  EXPECT_EQ(Run(tail, cancel), tail);
}

TEST_F(Mt640ProEditorTest, CamCallDisablesTheMaterialButtons) {
  for (bool camCall : {false, true}) {
    ui::script::Driver driver;
    driver.Expect(3000).ExpectEnabled(3685, !camCall).ExpectEnabled(3686, !camCall).ExpectEnabled(3683).Ok();
    Run(kSubProgram, driver, camCall);
  }
}

TEST_F(Mt640ProEditorTest, SharedDialogEditsItsLine) {
  ui::script::Driver driver;
  driver.Expect(3000)
      .Select(3000, 2)
      .Expect(3009)
      .ExpectCaption("U-Prog Einheit")
      .ExpectText(3108, "12")
      .SetText(3108, "34")
      .Ok()
      .Expect(3000)
      .Ok();
  std::string out = Run(kSubProgram, driver);
  EXPECT_EQ(out, BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"}, {"1     UNTER PR   34", "0500"},
                          {kSep, "0000"}}));
}

TEST_F(Mt640ProEditorTest, CodesWithoutDialogOpenNothing) {
  // The Matrix I end-unit sequence and pocket units.
  std::string block = BlockOf({{"ENr.", "0000"}, {"1     FREMD", "6200"}, {"2     FREMD", "6400"}, {"3     FREMD", "6500"},
                               {"SNr.", "0000"}, {" 1", "A600"}});
  ui::script::Driver driver;
  driver.Expect(3000).Select(3000, 1).Select(3000, 2).Select(3000, 3).Select(3000, 5).Ok();
  EXPECT_EQ(Run(block, driver), block);
}

TEST_F(Mt640ProEditorTest, SequenceButtons) {
  struct Case {
    const char* name;
    std::string block;
    bool shown;
    bool deleteEnabled;
  } cases[] = {
      {"sub-program without sequence", kSubProgram, true, false},
      {"conventional with sequence",
       BlockOf({{"ENr.", "0000"}, {"1     KONVEN", "0600"}, {"SNr.", "0000"}, {" 1", "A100"}, {kSep, "0000"}}), true, true},
      {"end unit", BlockOf({{"ENr.", "0000"}, {"1     ENDE", "0400"}}), false, false},
      {"simultaneous unit", BlockOf({{"ENr.", "0000"}, {"1     SIMULTAN", "1500"}}), false, false},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3000).ExpectVisible(3038, c.shown).ExpectVisible(3039, c.shown);
    if (c.shown) driver.ExpectEnabled(3038, c.deleteEnabled).ExpectEnabled(3039, !c.deleteEnabled);
    driver.Ok();
    Run(c.block, driver);
    EXPECT_TRUE(driver.Finished()) << c.name;
  }

  // Insert puts the heading and row " 1" before the last row; delete takes them out again.
  ui::script::Driver insert;
  insert.Expect(3000).Click(3039).ExpectEnabled(3038).ExpectEnabled(3039, false).Ok();
  std::string inserted = Run(kConventional, insert);
  EXPECT_EQ(inserted,
            BlockOf({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"1     KONVEN", "0600"},
                     {"SNr.    G1   G2     DATEN1      DATEN2      DATEN3      DATEN4      DATEN5      DATEN6    S      M/B",
                      "0000"},
                     {" 1", "A100"}, {kSep, "0000"}}));
  ui::script::Driver remove;
  remove.Expect(3000).Click(3038).ExpectEnabled(3038, false).ExpectEnabled(3039).Ok();
  EXPECT_EQ(Run(inserted, remove), kConventional);
}

TEST_F(Mt640ProEditorTest, ManualProgramSequenceRowsAreSequenceRows) {
  std::string block = BlockOf({{"ENr.", "0000"}, {"1     MNL", "3800"}, {"SNr.", "0000"}, {" 1   G1", "AE00"},
                               {" 2   G2", "AE00"}, {kSep, "0000"}});
  ui::script::Driver driver;
  driver.Expect(3000)
      .Click(3003)
      .Select(3000, 3)  // deleted, the other becomes 1
      .ExpectRow(3000, 3, PadToTextColumns(" 1   G2"))
      .Select(3000, 3)  // the only one left: refused
      .Click(3004)
      .Select(3000, 1)  // a unit row: nothing inserted
      .Select(3000, 3)
      .ExpectCount(3000, 6)
      .ExpectRow(3000, 4, PadToTextColumns(" 2"))
      .Ok();
  EXPECT_EQ(Run(block, driver), BlockOf({{"ENr.", "0000"}, {"1     MNL", "3800"}, {"SNr.", "0000"}, {" 1   G2", "AE00"},
                                         {" 2", "AE00"}, {kSep, "0000"}}));
}

TEST_F(Mt640ProEditorTest, ToolImportCopiesIntoTheControlFolder) {
  root.Write("machines/m1/Tooldata.dbb", std::string(250, '\0'));
  root.Write("chook.ipr", "[Maschinen]\r\nMaschine 1|" + (root / "machines/m1/") + "\r\n[Ende]\r\n");
  root.Write("640_MTP/keep", "");
  ui::script::Driver driver;
  driver.Expect(3000)
      .Click(3683)
      .Expect(11002)
      .ExpectCaption("Import")
      .ExpectText(21006, root / "machines/m1/Tooldata.dbb")
      .Ok()
      .Expect(3000)
      .Click(3685)  // no material file in the machine folder
      .Expect(11002)
      .Ok()
      .MessageBox(ui::IDOK, "keine MAT-Daten gefunden")
      .Expect(3000)
      .Ok();
  Run(kSubProgram, driver);
  EXPECT_TRUE(root.Has("640_MTP/Tooldata.dbb"));

  // Reset deletes it; a second reset finds nothing to delete.
  ui::script::Driver reset;
  reset.Expect(3000)
      .Click(3684)
      .Click(3684)
      .MessageBox(ui::IDOK, "Datei konnte nicht gel\xF6scht werden( Schreibschutz, Systemattribut..?)")
      .Expect(3000)
      .Ok();
  Run(kSubProgram, reset);
  EXPECT_FALSE(root.Has("640_MTP/Tooldata.dbb"));
}

TEST_F(Mt640ProEditorTest, OrvEditRunsTheEditor) {
  root.LinkFromBuild("Edit/Mt640ProEditor.so");
  std::string onDisk;
  for (char c : kSubProgram) onDisk += c == '\n' ? std::string("\r\n") : std::string(1, c);
  root.Write("block.txt", onDisk);
  root.Write("edit.script", "dialog 3000\nselect 3000 2\ndialog 3009\nsettext 3108 \"7\"\nok\ndialog 3000\nok\n");
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit mt640pro " + (root / "block.txt") +
                                            " --script " + (root / "edit.script"));
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::string after = root.Read("block.txt");
  EXPECT_EQ(after.substr(2 * 137 + 17, 3), "7  ");
}

// Frame data, without dialogs.

TEST(Mt640ProFrame, LineFigureRebuildByPlane) {
  const EditorFrame& frame = Mt640ProFrame();
  LineKinds kinds = frame.Kinds();
  struct Case {
    const char* plane;
    const char* code;
    int mark;  // column of "*" in the new row, -1 none
    std::string_view heading;
  } cases[] = {
      {"ZC", "C802", 17, "FRM     PTN      Z-KOR     R-KOR     Z         C "},
      {"XCi", "C902", 27, "FRM     PTN      Z-KOR     R-KOR     R/x       C/y "},
      {"ZY", "CA02", 17, "FRM     PTN      Z-KOR     R-KOR     Z         Y "},
      {"XY", "CB02", 27, "FRM     PTN      Z-KOR     R-KOR     R/x       C/y "},
      {"/Y", "CF02", -1, "FRM     PTN      Z-KOR     R-KOR     Z         Y "},
  };
  for (const Case& c : cases) {
    Block block = SplitBlockText(BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1     LINIE", "4000"}, {"WKZ", "0000"},
                                          {" 1", "B100"}, {"FRM", "0000"}, {" 1   A", "C902"}, {" 2   B", "C902"},
                                          {kSep, "0000"}}));
    RebuildFigureSection(block, kinds, 2, FigureTemplateFor(frame.lineFigures, c.plane));
    ASSERT_EQ(block.rows.size(), 8u) << c.plane;
    EXPECT_EQ(block.rows[5].text.substr(0, c.heading.size()), c.heading) << c.plane;
    EXPECT_EQ(block.rows[5].text.size(), kTextColumns);
    std::string row = PadToTextColumns(" 1");
    if (c.mark >= 0) row[static_cast<std::size_t>(c.mark)] = '*';
    EXPECT_EQ(block.rows[6].text, row) << c.plane;
    EXPECT_EQ(block.rows[6].code, c.code) << c.plane;
    EXPECT_TRUE(IsSeparator(block.rows[7])) << c.plane;
  }
  EXPECT_EQ(FigureTemplateFor(frame.lineFigures, "/C"), nullptr);
}

TEST(Mt640ProFrame, LineKindsAndCatalogue) {
  LineKinds kinds = Mt640ProFrame().Kinds();
  struct Case {
    int key;
    LineKind kind;
  } cases[] = {{0x15, LineKind::Unit},     {0x38, LineKind::Unit},     {0xA5, LineKind::Sequence},
               {0xA6, LineKind::None},     {0xAE, LineKind::Sequence}, {0xB4, LineKind::Tool},
               {0xBA, LineKind::Sequence}, {0xAD, LineKind::Figure},   {0x2CF, LineKind::Figure}};
  for (const Case& c : cases) EXPECT_EQ(kinds.OfKey(c.key), c.kind) << std::hex << c.key;
  // Every catalogue code's key and kind agree with the code and the kind table.
  for (const RecordEntry& entry : Mt640ProFrame().catalogue) {
    EXPECT_EQ(RecordKey(entry.code), entry.key) << entry.code;
    EXPECT_EQ(kinds.OfKey(entry.key), entry.kind) << entry.code;
  }
  for (int key : {0xA6, 0x62, 0x64, 0x65}) EXPECT_EQ(Mt640ProFrame().Record(key), nullptr) << std::hex << key;
}

TEST(Mt640ProFrame, DefaultToolKindsAndToolFile) {
  const EditorFrame& frame = Mt640ProFrame();
  auto kinds = [&](std::string_view key) {
    return DefaultToolKindsFor(frame.defaultToolKinds, frame.fallbackToolKinds, key);
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(kinds("38Wkz"), (V{"DREHEN", "NUTEN", "GEWINDE", "T.BOHREN", "T.GBO"}));
  EXPECT_EQ(kinds("11Wkz"), (V{"TASTER"}));
  EXPECT_EQ(kinds("2BWkz").size(), 9u);
  EXPECT_EQ(kinds("15Wkz"), (V{"SCHAFTFR", "KUGELFR"}));

  // 250 header bytes, then records of 256 with byte 4 0 for an empty slot.
  std::string record(256, '\0');
  record[4] = 1;
  std::string empty(256, '\x07');
  empty[4] = 0;
  std::string file = std::string(250, '\xFF') + record + empty + record + std::string(100, '\x01');
  ToolDataResult result = ParseToolData(file, frame.toolFileLayout, frame.toolListLimit);
  EXPECT_EQ(result.entries.size(), 2u);
  EXPECT_FALSE(result.truncated);
  EXPECT_TRUE(ParseToolData(std::string(250, '\0'), frame.toolFileLayout, frame.toolListLimit).entries.empty());
}

}  // namespace
}  // namespace editor
