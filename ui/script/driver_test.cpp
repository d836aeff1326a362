// The script front end against the test dialogs: the steps as a user, the
// transcript, errors that say what was expected against what is on screen,
// runs that end without hanging; and `orv ui-demo --script`.
#include "ui/script/driver.h"

#include <gtest/gtest.h>

#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"
#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;

// The form, with lists filled; kPush opens the nested dialog, the check box
// shows a message box, button kNoTab a save dialog whose path goes into kEdit.
int RunForm(std::string* log = nullptr) {
  TestDialog dialog;
  dialog.init = [](TestDialog& d) {
    for (const char* s : {"a", "b", "c"}) {
      ui::ListBox(&d, kList).AddString(s);
      ui::ComboBox(&d, kCombo).AddString(s);
    }
    return true;
  };
  dialog.actions[{kPush, ui::Notify::Clicked}] = [](TestDialog& d) {
    TestDialog nested(kNestedIdd);
    if (nested.DoModal() == ui::IDOK) d.SetDlgItemText(kEdit, "nested OK");
  };
  dialog.actions[{kCheck, ui::Notify::Clicked}] = [](TestDialog& d) {
    int answer = ui::MessageBox("Hinweis", "", ui::MB_YESNO);
    d.SetDlgItemText(kEdit, answer == ui::IDYES ? "ja" : "nein");
  };
  dialog.actions[{kNoTab, ui::Notify::Clicked}] = [](TestDialog& d) {
    ui::FileDialogResult r = ui::FileDialog(ui::FileDialogKind::Save, "B (*.tba)|*.tba|", "C:\\ORV\\TPLUS\\", "Welle");
    d.SetDlgItemText(kEdit, r.ok ? r.path + "|" + r.extension : "cancel");
  };
  int result = dialog.DoModal();
  if (log) *log = dialog.Log();
  return result;
}

TEST(ScriptDriver, StepsAsTheUser) {
  ui::script::Driver d;
  d.Expect(kFormIdd)
      .ExpectCaption("Formular")
      .ExpectFocus(kEdit)
      .SetText(kEdit, "12,5")
      .ExpectText(kEdit, "12,5")
      .Select(kList, "b")
      .ExpectSelection(kList, 1)
      .Select(kCombo, 2)
      .ExpectText(kCombo, "c")
      .Check(kRadio2)
      .ExpectChecked(kRadio2)
      .Check(kRadio2)  // already: no click
      .Check(kCheck)
      .MessageBox(ui::IDYES, "Hinweis")
      .ExpectText(kEdit, "ja")
      .Click(kPush)
      .Expect(kNestedIdd)
      .Type(kNestedEdit, "x")
      .Key(kNestedEdit, 'Y', true)
      .ExpectText(kNestedEdit, "xY")
      .Ok()
      .Expect(kFormIdd)
      .ExpectText(kEdit, "nested OK")
      .Click(kNoTab)
      .File("neu.tba")
      .ExpectText(kEdit, "C:\\ORV\\TPLUS\\neu.tba|tba")
      .Do([](ui::script::Screen& s) {
        EXPECT_EQ(s.Count(kList), 3);
        EXPECT_EQ(s.Row(kList, 2), "c");
        EXPECT_TRUE(s.Visible(kEdit));
        EXPECT_FALSE(s.Enabled(kDisabledEdit));
        s.Deliver(ui::Input::Click(kList, 0));
        EXPECT_EQ(s.Selection(kList), 0);
      })
      .ExpectCount(kList, 3)
      .ExpectRow(kList, 0, "a")
      .ExpectEnabled(kDisabledEdit, false)
      .ExpectVisible(kHiddenEdit, false)
      .Ok();
  std::string log;
  EXPECT_EQ(RunForm(&log), ui::IDOK);
  EXPECT_TRUE(d.Finished()) << d.Report();
  EXPECT_EQ(d.Report(), "");
  std::vector<std::string> transcript = {"dialog 900 \"Formular\"", "message \"Hinweis\"", "dialog 901 \"Innen\"",
                                         "file save \"C:\\\\ORV\\\\TPLUS\\\\\" \"Welle\""};
  EXPECT_EQ(d.Transcript(), transcript);
  ASSERT_EQ(d.FileRequests().size(), 1u);
  EXPECT_EQ(d.FileRequests()[0].fileName, "Welle");
  EXPECT_EQ(d.Messages(), std::vector<std::string>{"Hinweis"});
  // Radio 2 was clicked once, not twice.
  EXPECT_EQ(log.find("Clicked 114"), log.rfind("Clicked 114"));
}

