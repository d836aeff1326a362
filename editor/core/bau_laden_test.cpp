// The main block dialog and the dispatcher, scripted: in this program and
// through the library's exports.
#include "editor/core/bau_laden.h"

#include <gtest/gtest.h>

#include "editor/core/block_rows.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/core/testing/block_builder.h"
#include "editor/core/testing/editor_fixture.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using edtest::BlockOf;
using edtest::Line;
const std::string kSep = edtest::Separator();

// A sub-program block of the standard shape.
const std::string kSubProgram = BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"}, {"1     UNTER PR   12", "0500"},
                                         {"SNr.   ARGM  1", "0000"}, {" 1     X  5", "A500"}, {" 2     Y  6", "A500"},
                                         {kSep, "0000"}});
// An M-code unit with tool and figure sections.
const std::string kMCode = BlockOf({{kSep, "0000"}, {"ENr.  EINH      MC   M1      M2", "0000"},
                                    {"2     M CODE    12   5", "0700"}, {"WKZ", "0000"}, {" 1   T1", "B000"},
                                    {" 2   T2", "B000"}, {"FRM", "0000"}, {" 1   F1", "B902"}, {" 2   F2", "B902"},
                                    {kSep, "0000"}});
// A conventional unit with its sequence section.
const std::string kConventional = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1     KONVENT", "0600"},
                                           {"SNr.    G1   G2     DATEN1", "0000"}, {" 1      1    X 5", "A100"},
                                           {kSep, "0000"}});

// Runs go through the library's exports, except where a test looks at the
// library's state or puts stand-in dialogs in: then the same dialog runs in
// this program.
class BlockDialogTest : public edtest::EditorTest {
 protected:
  std::string Run(std::string_view text, ui::script::Driver& driver, bool camCall = false) {
    std::string out;
    if (inProcess) {
      out = RunBlockEditor(text, camCall);
    } else {
      if (!library) library = std::make_unique<edtest::EditorLibrary>(root);
      out = library->Edit(text, camCall);
    }
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    return out;
  }
  bool inProcess = false;
  std::unique_ptr<edtest::EditorLibrary> library;
};

TEST_F(BlockDialogTest, OkJoinsTheRowsAndCancelReturnsTheInput) {
  std::string odd = kMCode + "short line\n" + std::string(134, 'x') + "\r\n" + "\n" + "tail without line end";
  ui::script::Driver ok;
  ok.Expect(3000).ExpectCaption("Baustein").ExpectText(4223, "Zeilenmodus").ExpectCount(3000, 13).ExpectChecked(3002).Ok();
  EXPECT_EQ(Run(odd, ok), odd);

  ui::script::Driver cancel;
  cancel.Expect(3000).Click(3003).Select(3000, 4).ExpectCount(3000, 12).Click(3004).Select(3000, 7).Cancel();
  EXPECT_EQ(Run(odd, cancel), odd);
}

TEST_F(BlockDialogTest, DeleteAndInsertRenumber) {
  ui::script::Driver driver;
  driver.Expect(3000)
      .Click(3003)
      .Select(3000, 4)  // first tool line: deleted, the other becomes 1
      .ExpectCount(3000, 9)
      .ExpectRow(3000, 4, PadToTextColumns(" 1   T2"))
      .Select(3000, 4)  // the only tool line left: refused
      .ExpectCount(3000, 9)
      .Select(3000, 2)  // the unit line: refused
      .Select(3000, 0)  // a title row: nothing
      .ExpectCount(3000, 9)
      .Click(3004)
      .Select(3000, 7)  // after the last figure row: before the separator
      .ExpectCount(3000, 10)
      .ExpectRow(3000, 8, PadToTextColumns(" 3"))
      .Select(3000, 6)  // after the first figure row: the rest renumbered
      .ExpectRow(3000, 7, PadToTextColumns(" 2"))
      .ExpectRow(3000, 8, PadToTextColumns(" 3   F2"))
      .ExpectRow(3000, 9, PadToTextColumns(" 4"))
      .Ok();
  std::string out = Run(kMCode, driver);
  EXPECT_EQ(out, BlockOf({{kSep, "0000"}, {"ENr.  EINH      MC   M1      M2", "0000"}, {"2     M CODE    12   5", "0700"},
                          {"WKZ", "0000"}, {" 1   T2", "B000"}, {"FRM", "0000"}, {" 1   F1", "B902"}, {" 2", "B902"},
                          {" 3   F2", "B902"}, {" 4", "B902"}, {kSep, "0000"}}));
}

