// Focus: the first focus, focus by code and by the user, hiding the focused
// control, and the focus coming back after nested modals.
#include <gtest/gtest.h>

#include "ui/message_box.h"
#include "ui/testing/test_dialog.h"

namespace {

using namespace uitest;
using ui::Input;

TEST(Focus, FirstFocusAsTheDialogOpens) {
  struct Case {
    const char* name;
    std::function<bool(TestDialog&)> init;
    int focus;
    const char* log;
  } cases[] = {
      {"OnInitDialog true: first tab stop", nullptr, kEdit, "SetFocus 101"},
      {"OnInitDialog false: no focus", [](TestDialog&) { return false; }, 0, ""},
      {"focus set by code, then false",
       [](TestDialog& d) {
         d.GotoDlgCtrl(kPush);
         return false;
       },
       kPush, "SetFocus 118"},
      {"first tab stop disabled",
       [](TestDialog& d) {
         d.GetDlgItem(kEdit).EnableWindow(false);
         return true;
       },
       kReadOnly, "SetFocus 102"},
  };
  for (const Case& c : cases) {
    Feed feed;
    TestDialog dialog;
    dialog.init = c.init;
    int focus = -1;
    feed.atEnd = [&](ui::Dialog& d) { focus = d.GetFocusId(); };
    dialog.DoModal();
    EXPECT_EQ(focus, c.focus) << c.name;
    EXPECT_EQ(dialog.Log(), c.log) << c.name;
  }
}

TEST(Focus, MovesByCodeAndByUserNotify) {
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    std::function<void(TestDialog&)> onPush;  // run when kPush is clicked
    int focus;
    const char* log;
  } cases[] = {
      {"click moves the focus", {Input::Click(kList)}, nullptr, kList, "KillFocus 101, SetFocus 109"},
      {"focus by code from a handler",
       {Input::Click(kPush)},
       [](TestDialog& d) { d.GetDlgItem(kCombo).SetFocus(); },
       kCombo,
       "KillFocus 101, SetFocus 118, Clicked 118, KillFocus 118, SetFocus 107"},
      {"focus by code refused on a disabled control",
       {Input::Click(kPush)},
       [](TestDialog& d) { d.GetDlgItem(kDisabledEdit).SetFocus(); },
       kPush,
       "KillFocus 101, SetFocus 118, Clicked 118"},
      {"hiding the focused control leaves no focus",
       {Input::Click(kPush)},
       [](TestDialog& d) { d.GetDlgItem(kPush).ShowWindow(ui::SW_HIDE); },
       0,
       "KillFocus 101, SetFocus 118, Clicked 118, KillFocus 118"},
      {"disabling it too",
       {Input::Click(kPush)},
       [](TestDialog& d) { d.GetDlgItem(kPush).EnableWindow(false); },
       0,
       "KillFocus 101, SetFocus 118, Clicked 118, KillFocus 118"},
      {"Tab from no focus goes to the first stop",
       {Input::Click(kPush), Input::Key(ui::VK_TAB)},
       [](TestDialog& d) { d.GetDlgItem(kPush).ShowWindow(ui::SW_HIDE); },
       kEdit,
       "KillFocus 101, SetFocus 118, Clicked 118, KillFocus 118, SetFocus 101"},
      {"clicks on hidden or disabled controls do nothing",
       {Input::Click(kHiddenEdit), Input::Click(kDisabledEdit)},
       nullptr,
       kEdit,
       ""},
  };
  for (const Case& c : cases) {
    Feed feed;
    TestDialog dialog;
    feed.inputs.assign(c.inputs.begin(), c.inputs.end());
    if (c.onPush) dialog.actions[{kPush, ui::Notify::Clicked}] = c.onPush;
    int focus = -1;
    feed.atEnd = [&](ui::Dialog& d) { focus = d.GetFocusId(); };
    dialog.init = [](TestDialog& d) {
      d.ClearLog();
      return true;
    };
    dialog.DoModal();
    dialog.log.erase(dialog.log.begin());  // the first focus
    EXPECT_EQ(focus, c.focus) << c.name;
    EXPECT_EQ(dialog.Log(), c.log) << c.name;
  }
}

TEST(Focus, ComesBackAfterNestedModals) {
  struct Case {
    const char* name;
    std::function<void(TestDialog&)> nested;  // what kPush opens
    int focus;
    const char* log;
  } cases[] = {
      {"nested dialog", [](TestDialog&) { TestDialog(kNestedIdd).DoModal(); }, kPush,
       "SetFocus 118, Clicked 118, KillFocus 118, SetFocus 118"},
      {"message box", [](TestDialog&) { ui::MessageBox("Hinweis"); }, kPush,
       "SetFocus 118, Clicked 118, KillFocus 118, SetFocus 118"},
      {"file dialog", [](TestDialog&) { ui::FileDialog(ui::FileDialogKind::Open, "", "C:\\ORV\\"); }, kPush,
       "SetFocus 118, Clicked 118, KillFocus 118, SetFocus 118"},
      {"not to a control hidden meanwhile",
       [](TestDialog& d) {
         TestDialog nested(kNestedIdd);
         nested.init = [&d](TestDialog&) {
           d.GetDlgItem(kPush).ShowWindow(ui::SW_HIDE);
           return true;
         };
         nested.DoModal();
       },
       0, "SetFocus 118, Clicked 118, KillFocus 118"},
  };
  for (const Case& c : cases) {
    Feed feed;
    TestDialog dialog;
    dialog.actions[{kPush, ui::Notify::Clicked}] = c.nested;
    feed.inputs = {Input::Focus(kPush), Input::Click(kPush),
                   Input::Click(ui::IDOK)};  // the last one for the nested dialog
    if (c.name == std::string("message box") || c.name == std::string("file dialog")) feed.inputs.pop_back();
    int focus = -1;
    feed.atEnd = [&](ui::Dialog& d) { focus = d.GetFocusId(); };
    dialog.init = [](TestDialog& d) {
      d.GotoDlgCtrl(kCombo);
      d.ClearLog();
      return false;
    };
    dialog.DoModal();
    dialog.log.erase(dialog.log.begin());  // KillFocus of the combo box
    EXPECT_EQ(focus, c.focus) << c.name;
    EXPECT_EQ(dialog.Log(), c.log) << c.name;
  }
}

// A field that opens a picker when it gets the focus hides and shows itself
// first, so the focus does not come back to it and the picker does not open
// again by itself.
TEST(Focus, PickerOnFocusOpensOnce) {
  Feed feed;
  TestDialog dialog;
  int pickerRuns = 0;
  dialog.actions[{kLimited, ui::Notify::SetFocus}] = [&](TestDialog& d) {
    d.GetDlgItem(kLimited).ShowWindow(ui::SW_HIDE);
    d.GetDlgItem(kLimited).ShowWindow(ui::SW_SHOW);
    ++pickerRuns;
    TestDialog(kNestedIdd).DoModal();
  };
  feed.inputs = {Input::Click(kLimited), Input::Click(ui::IDOK)};
  int focus = -1;
  feed.atEnd = [&](ui::Dialog& d) { focus = d.GetFocusId(); };
  dialog.DoModal();
  EXPECT_EQ(pickerRuns, 1);
  EXPECT_EQ(focus, 0);
  EXPECT_EQ(feed.events.size(), 4u);  // open 900, open 901, close 901, close 900
}

}  // namespace
