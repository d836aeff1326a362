#include "blocks/dlg_bausteine.h"

#include <algorithm>

#include "blocks/frame_layout.h"

namespace blocks {
namespace {

const char* DefaultText(const std::vector<platform::BuiltinText>& texts, int id) {
  for (const platform::BuiltinText& text : texts)
    if (text.id == id) return text.text;
  return "";
}

}  // namespace

DLG_Bausteine::DLG_Bausteine() : Dialog(kDialogId) {
  for (const ButtonSpec& button : AllButtons(Library())) {
    const blocks::Template* entry = FindTemplateByButton(Library().catalogue, button.id);
    const char* code = entry != nullptr ? entry->code : "";
    On(button.id, ui::Notify::Clicked, [this, code] { OnTemplateButton(code); });
  }
}

bool DLG_Bausteine::OnInitDialog() {
  Dialog::OnInitDialog();
  SetWindowText(Text(kCaptionTextId));
  for (const RowTitle& title : RowTitles()) SetDlgItemText(title.id, Text(title.textId));
  for (const ButtonSpec& button : AllButtons(Library())) {
    SetDlgItemText(button.id, Text(button.textId));
    if (!m_fullMode && !button.camEnabled) GetDlgItem(button.id).EnableWindow(false);
  }
  return true;  // the focus stays on Cancel, the first tab stop
}

void DLG_Bausteine::OnTemplateButton(const char* code) {
  SetBlockWritten(WriteBlock(code));
  Dialog::OnOK();
}

std::vector<ui::ControlTemplate> BausteineControls(const BlockLibrary& library) {
  using enum ui::ControlKind;
  std::vector<platform::BuiltinText> texts = BuiltinTexts(library);
  std::vector<ButtonSpec> buttons = AllButtons(library);
  std::ranges::sort(buttons, [](const ButtonSpec& a, const ButtonSpec& b) {
    return a.row != b.row ? a.row < b.row : a.place < b.place;
  });
  std::vector<ui::ControlTemplate> controls;
  controls.push_back({ui::IDCANCEL, DefPushButton, 628, 224, 50, 14, "Cancel"});
  int row = 0;
  for (const RowTitle& title : RowTitles()) {
    ++row;
    controls.push_back({title.id, Static, 15, title.y, 70, 10, DefaultText(texts, title.textId)});
    for (const ButtonSpec& button : buttons)
      if (button.row == row)
        controls.push_back({button.id, PushButton, 15 + 55 * (button.place - 1), title.y + 15, 50, 14,
                            DefaultText(texts, button.textId)});
  }
  return controls;
}

}  // namespace blocks
