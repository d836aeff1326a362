// The T2 editor's frame: its main block dialog with this control's line
// kinds, sequence buttons, change-only blocks and material buttons, the value
// list's materials, the texts, and the library's two entries.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/core/bau_laden.h"
#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/pickers.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/t32_t2/t2_frame.h"
#include "platform/testing/process.h"
#include "platform/texts.h"
#include "ui/script/driver.h"

namespace editor {
namespace {

using edtest::BlockOf;
using ui::script::Driver;
const std::string kSep = edtest::Separator();
constexpr edtest::EditorModule kT2Module{"Edit/T2Editor.so", "C:\\ORV\\Edit\\T2Editor.dll", "EditT2Start",
                                         "EditT2Zava"};
const std::string kSeqTitle =
    "SEQ          G         EPT-X     EPT-Z     RADIUS    UMDR      VORSCHUB  M         KNR";

// A bar (WEL) unit with three shape rows, of the standard shape.
const std::string kBar = BlockOf({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"1     WEL AUS", "8400"},
                                  {"SEQ     FORM", "0000"}, {" 1      LIN", "1000"}, {" 2      KGL", "1100"},
                                  {" 3      CTR", "1900"}, {kSep, "0000"}});
// A manual-program unit without its sequence part.
const std::string kManual =
    BlockOf({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"2     MNL", "8C00"}, {kSep, "0000"}});