TEST(ScriptDriver, ErrorsSayWhatWasExpectedAgainstWhatIsOnScreen) {
  struct Case {
    const char* script;
    const char* report;
  } cases[] = {
      {"dialog 3036", "line 1: expected dialog 3036, dialog 900 is open\n"},
      {"dialog 900", "end of script: dialog 900 is still open\n"},
      {"dialog 900\nclick 999", "line 2: dialog 900 has no control 999\n"},
      {"dialog 900\nclick 105", "line 2: edit box 105 of dialog 900 is disabled\n"},
      {"dialog 900\nsettext 106 \"x\"", "line 2: edit box 106 of dialog 900 is hidden\n"},
      {"dialog 900\nclick 119", "line 2: static text 119 of dialog 900 takes no input\n"},
      {"dialog 900\nmessage ok", "line 2: expected a message box, dialog 900 is open\n"},
      {"dialog 900\ncheck 116\nmessage ok \"Anders\"",
       "line 3: expected message \"Anders\", message box \"Hinweis\" is open\n"},
      {"dialog 900\ncheck 116\nok", "line 3: expected ok, message box \"Hinweis\" is open\n"},
      {"dialog 900\ncheck 116\nmessage cancel", "line 3: message box \"Hinweis\" has no button cancel\n"},
      {"dialog 900\nclick 118\nclick 201", "line 3: expected click 201 in dialog 900, dialog 901 is open\n"},
      {"dialog 900\nclick 118", "end of script: dialog 901 is still open\n"},
      {"dialog 900\nclick 117", "end of script: file dialog (save) is open\n"},
      {"dialog 900\nclick 117\nok", "line 3: expected ok, file dialog (save) is open\n"},
      {"dialog 900\nselect 109 \"zz\"", "line 2: list box 109 of dialog 900 has no entry \"zz\"\n"},
      {"dialog 900\nselect 109 7", "line 2: list box 109 of dialog 900 has 3 entries, no entry 7\n"},
      {"dialog 900\nselect 101 0", "line 2: edit box 101 of dialog 900 has no entries\n"},
      {"dialog 900\nsettext 109 \"x\"", "line 2: list box 109 of dialog 900 has no text to set\n"},
      {"dialog 900\ncheck 113\nuncheck 113", "line 3: radio button 113 of dialog 900 cannot be unchecked by a click\n"},
      {"dialog 900\nexpect 101 text \"x\"", "line 2: expected \"x\" in 101, it shows \"\"\n"},
      {"dialog 900\nexpect 105 enabled", "line 2: expected 105 enabled, it is disabled\n"},
      {"dialog 900\nexpect focus 118", "line 2: expected the focus on 118, it is on 101\n"},
      {"dialog 900\nexpect 109 selected 0", "line 2: expected entry 0 selected in 109, none is\n"},
      {"dialog 900\nexpect caption \"X\"", "line 2: expected caption \"X\", dialog 900 shows \"Formular\"\n"},
      {"dialog 900\nok\ndialog 901", "line 3: expected dialog 901, no dialog is open\n"},
      {"dialog 900\nok\nmessage ok", "line 3: expected a message box, none was shown\n"},
      {"dialog 900\nok\nclick 5", "line 3: click 5 not reached: no dialog is open\n"},
      {"click 101", "line 1: expected click 101, dialog 900 is open\n"},
  };
  for (const Case& c : cases) {
    ui::script::Driver d;
    ASSERT_TRUE(d.Load(c.script)) << c.script;
    RunForm();  // never hangs: a failed run ends every open modal
    EXPECT_FALSE(d.Finished()) << c.script;
    EXPECT_EQ(d.Report(), c.report) << c.script;
    EXPECT_TRUE(ui::OpenDialogs().empty());
  }
}

