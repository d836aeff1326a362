// List boxes, combo boxes and list views: sorting, finding, selection by code
// and by the user, rows inserted, deleted and replaced.
#include <gtest/gtest.h>

#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;
using ui::Input;

// Runs the form; `body` acts on it once it is open (after OnInitDialog).
void WithForm(std::vector<Input> inputs, const std::function<void(TestDialog&)>& before,
              const std::function<void(TestDialog&)>& after) {
  Feed feed;
  TestDialog dialog;
  dialog.init = [&](TestDialog& d) {
    if (before) before(d);
    d.ClearLog();
    return false;
  };
  feed.inputs.assign(inputs.begin(), inputs.end());
  feed.atEnd = [&](ui::Dialog&) { after(dialog); };
  dialog.DoModal();
}

std::vector<std::string> Rows(ui::ListBox list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.GetCount(); ++i) rows.push_back(list.GetText(i));
  return rows;
}

TEST(Lists, SortedByCp1252BytesWithoutCase) {
  struct Case {
    std::vector<std::string> added;
    std::vector<std::string> sorted;
  } cases[] = {
      {{"1/16", "1/2", "10-24", "1-64"}, {"1-64", "1/16", "1/2", "10-24"}},
      {{"b", "A", "a", "B", "_x"}, {"_x", "A", "a", "b", "B"}},  // equal ignoring case: in the order added
      {{"\xDC"
        "ber",
        "\xFC"
        "ber",
        "Zahl", "zahl2"},
       {"Zahl", "zahl2",
        "\xDC"
        "ber",
        "\xFC"
        "ber"}},
      {{"M10", "M8", "m6", "M12"}, {"M10", "M12", "m6", "M8"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows, comboRows;
    WithForm({}, nullptr, [&](TestDialog& d) {
      ui::ListBox sorted(&d, kSorted);
      for (const std::string& s : c.added) sorted.AddString(s);
      rows = Rows(sorted);
      ui::ListBox unsorted(&d, kList);
      for (const std::string& s : c.added) unsorted.AddString(s);
      comboRows = Rows(unsorted);
    });
    EXPECT_EQ(rows, c.sorted);
    EXPECT_EQ(comboRows, c.added);
  }
}

TEST(Lists, FindByPrefixWithoutCase) {
  struct Case {
    int startAfter;
    const char* text;
    bool exact;
    int found;
  } cases[] = {
      {-1, "m1", false, 1}, {1, "m1", false, 2},  {2, "m1", false, 1},  // wraps around
      {-1, "M", false, 0},  {-1, "x", false, -1}, {-1, "m12", true, 2}, {-1, "m1", true, -1}, {-1, "", false, 0},
  };
  for (const Case& c : cases) {
    int found = 99;
    WithForm({}, nullptr, [&](TestDialog& d) {
      ui::ComboBox combo(&d, kCombo);
      for (const char* s : {"M8", "M10", "m12"}) combo.AddString(s);
      found = c.exact ? combo.FindStringExact(c.startAfter, c.text) : combo.FindString(c.startAfter, c.text);
    });
    EXPECT_EQ(found, c.found) << c.startAfter << " " << c.text;
  }
}

TEST(Lists, SelectionByCodeIsSilentByUserNotifies) {
  struct Case {
    const char* name;
    int id;
    std::vector<Input> inputs;
    std::function<void(TestDialog&)> code;
    int selection;
    const char* log;
  } cases[] = {
      {"code", kList, {}, [](TestDialog& d) { ui::ListBox(&d, kList).SetCurSel(1); }, 1, ""},
      {"code, select by prefix",
       kCombo,
       {},
       [](TestDialog& d) { ui::ComboBox(&d, kCombo).SelectString(-1, "B"); },
       1,
       ""},
      {"click on a row", kList, {Input::Click(kList, 2)}, nullptr, 2, "SetFocus 109, SelChange 109"},
      {"click on the selected row",
       kList,
       {Input::Click(kList, 0), Input::Click(kList, 0)},
       nullptr,
       0,
       "SetFocus 109, SelChange 109"},
      {"double click",
       kList,
       {Input::DoubleClick(kList, 1)},
       nullptr,
       1,
       "SetFocus 109, SelChange 109, DoubleClick 109"},
      {"combo entry chosen", kCombo, {Input::Click(kCombo, 2)}, nullptr, 2, "SetFocus 107, SelChange 107"},
      {"combo entry chosen again still notifies",
       kCombo,
       {Input::Click(kCombo, 2), Input::Click(kCombo, 2)},
       nullptr,
       2,
       "SetFocus 107, SelChange 107, SelChange 107"},
      {"list view click", kView, {Input::Click(kView, 1)}, nullptr, 1, "SetFocus 111, SelChange 111, Clicked 111"},
      {"list view click beside the entries",
       kView,
       {Input::Click(kView, 1), Input::Click(kView, -1)},
       nullptr,
       -1,
       "SetFocus 111, SelChange 111, Clicked 111, SelChange 111, Clicked 111"},
  };
  for (const Case& c : cases) {
    int selection = 99;
    std::string log;
    WithForm(
        c.inputs,
        [](TestDialog& d) {
          for (const char* s : {"a", "b", "c"}) {
            ui::ListBox(&d, kList).AddString(s);
            ui::ComboBox(&d, kCombo).AddString(s);
            ui::ListView(&d, kView).InsertItem(9, s);
          }
        },
        [&](TestDialog& d) {
          if (c.code) c.code(d);
          selection = ui::ListBox(&d, c.id).GetCurSel();
          log = d.Log();
        });
    EXPECT_EQ(selection, c.selection) << c.name;
    EXPECT_EQ(log, c.log) << c.name;
  }
}

TEST(Lists, RowsInsertedDeletedAndReplaced) {
  WithForm({}, nullptr, [](TestDialog& d) {
    ui::ListBox list(&d, kList);
    for (const char* s : {"a", "b", "c", "d"}) list.AddString(s);
    list.SetCurSel(2);
    EXPECT_EQ(list.InsertString(0, "x"), 0);
    EXPECT_EQ(list.GetCurSel(), 3);  // "c" stays selected
    EXPECT_EQ(list.DeleteString(0), 4);
    EXPECT_EQ(list.GetCurSel(), 2);
    // Replacing the selected row (delete, insert) leaves it unselected.
    list.DeleteString(2);
    list.InsertString(2, "C");
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"a", "b", "C", "d"}));
    EXPECT_EQ(list.InsertString(-1, "e"), 4);
    EXPECT_EQ(list.InsertString(9, "f"), ui::LB_ERR);
    EXPECT_EQ(list.DeleteString(9), ui::LB_ERR);
    EXPECT_EQ(list.GetText(9), "");
    EXPECT_EQ(list.SetCurSel(9), ui::LB_ERR);
    EXPECT_EQ(list.GetTextLen(0), 1);
    // An insert into a sorted box at an index stays where it was put.
    ui::ListBox sorted(&d, kSorted);
    sorted.AddString("b");
    sorted.InsertString(0, "z");
    EXPECT_EQ(Rows(sorted), (std::vector<std::string>{"z", "b"}));
  });
}

