// Control handles and the changes made by code.
#include "ui/controls.h"

#include <algorithm>

#include "ui/dialog.h"
#include "ui/dialog_impl.h"
#include "ui/module.h"
#include "ui/text_compare.h"

namespace ui {

// ---- changes, shared by code and user input ----

void DialogImpl::SetText(ControlState& c, std::string text) {
  if (c.kind == ControlKind::ComboBox && !HasEditPart(c)) {
    // A drop-list shows an entry: the first that begins with the text.
    int found = -1;
    for (std::size_t i = 0; i < c.items.size() && found < 0; ++i)
      if (StartsWithNoCase(c.items[i], text)) found = static_cast<int>(i);
    SetSelection(c, found);
    return;
  }
  c.text = std::move(text);
  c.caret = c.text.size();
  c.allSelected = false;
  Changed(c.id);
  // Windows sends EN_CHANGE for text set by code too (not CBN_EDITCHANGE).
  if (c.kind == ControlKind::Edit) Notify(c.id, ui::Notify::EditChange);
}

void DialogImpl::SetSelection(ControlState& c, int index) {
  if (index < -1 || index >= static_cast<int>(c.items.size())) index = -1;
  c.selection = index;
  if (index >= 0) c.caretRow = index;
  if (c.kind == ControlKind::ComboBox) {
    c.text = index >= 0 ? c.items[index] : std::string();
    c.caret = c.text.size();
    c.allSelected = false;
  }
  Changed(c.id);
}

int DialogImpl::InsertItem(ControlState& c, int index, std::string_view text) {
  int count = static_cast<int>(c.items.size());
  if (index < 0 || index > count) index = count;
  c.items.insert(c.items.begin() + index, std::string(text));
  if (c.selection >= index) ++c.selection;
  Changed(c.id);
  return index;
}

int DialogImpl::AddItem(ControlState& c, std::string_view text) {
  if ((c.style & style::kSort) == 0) return InsertItem(c, -1, text);
  auto at = std::upper_bound(c.items.begin(), c.items.end(), text,
                             [](std::string_view a, const std::string& b) { return CompareNoCase(a, b) < 0; });
  return InsertItem(c, static_cast<int>(at - c.items.begin()), text);
}

int DialogImpl::DeleteItem(ControlState& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.items.size())) return LB_ERR;
  c.items.erase(c.items.begin() + index);
  if (c.selection == index) {
    c.selection = -1;
    if (c.kind == ControlKind::ComboBox && !HasEditPart(c)) c.text.clear();
  } else if (c.selection > index) {
    --c.selection;
  }
  if (c.clickedRow >= static_cast<int>(c.items.size())) c.clickedRow = -1;
  Changed(c.id);
  return static_cast<int>(c.items.size());
}

void DialogImpl::ClearItems(ControlState& c) {
  c.items.clear();
  c.selection = -1;
  c.clickedRow = -1;
  if (c.kind == ControlKind::ComboBox) {
    c.text.clear();
    c.caret = 0;
    c.allSelected = false;
  }
  Changed(c.id);
}

void DialogImpl::SetCheck(ControlState& c, int check) {
  c.check = check;
  Changed(c.id);
}

void DialogImpl::SetVisible(ControlState& c, bool visible) {
  c.visible = visible;
  Changed(c.id);
  DropFocusIfUnfocusable();
}

void DialogImpl::SetEnabled(ControlState& c, bool enabled) {
  c.enabled = enabled;
  Changed(c.id);
  DropFocusIfUnfocusable();
}

namespace {

int Find(const ControlState& c, int startAfter, std::string_view text, bool exact) {
  int count = static_cast<int>(c.items.size());
  if (count == 0) return LB_ERR;
  int start = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
  for (int k = 0; k < count; ++k) {
    int i = (start + k) % count;
    if (exact ? EqualNoCase(c.items[i], text) : StartsWithNoCase(c.items[i], text)) return i;
  }
  return LB_ERR;
}

std::string ItemText(const ControlState* c, int index) {
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->items.size())) return {};
  return c->items[index];
}

int ItemLength(const ControlState* c, int index) {
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->items.size())) return LB_ERR;
  return static_cast<int>(c->items[index].size());
}

}  // namespace

// ---- Control ----

ControlState* Control::State() const {
  if (dialog_ == nullptr) return nullptr;
  return DialogImpl::Of(*dialog_).Require(id_, "control call");
}

bool Control::IsValid() const {
  return dialog_ != nullptr && dialog_->IsOpen() && dialog_->FindControl(id_) != nullptr;
}

void Control::SetWindowText(std::string_view text) {
  if (ControlState* c = State()) DialogImpl::Of(*dialog_).SetText(*c, std::string(text));
}

std::string Control::GetWindowText() const {
  ControlState* c = State();
  return c != nullptr ? c->text : std::string();
}

void Control::EnableWindow(bool enable) {
  if (ControlState* c = State()) DialogImpl::Of(*dialog_).SetEnabled(*c, enable);
}

bool Control::IsWindowEnabled() const {
  ControlState* c = State();
  return c != nullptr && c->enabled;
}

void Control::ShowWindow(int command) {
  if (ControlState* c = State()) DialogImpl::Of(*dialog_).SetVisible(*c, command != SW_HIDE);
}

bool Control::IsWindowVisible() const {
  ControlState* c = State();
  return c != nullptr && c->visible;
}

