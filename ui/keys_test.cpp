// Keys as Windows handles them in a dialog: the filter first, the typed
// character from the final code, then the dialog keys and each control's.
#include <gtest/gtest.h>

#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;
using ui::Input;

struct Outcome {
  std::string text;  // of the control under test
  std::string log;
};

// Opens the form, focuses `id` by Tab-like focus, sends the inputs and reads.
Outcome RunForm(int id, std::vector<Input> inputs, std::function<bool(ui::Message&)> filter = {},
                std::function<void(TestDialog&)> prepare = {}) {
  Feed feed;
  TestDialog dialog;
  dialog.filter = std::move(filter);
  dialog.init = [&](TestDialog& d) {
    ui::Edit(&d, kLimited).SetLimitText(3);
    if (prepare) prepare(d);
    return true;
  };
  feed.inputs.push_back(Input::Focus(id));
  for (const Input& in : inputs) feed.inputs.push_back(in);
  Outcome out;
  feed.atEnd = [&](ui::Dialog& d) { out.text = d.GetDlgItemText(id); };
  bool started = false;
  dialog.actions[{id, ui::Notify::SetFocus}] = [&](TestDialog& d) {
    if (!started) d.ClearLog();
    started = true;
  };
  dialog.DoModal();
  // What happened after the control got the focus, without the final abort.
  out.log = dialog.Log();
  return out;
}

Input K(int vk, bool shift = false, char c = 0) { return Input::Key(vk, shift, c); }

TEST(Keys, TypedCharacterFollowsTheFinalCode) {
  auto replace = [](int from, int to) {
    return [from, to](ui::Message& m) {
      if (m.wParam == from) m.wParam = to;
      return false;
    };
  };
  struct Case {
    const char* name;
    std::vector<Input> keys;
    std::function<bool(ui::Message&)> filter;
    const char* text;
  } cases[] = {
      {"letters by shift state", {K('A'), K('B', true)}, {}, "aB"},
      {"digits type themselves, shifted too", {K('1'), K('2', true)}, {}, "12"},
      {"period, comma, minus keys", {K(ui::VK_OEM_PERIOD), K(ui::VK_OEM_COMMA), K(ui::VK_OEM_MINUS)}, {}, ".,-"},
      {"keypad digits, decimal, minus", {K(ui::VK_NUMPAD7), K(ui::VK_DECIMAL), K(ui::VK_SUBTRACT)}, {}, "7.-"},
      {"keys without a character", {K(ui::VK_F1), K(ui::VK_UP), K(ui::VK_OEM_7)}, {}, ""},
      {"a packet carries its character", {K(ui::VK_PACKET, false, '\xE4')}, {}, "\xE4"},
      {"comma replaced by period types .", {K(ui::VK_OEM_COMMA)}, replace(ui::VK_OEM_COMMA, ui::VK_OEM_PERIOD), "."},
      {"keypad decimal replaced types .", {K(ui::VK_DECIMAL)}, replace(ui::VK_DECIMAL, ui::VK_OEM_PERIOD), "."},
      {"code 0 drops the key", {K('A'), K('B')}, replace('A', 0), "b"},
      {"a replaced code types its own character", {K(ui::VK_PACKET, false, 'x')}, replace(ui::VK_PACKET, '5'), "5"},
      {"a swallowed key does nothing", {K('A')}, [](ui::Message&) { return true; }, ""},
  };
  for (const Case& c : cases) {
    Outcome out = RunForm(kEdit, c.keys, c.filter);
    EXPECT_EQ(out.text, c.text) << c.name;
  }
}

TEST(Keys, FilterSeesEveryKeyDownWithTheFocusedControl) {
  std::vector<std::string> seen;
  auto filter = [&](ui::Message& m) {
    seen.push_back(std::to_string(m.wParam) + "@" + std::to_string(m.controlId) + (m.shift ? "S" : ""));
    return false;
  };
  RunForm(kEdit, {K('A'), K(ui::VK_TAB, true), K(ui::VK_RETURN)}, filter);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "65@101");
  EXPECT_EQ(seen[1], "9@101S");
  EXPECT_EQ(seen[2], "13@2");  // Shift+Tab from 101 wrapped back to Cancel
}