class T2FrameTest : public edtest::EditorTest {
 protected:
  T2FrameTest() : edtest::EditorTest(T2Frame()) {}
  std::string Run(std::string_view text, Driver& driver, bool camCall = false) {
    std::string out = RunBlockEditor(text, camCall);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
};

TEST_F(T2FrameTest, EmptyAndOddBlocks) {
  Driver empty;
  empty.Expect(3000)
      .ExpectCaption("Baustein")
      .ExpectText(27000, "Zeilenmodus")
      .ExpectText(3002, "\xE4ndern")
      .ExpectCount(3000, 0)
      .ExpectVisible(3038, false)
      .ExpectVisible(3039, false)
      .ExpectEnabled(3002)
      .ExpectEnabled(3004)
      .Ok();
  EXPECT_EQ(Run("", empty), "");

  // Lines of another length and an unterminated tail pass through.
  std::string odd = kBar + "short\n" + "tail without line end";
  Driver ok;
  ok.Expect(3000).ExpectCount(3000, 9).Ok();
  EXPECT_EQ(Run(odd, ok), odd);
}

TEST_F(T2FrameTest, TitleRowsAreNeverTouched) {
  // Out of order numbers: a renumbering would show.
  std::string block = BlockOf({{"ENr.", "0000"}, {"1 WEL", "8400"}, {"SEQ", "0000"}, {" 7      LIN", "1000"}});
  for (int mode : {3002, 3003, 3004}) {
    Driver driver;
    driver.Expect(3000).Click(mode).Select(3000, 2).Select(3000, 0).ExpectCount(3000, 4).Ok();
    EXPECT_EQ(Run(block, driver), block) << mode;
  }
}

TEST_F(T2FrameTest, BlankContourBlocksStayInChangeMode) {
  for (const char* code : {"8100", "8200", "8300", "8F00"}) {
    bool fixed = std::string_view(code) != "8F00";
    std::string block = BlockOf({{"ENr.", "0000"}, {"1     ROTK", code}});
    Driver driver;
    driver.Expect(3000)
        .ExpectEnabled(3002, !fixed)
        .ExpectEnabled(3003, !fixed)
        .ExpectEnabled(3004, !fixed)
        .ExpectChecked(3002)
        .Select(3000, 1)
        .Expect(T2Frame().Record(RecordKey(code))->idd)
        .Cancel()
        .Expect(3000)
        .Ok();
    EXPECT_EQ(Run(block, driver), block) << code;
  }
}

TEST_F(T2FrameTest, DeleteCountsEverySequenceCodeTogether) {
  std::string one = BlockOf({{"ENr.", "0000"}, {"1 WEL", "8400"}, {"SEQ", "0000"}, {" 5      LIN", "1000"}});
  Driver only;
  only.Expect(3000).Click(3003).Select(3000, 3).ExpectCount(3000, 4).ExpectRow(3000, 3, PadToTextColumns(" 1      LIN")).Ok();
  EXPECT_EQ(Run(one, only), BlockOf({{"ENr.", "0000"}, {"1 WEL", "8400"}, {"SEQ", "0000"}, {" 1      LIN", "1000"}}));

  // A shape row and a manual-program row: either may go.
  std::string two = BlockOf({{"ENr.", "0000"}, {"1 WEL", "8400"}, {"SEQ", "0000"}, {" 1      LIN", "1000"},
                             {"ENr.", "0000"}, {"2 MNL", "8C00"}, {"SEQ", "0000"}, {" 2", "2000"}});
  for (int row : {3, 7}) {
    Driver driver;
    driver.Expect(3000).Click(3003).Select(3000, row).ExpectCount(3000, 7).ExpectSelection(3000, row - 1).Ok();
    std::string out = Run(two, driver);
    Block kept = SplitBlockText(out);
    ASSERT_EQ(kept.rows.size(), 7u);
    std::string_view left = row == 3 ? "2000" : "1000";
    EXPECT_EQ(kept.rows[row == 3 ? 6 : 3].code, left);
    EXPECT_EQ(kept.rows[row == 3 ? 6 : 3].text.substr(0, 5), " 1   ");
  }
  // A unit row is never deleted.
  Driver unit;
  unit.Expect(3000).Click(3003).Select(3000, 1).ExpectCount(3000, 8).Ok();
  EXPECT_EQ(Run(two, unit), two);
}

TEST_F(T2FrameTest, InsertAfterSequenceRowsOnlyAndOneCounter) {
  Driver driver;
  driver.Expect(3000)
      .Click(3004)
      .Select(3000, 2)  // the unit row: nothing
      .ExpectCount(3000, 8)
      .Select(3000, 6)  // the third shape row
      .ExpectCount(3000, 9)
      .ExpectRow(3000, 7, PadToTextColumns(" 4"))
      .Ok();
  std::string out = Run(kBar, driver);
  EXPECT_EQ(SplitBlockText(out).rows[7].code, "1900");

  // A shape sequence and a manual-program sequence: one count through both.
  std::string block = BlockOf({{"ENr.", "0000"}, {"1 WEL", "8400"}, {"SEQ", "0000"}, {" 1      LIN", "1000"},
                               {" 1      LIN", "1000"}, {"ENr.", "0000"}, {"2 MNL", "8C00"}, {"SEQ", "0000"},
                               {" 1", "2000"}, {" 9", "2000"}});
  Driver number;
  number.Expect(3000).Click(3004).Select(3000, 2).Ok();  // a title row: no renumbering
  EXPECT_EQ(Run(block, number), block);
  Driver renumber;
  renumber.Expect(3000).Click(3004).Select(3000, 1).Ok();  // a unit row: renumbered all the same
  EXPECT_EQ(Run(block, renumber),
            BlockOf({{"ENr.", "0000"}, {"1 WEL", "8400"}, {"SEQ", "0000"}, {" 1      LIN", "1000"},
                     {" 2      LIN", "1000"}, {"ENr.", "0000"}, {"2 MNL", "8C00"}, {"SEQ", "0000"}, {" 3", "2000"},
                     {" 4", "2000"}}));
}

TEST_F(T2FrameTest, EachLineGetsTheHeadingAboveTheFirstLineOfItsKind) {
  // Two units: both unit rows get the first unit heading, both sequence rows
  // the first sequence heading.
  std::string block = BlockOf({{kSep, "0000"}, {"ENr.  EINS", "0000"}, {"1     M CODE", "8E00"},
                               {"SEQ              ERSTE", "0000"}, {" 1", "2000"}, {kSep, "0000"},
                               {"ENr.  ZWEI", "0000"}, {"2     M CODE", "8E00"},
                               {"SEQ              ZWEITE", "0000"}, {" 2", "2000"}, {kSep, "0000"}});
  Driver driver;
  driver.Expect(3000);
  for (int row : {2, 7}) driver.Select(3000, row).Expect(11020).ExpectText(3044, "EINS").Cancel().Expect(3000);
  for (int row : {4, 9}) driver.Select(3000, row).Expect(11028).ExpectText(16315, "ERSTE").Cancel().Expect(3000);
  driver.Ok();
  EXPECT_EQ(Run(block, driver), block);
}

TEST_F(T2FrameTest, ManualProgramSequenceButtons) {
  Driver insert;
  insert.Expect(3000)
      .ExpectVisible(3038)
      .ExpectEnabled(3038, false)
      .ExpectEnabled(3039)
      .Click(3039)
      .ExpectCount(3000, 6)
      .ExpectEnabled(3038)
      .ExpectEnabled(3039, false)
      .Ok();
  std::string inserted = Run(kManual, insert);
  const std::string withSequence = BlockOf({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"2     MNL", "8C00"},
                                            {kSeqTitle, "0000"}, {" 1", "2000"}, {kSep, "0000"}});
  EXPECT_EQ(inserted, withSequence);
  // The headings stand where the sequence dialog reads them.
  Block rows = SplitBlockText(inserted);
  std::size_t column = 0;
  for (std::string_view heading : {"SEQ", "G", "EPT-X", "EPT-Z", "RADIUS", "UMDR", "VORSCHUB", "M", "KNR"}) {
    column = rows.rows[3].text.find(heading, column);
    EXPECT_NE(column, std::string::npos) << heading;
  }
  EXPECT_EQ(rows.rows[3].text.find("G"), 13u);
  EXPECT_EQ(rows.rows[3].text.find("KNR"), 83u);

