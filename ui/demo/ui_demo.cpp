// UiDemo: a small dialog library that `orv ui-demo` runs, under a script or
// on a terminal. It shows each kind of control, a message box, a file dialog
// and a nested dialog with a number key filter.
#include <string>

#include "include/orv/abi.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace {

using enum ui::ControlKind;
using namespace ui::style;

enum : int {
  kNameLabel = 101,
  kName = 102,
  kThread = 103,
  kPlanes = 104,
  kInfo = 105,
  kTransitions = 106,
  kMetric = 107,
  kInch = 108,
  kMessage = 109,
  kFile = 110,
  kNumber = 111,
  kValue = 201,
};

constexpr ui::ControlTemplate kMain[] = {
    {kNameLabel, Static, 7, 9, 30, 8, "Name:"},
    {kName, Edit, 40, 7, 80, 12},
    {kThread, ComboBox, 130, 7, 60, 60, "", kSort | kVScroll},
    {kPlanes, ListBox, 7, 25, 60, 40, "", kVScroll},
    {kInfo, Static, 75, 25, 120, 8, ""},
    {kTransitions, CheckBox, 75, 38, 70, 10,
     "\xDC"
     "berg\xE4"
     "nge"},
    {kMetric, RadioButton, 75, 50, 50, 10, "Metrisch", kGroup},
    {kInch, RadioButton, 130, 50, 50, 10, "Zoll"},
    {kMessage, PushButton, 7, 70, 50, 14, "Hinweis", kGroup},
    {kFile, PushButton, 62, 70, 50, 14, "Datei..."},
    {kNumber, PushButton, 117, 70, 50, 14, "Zahl..."},
    {ui::IDOK, DefPushButton, 90, 90, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 145, 90, 50, 14, "Abbrechen"},
};
constexpr ui::ControlTemplate kNumberForm[] = {
    {kValue, Edit, 7, 7, 60, 12},
    {ui::IDOK, DefPushButton, 7, 25, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 62, 25, 50, 14, "Abbrechen"},
};
constexpr ui::DialogTemplate kTemplates[] = {
    {100, "Dialog", 200, 110, kMain},
    {200, "Zahl", 120, 45, kNumberForm},
};
ui::TemplateRegistration registration(kTemplates);

// Takes a number: digits, ".", "-"; comma and keypad decimal type ".".
class NumberDialog : public ui::Dialog {
 public:
  NumberDialog() : Dialog(200) {}
  double m_value = 0;

 protected:
  void DoDataExchange(ui::DataExchange& dx) override { ui::DDX_Text(dx, kValue, m_value); }
  bool PreTranslateMessage(ui::Message& msg) override {
    int vk = msg.wParam;
    if (vk == ui::VK_OEM_COMMA || vk == ui::VK_DECIMAL) msg.wParam = ui::VK_OEM_PERIOD;
    else if ((vk >= 'A' && vk <= 'Z') || vk == ui::VK_SPACE) msg.wParam = 0;
    return false;
  }
};

class DemoDialog : public ui::Dialog {
 public:
  explicit DemoDialog(std::string name) : Dialog(100), m_name(std::move(name)) {
    On(kPlanes, ui::Notify::SelChange, &DemoDialog::OnSelchangePlanes);
    On(kMessage, ui::Notify::Clicked, &DemoDialog::OnMessage);
    On(kFile, ui::Notify::Clicked, &DemoDialog::OnFile);
    On(kNumber, ui::Notify::Clicked, &DemoDialog::OnNumber);
  }
  std::string m_name;
  std::string m_thread;  // the entry chosen, taken on OK
  std::string m_plane;
  std::string m_info;
  int m_choice = -1;
  int m_transitions = 0;
  int m_unit = 0;

 protected:
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    SetWindowText("UI-Demo");
    for (const char* s : {"1/2", "10-24", "1-64", "1/16"}) m_threads.AddString(s);
    for (const char* s : {"ZC", "XC", "XY"}) m_planes.AddString(s);
    return true;
  }
  void DoDataExchange(ui::DataExchange& dx) override {
    ui::DDX_Control(dx, kThread, m_threads);
    ui::DDX_Control(dx, kPlanes, m_planes);
    ui::DDX_Text(dx, kName, m_name);
    ui::DDX_CBIndex(dx, kThread, m_choice);
    ui::DDX_Check(dx, kTransitions, m_transitions);
    ui::DDX_Radio(dx, kMetric, m_unit);
    ui::DDX_Text(dx, kInfo, m_info);
  }
  void OnOK() override {
    if (!UpdateData(true)) return;
    m_thread = m_threads.GetLBText(m_choice);  // the list goes with the dialog
    EndDialog(ui::IDOK);
  }

 private:
  void OnSelchangePlanes() {
    m_plane = m_planes.GetText(m_planes.GetCurSel());
    SetDlgItemText(kInfo, "Ebene: " + m_plane);
  }
  void OnMessage() { ui::MessageBox("Name: " + GetDlgItemText(kName), "", ui::MB_OK, ui::MB_ICONEXCLAMATION); }
  void OnFile() {
    ui::FileDialogResult r = ui::FileDialog(ui::FileDialogKind::Save, "Demo (*.txt)|*.txt|", "C:\\ORV\\TMP\\", "demo");
    SetDlgItemText(kInfo, r.ok ? r.path + " (" + r.extension + ")" : "keine Datei");
  }
  void OnNumber() {
    NumberDialog number;
    if (number.DoModal() == ui::IDOK) SetDlgItemText(kInfo, "Zahl: " + GetNumberText(number.m_value));
  }
  static std::string GetNumberText(double value) {
    std::string s = std::to_string(value);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }

  ui::ComboBox m_threads;
  ui::ListBox m_planes;
};

}  // namespace

// The text goes into the name field; OK returns
// "name|thread|plane|transitions|unit|info", Cancel the text unchanged.
ORV_EXPORT char* UiDemoStart(const char* text) {
  ui::ModuleScope scope;
  std::string input(orv::ArgumentString(text));
  DemoDialog dialog(input);
  if (dialog.DoModal() != ui::IDOK) return orv::NewResultString(input);
  std::string result = dialog.m_name + "|" + dialog.m_thread + "|" + dialog.m_plane + "|" +
                       std::to_string(dialog.m_transitions) + "|" + (dialog.m_unit == 1 ? "Zoll" : "Metrisch") + "|" +
                       dialog.m_info;
  return orv::NewResultString(result);
}
