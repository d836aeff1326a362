// Test dialogs of the dialog layer: one form with a control of every kind,
// a small nested one, and a front end that feeds queued input.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/front_end.h"

namespace uitest {

enum : int {
  kEdit = 101,
  kReadOnly = 102,
  kLimited = 103,
  kNarrow = 104,
  kDisabledEdit = 105,
  kHiddenEdit = 106,
  kCombo = 107,
  kDropList = 108,
  kList = 109,
  kSorted = 110,
  kView = 111,
  kGroupBox = 112,
  kRadio1 = 113,
  kRadio2 = 114,
  kRadio3 = 115,
  kCheck = 116,
  kNoTab = 117,
  kPush = 118,
  kStatic = 119,
  kNestedEdit = 201,
};
inline constexpr int kFormIdd = 900;       // every kind of control; OK is the default button
inline constexpr int kNestedIdd = 901;     // an edit box, OK, Cancel
inline constexpr int kNoDefaultIdd = 902;  // an edit box, OK and Cancel as plain push buttons

// Logs every notification of its controls ("SetFocus 101", "SelChange 109")
// and OnOK / OnCancel; hooks for the filter, the start and extra actions.
class TestDialog : public ui::Dialog {
 public:
  explicit TestDialog(int idd = kFormIdd);
  std::vector<std::string> log;
  std::function<bool(ui::Message&)> filter;  // PreTranslateMessage
  std::function<bool(TestDialog&)> init;     // after the base OnInitDialog
  std::map<std::pair<int, ui::Notify>, std::function<void(TestDialog&)>> actions;
  std::string Log() const;  // the log joined with ", "
  void ClearLog() { log.clear(); }

  // Members for data exchange tests.
  std::function<void(ui::DataExchange&)> exchange;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  bool PreTranslateMessage(ui::Message& msg) override;
  void OnOK() override;
  void OnCancel() override;
};

const char* NotifyName(ui::Notify notify);

// Hands out queued input to whichever dialog is on top; when the queue runs
// out it runs `atEnd` once (on that dialog) and aborts.
class Feed : public ui::FrontEnd {
 public:
  Feed() : installed_(this) {}
  std::deque<ui::Input> inputs;
  std::function<void(ui::Dialog&)> atEnd;
  std::deque<int> answers;                       // message boxes; none left: IDOK
  std::deque<std::optional<std::string>> files;  // file dialogs; none left: cancel
  std::vector<std::string> events;               // "open 900 \"caption\"", "close 900 1", "message ..."
  std::vector<ui::MessageBoxRequest> messages;
  std::vector<ui::FileDialogRequest> fileRequests;

  void DialogOpened(ui::Dialog& d) override;
  void DialogClosed(ui::Dialog& d, int result) override;
  ui::Input NextInput(ui::Dialog& d) override;
  int MessageBox(const ui::MessageBoxRequest& r) override;
  std::optional<std::string> FileDialog(const ui::FileDialogRequest& r) override;

 private:
  ui::ScopedFrontEnd installed_;
};

// Key-downs that type the text.
std::vector<ui::Input> Typing(std::string_view text);

}  // namespace uitest
