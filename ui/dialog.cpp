// The modal run, focus, notifications and the message map.
#include "ui/dialog.h"

#include <algorithm>

#include "platform/diagnostic.h"
#include "ui/dialog_impl.h"
#include "ui/module.h"

namespace ui {

bool IsFocusable(ControlKind kind) {
  switch (kind) {
    case ControlKind::GroupBox:
    case ControlKind::Static:
    case ControlKind::Picture: return false;
    default: return true;
  }
}

bool IsButton(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton || kind == ControlKind::RadioButton ||
         kind == ControlKind::CheckBox;
}

bool HasEditPart(const ControlState& c) {
  return c.kind == ControlKind::Edit || (c.kind == ControlKind::ComboBox && (c.style & style::kDropList) == 0);
}

// ---- creation ----

void DialogImpl::Create(const DialogTemplate& tmpl, Module* module) {
  tmpl_ = &tmpl;
  module_ = module;
  caption_ = tmpl.caption;
  controls_.clear();
  controls_.reserve(tmpl.controls.size());
  for (const ControlTemplate& t : tmpl.controls) {
    ControlState c;
    c.id = t.id;
    c.kind = t.kind;
    c.style = t.style;
    c.x = t.x;
    c.y = t.y;
    c.cx = t.cx;
    c.cy = t.cy;
    c.text = t.text;
    c.caret = c.text.size();
    c.enabled = (t.style & style::kDisabled) == 0;
    c.visible = (t.style & style::kHidden) == 0;
    c.readOnly = (t.style & style::kReadOnly) != 0;
    if (t.kind == ControlKind::Picture) c.bitmap = t.text;
    controls_.push_back(std::move(c));
  }
  focus_ = -1;
  open_ = true;
  shown_ = false;
  ended_ = false;
  result_ = -1;
}

void DialogImpl::Destroy() {
  open_ = false;
  shown_ = false;
  focus_ = -1;
  controls_.clear();
  tmpl_ = nullptr;
}

void DialogImpl::End(int result) {
  if (!open_) return;
  ended_ = true;
  result_ = result;
}

int DialogImpl::IndexOf(int id) const {
  for (std::size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i].id == id) return static_cast<int>(i);
  return -1;
}

ControlState* DialogImpl::Find(int id) {
  int i = IndexOf(id);
  return i < 0 ? nullptr : &controls_[i];
}

ControlState* DialogImpl::Require(int id, const char* what) {
  if (!open_) {
    platform::Diagnostic("ui: dialog " + std::to_string(self_.GetIdd()) + " is not open: " + what + " on control " +
                         std::to_string(id));
    return nullptr;
  }
  ControlState* c = Find(id);
  if (c == nullptr)
    platform::Diagnostic("ui: dialog " + std::to_string(self_.GetIdd()) + " has no control " + std::to_string(id) +
                         " (" + what + ")");
  return c;
}

// ---- focus ----

bool DialogImpl::CanFocus(int index) const {
  if (index < 0 || index >= static_cast<int>(controls_.size())) return false;
  const ControlState& c = controls_[index];
  return IsFocusable(c.kind) && c.enabled && c.visible;
}

std::pair<int, int> DialogImpl::GroupOf(int index) const {
  int first = index;
  while (first > 0 && (controls_[first].style & style::kGroup) == 0) --first;
  int end = index + 1;
  while (end < static_cast<int>(controls_.size()) && (controls_[end].style & style::kGroup) == 0) ++end;
  return {first, end};
}

bool DialogImpl::IsTabStop(int index) const {
  if (!CanFocus(index)) return false;
  const ControlState& c = controls_[index];
  if (c.kind != ControlKind::RadioButton) return (c.style & style::kNoTabStop) == 0;
  // A radio group is one stop: its checked button, else its first.
  auto [first, end] = GroupOf(index);
  int stop = -1;
  for (int i = first; i < end; ++i) {
    if (controls_[i].kind != ControlKind::RadioButton || !CanFocus(i)) continue;
    if (controls_[i].check == BST_CHECKED) {
      stop = i;
      break;
    }
    if (stop < 0 && (controls_[i].style & style::kNoTabStop) == 0) stop = i;
  }
  return stop == index;
}