TEST(Keys, EditingByControlKind) {
  auto init = [](int id, const char* text) { return [id, text](TestDialog& d) { d.SetDlgItemText(id, text); }; };
  struct Case {
    const char* name;
    int id;
    const char* initial;
    std::vector<Input> keys;
    const char* text;
  } cases[] = {
      {"Tab focus selects all: typing replaces", kEdit, "abc", {K('X')}, "x"},
      {"Home then type inserts at the front", kEdit, "abc", {K(ui::VK_HOME), K('X')}, "xabc"},
      {"Left, Backspace", kEdit, "abc", {K(ui::VK_END), K(ui::VK_LEFT), K(ui::VK_BACK)}, "ac"},
      {"Home, Delete", kEdit, "abc", {K(ui::VK_HOME), K(ui::VK_DELETE)}, "bc"},
      {"Right from all selected goes to the end", kEdit, "abc", {K(ui::VK_RIGHT), K('D')}, "abcd"},
      {"Backspace on all selected clears", kEdit, "abc", {K(ui::VK_BACK)}, ""},
      {"read-only takes no typing or deleting", kReadOnly, "fest", {K('A'), K(ui::VK_BACK), K(ui::VK_DELETE)}, "fest"},
      {"text limit", kLimited, "", {K('1'), K('2'), K('3'), K('4')}, "123"},
      {"no horizontal scroll: the box's width", kNarrow, "", {K('1'), K('2'), K('3'), K('4'), K('5')}, "1234"},
      {"drop-down combo edit part takes typing", kCombo, "", {K('A'), K('B')}, "ab"},
      {"drop-list takes no typing", kDropList, "", {K('A')}, ""},
  };
  for (const Case& c : cases) {
    Outcome out = RunForm(c.id, c.keys, {}, init(c.id, c.initial));
    EXPECT_EQ(out.text, c.text) << c.name;
  }
}

TEST(Keys, TypingNotifiesEditChange) {
  Outcome out = RunForm(kEdit, {K('A'), K('B'), K(ui::VK_LEFT), K(ui::VK_BACK), K(ui::VK_HOME), K(ui::VK_BACK)});
  // Backspace at column 0 changes nothing and says nothing.
  EXPECT_EQ(out.text, "b");
  EXPECT_EQ(out.log, "EditChange 101, EditChange 101, EditChange 101");
}

TEST(Keys, EnterEscapeAndButtons) {
  struct Case {
    const char* name;
    int focus;
    std::vector<Input> keys;
    std::function<void(TestDialog&)> prepare;
    const char* log;
  } cases[] = {
      {"Enter in an edit box presses the default button", kEdit, {K(ui::VK_RETURN)}, {}, "OnOK"},
      {"Enter on a push button presses it", kPush, {K(ui::VK_RETURN)}, {}, "Clicked 118"},
      {"Enter with the default button disabled does nothing",
       kEdit,
       {K(ui::VK_RETURN)},
       [](TestDialog& d) { d.GetDlgItem(1).EnableWindow(false); },
       ""},
      {"Escape ends through OnCancel", kEdit, {K(ui::VK_ESCAPE)}, {}, "OnCancel"},
      {"Space presses the focused button", kPush, {K(ui::VK_SPACE)}, {}, "Clicked 118"},
      {"Space toggles the check box", kCheck, {K(ui::VK_SPACE), K(ui::VK_SPACE)}, {}, "Clicked 116, Clicked 116"},
      {"arrows in a radio group move and check",
       kRadio1,
       {K(ui::VK_DOWN)},
       {},
       "KillFocus 113, SetFocus 114, Clicked 114"},
  };
  for (const Case& c : cases) {
    Outcome out = RunForm(c.focus, c.keys, {}, c.prepare);
    EXPECT_EQ(out.log, c.log) << c.name;
  }
}