  Driver remove;
  remove.Expect(3000).ExpectEnabled(3038).Click(3038).ExpectEnabled(3038, false).ExpectEnabled(3039).Ok();
  EXPECT_EQ(Run(withSequence, remove), kManual);
}

TEST_F(T2FrameTest, MaterialButtonsAndToolButtons) {
  root.Write("T2/Cutcnd01.t20", "materials");
  for (bool camCall : {false, true}) {
    Driver driver;
    // The tool buttons and "MAT Import" are there and do nothing.
    driver.Expect(3000)
        .ExpectEnabled(3683)
        .ExpectEnabled(3684)
        .ExpectEnabled(3685, !camCall)
        .ExpectEnabled(3686, !camCall)
        .ExpectText(3686, "MAT Reset")
        .Click(3683)
        .Click(3684)
        .Expect(3000);
    if (!camCall) driver.Click(3685).Expect(3000);
    driver.Ok();
    EXPECT_EQ(Run(kManual, driver, camCall), kManual);
  }
  EXPECT_TRUE(root.Has("T2/Cutcnd01.t20"));

  Driver reset;
  reset.Expect(3000)
      .Click(3686)
      .Click(3686)
      .MessageBox(ui::IDOK, "Datei konnte nicht gel\xF6scht werden( Schreibschutz, Systemattribut..?)")
      .Ok();
  Run(kManual, reset);
  EXPECT_FALSE(root.Has("T2/Cutcnd01.t20"));
}

class T2ValueListTest : public T2FrameTest {
 protected:
  std::vector<std::string> Materials() {
    g_listKind = "MAT";
    std::vector<std::string> rows;
    Driver driver;
    driver.Expect(3002)
        .ExpectCaption("WertlisteMAT")
        .ExpectVisible(3015, false)
        .ExpectVisible(27003, false)
        .ExpectText(27003, "Manuell")
        .Do([&rows](ui::script::Screen& screen) {
          for (int i = 0; i < screen.Count(3014); ++i) rows.push_back(screen.Row(3014, i));
        })
        .Cancel();
    DLG_Liste list;
    list.m_kind = "MAT";
    list.DoModal();
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return rows;
  }
};

TEST_F(T2ValueListTest, MaterialsFromTheT2File) {
  EXPECT_EQ(Materials(), (std::vector<std::string>{"C45", "L-ST", "GUSS", "ALU", "VA"}));
  // The file the picker tests is the one it reads: one elsewhere is not read.
  root.Write("cutcnd.dbd", std::string(1452, '\0') + "OTHER");
  EXPECT_EQ(Materials().size(), 5u);

  // A short file: the names beyond its end are empty rows.
  std::string file = std::string(1452, '\0') + std::string("\0\0ST37\0\0", 8) + "AlCu";
  root.Write("T2/cutcnd.dbd", file);
  std::vector<std::string> names = Materials();
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[0], "ST37");
  EXPECT_EQ(names[1], "AlCu");
  EXPECT_EQ(names[2], "");
  EXPECT_EQ(names[15], "");
}

