#include "ui/script/driver.h"

#include <algorithm>

#include "ui/file_answer.h"
#include "ui/script/steps.h"
#include "ui/script/transcript.h"

namespace ui::script {

namespace {

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit: return "edit box";
    case ControlKind::ComboBox: return "combo box";
    case ControlKind::ListBox: return "list box";
    case ControlKind::ListView: return "list view";
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return "button";
    case ControlKind::RadioButton: return "radio button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::Static: return "static text";
    case ControlKind::Picture: return "picture";
  }
  return "control";
}

std::string ButtonName(int button) {
  switch (button) {
    case IDOK: return "ok";
    case IDCANCEL: return "cancel";
    case IDABORT: return "abort";
    case IDRETRY: return "retry";
    case IDIGNORE: return "ignore";
    case IDYES: return "yes";
    case IDNO: return "no";
    default: return std::to_string(button);
  }
}

std::string Where(const Dialog& dialog) { return "dialog " + std::to_string(dialog.GetIdd()); }

bool TakesInput(ControlKind kind) {
  return kind != ControlKind::GroupBox && kind != ControlKind::Static && kind != ControlKind::Picture;
}

bool HasItemsKind(ControlKind kind) {
  return kind == ControlKind::ListBox || kind == ControlKind::ComboBox || kind == ControlKind::ListView;
}

}  // namespace

std::string Describe(const Step& s) {
  std::string id = std::to_string(s.id);
  switch (s.kind) {
    case Step::Kind::Expect: return "dialog " + id;
    case Step::Kind::Focus: return "focus " + id;
    case Step::Kind::Click: return s.number >= 0 ? "click " + id + " row " + std::to_string(s.number) : "click " + id;
    case Step::Kind::DoubleClick: return "dblclick " + id;
    case Step::Kind::SelectIndex: return "select " + id + " " + std::to_string(s.number);
    case Step::Kind::SelectText: return "select " + id + " " + Quoted(*s.text);
    case Step::Kind::Check: return (s.flag ? "check " : "uncheck ") + id;
    case Step::Kind::Type: return "type " + id + " " + Quoted(*s.text);
    case Step::Kind::Key: return "key " + id;
    case Step::Kind::SetText: return "settext " + id + " " + Quoted(*s.text);
    case Step::Kind::Ok: return "ok";
    case Step::Kind::Cancel: return "cancel";
    case Step::Kind::ExpectCaption: return "expect caption";
    case Step::Kind::ExpectText:
    case Step::Kind::ExpectEnabled:
    case Step::Kind::ExpectVisible:
    case Step::Kind::ExpectChecked:
    case Step::Kind::ExpectSelection:
    case Step::Kind::ExpectCount:
    case Step::Kind::ExpectRow: return "expect " + id;
    case Step::Kind::ExpectFocus: return "expect focus";
    case Step::Kind::Do: return "a check";
    case Step::Kind::Message: return "a message box";
    case Step::Kind::File:
    case Step::Kind::FileCancel: return "a file dialog";
  }
  return "a step";
}

Step& Driver::State::Add(Step::Kind kind, int id) {
  Step s;
  s.kind = kind;
  s.id = id;
  s.where = "step " + std::to_string(steps.size() + 1);
  steps.push_back(std::move(s));
  return steps.back();
}

void Driver::State::Fail(std::string message) {
  if (!aborted) errors.push_back(std::move(message));
  aborted = true;
  pending.clear();
  pendingFor = nullptr;
}

// ---- Screen ----

namespace {
const ControlState* Get(const Dialog& d, int id) { return d.FindControl(id); }
}  // namespace

std::string Screen::Text(int id) const {
  const ControlState* c = Get(dialog_, id);
  return c != nullptr ? c->text : std::string();
}
bool Screen::Enabled(int id) const {
  const ControlState* c = Get(dialog_, id);
  return c != nullptr && c->enabled;
}
bool Screen::Visible(int id) const {
  const ControlState* c = Get(dialog_, id);
  return c != nullptr && c->visible;
}
bool Screen::Checked(int id) const {
  const ControlState* c = Get(dialog_, id);
  return c != nullptr && c->check == BST_CHECKED;
}
int Screen::Selection(int id) const {
  const ControlState* c = Get(dialog_, id);
  return c != nullptr ? c->selection : -1;
}
int Screen::Count(int id) const {
  const ControlState* c = Get(dialog_, id);
  return c != nullptr ? static_cast<int>(c->items.size()) : 0;
}
std::string Screen::Row(int id, int row) const {
  const ControlState* c = Get(dialog_, id);
  if (c == nullptr || row < 0 || row >= static_cast<int>(c->items.size())) return {};
  return c->items[row];
}