int DialogImpl::FirstTabStop() const {
  for (int i = 0; i < static_cast<int>(controls_.size()); ++i)
    if (IsTabStop(i)) return i;
  return -1;
}

void DialogImpl::MoveTab(bool backward) {
  int n = static_cast<int>(controls_.size());
  if (n == 0) return;
  int start = focus_ >= 0 ? focus_ : (backward ? 0 : n - 1);
  for (int step = 1; step <= n; ++step) {
    int i = backward ? (start - step + n * 2) % n : (start + step) % n;
    if (IsTabStop(i)) {
      SetFocusTo(i, FocusBy::Tab);
      return;
    }
  }
}

void DialogImpl::SetFocusTo(int index, FocusBy by) {
  if (index >= 0 && !CanFocus(index)) return;
  if (index != focus_) {
    unsigned serial = ++focusSerial_;
    if (focus_ >= 0) {
      Notify(controls_[focus_].id, ui::Notify::KillFocus);
      if (serial != focusSerial_ || !open_) return;  // the handler moved the focus itself
    }
    if (index >= 0 && !CanFocus(index)) index = -1;
    focus_ = index;
    Changed(0);
    if (index >= 0) Notify(controls_[index].id, ui::Notify::SetFocus);
    if (serial != focusSerial_ || !open_ || focus_ != index) return;
  }
  // As the dialog manager does, the text is selected after the focus
  // notification, so a handler that shows the fields again does not undo it.
  if (index < 0) return;
  ControlState& c = controls_[index];
  if (!HasEditPart(c)) return;
  if (by == FocusBy::Tab) {
    c.allSelected = !c.text.empty();
    c.caret = c.text.size();
    Changed(c.id);
  } else if (by == FocusBy::Click) {
    c.allSelected = false;
    c.caret = c.text.size();
    Changed(c.id);
  }
}

void DialogImpl::DropFocusIfUnfocusable() {
  if (focus_ >= 0 && !CanFocus(focus_)) {
    ++focusSerial_;
    int lost = controls_[focus_].id;
    focus_ = -1;
    Changed(0);
    Notify(lost, ui::Notify::KillFocus);
  }
}

// ---- message map ----

void DialogImpl::Bind(int id, ui::Notify notify, std::function<void()> handler) {
  bindings_.push_back({id, notify, std::move(handler)});
}

void DialogImpl::Notify(int id, ui::Notify notify) {
  for (const Binding& b : bindings_) {
    if (b.id == id && b.notify == notify) {
      std::function<void()> handler = b.handler;  // the handler may bind more
      handler();
      return;
    }
  }
}

void DialogImpl::Command(int id) {
  for (const Binding& b : bindings_) {
    if (b.id == id && b.notify == ui::Notify::Clicked) {
      std::function<void()> handler = b.handler;
      handler();
      return;
    }
  }
  if (id == IDOK) self_.OnOK();
  else if (id == IDCANCEL) self_.OnCancel();
}

void DialogImpl::Changed(int id) {
  if (!shown_) return;
  if (FrontEnd* fe = CurrentFrontEnd()) fe->Changed(self_, id);
}

// ---- nested modals ----

NestedModal::NestedModal() {
  std::vector<Dialog*> open = OpenDialogs();
  if (open.empty()) return;
  parent_ = open.back();
  DialogImpl& p = DialogImpl::Of(*parent_);
  savedId_ = p.FocusId();
  if (savedId_ != 0) p.SetFocusTo(-1, FocusBy::Keep);
}

NestedModal::~NestedModal() {
  if (parent_ == nullptr || savedId_ == 0) return;
  DialogImpl& p = DialogImpl::Of(*parent_);
  if (!p.open() || p.ended()) return;
  int index = p.IndexOf(savedId_);
  if (p.CanFocus(index)) p.SetFocusTo(index, FocusBy::Keep);
}

// ---- Dialog ----

Dialog::Dialog(int idd) : idd_(idd), impl_(std::make_unique<DialogImpl>(*this)) {}

Dialog::~Dialog() = default;

bool Dialog::IsOpen() const { return impl_->open(); }