// A material file that cannot be read counts as missing.
TEST_F(T2ValueListTest, UnreadableMaterialFileGivesTheBuiltInNames) {
  root.Write("T2/cutcnd.dbd/inside", "");
  EXPECT_EQ(Materials(), (std::vector<std::string>{"C45", "L-ST", "GUSS", "ALU", "VA"}));
}

// The texts: the language file's where it has them, else the built-in German
// ones, which are the Matrix I editor's for ids 1401 to 1700 with "ändern".
TEST(T2Startup, LanguageTexts) {
  struct Case {
    const char* config;
    const char* german;
    int id;
    const char* text;
  } cases[] = {
      {nullptr, nullptr, 1452, "\xE4ndern"},
      {nullptr, nullptr, 1700, "R-Z"},
      {nullptr, nullptr, 1689, "Rohteilkontur AUS%s"},
      {nullptr, "1452\tx\r\n1701\tnot read\r\n21001\tsecond\r\n", 1452, "x"},
      {nullptr, "1701\tnot read\r\n", 1701, ""},
      {"[Common]\r\nLang|ENG\r\n[Ende]\r\n", "1450\tBlock DE\r\n", 1450, "Baustein"},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    if (c.config) root.Write("ORV.cfg", c.config);
    if (c.german) root.Write("Common/LangGerman.lng", c.german);
    g_lang = "DEU";
    StartEditorLibrary(T2Frame());
    EXPECT_EQ(Text(c.id), c.text) << c.id;
    if (c.german && std::string_view(c.german).find("21001") != std::string_view::npos) {
      EXPECT_EQ(Text2(21001), "second");
    }
  }
}

// The shipped German file holds every built-in text of this editor; one file
// serves every editor, and holds the Matrix I editor's "ämdern" for 1452.
TEST(T2Startup, BuiltinTextsAndGermanFileAgree) {
  const EditorFrame& frame = T2Frame();
  std::map<int, std::string> file;
  for (auto& [id, text] : platform::ParseLanguageFile(orvtest::ReadBytes(orvtest::SourcePath("lang/LangGerman.lng"))))
    file[id] = text;
  EXPECT_EQ(frame.builtinTexts.size(), 296u);
  for (const platform::BuiltinText& t : frame.builtinTexts) {
    EXPECT_GE(t.id, frame.firstTextId);
    EXPECT_LE(t.id, frame.lastTextId);
    EXPECT_EQ(file[t.id], t.id == 1452 ? "\xE4mdern" : t.text) << t.id;
  }
}

// Through the library's entries: Cancel gives the input back, and the CAM
// link entry differs only in its material buttons.
TEST(T2Library, Entries) {
  orvtest::TempRoot root;
  edtest::EditorLibrary library(root, kT2Module);
  for (bool camCall : {false, true}) {
    Driver ok;
    ok.Expect(3000).ExpectEnabled(3686, !camCall).Click(3003).Select(3000, 5).Ok();
    EXPECT_EQ(library.Edit(kBar, camCall), BlockOf({{kSep, "0000"}, {"ENr.  EINH", "0000"}, {"1     WEL AUS", "8400"},
                                                    {"SEQ     FORM", "0000"}, {" 1      LIN", "1000"},
                                                    {" 2      CTR", "1900"}, {kSep, "0000"}}));
    EXPECT_TRUE(ok.Finished()) << ok.Report();
  }
  Driver cancel;
  cancel.Expect(3000).Click(3003).Select(3000, 5).Cancel();
  EXPECT_EQ(library.Edit(kBar), kBar);
  EXPECT_TRUE(cancel.Finished()) << cancel.Report();
}


// orv edit t2 with the sample script on the sample bar block: the unit and
// the LIN, CTR and KGL shape lines edited, each shape line's code set from its
// new word, the file written back.
TEST(T2EditCommand, ScriptedBarBlock) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/T2Editor.so");
  root.Write("block.txt", orvtest::ReadBytes(orvtest::SourcePath("samples/edit/t2_bar_block.txt")));
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit t2 " + (root / "block.txt") +
                                            " --script " + orvtest::ShellQuote(orvtest::SourcePath("samples/edit/t2_bar.script")));
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(root.Read("block.txt"),
            orvtest::ReadBytes(orvtest::SourcePath("editor/t32_t2/testdata/t2_bar_block_edited.txt")));
}

}  // namespace
}  // namespace editor