// ---- building ----

Driver::Driver() : state_(std::make_unique<State>()), installed_(this) {}
Driver::~Driver() = default;

Driver& Driver::Expect(int idd) {
  state_->Add(Step::Kind::Expect, idd);
  return *this;
}
Driver& Driver::Focus(int id) {
  state_->Add(Step::Kind::Focus, id);
  return *this;
}
Driver& Driver::Click(int id) {
  state_->Add(Step::Kind::Click, id);
  return *this;
}
Driver& Driver::ClickRow(int id, int row) {
  state_->Add(Step::Kind::Click, id).number = row;
  state_->steps.back().flag = true;  // a row was named
  return *this;
}
Driver& Driver::DoubleClick(int id, int row) {
  state_->Add(Step::Kind::DoubleClick, id).number = row;
  return *this;
}
Driver& Driver::Select(int id, int index) {
  state_->Add(Step::Kind::SelectIndex, id).number = index;
  return *this;
}
Driver& Driver::Select(int id, std::string_view text) {
  state_->Add(Step::Kind::SelectText, id).text = std::string(text);
  return *this;
}
Driver& Driver::Check(int id, bool checked) {
  state_->Add(Step::Kind::Check, id).flag = checked;
  return *this;
}
Driver& Driver::Type(int id, std::string_view text) {
  state_->Add(Step::Kind::Type, id).text = std::string(text);
  return *this;
}
Driver& Driver::Key(int id, int vk, bool shift) {
  Step& s = state_->Add(Step::Kind::Key, id);
  s.number = vk;
  s.flag = shift;
  return *this;
}
Driver& Driver::SetText(int id, std::string_view text) {
  state_->Add(Step::Kind::SetText, id).text = std::string(text);
  return *this;
}
Driver& Driver::Ok() {
  state_->Add(Step::Kind::Ok, IDOK);
  return *this;
}
Driver& Driver::Cancel() {
  state_->Add(Step::Kind::Cancel);
  return *this;
}
Driver& Driver::ExpectCaption(std::string_view caption) {
  state_->Add(Step::Kind::ExpectCaption).text = std::string(caption);
  return *this;
}
Driver& Driver::ExpectText(int id, std::string_view text) {
  state_->Add(Step::Kind::ExpectText, id).text = std::string(text);
  return *this;
}
Driver& Driver::ExpectEnabled(int id, bool enabled) {
  state_->Add(Step::Kind::ExpectEnabled, id).flag = enabled;
  return *this;
}
Driver& Driver::ExpectVisible(int id, bool visible) {
  state_->Add(Step::Kind::ExpectVisible, id).flag = visible;
  return *this;
}
Driver& Driver::ExpectChecked(int id, bool checked) {
  state_->Add(Step::Kind::ExpectChecked, id).flag = checked;
  return *this;
}
Driver& Driver::ExpectFocus(int id) {
  state_->Add(Step::Kind::ExpectFocus, id);
  return *this;
}
Driver& Driver::ExpectSelection(int id, int index) {
  state_->Add(Step::Kind::ExpectSelection, id).number = index;
  return *this;
}
Driver& Driver::ExpectCount(int id, int count) {
  state_->Add(Step::Kind::ExpectCount, id).number = count;
  return *this;
}
Driver& Driver::ExpectRow(int id, int row, std::string_view text) {
  Step& s = state_->Add(Step::Kind::ExpectRow, id);
  s.number = row;
  s.text = std::string(text);
  return *this;
}
Driver& Driver::Do(std::function<void(Screen&)> callback) {
  state_->Add(Step::Kind::Do).callback = std::move(callback);
  return *this;
}
Driver& Driver::MessageBox(int button, std::optional<std::string> text) {
  Step& s = state_->Add(Step::Kind::Message);
  s.number = button;
  s.text = std::move(text);
  return *this;
}
Driver& Driver::File(std::string_view path) {
  state_->Add(Step::Kind::File).text = std::string(path);
  return *this;
}
Driver& Driver::FileCancel() {
  state_->Add(Step::Kind::FileCancel);
  return *this;
}

// ---- results ----

bool Driver::Finished() const {
  return state_->errors.empty() && state_->next == state_->steps.size() && state_->pending.empty() &&
         OpenDialogs().empty();
}