TEST(Keys, EscapeDroppedByTheFilterKeepsTheDialogOpen) {
  Feed feed;
  TestDialog dialog;
  dialog.filter = [](ui::Message& m) {
    if (m.wParam == ui::VK_ESCAPE) m.wParam = 0;
    return false;
  };
  feed.inputs = {K(ui::VK_ESCAPE)};
  bool stillOpen = false;
  feed.atEnd = [&](ui::Dialog& d) { stillOpen = d.IsOpen(); };
  EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);  // ended by the abort only
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(dialog.Log().find("OnCancel"), std::string::npos);
}

TEST(Keys, EnterWithoutDefaultButtonSendsIdok) {
  Feed feed;
  TestDialog dialog(kNoDefaultIdd);
  feed.inputs = {K(ui::VK_RETURN)};
  EXPECT_EQ(dialog.DoModal(), ui::IDOK);
  EXPECT_NE(dialog.Log().find("OnOK"), std::string::npos);
}

TEST(Keys, ArrowsInListsNotifyAndCodeDoesNot) {
  auto fill = [](TestDialog& d) {
    for (int id : {kList, kCombo, kDropList, kView}) {
      for (const char* s : {"a", "b", "c"}) {
        if (id == kView) ui::ListView(&d, id).InsertItem(99, s);
        else ui::ListBox(&d, id).AddString(s);
      }
    }
    ui::ListBox(&d, kList).SetCurSel(0);  // code: no notification
    ui::ComboBox(&d, kCombo).SetCurSel(0);
  };
  struct Case {
    int id;
    std::vector<Input> keys;
    const char* text;
    const char* log;
  } cases[] = {
      {kList, {K(ui::VK_DOWN), K(ui::VK_DOWN), K(ui::VK_DOWN)}, "", "SelChange 109, SelChange 109"},
      {kList, {K(ui::VK_UP)}, "", ""},  // already at the top
      {kList, {K(ui::VK_END), K(ui::VK_HOME)}, "", "SelChange 109, SelChange 109"},
      {kCombo, {K(ui::VK_DOWN)}, "b", "SelChange 107"},
      {kDropList, {K(ui::VK_DOWN), K(ui::VK_RIGHT)}, "b", "SelChange 108, SelChange 108"},
      {kView, {K(ui::VK_DOWN)}, "", "SelChange 111"},
  };
  for (const Case& c : cases) {
    Outcome out = RunForm(c.id, c.keys, {}, fill);
    EXPECT_EQ(out.log, c.log) << c.id;
    if (c.id == kCombo || c.id == kDropList) {
      EXPECT_EQ(out.text, c.text) << c.id;
    }
  }
}

// A terminal's keys in a list: the caret moves and nothing is selected until
// Space, which selects the caret's row as a click on it does. The dialog's
// filter sees the keys first.
TEST(Keys, CaretKeysMoveTheCaretAndSpaceSelectsAsAClick) {
  auto C = [](int vk) {
    Input in = Input::Key(vk);
    in.caretOnly = true;
    return in;
  };
  auto logRow = [](int id) {
    return [id](TestDialog& d) {
      const ui::ControlState* c = d.FindControl(id);
      d.log.push_back("row " + std::to_string(c->selection) + " caret " + std::to_string(c->caretRow));
    };
  };
  auto drop = [](int vk) {
    return [vk](ui::Message& m) {
      if (m.wParam == vk) m.wParam = 0;
      return false;
    };
  };
  struct Case {
    const char* name;
    int id;
    std::vector<Input> keys;
    std::function<bool(ui::Message&)> filter;
    const char* log;
  } cases[] = {
      {"moving selects nothing", kList, {C(ui::VK_DOWN), C(ui::VK_END), C(ui::VK_UP)}, {}, ""},
      {"Space selects the caret's row, from the selection on", kList, {C(ui::VK_DOWN), C(ui::VK_SPACE)}, {},
       "SelChange 109, row 1 caret 1"},
      {"pages", kList, {C(ui::VK_NEXT), C(ui::VK_PRIOR), C(ui::VK_END), C(ui::VK_SPACE)}, {},
       "SelChange 109, row 2 caret 2"},
      {"Space on the selected row changes nothing", kList, {C(ui::VK_SPACE)}, {}, ""},
      {"a list view's Space is its click", kView, {C(ui::VK_DOWN), C(ui::VK_SPACE)}, {},
       "SelChange 111, row 1 caret 1, Clicked 111"},
      {"a list without a selection has its caret on the first row at once", kView, {C(ui::VK_SPACE)}, {},
       "SelChange 111, row 0 caret 0, Clicked 111"},
      {"the filter drops Space first", kList, {C(ui::VK_DOWN), C(ui::VK_SPACE)}, drop(ui::VK_SPACE), ""},
      {"the filter drops a moving key first", kList, {C(ui::VK_DOWN), C(ui::VK_DOWN), C(ui::VK_SPACE)},
       drop(ui::VK_DOWN), ""},
  };
  for (const Case& c : cases) {
    Outcome out = RunForm(c.id, c.keys, c.filter, [&](TestDialog& d) {
      for (const char* item : {"a", "b", "c"}) {
        if (c.id == kView) ui::ListView(&d, c.id).InsertItem(99, item);
        else ui::ListBox(&d, c.id).AddString(item);
      }
      if (c.id == kList) ui::ListBox(&d, kList).SetCurSel(0);
      d.actions[{c.id, ui::Notify::SelChange}] = logRow(c.id);
    });
    EXPECT_EQ(out.log, c.log) << c.name;
  }
}

