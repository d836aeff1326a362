// The T32 editor: the T Plus editor with the T32 files, control ids and
// second text range; through its exports, in this program with its frame,
// and end to end through orv with a script written to its ids.
#include <gtest/gtest.h>

#include <map>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/pickers.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "editor/t32_t2/t32_frame.h"
#include "editor/t_plus/t_plus_frame.h"
#include "platform/testing/process.h"
#include "platform/texts.h"
#include "ui/script/driver.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::BlockOf;
const std::string kSep = edtest::Separator();
constexpr edtest::EditorModule kT32Module{"Edit/T32Editor.so", "C:\\ORV\\Edit\\T32Editor.dll", "EditT32Start",
                                          "EditT32Zava"};

// A tapping unit (FGH) of the standard shape.
const std::string kTap = BlockOf({{kSep, "0000"}, {"ENr.  EINH      T  GEWINDE", "0000"},
                                  {"1     FGH PLA   1  M 8       1.25", "2100"}, {"SEQ     FIG", "0000"},
                                  {" 1      PKT", "6000"}, {kSep, "0000"}});

class T32EditorTest : public ::testing::Test {
 protected:
  std::string Run(std::string_view text, ui::script::Driver& driver, bool camCall = false) {
    std::string out = library.Edit(text, camCall);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
  orvtest::TempRoot root;
  edtest::EditorLibrary library{root, kT32Module};
};

TEST_F(T32EditorTest, TheBlockDialogWithItsGroupBox) {
  for (bool camCall : {false, true}) {
    ui::script::Driver driver;
    driver.Expect(3000)
        .ExpectCaption("Baustein")
        .ExpectText(27000, "Zeilenmodus")
        .ExpectEnabled(3685, !camCall)
        .ExpectEnabled(3686, !camCall)
        .Select(3000, 2)
        .Expect(11027)
        .ExpectCaption("FGH Einheit")
        .Cancel()
        .Expect(3000)
        .Ok();
    EXPECT_EQ(Run(kTap, driver, camCall), kTap);
  }
}

TEST_F(T32EditorTest, MaterialImportAndResetInTheT32Folder) {
  // No machine list: the picker's list is empty.
  ui::script::Driver none;
  none.Expect(3000).Click(3685).Expect(11002).ExpectCount(21007, 0).Cancel().Expect(3000).Ok();
  Run(kTap, none);

  // The T Plus list and folder are not the T32 editor's.
  root.Write("chook.tp0", "[Maschinen]\r\nTplus|C:\\ORV\\M0\\\r\n[Ende]\r\n");
  root.Write("chook.t32", "[Maschinen]\r\nDreh32|C:\\ORV\\M1\\\r\n[Ende]\r\n");
  root.Write("M1/Cutcnd01.t32", "materials");
  root.Write("T32/keep", "");
  ui::script::Driver import;
  import.Expect(3000)
      .Click(3685)
      .Expect(11002)
      .ExpectCount(21007, 1)
      .ExpectRow(21007, 0, "Dreh32")
      .ExpectText(21006, "C:\\ORV\\M1\\Cutcnd01.t32")
      .Ok()
      .Expect(3000)
      .Ok();
  Run(kTap, import);
  EXPECT_EQ(root.Read("T32/Cutcnd01.t32"), "materials");
  EXPECT_FALSE(root.Has("Tplus/Cutcnd01.tp0"));

  ui::script::Driver reset;
  reset.Expect(3000)
      .Click(3686)
      .Click(3686)
      .MessageBox(ui::IDOK, "Datei konnte nicht gel\xF6scht werden( Schreibschutz, Systemattribut..?)")
      .Ok();
  Run(kTap, reset);
  EXPECT_FALSE(root.Has("T32/Cutcnd01.t32"));
}

class T32FrameTest : public edtest::EditorTest {
 protected:
  T32FrameTest() : edtest::EditorTest(T32Frame()) {}
};

TEST_F(T32FrameTest, PickersWithTheT32Ids) {
  ui::script::Driver thread;
  thread.Expect(3008)
      .ExpectText(27001, "Gewindearten")
      .ExpectText(27002, "Ergebnis:")
      .Click(3093)
      .Select(3098, "1/2")
      .Type(3101, "2")
      .Click(3102)
      .ExpectText(3103, "PF 2H")
      .Ok();
  DLG_Gewinde picker;
  EXPECT_EQ(picker.DoModal(), ui::IDOK);
  EXPECT_TRUE(thread.Finished()) << thread.Report();
  EXPECT_EQ(picker.m_result, "PF 2H");

  // The value list reads C:\ORV\cutcnd.dbd, whatever was imported into the
  // T32 folder.
  root.Write("T32/Cutcnd01.t32", std::string(1600, 'x'));
  g_listKind = "MAT";
  ui::script::Driver list;
  list.Expect(3002).ExpectText(27003, "Manuell").ExpectVisible(27003).ExpectCount(3014, 8).ExpectRow(3014, 0, "GG25")
      .Select(3014, 0).Ok();
  DLG_Liste values;
  values.m_kind = "MAT";
  values.m_manualValue = "0";
  EXPECT_EQ(values.DoModal(), ui::IDOK);
  EXPECT_TRUE(list.Finished()) << list.Report();
}

// The second table is read from the T32 range; the T Plus range is not.
TEST(T32Startup, SecondTextRange) {
  orvtest::TempRoot root;
  root.Write("Common/LangGerman.lng", "1450\tBlock\r\n22001\tT32 eins\r\n22134\tT32 letzte\r\n23001\tT Plus eins\r\n");
  g_lang = "DEU";
  StartEditorLibrary(T32Frame());
  EXPECT_EQ(Text(1450), "Block");
  EXPECT_EQ(Text2(22001), "T32 eins");
  EXPECT_EQ(Text2(22134), "T32 letzte");
  EXPECT_EQ(Text2(23001), "");
  StartEditorLibrary(TPlusFrame());
  EXPECT_EQ(Text2(23001), "T Plus eins");
  EXPECT_EQ(Text2(22001), "");
}

// The shipped language files hold the T32 range: every text there is what the
// T32 editor's second table holds.
TEST(T32Startup, ShippedLanguageFiles) {
  for (const char* name : {"LangGerman.lng", "LangEnglish.lng"}) {
    SCOPED_TRACE(name);
    orvtest::TempRoot root;
    root.LinkFromBuild(std::string("Common/") + name);
    root.Write("ORV.cfg", std::string("[Common]\r\nLang|") + (name[4] == 'G' ? "DEU" : "ENG") + "\r\n[Ende]\r\n");
    StartEditorLibrary(T32Frame());
    std::map<int, std::string> file;
    for (auto& [id, text] : platform::ParseLanguageFile(orvtest::ReadBytes(root / (std::string("Common/") + name))))
      if (id > 22000 && id <= 22134) file[id] = text;
    EXPECT_EQ(file.size(), 88u);
    for (int id = 22001; id <= 22134; ++id) EXPECT_EQ(Text2(id), file[id]) << id;
    EXPECT_EQ(Text2(22051), "AUS");
  }
}

// orv edit t32 with a script written to the T32 ids: the block dialog's group
// box, then the tapping unit's thread picker with its group box and static.
TEST(T32EditCommand, AScriptOnTheT32Ids) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/T32Editor.so");
  std::string onDisk;  // CR LF lines
  for (char c : kTap) onDisk += c == '\n' ? std::string("\r\n") : std::string(1, c);
  root.Write("block.txt", onDisk);
  root.Write("edit.script",
             "dialog 3000\n"
             "expect 27000 text \"Zeilenmodus\"\n"
             "select 3000 2\n"
             "dialog 11027\n"
             "focus 6384\n"
             "dialog 3008\n"
             "expect 27001 text \"Gewindearten\"\n"
             "expect 27002 text \"Ergebnis:\"\n"
             "type 3095 \"12\"\n"
             "click 3102\n"
             "ok\n"
             "expect focus 6386\n"
             "ok\n"
             "ok\n");
  orvtest::CommandRun run = orvtest::RunOrv("--root " + root.path() + " edit t32 " + (root / "block.txt") +
                                            " --script " + (root / "edit.script"));
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("wrote"), std::string::npos) << run.out;
  std::string expected;
  for (char c : BlockOf({{kSep, "0000"}, {"ENr.  EINH      T  GEWINDE", "0000"},
                         {"1     FGH PLA   1  M 12      1.25", "2100"}, {"SEQ     FIG", "0000"},
                         {" 1      PKT", "6000"}, {kSep, "0000"}}))
    expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(root.Read("block.txt"), expected);
}

}  // namespace
}  // namespace editor