TEST(ScriptDriver, FailedRunCancelsEveryOpenModal) {
  ui::script::Driver d;
  d.Expect(kFormIdd).Click(kPush).Expect(kNestedIdd).Expect(3036);
  std::string log;
  EXPECT_EQ(RunForm(&log), ui::IDCANCEL);
  EXPECT_EQ(d.Report(), "step 4: expected dialog 3036, dialog 901 is open\n");
  // Ended without running the dialog's own cancel.
  EXPECT_EQ(log.find("OnCancel"), std::string::npos);
  EXPECT_EQ(d.Transcript().size(), 2u);
}

TEST(ScriptDriver, KeysGoThroughTheFilter) {
  ui::script::Driver d;
  ASSERT_TRUE(d.Load("dialog 900\nsettext 101 \"1,5a\"\nkey 101 VK_DECIMAL\nexpect 101 text \"1.5.\"\nok\n"));
  TestDialog dialog;
  dialog.filter = [](ui::Message& m) {
    if (m.wParam == ui::VK_OEM_COMMA || m.wParam == ui::VK_DECIMAL) m.wParam = ui::VK_OEM_PERIOD;
    if (m.wParam >= 'A' && m.wParam <= 'Z') m.wParam = 0;
    return false;
  };
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_TRUE(d.Finished()) << d.Report();
}

TEST(ScriptDriver, TextsAreCp1252) {
  ui::script::Driver d;
  ASSERT_TRUE(
      d.Load("dialog 900\ntype 101 \"\xC3\x9C"
             "ber\"\nexpect 101 text \"\\xDC"
             "ber\"\ncancel\n"));
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
  EXPECT_TRUE(d.Finished()) << d.Report();
}

// `orv ui-demo` runs the sample dialog library from the build root.
TEST(ScriptDriver, OrvRunsAnExportUnderAScript) {
  orvtest::TempRoot root;
  root.LinkFromBuild("Edit/UiDemo.so");
  struct Case {
    std::string script;
    std::string args;
    int code;
    std::string out;  // in standard output
    std::string err;  // in standard error
  } cases[] = {
      {"dialog 100\nsettext 102 \"Welle\"\nselect 104 \"XC\"\nexpect 105 text \"Ebene: XC\"\n"
       "click 109\nmessage ok \"Name: Welle\"\nselect 103 0\ncheck 106\ncheck 108\n"
       "click 111\ndialog 200\nsettext 201 \"2,5x\"\nok\ndialog 100\nok\n",
       "--transcript", 0,
       "dialog 100 \"UI-Demo\"\nmessage \"Name: Welle\"\ndialog 200 \"Zahl\"\nWelle|1-64|XC|1|Zoll|Zahl: 2.5\n", ""},
      {"dialog 100\ncancel\n",
       "--text \xC3\x9C"
       "ber",
       0,
       "\xC3\x9C"
       "ber\n",
       ""},
      {"dialog 100\nclick 110\nfile \"demo.txt\"\nexpect 105 text \"C:\\\\ORV\\\\TMP\\\\demo.txt (txt)\"\ncancel\n", "",
       0, "", ""},
      {"dialog 3000\n", "", 1, "",
       "orv: " + root / "s.script" + ": line 1: expected dialog 3000, dialog 100 is open\n"},
      {"dialog 100\nclick 109\nmessage ok \"Name: X\"\n",
       "--text \xC3\x9C"
       "ber",
       1, "",
       ": line 3: expected message \"Name: X\", message box \"Name: \xC3\x9C"
       "ber\" is open\n"},
      {"dialog 100\nclik 5\n", "", 2, "", ": line 2: unknown step \"clik\""},
  };
  for (const Case& c : cases) {
    root.Write("s.script", c.script);
    orvtest::CommandRun run = orvtest::RunOrv("ui-demo --script " + root / "s.script" + " " + c.args);
    EXPECT_EQ(run.code, c.code) << c.script << run.out << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << c.script << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.script << run.err;
  }
  orvtest::CommandRun none = orvtest::RunOrv("ui-demo", "");
  EXPECT_EQ(none.code, 2);
  EXPECT_EQ(none.err, "orv: no terminal and no --script: cannot show dialogs\n");
}

}  // namespace