TEST(Keys, TabOrderSkipsDisabledHiddenAndNoTabStops) {
  // From no focus: the tab stops in template order; the radio group is one
  // stop (its first button while none is checked, else the checked one).
  struct Case {
    const char* name;
    std::function<void(TestDialog&)> prepare;
    bool backward;
    std::vector<int> order;
  } cases[] = {
      {"forward",
       {},
       false,
       {kEdit, kReadOnly, kLimited, kNarrow, kCombo, kDropList, kList, kSorted, kView, kRadio1, kCheck, kPush, 1, 2,
        kEdit}},
      {"backward", {}, true, {2, 1, kPush, kCheck, kRadio1, kView}},
      {"checked radio is the stop; disabled skipped",
       [](TestDialog& d) {
         d.CheckRadioButton(kRadio1, kRadio3, kRadio3);
         d.GetDlgItem(kPush).EnableWindow(false);
         d.GetDlgItem(kEdit).ShowWindow(ui::SW_HIDE);
       },
       false,
       {kReadOnly, kLimited, kNarrow, kCombo, kDropList, kList, kSorted, kView, kRadio3, kCheck, 1, 2, kReadOnly}},
  };
  for (const Case& c : cases) {
    Feed feed;
    TestDialog dialog;
    dialog.init = [&](TestDialog& d) {
      if (c.prepare) c.prepare(d);
      return false;  // no first focus
    };
    std::vector<int> order;
    for (std::size_t i = 0; i < c.order.size(); ++i) feed.inputs.push_back(K(ui::VK_TAB, c.backward));
    dialog.actions.clear();
    for (int id : c.order)
      dialog.actions[{id, ui::Notify::SetFocus}] = [&order, id](TestDialog&) { order.push_back(id); };
    dialog.DoModal();
    EXPECT_EQ(order, c.order) << c.name;
  }
}

}  // namespace

namespace {

// Windows selects an edit box's text after its focus notification, so a
// handler that shows the fields again (the line dialogs' hint handlers) does
// not turn typing into appending.
TEST(Keys, TabSelectionSurvivesAFocusHandlerThatShowsTheText) {
  Feed feed;
  TestDialog dialog;
  dialog.actions[{kLimited, ui::Notify::SetFocus}] = [](TestDialog& d) { d.SetDlgItemText(kLimited, "12"); };
  feed.inputs = {Input::Focus(kLimited), Input::Key('9')};
  std::string text;
  feed.atEnd = [&](ui::Dialog& d) { text = d.GetDlgItemText(kLimited); };
  dialog.DoModal();
  EXPECT_EQ(text, "9");
}

}  // namespace
