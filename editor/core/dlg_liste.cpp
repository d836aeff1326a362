// The value list: the material names to choose from.
#include "editor/core/editor_state.h"
#include "editor/core/key_filter.h"
#include "editor/core/pickers.h"
#include "ui/data_exchange.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace editor {
namespace {

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {3014, ListBox, 10, 10, 100, 65, "", ui::style::kVScroll},
    {26003, Static, 10, 82, 40, 9, "Manuell", ui::style::kHidden},
    {3015, Edit, 52, 80, 58, 12, "", ui::style::kHidden},
    {ui::IDOK, DefPushButton, 7, 120, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 64, 120, 50, 14, "Cancel"},
};
constexpr ui::DialogTemplate kTemplates[] = {{3002, "Wertliste", 120, 140, kControls}};
ui::TemplateRegistration registration(kTemplates);

}  // namespace

DLG_Liste::DLG_Liste() : ui::Dialog(3002) {}

void DLG_Liste::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Control(dx, 3014, m_list);
  ui::DDX_Text(dx, 3015, m_manualValue);
}

bool DLG_Liste::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetWindowText(Text(Frame().textIds.valueList) + m_kind);
  SetDlgItemText(26003, Text(Frame().textIds.manualValue));
  if (m_manualValue == "0") {
    GetDlgItem(26003).ShowWindow(ui::SW_SHOW);
    GetDlgItem(3015).ShowWindow(ui::SW_SHOW);
  }
  if (g_listKind == "MAT") LoadMaterialList();
  for (const std::string& name : g_materialList) m_list.AddString(name);
  return true;
}

bool DLG_Liste::PreTranslateMessage(ui::Message& msg) {
  if (msg.message == ui::WM_KEYDOWN) msg.wParam = ValueListKeyFilter(msg.wParam);
  return false;
}

void DLG_Liste::OnOK() {
  UpdateData(true);
  int sel = m_list.GetCurSel();
  if (!m_manualValue.empty() && m_manualValue != "0")
    m_result = m_manualValue;
  else
    m_result = sel >= 0 ? m_list.GetText(sel) : std::string();
  EndDialog(ui::IDOK);
}

void EditorMessage(int textId) {
  ui::MessageBox(Text(textId), Frame().applicationName, ui::MB_OK, ui::MB_ICONEXCLAMATION);
}

}  // namespace editor
