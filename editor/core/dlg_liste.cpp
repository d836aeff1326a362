// The value list: the material names to choose from.
#include "editor/core/editor_state.h"
#include "editor/core/frame_form.h"
#include "editor/core/key_filter.h"
#include "editor/core/pickers.h"
#include "ui/data_exchange.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace editor {
namespace {

using enum ui::ControlKind;

ui::DialogTemplate BuildForm(const EditorFrame& frame, std::vector<ui::ControlTemplate>& controls) {
  const ValueListResource& r = frame.dialogs.valueList;
  controls = {
      PlacedControl(r.list, ListBox, r.listPlace, "", ui::style::kVScroll),
      PlacedControl(r.manualLabel, Static, r.manualLabelPlace, "Manuell", ui::style::kHidden),
      PlacedControl(r.manualEdit, Edit, r.manualEditPlace, "", ui::style::kHidden),
      {ui::IDOK, DefPushButton, 7, 120, 50, 14, "OK"},
      {ui::IDCANCEL, PushButton, 64, 120, 50, 14, "Cancel"},
  };
  return {r.idd, "Wertliste", 120, 140, controls};
}
FrameForm form(BuildForm);

}  // namespace

DLG_Liste::DLG_Liste() : ui::Dialog(Frame().dialogs.valueList.idd), res_(Frame().dialogs.valueList) {
  form.Register();
}

void DLG_Liste::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Control(dx, res_.list, m_list);
  ui::DDX_Text(dx, res_.manualEdit, m_manualValue);
}

bool DLG_Liste::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetWindowText(Text(Frame().textIds.valueList) + m_kind);
  SetDlgItemText(res_.manualLabel, Text(Frame().textIds.manualValue));
  if (m_manualValue == "0") {
    GetDlgItem(res_.manualLabel).ShowWindow(ui::SW_SHOW);
    GetDlgItem(res_.manualEdit).ShowWindow(ui::SW_SHOW);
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
