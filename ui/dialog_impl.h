// Inside the dialog layer only: the live side of a Dialog. Front ends use
// the public headers.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/dialog.h"
#include "ui/front_end.h"

namespace ui {

// How a control got the focus: Tab and GotoDlgCtrl select an edit box's text,
// a click puts the caret at its end, code and restoring leave it.
enum class FocusBy { Tab, Click, Keep };

class DialogImpl {
 public:
  explicit DialogImpl(Dialog& self) : self_(self) {}
  static DialogImpl& Of(const Dialog& dialog) { return *dialog.impl_; }

  // The live controls from the template.
  void Create(const DialogTemplate& tmpl, Module* module);
  void Destroy();
  bool open() const { return open_; }
  bool shown() const { return shown_; }
  void set_shown(bool shown) { shown_ = shown; }
  bool ended() const { return ended_; }
  int result() const { return result_; }
  void End(int result);

  const DialogTemplate* tmpl() const { return tmpl_; }
  Module* module() const { return module_; }
  std::string& caption() { return caption_; }
  std::vector<ControlState>& controls() { return controls_; }
  int IndexOf(int id) const;
  ControlState* Find(int id);
  // With a diagnostic line when missing.
  ControlState* Require(int id, const char* what);

  int focus() const { return focus_; }
  int FocusId() const { return focus_ < 0 ? 0 : controls_[focus_].id; }
  bool CanFocus(int index) const;
  // -1: no focus.
  void SetFocusTo(int index, FocusBy by);
  // After hiding or disabling: the focused control loses the focus.
  void DropFocusIfUnfocusable();
  int FirstTabStop() const;

  // The radio group (or button group) around a control: [first, end).
  std::pair<int, int> GroupOf(int index) const;

  void Bind(int id, Notify notify, std::function<void()> handler);
  void Notify(int id, ui::Notify notify);
  // WM_COMMAND from a button or Enter / Escape: the handler, or OnOK / OnCancel.
  void Command(int id);
  void Changed(int id);

  void Deliver(const Input& input);

  // Editing, for user input and code.
  void SetText(ControlState& c, std::string text);
  void SetSelection(ControlState& c, int index);
  int AddItem(ControlState& c, std::string_view text);
  int InsertItem(ControlState& c, int index, std::string_view text);
  int DeleteItem(ControlState& c, int index);
  void ClearItems(ControlState& c);
  void SetCheck(ControlState& c, int check);
  void SetVisible(ControlState& c, bool visible);
  void SetEnabled(ControlState& c, bool enabled);

 private:
  void Key(const Input& input);
  void Click(const Input& input);
  void EditKey(ControlState& c, int vk, char ch);
  void TypeCharacter(ControlState& c, char ch);
  void UserText(ControlState& c, std::string text);
  void ListKey(ControlState& c, int vk);
  // Moves the caret of a list (Input::caretOnly); Space clicks its row.
  void ListCaretKey(ControlState& c, int vk);
  void GroupKey(int index, int vk);
  void Press(ControlState& c);
  void UserSelect(ControlState& c, int index);
  void MoveTab(bool backward);
  bool IsTabStop(int index) const;

  struct Binding {
    int id;
    ui::Notify notify;
    std::function<void()> handler;
  };

  Dialog& self_;
  const DialogTemplate* tmpl_ = nullptr;
  Module* module_ = nullptr;
  std::string caption_;
  std::vector<ControlState> controls_;
  std::vector<Binding> bindings_;
  int focus_ = -1;
  unsigned focusSerial_ = 0;
  bool open_ = false;
  bool shown_ = false;
  bool ended_ = false;
  int result_ = -1;
};

// While a nested modal (dialog, message box, file dialog) is up, the dialog
// below it has no focus; afterwards the focus it had comes back.
class NestedModal {
 public:
  NestedModal();
  ~NestedModal();
  NestedModal(const NestedModal&) = delete;
  NestedModal& operator=(const NestedModal&) = delete;

 private:
  Dialog* parent_ = nullptr;
  int savedId_ = 0;
};

// The modal stack.
void PushModal(Dialog* dialog);
void PopModal(Dialog* dialog);

bool IsFocusable(ControlKind kind);
bool IsButton(ControlKind kind);
bool HasEditPart(const ControlState& c);

}  // namespace ui
