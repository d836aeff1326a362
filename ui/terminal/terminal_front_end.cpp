#include "ui/terminal/terminal_front_end.h"

#include <algorithm>
#include <memory>

#include "platform/diagnostic.h"
#include "ui/module.h"
#include "ui/terminal/file_dialog.h"
#include "ui/terminal/message_dialog.h"

namespace ui::terminal {

namespace {

constexpr int kWheelStep = 3;

ShownDialog Shown(const Dialog& d) {
  ShownDialog s;
  s.caption = d.GetWindowText();
  if (const DialogTemplate* t = d.Template()) {
    s.cx = t->cx;
    s.cy = t->cy;
  }
  s.controls = d.Controls();
  s.focusId = d.GetFocusId();
  return s;
}

// The button Enter presses: the focused one, else the default one.
std::string EnterButton(const Dialog& d) {
  const ControlState* focused = d.FindControl(d.GetFocusId());
  auto isButton = [](const ControlState& c) {
    return c.kind == ControlKind::PushButton || c.kind == ControlKind::DefPushButton;
  };
  if (focused != nullptr && isButton(*focused) && !focused->text.empty()) return focused->text;
  for (const ControlState& c : d.Controls())
    if (c.kind == ControlKind::DefPushButton && !c.text.empty()) return c.text;
  return "OK";
}

// The keys that work in the dialog, for its bottom line: what its key filter
// drops says "no".
std::string KeysOf(Dialog& d) {
  struct KeyText {
    int vk;
    const char* name;
    std::string does;
  };
  const KeyText keys[] = {{VK_TAB, "Tab", "next"},
                          {VK_RETURN, "Enter", EnterButton(d)},
                          {VK_SPACE, "Space", "choose"},
                          {VK_ESCAPE, "Esc", "cancel"}};
  std::string line;
  for (const KeyText& k : keys) line += std::string(k.name) + ": " + (d.DropsKey(k.vk) ? "no" : k.does) + "  ";
  return line + "Alt+F4: close";
}

// The first line of a screen smaller than the dialog on top.
std::string SmallScreenLine(const ShownDialog& d, int cols, int rows) {
  CellRect client = ClientCells(d.cx, d.cy);
  // It scrolls with the focus, which the user sees; how else to scroll is
  // the one thing to say.
  return TooSmallLine(cols, rows, client.width + 2, client.height + 2, "dialog", "; Ctrl+arrows scroll it");
}

// Moves a drop-down list's highlight through `count` entries by a key.
void MoveHighlight(int& highlight, int vk, int count, int page) {
  if (count == 0) return;
  int from = std::max(highlight, 0);
  switch (vk) {
    case VK_UP: highlight = std::max(0, from - 1); break;
    case VK_DOWN: highlight = highlight < 0 ? 0 : std::min(count - 1, from + 1); break;
    case VK_PRIOR: highlight = std::max(0, from - page); break;
    case VK_NEXT: highlight = std::min(count - 1, from + page); break;
    case VK_HOME: highlight = 0; break;
    case VK_END: highlight = count - 1; break;
    default: break;
  }
}

}  // namespace

void TerminalFrontEnd::DialogOpened(Dialog& dialog) {
  shown_.insert(&dialog);
  Usable();
}

void TerminalFrontEnd::DialogClosed(Dialog& dialog, int) {
  shown_.erase(&dialog);
  views_.erase(&dialog);
  if (dropDown_ && dropDown_->dialog == &dialog) dropDown_.reset();
  if (shown_.empty()) screen_.Suspend();
}

bool TerminalFrontEnd::Usable() {
  if (closed_) return false;
  if (!screen_.Start()) closed_ = true;
  return !closed_;
}

Input TerminalFrontEnd::NextInput(Dialog& dialog) {
  while (true) {
    if (!Usable()) return Input::Abort();
    Render(dialog);
    TerminalEvent event = screen_.Next();
    std::optional<Input> input;
    switch (event.kind) {
      case TerminalEvent::Kind::Closed:
        closed_ = true;
        platform::Diagnostic("terminal: no more input; the open dialogs are cancelled");
        return Input::Abort();
      case TerminalEvent::Kind::Key: input = OnKey(dialog, MapKey(event.code, event.keyCode, event.alt)); break;
      case TerminalEvent::Kind::Mouse: input = OnMouse(dialog, event); break;
      case TerminalEvent::Kind::None:
      case TerminalEvent::Kind::Resize: break;
    }
    if (input) return *input;
  }
}

void TerminalFrontEnd::Render(Dialog& top) {
  const ControlState* combo = FocusedCombo(top);
  if (dropDown_ && (dropDown_->dialog != &top || combo == nullptr || combo->id != dropDown_->list.controlId))
    dropDown_.reset();
  canvas_.Resize(screen_.cols(), screen_.rows());
  Caret caret;
  std::string notice;
  for (Dialog* d : OpenDialogs()) {
    if (shown_.count(d) == 0) continue;
    ShownDialog shown = Shown(*d);
    if (d == &top) shown.keys = KeysOf(*d);
    DialogView& view = views_[d];
    Follow(shown, view);
    // A dialog larger than the screen leaves the first line for saying so.
    bool large = LargerThan(shown, canvas_.cols(), canvas_.rows());
    Placement place = PlaceDialog(shown, view, canvas_.cols(), canvas_.rows() - (large ? 1 : 0));
    if (large) {
      place.window.row += 1;
      place.clientRow += 1;
      if (d == &top) notice = SmallScreenLine(shown, canvas_.cols(), canvas_.rows());
    }
    DropDown* list = nullptr;
    if (d == &top && dropDown_) {
      list = &dropDown_->list;
      FollowDropDown(*combo, *list);
    }
    Caret c = PaintDialog(canvas_, shown, view, place, d == &top, list);
    if (d == &top) {
      caret = c;
      topPlacement_ = place;
    }
  }
  if (!notice.empty()) {
    canvas_.Fill({0, 0, canvas_.cols(), 1}, Look::Title);
    canvas_.Text(0, 0, notice, Look::Title, canvas_.cols());
  }
  screen_.Show(canvas_, caret);
}

const ControlState* TerminalFrontEnd::FocusedCombo(Dialog& dialog) const {
  const ControlState* c = dialog.FindControl(dialog.GetFocusId());
  return c != nullptr && c->kind == ControlKind::ComboBox && c->visible && c->enabled ? c : nullptr;
}

void TerminalFrontEnd::OpenDropDown(Dialog& dialog) {
  const ControlState* c = FocusedCombo(dialog);
  if (c == nullptr) return;
  int highlight = c->selection >= 0 ? c->selection : (c->items.empty() ? -1 : 0);
  dropDown_ = OpenList{&dialog, DropDown{c->id, highlight, 0}};
}

std::optional<Input> TerminalFrontEnd::OnKey(Dialog& dialog, const KeyAction& action) {
  if (dropDown_) return OnDropDownKey(dialog, action);
  switch (action.kind) {
    case KeyAction::Kind::Ignore: return std::nullopt;
    case KeyAction::Kind::Close: return Input::Close();
    case KeyAction::Kind::Scroll: {
      DialogView& view = views_[&dialog];
      view.scrollCol += action.dx;
      view.scrollRow += action.dy;
      return std::nullopt;
    }
    case KeyAction::Kind::DropDown: OpenDropDown(dialog); return std::nullopt;
    case KeyAction::Kind::Key:
      if (action.input.vk == VK_F4 && FocusedCombo(dialog) != nullptr) {
        OpenDropDown(dialog);
        return std::nullopt;
      }
      // A list's keys move its caret; Space selects, as a click does.
      Input input = action.input;
      input.caretOnly = true;
      return input;
  }
  return std::nullopt;
}

std::optional<Input> TerminalFrontEnd::OnDropDownKey(Dialog& dialog, const KeyAction& action) {
  DropDown& list = dropDown_->list;
  const ControlState* combo = dialog.FindControl(list.controlId);
  int vk = action.kind == KeyAction::Kind::Key ? action.input.vk : 0;
  if (action.kind == KeyAction::Kind::DropDown || vk == VK_RETURN || vk == VK_F4) {
    DropDown chosen = list;
    dropDown_.reset();
    if (chosen.highlight >= 0) return Input::Click(chosen.controlId, chosen.highlight);
    return std::nullopt;
  }
  if (action.kind == KeyAction::Kind::Close || vk == VK_ESCAPE || vk == VK_TAB) {
    dropDown_.reset();
    return std::nullopt;
  }
  if (combo != nullptr)
    MoveHighlight(list.highlight, vk, static_cast<int>(combo->items.size()), DropDownRows(*combo));
  return std::nullopt;
}

std::optional<Input> TerminalFrontEnd::OnMouse(Dialog& dialog, const TerminalEvent& event) {
  ShownDialog shown = Shown(dialog);
  DialogView& view = views_[&dialog];
  DropDown* list = dropDown_ ? &dropDown_->list : nullptr;
  bool wheel = event.mouse == TerminalEvent::Mouse::WheelUp || event.mouse == TerminalEvent::Mouse::WheelDown;
  if (wheel) {
    int step = event.mouse == TerminalEvent::Mouse::WheelUp ? -kWheelStep : kWheelStep;
    if (list != nullptr) {
      const ControlState* combo = dialog.FindControl(list->controlId);
      int count = combo != nullptr ? static_cast<int>(combo->items.size()) : 0;
      if (count > 0) list->highlight = std::clamp(std::max(list->highlight, 0) + step, 0, count - 1);
      return std::nullopt;
    }
    Hit hit = HitTest(shown, view, topPlacement_, nullptr, canvas_.cols(), canvas_.rows(), event.col, event.row);
    const ControlState* c = hit.what == Hit::What::Control ? dialog.FindControl(hit.controlId) : nullptr;
    if (c != nullptr && IsList(c->kind)) view.controls[c->id].top += step;
    else view.scrollRow += step;
    return std::nullopt;
  }

  Hit hit = HitTest(shown, view, topPlacement_, list, canvas_.cols(), canvas_.rows(), event.col, event.row);
  switch (hit.what) {
    case Hit::What::Nothing: return std::nullopt;
    case Hit::What::OutsideDropDown: dropDown_.reset(); return std::nullopt;
    case Hit::What::DropDownRow: dropDown_.reset(); return Input::Click(hit.controlId, hit.row);
    case Hit::What::CloseBox: return Input::Close();
    case Hit::What::Control: break;
  }
  const ControlState* c = dialog.FindControl(hit.controlId);
  if (c == nullptr) return std::nullopt;
  if (c->kind == ControlKind::ComboBox && hit.arrow) {
    dialog.Deliver(Input::Click(hit.controlId));
    if (dialog.GetFocusId() == hit.controlId) OpenDropDown(dialog);
    return Input::None();
  }
  if (event.mouse == TerminalEvent::Mouse::DoubleClick)
    return HasEditField(*c) ? Input::SelectAll(hit.controlId) : Input::DoubleClick(hit.controlId, hit.row);
  return Input::Click(hit.controlId, hit.row);
}

int TerminalFrontEnd::MessageBox(const MessageBoxRequest& request) {
  if (!Usable()) return request.CloseAnswer();
  MessageDialog box(request, screen_.cols());
  int answer;
  {
    // The box is the terminal's own: it goes past any front end that wraps
    // this one (a transcript records the message, not its dialog).
    ScopedFrontEnd direct(this);
    ModuleScope own;
    answer = box.DoModal();
  }
  return closed_ || answer < 0 ? request.CloseAnswer() : answer;
}

std::optional<std::string> TerminalFrontEnd::FileDialog(const FileDialogRequest& request) {
  if (!Usable()) return std::nullopt;
  FileDialogBox box(request, screen_.cols(), screen_.rows());
  int answer;
  {
    ScopedFrontEnd direct(this);
    ModuleScope own;
    answer = box.DoModal();
  }
  if (closed_ || answer != IDOK) return std::nullopt;
  return box.chosen();
}

}  // namespace ui::terminal

namespace ui::terminal {
std::unique_ptr<FrontEnd> CreateFrontEnd() { return std::make_unique<TerminalFrontEnd>(); }
}  // namespace ui::terminal
