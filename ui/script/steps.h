// Inside the script front end: the queued steps and the driver's state.
#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/script/driver.h"

namespace ui::script {

struct Step {
  enum class Kind {
    Expect,
    Focus,
    Click,
    DoubleClick,
    SelectIndex,
    SelectText,
    Check,
    Type,
    Key,
    SetText,
    Ok,
    Cancel,
    ExpectCaption,
    ExpectText,
    ExpectEnabled,
    ExpectVisible,
    ExpectChecked,
    ExpectFocus,
    ExpectSelection,
    ExpectCount,
    ExpectRow,
    Do,
    Message,
    File,
    FileCancel,
  };
  Kind kind;
  std::string where;  // "step 4", "line 7"
  int id = 0;         // control id (IDD for Expect)
  int number = -1;    // row, index, key code, count, button
  bool flag = false;  // shift, checked, enabled, visible
  std::optional<std::string> text;
  std::function<void(Screen&)> callback;
};

// What a step is, for messages: "click 19005", "dialog 3036".
std::string Describe(const Step& step);

struct Driver::State {
  std::vector<Step> steps;
  std::size_t next = 0;
  std::vector<std::string> errors;
  std::vector<std::string> transcript;
  std::vector<std::string> messages;
  std::vector<FileDialogRequest> files;
  bool aborted = false;
  std::set<const Dialog*> met;  // open dialogs that a "dialog" step met
  int lastExpected = 0;         // IDD of the last "dialog" step that passed
  std::deque<Input> pending;    // the rest of a step's inputs
  const Dialog* pendingFor = nullptr;
  std::string pendingWhere;

  Step& Add(Step::Kind kind, int id = 0);
  void Fail(std::string message);
};

}  // namespace ui::script