int Dialog::DoModal() {
  if (impl_->open()) {
    platform::Diagnostic("ui: dialog " + std::to_string(idd_) + " is already open");
    return -1;
  }
  if (CurrentFrontEnd() == nullptr) {
    platform::Diagnostic("ui: no front end: dialog " + std::to_string(idd_) + " not shown");
    return -1;
  }
  Module* module = CurrentModule();
  const DialogTemplate* tmpl = FindTemplate(idd_);
  if (tmpl == nullptr) {
    platform::Diagnostic("ui: no dialog template " + std::to_string(idd_) + " in module " +
                         (module != nullptr ? ModuleName(*module) : std::string("(none)")));
    return -1;
  }

  NestedModal nested;
  impl_->Create(*tmpl, module);
  struct Run {
    Dialog* dialog;
    explicit Run(Dialog* d) : dialog(d) { PushModal(d); }
    ~Run() {
      PopModal(dialog);
      dialog->impl_->Destroy();
    }
  } run(this);

  if (OnInitDialog() && !impl_->ended()) impl_->SetFocusTo(impl_->FirstTabStop(), FocusBy::Tab);
  if (!impl_->ended()) {
    impl_->set_shown(true);
    if (FrontEnd* fe = CurrentFrontEnd()) fe->DialogOpened(*this);
  }
  while (!impl_->ended()) {
    FrontEnd* fe = CurrentFrontEnd();
    Input input = fe != nullptr ? fe->NextInput(*this) : Input::Abort();
    Deliver(input);
  }
  int result = impl_->result();
  if (impl_->shown())
    if (FrontEnd* fe = CurrentFrontEnd()) fe->DialogClosed(*this, result);
  return result;
}

void Dialog::EndDialog(int result) { impl_->End(result); }

bool Dialog::UpdateData(bool saveAndValidate) {
  if (!impl_->open()) return false;
  DataExchange dx(*this, saveAndValidate);
  DoDataExchange(dx);
  return !dx.failed();
}

void Dialog::SetWindowText(std::string_view caption) {
  impl_->caption() = std::string(caption);
  impl_->Changed(0);
}

std::string Dialog::GetWindowText() const { return impl_->caption(); }

void Dialog::SetDlgItemText(int id, std::string_view text) { GetDlgItem(id).SetWindowText(text); }

std::string Dialog::GetDlgItemText(int id) const { return Control(const_cast<Dialog*>(this), id).GetWindowText(); }

void Dialog::CheckDlgButton(int id, int check) { Button(this, id).SetCheck(check); }

int Dialog::IsDlgButtonChecked(int id) const { return Button(const_cast<Dialog*>(this), id).GetCheck(); }

void Dialog::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (ControlState& c : impl_->controls())
    if (c.id >= firstId && c.id <= lastId) impl_->SetCheck(c, c.id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int Dialog::GetCheckedRadioButton(int firstId, int lastId) const {
  for (const ControlState& c : impl_->controls())
    if (c.id >= firstId && c.id <= lastId && c.check == BST_CHECKED) return c.id;
  return 0;
}

void Dialog::GotoDlgCtrl(int id) {
  if (impl_->Require(id, "GotoDlgCtrl") == nullptr) return;
  impl_->SetFocusTo(impl_->IndexOf(id), FocusBy::Tab);
}

int Dialog::GetFocusId() const { return impl_->FocusId(); }

const DialogTemplate* Dialog::Template() const { return impl_->tmpl(); }

std::span<const ControlState> Dialog::Controls() const { return impl_->controls(); }

const ControlState* Dialog::FindControl(int id) const { return impl_->Find(id); }

Module* Dialog::GetModule() const { return impl_->module(); }

void Dialog::Deliver(const Input& input) {
  if (impl_->open() && !impl_->ended()) impl_->Deliver(input);
}

bool Dialog::DropsKey(int vk) {
  Message msg;
  msg.wParam = vk;
  msg.controlId = GetFocusId();
  bool swallowed = PreTranslateMessage(msg);
  return msg.command == 0 && (swallowed || msg.wParam == 0);
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::PreTranslateMessage(Message&) { return false; }

void Dialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::On(int id, ui::Notify notify, std::function<void()> handler) {
  impl_->Bind(id, notify, std::move(handler));
}

}  // namespace ui