TEST_F(BlockDialogTest, SequenceButtons) {
  struct Case {
    const char* name;
    std::string block;
    bool visible;
    bool deleteEnabled;
  } cases[] = {
      {"sub-program with sequence", kSubProgram, true, true},
      {"conventional with sequence", kConventional, true, true},
      {"sub-program without sequence", BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"1 UNTER PR", "0500"}, {kSep, "0000"}}), true,
       false},
      {"other unit", kMCode, false, false},
      {"no unit", BlockOf({{kSep, "0000"}}), false, false},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3000).ExpectVisible(3038, c.visible).ExpectVisible(3039, c.visible);
    if (c.visible) driver.ExpectEnabled(3038, c.deleteEnabled).ExpectEnabled(3039, !c.deleteEnabled);
    driver.Ok();
    Run(c.block, driver);
    SCOPED_TRACE(c.name);
  }
}

TEST_F(BlockDialogTest, SequenceDeleteAndInsert) {
  ui::script::Driver driver;
  driver.Expect(3000).Click(3038).ExpectCount(3000, 4).ExpectEnabled(3038, false).ExpectEnabled(3039).Ok();
  std::string deleted = Run(kSubProgram, driver);
  EXPECT_EQ(deleted, BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"}, {"1     UNTER PR   12", "0500"}, {kSep, "0000"}}));

  ui::script::Driver insert;
  insert.Expect(3000).Click(3039).ExpectCount(3000, 6).ExpectEnabled(3038).ExpectEnabled(3039, false).Ok();
  EXPECT_EQ(Run(deleted, insert),
            BlockOf({{kSep, "0000"}, {"ENr.  EINH       WNr.", "0000"}, {"1     UNTER PR   12", "0500"},
                     {"SNr.   ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6", "0000"},
                     {" 1", "A500"}, {kSep, "0000"}}));
}

TEST_F(BlockDialogTest, ChangeModeOpensTheLineWithItsHeading) {
  ui::script::Driver driver;
  driver.Expect(3000)
      .Select(3000, 2)
      .Expect(3005)
      .ExpectText(3045, "MC")
      .ExpectText(3059, "12")
      .SetText(3060, "7")
      .Ok()
      .Expect(3000)
      .ExpectSelection(3000, -1)
      .Select(3000, 2)  // the replaced row can be opened again at once
      .Expect(3005)
      .ExpectText(3060, "7")
      .Cancel()
      .Expect(3000)
      .Select(3000, 4)  // a tool line opens its own dialog
      .Expect(3048)
      .Cancel()
      .Expect(3000)
      .Select(3000, 1)  // a title row
      .Ok();
  std::string out = Run(kMCode, driver);
  EXPECT_EQ(Line("2     M CODE    12   7", "0700"), out.substr(2 * 136, 136));

  // A code without a dialog class opens nothing.
  ui::script::Driver unknown;
  unknown.Expect(3000).Select(3000, 1).Ok();
  std::string unknownCode = BlockOf({{kSep, "0000"}, {"1     FREMD", "FF00"}});
  EXPECT_EQ(Run(unknownCode, unknown), unknownCode);

  // A unit line that is the list's first row gets an empty title line.
  ui::script::Driver first;
  first.Expect(3000).Select(3000, 0).Expect(3005).ExpectText(3045, "").ExpectText(3059, "12").Cancel().Expect(3000).Ok();
  std::string firstRow = Line("2     M CODE    12", "0700");
  EXPECT_EQ(Run(firstRow, first), firstRow);

  ui::script::Driver sequence;
  sequence.Expect(3000).Select(3000, 4).Expect(3007).ExpectText(3061, "G1").ExpectText(3071, "1").Cancel().Expect(3000).Ok();
  EXPECT_EQ(Run(kConventional, sequence), kConventional);
}

TEST_F(BlockDialogTest, ToolAndMaterialButtons) {
  inProcess = true;
  ui::script::Driver driver;
  driver.Expect(3000)
      .ExpectEnabled(3685)
      .Click(3684)
      .MessageBox(ui::IDOK, "Datei konnte nicht gel\xF6scht werden( Schreibschutz, Systemattribut..?)")
      .Click(3683)
      .Expect(11002)
      .Cancel()
      .Expect(3000)
      .Click(3686)
      .MessageBox(ui::IDOK)
      .Ok();
  Run(kMCode, driver);
  // The block's first unit chooses the built-in tool kinds.
  EXPECT_EQ(g_unitToolKey, "07Wkz");
  EXPECT_EQ(g_toolList, (std::vector<std::string>{"SCHAFTFR", "KUGELFR"}));

  ui::script::Driver cam;
  cam.Expect(3000).ExpectEnabled(3685, false).ExpectEnabled(3686, false).Ok();
  Run(kMCode, cam, true);
}

TEST_F(BlockDialogTest, ToolListFromTheToolFile) {
  inProcess = true;
  std::string file(252, '\0');
  std::string record(256, '\0');
  record[0] = 1;
  record[8] = 0x02;
  file += record;
  root.Write("Matrix_I/Tooldata.dbd", file);
  ui::script::Driver driver;
  driver.Expect(3000).Do([](ui::script::Screen&) { EXPECT_EQ(g_toolList.size(), 1u); }).Click(3684).Ok();
  Run(kMCode, driver);
  EXPECT_FALSE(root.Has("Matrix_I/Tooldata.dbd"));
  EXPECT_EQ(g_toolList.size(), 2u);  // the kinds of the unit after the reset
}

// Stand-ins for the end unit and a drilling unit, to drive the dispatcher's
// own steps: the point word at 57, the plane word at 17.
constexpr std::string_view kPointWords[] = {"WKZW.PKT", "BELI.PKT"};
constexpr LineField kEndFields[] = {ComboField(9001, 0, 57, 10, "Wert6", kPointWords)};
class FakeEndUnit : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{.className = "FakeEndUnit", .idd = 9003, .captionId = 1405, .cx = 100, .cy = 70,
                                        .fields = kEndFields};
  FakeEndUnit() : LineDialog(kSpec) {}
};
constexpr std::string_view kPlanes[] = {"ZC", "XC", "XCi", "QQ"};
constexpr LineField kPlaneFields[] = {ComboField(9002, 0, 17, 7, "Wert2", kPlanes)};
class FakeDrillingUnit : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{.className = "FakeDrillingUnit", .idd = 9020, .captionId = 1416, .cx = 100, .cy = 70,
                                        .fields = kPlaneFields};
  FakeDrillingUnit() : LineDialog(kSpec) {}

 protected:
  void OnInitAdditions() override { g_planeOld = g_planeNew = Value(9002); }
  void OnOKAdditions() override { g_planeNew = Value(9002); }
};