TEST(Lists, ComboEditPartFollowsTheSelection) {
  WithForm({}, nullptr, [](TestDialog& d) {
    ui::ComboBox combo(&d, kCombo);
    for (const char* s : {"ZC", "XC", "XCi"}) combo.AddString(s);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetWindowText(), "XC");
    combo.SetWindowText("typed");  // the edit part only
    EXPECT_EQ(combo.GetCurSel(), 1);
    combo.SetCurSel(-1);
    EXPECT_EQ(combo.GetWindowText(), "");
    combo.SetCurSel(0);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetWindowText(), "");

    ui::ComboBox dropList(&d, kDropList);
    for (const char* s : {"AUS", "IN", "PLA"}) dropList.AddString(s);
    dropList.SetWindowText("pl");  // selects the entry it begins
    EXPECT_EQ(dropList.GetCurSel(), 2);
    EXPECT_EQ(dropList.GetWindowText(), "PLA");
    dropList.DeleteString(2);
    EXPECT_EQ(dropList.GetCurSel(), -1);
    EXPECT_EQ(dropList.GetWindowText(), "");
  });
  EXPECT_TRUE(true);
}

TEST(Lists, ListViewInListMode) {
  WithForm({Input::Click(kView, 1)}, nullptr, [](TestDialog& d) {
    ui::ListView view(&d, kView);
    EXPECT_EQ(view.HitTestClick(), -1);  // the click came before the items
    EXPECT_EQ(view.InsertItem(0, "b"), 0);
    EXPECT_EQ(view.InsertItem(view.GetItemCount(), "c"), 1);
    EXPECT_EQ(view.InsertItem(0, "a"), 0);
    EXPECT_EQ(view.GetItemCount(), 3);
    EXPECT_EQ(view.GetItemText(2), "c");
    EXPECT_TRUE(view.SetItemText(2, 0, "C"));
    EXPECT_EQ(view.GetItemText(2), "C");
    EXPECT_TRUE(view.DeleteItem(0));
    EXPECT_FALSE(view.DeleteItem(5));
    EXPECT_EQ(view.GetItemText(0), "b");
    d.Deliver(Input::Click(kView, 1));
    EXPECT_EQ(view.HitTestClick(), 1);
    EXPECT_EQ(view.GetSelectionMark(), 1);
    d.Deliver(Input::Click(kView, -1));
    EXPECT_EQ(view.HitTestClick(), -1);
    EXPECT_TRUE(view.DeleteAllItems());
    EXPECT_EQ(view.GetItemCount(), 0);
  });
}

}  // namespace
