// The user's input: keys as the dialog manager and the controls handle them,
// clicks, and the notifications they send.
#include <algorithm>

#include "ui/dialog_impl.h"

namespace ui {

void DialogImpl::Deliver(const Input& input) {
  switch (input.kind) {
    case Input::Kind::None: return;
    case Input::Kind::Key: Key(input); return;
    case Input::Kind::Click:
    case Input::Kind::DoubleClick: Click(input); return;
    case Input::Kind::SelectAll: {
      int index = IndexOf(input.controlId);
      if (!CanFocus(index) || !HasEditPart(controls_[index])) return;
      SetFocusTo(index, FocusBy::Click);
      ControlState& c = controls_[index];
      c.allSelected = !c.text.empty();
      Changed(c.id);
      return;
    }
    case Input::Kind::Focus: SetFocusTo(IndexOf(input.controlId), FocusBy::Tab); return;
    case Input::Kind::Close: Command(IDCANCEL); return;
    case Input::Kind::Abort: End(IDCANCEL); return;
  }
}

// ---- keys ----

void DialogImpl::Key(const Input& input) {
  Message msg;
  msg.wParam = input.vk;
  msg.shift = input.shift;
  msg.controlId = FocusId();
  bool swallowed = self_.PreTranslateMessage(msg);
  if (msg.command != 0) {
    Command(msg.command);
    return;
  }
  if (swallowed) return;
  int vk = msg.wParam;
  if (vk == 0 || ended_) return;
  char ch = vk == input.vk && input.character != 0 ? input.character : CharacterForKey(vk, msg.shift);

  switch (vk) {
    case VK_TAB: MoveTab(msg.shift); return;
    case VK_ESCAPE: Command(IDCANCEL); return;
    case VK_RETURN: {
      if (focus_ >= 0) {
        ControlState& f = controls_[focus_];
        if (f.kind == ControlKind::PushButton || f.kind == ControlKind::DefPushButton) {
          Command(f.id);
          return;
        }
      }
      for (const ControlState& c : controls_) {
        if (c.kind != ControlKind::DefPushButton) continue;
        if (c.enabled) Command(c.id);
        return;
      }
      Command(IDOK);
      return;
    }
    default: break;
  }
  if (focus_ < 0) return;
  ControlState& c = controls_[focus_];
  switch (c.kind) {
    case ControlKind::Edit: EditKey(c, vk, ch); return;
    case ControlKind::ComboBox:
      if (vk == VK_UP || vk == VK_DOWN || !HasEditPart(c)) ListKey(c, vk);
      else EditKey(c, vk, ch);
      return;
    case ControlKind::ListBox:
    case ControlKind::ListView:
      if (input.caretOnly) ListCaretKey(c, vk);
      else ListKey(c, vk);
      return;
    default:
      if (vk == VK_SPACE) Press(c);
      else GroupKey(focus_, vk);
      return;
  }
}

void DialogImpl::EditKey(ControlState& c, int vk, char ch) {
  std::size_t length = c.text.size();
  switch (vk) {
    case VK_LEFT: c.caret = c.allSelected ? 0 : (c.caret > 0 ? c.caret - 1 : 0); break;
    case VK_RIGHT: c.caret = c.allSelected ? length : std::min(c.caret + 1, length); break;
    case VK_HOME: c.caret = 0; break;
    case VK_END: c.caret = length; break;
    case VK_BACK:
    case VK_DELETE: {
      if (c.readOnly) return;
      std::string text = c.text;
      std::size_t caret = c.caret;
      if (c.allSelected) {
        text.clear();
        caret = 0;
      } else if (vk == VK_BACK && caret > 0) {
        text.erase(--caret, 1);
      } else if (vk == VK_DELETE && caret < length) {
        text.erase(caret, 1);
      }
      c.allSelected = false;
      c.caret = caret;
      UserText(c, std::move(text));
      return;
    }
    default:
      if (ch != 0) TypeCharacter(c, ch);
      return;
  }
  c.allSelected = false;
  Changed(c.id);
}

void DialogImpl::TypeCharacter(ControlState& c, char ch) {
  if (c.readOnly) return;
  std::string text = c.allSelected ? std::string() : c.text;
  std::size_t caret = c.allSelected ? 0 : std::min(c.caret, c.text.size());
  if (c.limit != 0 && text.size() >= c.limit) return;
  if (c.kind == ControlKind::Edit && (c.style & style::kNoHScroll) != 0) {
    int fits = c.cx / 4 - 1;
    if (static_cast<int>(text.size()) >= std::max(fits, 0)) return;
  }
  text.insert(caret, 1, ch);
  c.allSelected = false;
  c.caret = caret + 1;
  UserText(c, std::move(text));
}

void DialogImpl::UserText(ControlState& c, std::string text) {
  if (text == c.text) {
    Changed(c.id);
    return;
  }
  c.text = std::move(text);
  c.caret = std::min(c.caret, c.text.size());
  Changed(c.id);
  Notify(c.id, ui::Notify::EditChange);
}

namespace {

// The row a moving key goes to from `from` (-1 none) among `count` rows; -2
// for a key that moves nothing.
int MovedRow(int from, int vk, int count, int page) {
  switch (vk) {
    case VK_UP:
    case VK_LEFT: return from <= 0 ? 0 : from - 1;
    case VK_DOWN:
    case VK_RIGHT: return from < 0 ? 0 : std::min(from + 1, count - 1);
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    case VK_PRIOR: return std::max(0, (from < 0 ? 0 : from) - page);
    case VK_NEXT: return std::min(count - 1, (from < 0 ? 0 : from) + page);
    default: return -2;
  }
}

int PageOf(const ControlState& c) { return std::max(1, c.cy / 8 - 1); }

}  // namespace

void DialogImpl::ListKey(ControlState& c, int vk) {
  int count = static_cast<int>(c.items.size());
  if (count == 0) return;
  int next = MovedRow(c.selection, vk, count, PageOf(c));
  if (next >= 0) UserSelect(c, next);
}

void DialogImpl::ListCaretKey(ControlState& c, int vk) {
  int count = static_cast<int>(c.items.size());
  if (count == 0) return;
  int caret = ListCaret(c);
  if (vk == VK_SPACE) {
    Click(Input::Click(c.id, caret));
    return;
  }
  int next = MovedRow(caret, vk, count, PageOf(c));
  if (next < 0 || next == c.caretRow) return;
  c.caretRow = next;
  Changed(c.id);
}

void DialogImpl::UserSelect(ControlState& c, int index) {
  if (index == c.selection) return;
  SetSelection(c, index);
  Notify(c.id, ui::Notify::SelChange);
}

// Arrow keys among the buttons of a group; an automatic radio button is
// pressed when it gets the focus this way.
void DialogImpl::GroupKey(int index, int vk) {
  int dir = 0;
  if (vk == VK_UP || vk == VK_LEFT) dir = -1;
  if (vk == VK_DOWN || vk == VK_RIGHT) dir = 1;
  if (dir == 0) return;
  auto [first, end] = GroupOf(index);
  int size = end - first;
  for (int step = 1; step < size; ++step) {
    int i = first + ((index - first + dir * step) % size + size) % size;
    if (!CanFocus(i)) continue;
    SetFocusTo(i, FocusBy::Tab);
    if (controls_[i].kind == ControlKind::RadioButton && focus_ == i) Press(controls_[i]);
    return;
  }
}

// A button pressed (click or Space): automatic check boxes and radio buttons
// change state first, then BN_CLICKED.
void DialogImpl::Press(ControlState& c) {
  if (c.kind == ControlKind::CheckBox) {
    SetCheck(c, c.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  } else if (c.kind == ControlKind::RadioButton) {
    int index = static_cast<int>(&c - controls_.data());
    auto [first, end] = GroupOf(index);
    for (int i = first; i < end; ++i)
      if (controls_[i].kind == ControlKind::RadioButton)
        SetCheck(controls_[i], i == index ? BST_CHECKED : BST_UNCHECKED);
  } else if (!IsButton(c.kind)) {
    return;
  }
  Command(c.id);
}

// ---- mouse ----

void DialogImpl::Click(const Input& input) {
  int index = IndexOf(input.controlId);
  if (!CanFocus(index)) return;
  int id = controls_[index].id;
  SetFocusTo(index, FocusBy::Click);
  if (ended_) return;
  ControlState& c = controls_[index];
  int count = static_cast<int>(c.items.size());
  bool onRow = input.row >= 0 && input.row < count;
  switch (c.kind) {
    case ControlKind::ListBox:
      if (onRow) UserSelect(c, input.row);
      break;
    case ControlKind::ComboBox:
      // A combo box reports a click on its list even on the entry already
      // selected; a list box only a change.
      if (onRow) {
        SetSelection(c, input.row);
        Notify(c.id, ui::Notify::SelChange);
      }
      break;
    case ControlKind::ListView:
      c.clickedRow = onRow ? input.row : -1;
      UserSelect(c, c.clickedRow);
      if (!ended_) Notify(id, ui::Notify::Clicked);
      break;
    case ControlKind::Edit: break;
    default:
      if (input.kind == Input::Kind::Click) Press(c);
      break;
  }
  if (input.kind == Input::Kind::DoubleClick && !ended_) {
    if (IsButton(c.kind)) Press(c);
    if (!ended_) Notify(id, ui::Notify::DoubleClick);
  }
}

}  // namespace ui