class DispatcherTest : public BlockDialogTest {
 protected:
  void SetUp() override {
    inProcess = true;
    for (const char* name : {"DLG_04Ein", "DLG_20Ein"})
      if (const RegisteredRecordDialog* was = FindRecordDialog(name)) saved.push_back(*was);
    RegisterLineDialog(FakeEndUnit::kSpec, [] { return std::unique_ptr<RecordDialog>(std::make_unique<FakeEndUnit>()); });
    RegisterLineDialog(FakeDrillingUnit::kSpec,
                       [] { return std::unique_ptr<RecordDialog>(std::make_unique<FakeDrillingUnit>()); });
    AddRecordDialog("DLG_04Ein", 9003, FindRecordDialog("FakeEndUnit")->make);
    AddRecordDialog("DLG_20Ein", 9020, FindRecordDialog("FakeDrillingUnit")->make);
  }
  void TearDown() override {
    for (const RegisteredRecordDialog& was : saved) AddRecordDialog(was.className, was.idd, was.make);
  }
  std::vector<RegisteredRecordDialog> saved;
};

const std::string kEnd = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"9     ENDE", "0400"}});
const std::string kEndSequenceHeading =
    "SNr.    DATEN1    DATEN2    DATEN3    DATEN4    DATEN5    DATEN6    DATEN7    DATEN8    DATEN9";

TEST_F(DispatcherTest, EndUnitKeepsOrDropsItsEndSequence) {
  ui::script::Driver add;
  add.Expect(3000).Select(3000, 2).Expect(9003).Select(9001, "BELI.PKT").Ok().Expect(3000).ExpectCount(3000, 5)
      .Select(3000, 2).Expect(9003).Ok()  // confirmed again: no second end sequence
      .Expect(3000).ExpectCount(3000, 5).Ok();
  std::string added = Run(kEnd, add);
  std::string withSequence = BlockOf({{kSep, "0000"}, {"ENr.", "0000"}, {"9     ENDE", "0400"}, {kEndSequenceHeading, "0000"},
                                      {" 1", "A600"}});
  EXPECT_EQ(added.substr(3 * 136), withSequence.substr(3 * 136));

  ui::script::Driver drop;
  drop.Expect(3000).Select(3000, 2).Expect(9003).Select(9001, "WKZW.PKT").Ok().Expect(3000).ExpectCount(3000, 3).Ok();
  std::string dropped = Run(added, drop);
  EXPECT_EQ(dropped.size(), 3u * 136);

  ui::script::Driver cancel;
  cancel.Expect(3000).Select(3000, 2).Expect(9003).Select(9001, "WKZW.PKT").Cancel().Expect(3000).Ok();
  EXPECT_EQ(Run(added, cancel), added);
}