std::string Driver::Report() const {
  std::string report;
  for (const std::string& e : state_->errors) report += e + "\n";
  if (state_->errors.empty() && state_->next < state_->steps.size()) {
    const Step& s = state_->steps[state_->next];
    if (s.kind == Step::Kind::Expect)
      report += s.where + ": expected dialog " + std::to_string(s.id) + ", no dialog is open\n";
    else if (s.kind == Step::Kind::Message) report += s.where + ": expected a message box, none was shown\n";
    else if (s.kind == Step::Kind::File || s.kind == Step::Kind::FileCancel)
      report += s.where + ": expected a file dialog, none was shown\n";
    else report += s.where + ": " + Describe(s) + " not reached: no dialog is open\n";
  }
  return report;
}

const std::vector<std::string>& Driver::Errors() const { return state_->errors; }
const std::vector<std::string>& Driver::Transcript() const { return state_->transcript; }
const std::vector<std::string>& Driver::Messages() const { return state_->messages; }
const std::vector<FileDialogRequest>& Driver::FileRequests() const { return state_->files; }

// ---- the front end ----

void Driver::DialogOpened(Dialog& dialog) { state_->transcript.push_back(TranscriptLine(dialog)); }

void Driver::DialogClosed(Dialog& dialog, int) {
  State& st = *state_;
  st.met.erase(&dialog);
  if (st.pendingFor == &dialog) {
    if (!st.pending.empty()) st.Fail(st.pendingWhere + ": " + Where(dialog) + " closed before the step was done");
    st.pending.clear();
    st.pendingFor = nullptr;
  }
}

