// Data exchange in both directions, and a number that does not read.
#include <gtest/gtest.h>

#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;
using ui::Input;

struct Members {
  std::string text = "12.5";
  int whole = 42;
  double number = 0.1;
  int comboIndex = 1;
  int listIndex = 2;
  int radio = 1;
  int check = ui::BST_CHECKED;
  bool flag = true;
  ui::ListBox list;
};

void Exchange(ui::DataExchange& dx, Members& m) {
  ui::DDX_Text(dx, kEdit, m.text);
  ui::DDX_Text(dx, kLimited, m.whole);
  ui::DDX_Text(dx, kNarrow, m.number);
  ui::DDX_CBIndex(dx, kCombo, m.comboIndex);
  ui::DDX_LBIndex(dx, kList, m.listIndex);
  ui::DDX_Radio(dx, kRadio1, m.radio);
  ui::DDX_Check(dx, kCheck, m.check);
  ui::DDX_Check(dx, kCheck, m.flag);
  ui::DDX_Control(dx, kSorted, m.list);
}

TEST(DataExchange, BothDirections) {
  Feed feed;
  TestDialog dialog;
  Members m;
  dialog.exchange = [&](ui::DataExchange& dx) { Exchange(dx, m); };
  dialog.init = [](TestDialog& d) {
    for (const char* s : {"a", "b", "c"}) {
      ui::ComboBox(&d, kCombo).AddString(s);
      ui::ListBox(&d, kList).AddString(s);
    }
    d.UpdateData(false);  // again, now that the lists are filled
    return true;
  };
  feed.atEnd = [&](ui::Dialog& d) {
    // Shown by UpdateData(false).
    EXPECT_EQ(d.GetDlgItemText(kEdit), "12.5");
    EXPECT_EQ(d.GetDlgItemText(kLimited), "42");
    EXPECT_EQ(d.GetDlgItemText(kNarrow), "0.1");
    EXPECT_EQ(ui::ComboBox(&d, kCombo).GetCurSel(), 1);
    EXPECT_EQ(ui::ListBox(&d, kList).GetCurSel(), 2);
    EXPECT_EQ(d.GetCheckedRadioButton(kRadio1, kRadio3), kRadio2);
    EXPECT_EQ(d.IsDlgButtonChecked(kCheck), ui::BST_CHECKED);
    EXPECT_TRUE(m.list.IsValid());
    m.list.AddString("bound");
    EXPECT_EQ(ui::ListBox(&d, kSorted).GetText(0), "bound");

    // Taken back by UpdateData(true).
    d.SetDlgItemText(kEdit, "x");
    d.SetDlgItemText(kLimited, " -7 ");
    d.SetDlgItemText(kNarrow, "1e3");
    ui::ComboBox(&d, kCombo).SetCurSel(-1);
    ui::ListBox(&d, kList).SetCurSel(0);
    d.CheckRadioButton(kRadio1, kRadio3, 0);  // none
    d.CheckDlgButton(kCheck, ui::BST_UNCHECKED);
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(m.text, "x");
    EXPECT_EQ(m.whole, -7);
    EXPECT_EQ(m.number, 1000.0);
    EXPECT_EQ(m.comboIndex, -1);
    EXPECT_EQ(m.listIndex, 0);
    EXPECT_EQ(m.radio, -1);
    EXPECT_EQ(m.check, ui::BST_UNCHECKED);
    EXPECT_FALSE(m.flag);
  };
  dialog.DoModal();
}

TEST(DataExchange, TextThatIsNoNumberKeepsTheDialogOpen) {
  struct Case {
    int id;
    const char* text;
    const char* message;
  } cases[] = {
      {kLimited, "12a", "Bitte eine ganze Zahl eingeben."},
      {kLimited, "", "Bitte eine ganze Zahl eingeben."},
      {kLimited, "99999999999", "Bitte eine ganze Zahl eingeben."},
      {kNarrow, "1,5", "Bitte eine Zahl eingeben."},
      {kNarrow, "abc", "Bitte eine Zahl eingeben."},
  };
  for (const Case& c : cases) {
    Feed feed;
    TestDialog dialog;
    Members m;
    dialog.exchange = [&](ui::DataExchange& dx) { Exchange(dx, m); };
    dialog.init = [&](TestDialog& d) {
      d.SetDlgItemText(c.id, c.text);
      for (const char* s : {"a", "b", "c"}) ui::ComboBox(&d, kCombo).AddString(s);
      ui::ComboBox(&d, kCombo).SetCurSel(0);
      return true;
    };
    feed.inputs = {Input::Click(ui::IDOK)};
    int focus = 0;
    bool open = false;
    feed.atEnd = [&](ui::Dialog& d) {
      focus = d.GetFocusId();
      open = d.IsOpen();
    };
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL) << c.text;  // OK refused; the abort ends it
    EXPECT_TRUE(open);
    EXPECT_EQ(focus, c.id) << c.text;
    ASSERT_EQ(feed.messages.size(), 1u) << c.text;
    EXPECT_EQ(feed.messages[0].text, c.message);
    EXPECT_EQ(feed.messages[0].style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(m.comboIndex, 1) << "exchanges after the failed one are skipped";
  }
}

}  // namespace