const std::string kDrilling = BlockOf({{kSep, "0000"}, {"ENr.  EINH       MODE", "0000"}, {"1     BOHREN     XC", "2000"},
                                       {"WKZ", "0000"}, {" 1   T1", "B000"}, {"FRM", "0000"}, {" 1   F1", "B902"},
                                       {" 2   F2", "B902"}, {kSep, "0000"}});
const std::string kPointZC = "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     SPT-Y     Nr.       WINKL     Q    R";

TEST_F(DispatcherTest, PlaneChangeRebuildsTheFigureSection) {
  struct Case {
    const char* name;
    std::string block;
    std::string plane;
    std::string expectTail;  // the rows after the tool section
  } cases[] = {
      {"XC to ZC replaces the section", kDrilling, "ZC",
       BlockOf({{kPointZC, "0000"}, {" 1", "B802"}, {kSep, "0000"}})},
      {"XC to XCi is the same plane", kDrilling, "XCi", kDrilling.substr(5 * 136)},
      {"an unknown plane removes the section", kDrilling, "QQ", BlockOf({{kSep, "0000"}})},
      {"no figure section: a new one before the separator",
       BlockOf({{kSep, "0000"}, {"ENr.  EINH       MODE", "0000"}, {"1     BOHREN     XC", "2000"}, {"WKZ", "0000"},
                {" 1   T1", "B000"}, {kSep, "0000"}}),
       "ZC", BlockOf({{kPointZC, "0000"}, {" 1", "B802"}, {kSep, "0000"}})},
      {"a figure heading alone ends the list", kDrilling.substr(0, 6 * 136), "ZC",
       BlockOf({{kPointZC, "0000"}, {" 1", "B802"}})},
      {"an unknown plane removes a heading alone", kDrilling.substr(0, 6 * 136) + BlockOf({{kSep, "0000"}}), "QQ",
       BlockOf({{kSep, "0000"}})},
  };
  for (const Case& c : cases) {
    ui::script::Driver driver;
    driver.Expect(3000).Select(3000, 2).Expect(9020).ExpectText(9002, "XC").Select(9002, c.plane).Ok().Expect(3000).Ok();
    std::string out = Run(c.block, driver);
    ASSERT_GE(out.size(), 5u * 136) << c.name;
    EXPECT_EQ(out.substr(5 * 136), c.expectTail) << c.name;
    EXPECT_EQ(g_planeOld.substr(0, 2), g_planeNew.substr(0, 2)) << c.name;
  }
  // Cancel leaves the planes equal and the section alone.
  ui::script::Driver cancel;
  cancel.Expect(3000).Select(3000, 2).Expect(9020).Select(9002, "ZC").Cancel().Expect(3000).Ok();
  EXPECT_EQ(Run(kDrilling, cancel), kDrilling);
  EXPECT_EQ(g_unitKind, "PKT");
}

// The same roads through the library's exports.
class ExportTest : public edtest::EditorTest {};

TEST_F(ExportTest, EntriesEditAndReturnTheBlock) {
  edtest::EditorLibrary library(root);
  {
    ui::script::Driver driver;
    driver.Expect(3000).ExpectEnabled(3685).Select(3000, 2).Expect(3005).SetText(3059, "9").Ok().Expect(3000).Ok();
    std::string out = library.Edit(kMCode);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
    EXPECT_EQ(out.substr(2 * 136, 136), Line("2     M CODE    9    5", "0700"));
  }
  {
    std::string odd = kMCode + "no line end";
    ui::script::Driver driver;
    driver.Expect(3000).ExpectEnabled(3686, false).Click(3003).Select(3000, 4).Cancel();
    EXPECT_EQ(library.Edit(odd, true), odd);
    EXPECT_TRUE(driver.Finished()) << driver.Report();
  }
  {
    // No front end: the dialog cannot show, the input comes back.
    EXPECT_EQ(library.Edit(kMCode), kMCode);
  }
}

}  // namespace
}  // namespace editor