void Control::SetFocus() {
  if (State() == nullptr) return;
  DialogImpl& d = DialogImpl::Of(*dialog_);
  d.SetFocusTo(d.IndexOf(id_), FocusBy::Keep);
}

// ---- Edit ----

void Edit::SetLimitText(int limit) {
  if (ControlState* c = State()) c->limit = limit > 0 ? static_cast<std::size_t>(limit) : 0;
}

int Edit::GetLimitText() const {
  ControlState* c = State();
  return c != nullptr ? static_cast<int>(c->limit) : 0;
}

void Edit::SetReadOnly(bool readOnly) {
  if (ControlState* c = State()) {
    c->readOnly = readOnly;
    DialogImpl::Of(*dialog_).Changed(id_);
  }
}

// ---- Button ----

int Button::GetCheck() const {
  ControlState* c = State();
  return c != nullptr ? c->check : BST_UNCHECKED;
}

void Button::SetCheck(int check) {
  if (ControlState* c = State()) DialogImpl::Of(*dialog_).SetCheck(*c, check);
}

void Button::SetBitmap(int bitmapId) {
  if (ControlState* c = State()) {
    c->bitmap = FindBitmap(bitmapId);
    c->bitmapId = bitmapId;
    DialogImpl::Of(*dialog_).Changed(id_);
  }
}

// ---- ListControl: list boxes and combo boxes ----

int ListControl::AddString(std::string_view text) {
  ControlState* c = State();
  return c != nullptr ? DialogImpl::Of(*dialog_).AddItem(*c, text) : LB_ERR;
}

int ListControl::InsertString(int index, std::string_view text) {
  ControlState* c = State();
  if (c == nullptr || index > static_cast<int>(c->items.size())) return LB_ERR;
  return DialogImpl::Of(*dialog_).InsertItem(*c, index, text);
}

int ListControl::DeleteString(int index) {
  ControlState* c = State();
  return c != nullptr ? DialogImpl::Of(*dialog_).DeleteItem(*c, index) : LB_ERR;
}

void ListControl::ResetContent() {
  if (ControlState* c = State()) DialogImpl::Of(*dialog_).ClearItems(*c);
}

int ListControl::GetCount() const {
  ControlState* c = State();
  return c != nullptr ? static_cast<int>(c->items.size()) : 0;
}

int ListControl::GetCurSel() const {
  ControlState* c = State();
  return c != nullptr ? c->selection : LB_ERR;
}

int ListControl::SetCurSel(int index) {
  ControlState* c = State();
  if (c == nullptr) return LB_ERR;
  if (index < -1 || index >= static_cast<int>(c->items.size())) return LB_ERR;
  DialogImpl::Of(*dialog_).SetSelection(*c, index);
  return index;
}

int ListControl::FindString(int startAfter, std::string_view prefix) const {
  ControlState* c = State();
  return c != nullptr ? Find(*c, startAfter, prefix, false) : LB_ERR;
}

int ListControl::FindStringExact(int startAfter, std::string_view text) const {
  ControlState* c = State();
  return c != nullptr ? Find(*c, startAfter, text, true) : LB_ERR;
}

int ListControl::SelectString(int startAfter, std::string_view prefix) {
  int found = FindString(startAfter, prefix);
  if (found != LB_ERR) SetCurSel(found);
  return found;
}

std::string ListBox::GetText(int index) const { return ItemText(State(), index); }
int ListBox::GetTextLen(int index) const { return ItemLength(State(), index); }

std::string ComboBox::GetLBText(int index) const { return ItemText(State(), index); }
int ComboBox::GetLBTextLen(int index) const { return ItemLength(State(), index); }
void ComboBox::LimitText(int limit) { Edit(dialog_, id_).SetLimitText(limit); }

// ---- ListView ----

int ListView::InsertItem(int index, std::string_view text) {
  ControlState* c = State();
  return c != nullptr ? DialogImpl::Of(*dialog_).InsertItem(*c, index, text) : -1;
}

bool ListView::DeleteItem(int index) {
  ControlState* c = State();
  return c != nullptr && DialogImpl::Of(*dialog_).DeleteItem(*c, index) != LB_ERR;
}

bool ListView::DeleteAllItems() {
  ControlState* c = State();
  if (c == nullptr) return false;
  DialogImpl::Of(*dialog_).ClearItems(*c);
  return true;
}

int ListView::GetItemCount() const { return ListControl(dialog_, id_).GetCount(); }

std::string ListView::GetItemText(int index, int subItem) const {
  return subItem == 0 ? ItemText(State(), index) : std::string();
}

bool ListView::SetItemText(int index, int subItem, std::string_view text) {
  ControlState* c = State();
  if (c == nullptr || subItem != 0 || index < 0 || index >= static_cast<int>(c->items.size())) return false;
  c->items[index] = std::string(text);
  DialogImpl::Of(*dialog_).Changed(id_);
  return true;
}

int ListView::GetSelectionMark() const { return ListControl(dialog_, id_).GetCurSel(); }

int ListView::SetSelectionMark(int index) {
  ControlState* c = State();
  if (c == nullptr) return -1;
  int previous = c->selection;
  DialogImpl::Of(*dialog_).SetSelection(*c, index);
  return previous;
}

int ListView::HitTestClick() const {
  ControlState* c = State();
  return c != nullptr ? c->clickedRow : -1;
}

}  // namespace ui
