#include "ui/testing/test_dialog.h"

#include "ui/module.h"

namespace uitest {

namespace {
using enum ui::ControlKind;
namespace style = ui::style;

constexpr ui::ControlTemplate kForm[] = {
    {kEdit, Edit, 10, 10, 60, 12},
    {kReadOnly, Edit, 10, 25, 60, 12, "fest", style::kReadOnly},
    {kLimited, Edit, 10, 40, 60, 12},
    {kNarrow, Edit, 10, 55, 20, 12, "", style::kNoHScroll},
    {kDisabledEdit, Edit, 10, 70, 60, 12, "", style::kDisabled},
    {kHiddenEdit, Edit, 10, 85, 60, 12, "", style::kHidden},
    {kCombo, ComboBox, 80, 10, 60, 60},
    {kDropList, ComboBox, 80, 25, 60, 60, "", style::kDropList},
    {kList, ListBox, 80, 40, 60, 40},
    {kSorted, ListBox, 150, 10, 60, 40, "", style::kSort},
    {kView, ListView, 150, 55, 60, 40},
    {kGroupBox, GroupBox, 220, 10, 80, 50, "Modus"},
    {kRadio1, RadioButton, 225, 20, 60, 10, "eins", style::kGroup},
    {kRadio2, RadioButton, 225, 30, 60, 10, "zwei"},
    {kRadio3, RadioButton, 225, 40, 60, 10, "drei"},
    {kCheck, CheckBox, 225, 60, 60, 10, "Haken", style::kGroup},
    {kNoTab, PushButton, 225, 75, 50, 14, "ohne Tab", style::kNoTabStop},
    {kPush, PushButton, 225, 90, 50, 14, "Knopf"},
    {kStatic, Static, 10, 100, 60, 8, "Text"},
    {1, DefPushButton, 280, 100, 50, 14, "OK", style::kGroup},
    {2, PushButton, 335, 100, 50, 14, "Cancel"},
};
constexpr ui::ControlTemplate kNested[] = {
    {kNestedEdit, Edit, 10, 10, 60, 12},
    {1, DefPushButton, 10, 30, 50, 14, "OK"},
    {2, PushButton, 65, 30, 50, 14, "Cancel"},
};
constexpr ui::ControlTemplate kNoDefault[] = {
    {kNestedEdit, Edit, 10, 10, 60, 12},
    {1, PushButton, 10, 30, 50, 14, "OK"},
    {2, PushButton, 65, 30, 50, 14, "Cancel"},
};
constexpr ui::DialogTemplate kTemplates[] = {
    {kFormIdd, "Formular", 400, 120, kForm},
    {kNestedIdd, "Innen", 130, 50, kNested},
    {kNoDefaultIdd, "Ohne Vorgabe", 130, 50, kNoDefault},
};
constexpr ui::BitmapResource kBitmaps[] = {{7000, "runter.bmp"}, {7001, "hoch.bmp"}};

ui::TemplateRegistration registration(kTemplates, kBitmaps);

std::span<const ui::ControlTemplate> ControlsOf(int idd) {
  for (const ui::DialogTemplate& t : kTemplates)
    if (t.idd == idd) return t.controls;
  return {};
}
}  // namespace

const char* NotifyName(ui::Notify notify) {
  switch (notify) {
    case ui::Notify::Clicked: return "Clicked";
    case ui::Notify::DoubleClick: return "DoubleClick";
    case ui::Notify::SelChange: return "SelChange";
    case ui::Notify::EditChange: return "EditChange";
    case ui::Notify::SetFocus: return "SetFocus";
    case ui::Notify::KillFocus: return "KillFocus";
  }
  return "?";
}

TestDialog::TestDialog(int idd) : Dialog(idd) {
  for (const ui::ControlTemplate& c : ControlsOf(idd)) {
    for (ui::Notify n : {ui::Notify::Clicked, ui::Notify::DoubleClick, ui::Notify::SelChange, ui::Notify::EditChange,
                         ui::Notify::SetFocus, ui::Notify::KillFocus}) {
      if ((c.id == ui::IDOK || c.id == ui::IDCANCEL) && n == ui::Notify::Clicked) continue;  // the framework's
      int id = c.id;
      On(id, n, [this, id, n] {
        log.push_back(std::string(NotifyName(n)) + " " + std::to_string(id));
        auto it = actions.find({id, n});
        if (it != actions.end()) it->second(*this);
      });
    }
  }
}

std::string TestDialog::Log() const {
  std::string out;
  for (const std::string& s : log) out += (out.empty() ? "" : ", ") + s;
  return out;
}

bool TestDialog::OnInitDialog() {
  bool focusFirst = Dialog::OnInitDialog();
  if (init) return init(*this);
  return focusFirst;
}

void TestDialog::DoDataExchange(ui::DataExchange& dx) {
  if (exchange) exchange(dx);
}

bool TestDialog::PreTranslateMessage(ui::Message& msg) { return filter ? filter(msg) : false; }

void TestDialog::OnOK() {
  log.push_back("OnOK");
  Dialog::OnOK();
}

void TestDialog::OnCancel() {
  log.push_back("OnCancel");
  Dialog::OnCancel();
}

void Feed::DialogOpened(ui::Dialog& d) {
  events.push_back("open " + std::to_string(d.GetIdd()) + " \"" + d.GetWindowText() + "\"");
}

void Feed::DialogClosed(ui::Dialog& d, int result) {
  events.push_back("close " + std::to_string(d.GetIdd()) + " " + std::to_string(result));
}

ui::Input Feed::NextInput(ui::Dialog& d) {
  if (!inputs.empty()) {
    ui::Input in = inputs.front();
    inputs.pop_front();
    return in;
  }
  if (atEnd) {
    auto f = std::move(atEnd);
    atEnd = nullptr;
    f(d);
  }
  return ui::Input::Abort();
}

int Feed::MessageBox(const ui::MessageBoxRequest& r) {
  messages.push_back(r);
  events.push_back("message " + r.text);
  if (answers.empty()) return ui::IDOK;
  int a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> Feed::FileDialog(const ui::FileDialogRequest& r) {
  fileRequests.push_back(r);
  if (files.empty()) return std::nullopt;
  auto f = files.front();
  files.pop_front();
  return f;
}

std::vector<ui::Input> Typing(std::string_view text) {
  std::vector<ui::Input> keys;
  for (char c : text) {
    ui::KeyStroke k = ui::KeyForCharacter(c);
    keys.push_back(ui::Input::Key(k.vk, k.shift, k.character));
  }
  return keys;
}

}  // namespace uitest
