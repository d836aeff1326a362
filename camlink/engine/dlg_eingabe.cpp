#include "camlink/engine/dlg_eingabe.h"

#include "camlink/engine/addin_state.h"
#include "ui/data_exchange.h"
#include "ui/module.h"

namespace camlink {
namespace {

constexpr int kPrompt = 19006;
constexpr int kValue = 19007;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {kPrompt, Static, 7, 9, 110, 9, ""},
    {kValue, Edit, 120, 7, 60, 12, ""},
    {ui::IDOK, DefPushButton, 130, 27, 50, 14, "OK"},
};
constexpr ui::DialogTemplate kTemplates[] = {{kEingabeIdd, "Eingabe", 187, 48, kControls}};
ui::TemplateRegistration registration(kTemplates);

}  // namespace

bool DLG_Eingabe::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  SetWindowText(Text(1128));
  m_value = 0.0;
  UpdateData(false);
  return true;
}

void DLG_Eingabe::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Text(dx, kPrompt, m_prompt);
  ui::DDX_Text(dx, kValue, m_value);
}

std::optional<double> AskNumber(std::string_view prompt) {
  DLG_Eingabe dialog;
  dialog.m_prompt = std::string(prompt);
  if (dialog.DoModal() != ui::IDOK) return std::nullopt;
  return dialog.m_value;
}

}  // namespace camlink