Input Driver::NextInput(Dialog& dialog) {
  State& st = *state_;
  while (true) {
    if (st.aborted) return Input::Abort();
    if (!st.pending.empty() && st.pendingFor == &dialog) {
      Input in = st.pending.front();
      st.pending.pop_front();
      return in;
    }
    if (st.next >= st.steps.size()) {
      st.Fail("end of script: " + Where(dialog) + " is still open");
      continue;
    }
    Step& s = st.steps[st.next];
    std::string here = s.where + ": ";

    if (s.kind == Step::Kind::Expect) {
      if (dialog.GetIdd() != s.id) {
        st.Fail(here + "expected dialog " + std::to_string(s.id) + ", " + Where(dialog) + " is open");
        continue;
      }
      st.met.insert(&dialog);
      st.lastExpected = s.id;
      ++st.next;
      continue;
    }
    if (s.kind == Step::Kind::Message || s.kind == Step::Kind::File || s.kind == Step::Kind::FileCancel) {
      st.Fail(here + "expected " + Describe(s) + ", " + Where(dialog) + " is open");
      continue;
    }
    if (st.met.count(&dialog) == 0) {
      std::string in = st.lastExpected != 0 ? " in dialog " + std::to_string(st.lastExpected) : "";
      st.Fail(here + "expected " + Describe(s) + in + ", " + Where(dialog) + " is open");
      continue;
    }
    ++st.next;

    // Reads.
    auto control = [&](int id) -> const ControlState* {
      const ControlState* c = dialog.FindControl(id);
      if (c == nullptr) st.Fail(here + Where(dialog) + " has no control " + std::to_string(id));
      return c;
    };
    auto mismatch = [&](const std::string& expected, const std::string& found) {
      st.Fail(here + "expected " + expected + ", " + found);
    };
    std::string of = " of " + Where(dialog);
    switch (s.kind) {
      case Step::Kind::ExpectCaption:
        if (dialog.GetWindowText() != *s.text)
          mismatch("caption " + Quoted(*s.text), Where(dialog) + " shows " + Quoted(dialog.GetWindowText()));
        continue;
      case Step::Kind::ExpectText:
        if (const ControlState* c = control(s.id); c != nullptr && c->text != *s.text)
          mismatch(Quoted(*s.text) + " in " + std::to_string(s.id), "it shows " + Quoted(c->text));
        continue;
      case Step::Kind::ExpectEnabled:
        if (const ControlState* c = control(s.id); c != nullptr && c->enabled != s.flag)
          mismatch(std::to_string(s.id) + (s.flag ? " enabled" : " disabled"),
                   s.flag ? "it is disabled" : "it is enabled");
        continue;
      case Step::Kind::ExpectVisible:
        if (const ControlState* c = control(s.id); c != nullptr && c->visible != s.flag)
          mismatch(std::to_string(s.id) + (s.flag ? " visible" : " hidden"), s.flag ? "it is hidden" : "it is visible");
        continue;
      case Step::Kind::ExpectChecked:
        if (const ControlState* c = control(s.id); c != nullptr && (c->check == BST_CHECKED) != s.flag)
          mismatch(std::to_string(s.id) + (s.flag ? " checked" : " unchecked"),
                   s.flag ? "it is unchecked" : "it is checked");
        continue;
      case Step::Kind::ExpectFocus:
        if (dialog.GetFocusId() != s.id)
          mismatch(s.id != 0 ? "the focus on " + std::to_string(s.id) : "no focus",
                   dialog.GetFocusId() != 0 ? "it is on " + std::to_string(dialog.GetFocusId()) : "no control has it");
        continue;
      case Step::Kind::ExpectSelection:
        if (const ControlState* c = control(s.id); c != nullptr && c->selection != s.number)
          mismatch("entry " + std::to_string(s.number) + " selected in " + std::to_string(s.id),
                   c->selection >= 0 ? "entry " + std::to_string(c->selection) + " is" : "none is");
        continue;
      case Step::Kind::ExpectCount:
        if (const ControlState* c = control(s.id); c != nullptr && static_cast<int>(c->items.size()) != s.number)
          mismatch(std::to_string(s.number) + " entries in " + std::to_string(s.id),
                   "it has " + std::to_string(c->items.size()));
        continue;
      case Step::Kind::ExpectRow:
        if (const ControlState* c = control(s.id); c != nullptr) {
          std::string row = s.number >= 0 && s.number < static_cast<int>(c->items.size()) ? c->items[s.number] : "";
          if (row != *s.text)
            mismatch(Quoted(*s.text) + " in row " + std::to_string(s.number) + " of " + std::to_string(s.id),
                     "it holds " + Quoted(row));
        }
        continue;
      case Step::Kind::Do: {
        Screen screen(dialog);
        s.callback(screen);
        return Input::None();
      }
      default: break;
    }

    // Actions: the control must be there for the user to reach.
    std::vector<Input> inputs;
    const ControlState* c = nullptr;
    bool needsControl =
        s.kind != Step::Kind::Cancel && !((s.kind == Step::Kind::Key || s.kind == Step::Kind::Type) && s.id == 0);
    if (needsControl) {
      c = control(s.id);
      if (c == nullptr) continue;
      std::string name = std::string(KindName(c->kind)) + " " + std::to_string(s.id) + of;
      if (!c->visible) {
        st.Fail(here + name + " is hidden");
        continue;
      }
      if (!c->enabled) {
        st.Fail(here + name + " is disabled");
        continue;
      }
      if (!TakesInput(c->kind)) {
        st.Fail(here + name + " takes no input");
        continue;
      }
    }
    int focusId = dialog.GetFocusId();
    auto focusFirst = [&] {
      if (s.id != 0 && focusId != s.id) inputs.push_back(Input::Focus(s.id));
    };
    auto typeText = [&](std::string_view text) {
      for (char ch : text) {
        KeyStroke k = KeyForCharacter(ch);
        inputs.push_back(Input::Key(k.vk, k.shift, k.character));
      }
    };
    auto row = [&](int index) -> bool {
      if (!HasItemsKind(c->kind)) {
        st.Fail(here + std::string(KindName(c->kind)) + " " + std::to_string(s.id) + of + " has no entries");
        return false;
      }
      int count = static_cast<int>(c->items.size());
      if (index >= count || index < -1 || (index == -1 && c->kind != ControlKind::ListView)) {
        st.Fail(here + std::string(KindName(c->kind)) + " " + std::to_string(s.id) + of + " has " +
                std::to_string(count) + " entries, no entry " + std::to_string(index));
        return false;
      }
      return true;
    };
    switch (s.kind) {
      case Step::Kind::Focus: inputs.push_back(Input::Focus(s.id)); break;
      case Step::Kind::Click:
        if (s.flag && !row(s.number)) continue;
        inputs.push_back(Input::Click(s.id, s.flag ? s.number : -1));
        break;
      case Step::Kind::DoubleClick:
        if (s.number >= 0 && !row(s.number)) continue;
        inputs.push_back(Input::DoubleClick(s.id, s.number));
        break;
      case Step::Kind::SelectIndex:
        if (!row(s.number) || s.number < 0) continue;
        inputs.push_back(Input::Click(s.id, s.number));
        break;
      case Step::Kind::SelectText: {
        if (!HasItemsKind(c->kind)) {
          row(0);
          continue;
        }
        auto it = std::find(c->items.begin(), c->items.end(), *s.text);
        if (it == c->items.end()) {
          st.Fail(here + std::string(KindName(c->kind)) + " " + std::to_string(s.id) + of + " has no entry " +
                  Quoted(*s.text));
          continue;
        }
        inputs.push_back(Input::Click(s.id, static_cast<int>(it - c->items.begin())));
        break;
      }
      case Step::Kind::Check:
        if (c->kind != ControlKind::CheckBox && c->kind != ControlKind::RadioButton) {
          st.Fail(here + std::string(KindName(c->kind)) + " " + std::to_string(s.id) + of + " has no check mark");
          continue;
        }
        if ((c->check == BST_CHECKED) == s.flag) continue;
        if (c->kind == ControlKind::RadioButton && !s.flag) {
          st.Fail(here + "radio button " + std::to_string(s.id) + of + " cannot be unchecked by a click");
          continue;
        }
        inputs.push_back(Input::Click(s.id));
        break;
      case Step::Kind::Type:
        if (s.id == 0 && focusId == 0) {
          st.Fail(here + "no control of " + Where(dialog) + " has the focus");
          continue;
        }
        focusFirst();
        typeText(*s.text);
        break;
      case Step::Kind::Key:
        focusFirst();
        inputs.push_back(Input::Key(s.number, s.flag));
        break;
      case Step::Kind::SetText:
        if (!(c->kind == ControlKind::Edit ||
              (c->kind == ControlKind::ComboBox && (c->style & style::kDropList) == 0))) {
          st.Fail(here + std::string(KindName(c->kind)) + " " + std::to_string(s.id) + of + " has no text to set");
          continue;
        }
        inputs.push_back(Input::SelectAll(s.id));
        if (s.text->empty()) inputs.push_back(Input::Key(VK_DELETE));
        else typeText(*s.text);
        break;
      case Step::Kind::Ok: inputs.push_back(Input::Click(IDOK)); break;
      case Step::Kind::Cancel: inputs.push_back(Input::Close()); break;
      default: break;
    }
    if (inputs.empty()) continue;
    Input first = inputs.front();
    st.pending.assign(inputs.begin() + 1, inputs.end());
    st.pendingFor = st.pending.empty() ? nullptr : &dialog;
    st.pendingWhere = s.where;
    return first;
  }
}

int Driver::MessageBox(const MessageBoxRequest& request) {
  State& st = *state_;
  st.transcript.push_back(TranscriptLine(request));
  st.messages.push_back(request.text);
  std::string shown = "message box " + Quoted(request.text) + " is open";
  if (st.aborted) return request.CloseAnswer();
  if (st.next >= st.steps.size()) {
    st.Fail("end of script: " + shown);
    return request.CloseAnswer();
  }
  Step& s = st.steps[st.next];
  if (s.kind != Step::Kind::Message) {
    st.Fail(s.where + ": expected " + Describe(s) + ", " + shown);
    return request.CloseAnswer();
  }
  if (s.text && *s.text != request.text) {
    st.Fail(s.where + ": expected message " + Quoted(*s.text) + ", " + shown);
    return request.CloseAnswer();
  }
  std::vector<int> buttons = request.Buttons();
  if (std::find(buttons.begin(), buttons.end(), s.number) == buttons.end()) {
    st.Fail(s.where + ": message box " + Quoted(request.text) + " has no button " + ButtonName(s.number));
    return request.CloseAnswer();
  }
  ++st.next;
  return s.number;
}

std::optional<std::string> Driver::FileDialog(const FileDialogRequest& request) {
  State& st = *state_;
  st.transcript.push_back(TranscriptLine(request));
  st.files.push_back(request);
  std::string shown =
      std::string("file dialog ") + (request.kind == FileDialogKind::Open ? "(open)" : "(save)") + " is open";
  if (st.aborted) return std::nullopt;
  if (st.next >= st.steps.size()) {
    st.Fail("end of script: " + shown);
    return std::nullopt;
  }
  Step& s = st.steps[st.next];
  if (s.kind != Step::Kind::File && s.kind != Step::Kind::FileCancel) {
    st.Fail(s.where + ": expected " + Describe(s) + ", " + shown);
    return std::nullopt;
  }
  ++st.next;
  if (s.kind == Step::Kind::FileCancel) return std::nullopt;
  // As typed into the dialog: a relative name is taken from the folder shown.
  std::string why;
  std::optional<std::string> path = FileDialogAnswer(request.initialFolder, *s.text, &why);
  if (!path) st.Fail(s.where + ": the file dialog refuses the name " + Quoted(*s.text) + ": " + why);
  return path;
}

}  // namespace ui::script
