#include "camlink/engine/dlg_erg_laden.h"

#include <optional>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "camlink/engine/result_merge.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace camlink {
namespace {

constexpr int kSaveEndButton = 19009;
constexpr int kSaveContinueButton = 19010;
constexpr int kCancelContinueButton = 19011;
constexpr int kCancelEndButton = 19012;

constexpr int kTextNoResultFile = 1134;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {kTextListId, ListBox, 7, 7, 560, 218, "", ui::style::kVScroll},
    {kCodeListId, ListBox, 510, 230, 50, 9, "", ui::style::kHidden},
    {kSaveEndButton, DefPushButton, 7, 250, 60, 14, "Ok, Ende"},
    {kSaveContinueButton, PushButton, 72, 250, 60, 14, "Ok, Weiter"},
    {kCancelContinueButton, PushButton, 137, 250, 60, 14, "Abbruch, Weiter"},
    {kCancelEndButton, PushButton, 202, 250, 60, 14, "Abbruch, Ende"},
    {kManageButtonId, PushButton, 507, 250, 60, 14, "Verwalten"},
};
constexpr ui::DialogTemplate kTemplates[] = {{kErgLadenIdd, "Baustein", 574, 272, kControls}};
ui::TemplateRegistration registration(kTemplates);

}  // namespace

DLG_ErgLaden::DLG_ErgLaden() : BlockListDialog(kErgLadenIdd) {
  On(kSaveEndButton, ui::Notify::Clicked, &DLG_ErgLaden::OnSaveEnd);
  On(kSaveContinueButton, ui::Notify::Clicked, &DLG_ErgLaden::OnSaveContinue);
  On(kCancelContinueButton, ui::Notify::Clicked, &DLG_ErgLaden::OnCancelContinue);
  On(kCancelEndButton, ui::Notify::Clicked, [this] { OnCancel(); });
}

bool DLG_ErgLaden::OnInitDialog() {
  BlockListDialog::OnInitDialog();
  SetWindowText(Text(1129));
  const std::pair<int, int> labels[] = {{kSaveEndButton, 1130},        {kSaveContinueButton, 1131},
                                        {kCancelContinueButton, 1132}, {kCancelEndButton, 1133},
                                        {kManageButtonId, 1108}};
  for (auto [id, text] : labels) SetDlgItemText(id, Text(text));
  if (std::optional<std::vector<std::string>> lines = ReadAddInLines(Profile().handOverRead, platform::FileKind::kHandOver)) {
    ClearRows();
    for (const std::string& line : *lines) AddLine(line);
  }
  std::vector<Row> rows = Rows();
  m_blockText += JoinRows(rows);
  std::size_t unitRow = UnitRowOf(rows, ResultUnits());
  if (unitRow != std::string::npos) m_unitNumber = UnitNumber(rows[unitRow].code);
  MergeResultIntoBlock();
  return true;
}

void DLG_ErgLaden::MergeResultIntoBlock() {
  const char* file = Profile().resultFile;
  if (!platform::Exists(file)) {
    ui::MessageBox(Text(kTextNoResultFile));
    return;
  }
  std::optional<std::vector<std::string>> lines = ReadAddInLines(file, platform::FileKind::kHandOver);
  if (!lines) return;
  SetRows(MergeResult(Rows(), m_blockText, *lines, m_unitNumber, State().blockPlane, State().xyOutput));
}

std::string DLG_ErgLaden::DefaultMacroName() const {
  for (const MacroNameRow& row : Profile().macroNames)
    if (row.unit == m_unitNumber) return Text(row.textId);
  return Profile().defaultMacroName;
}

DLG_ErgLaden::Saved DLG_ErgLaden::SaveMacroFile() {
  const AddInProfile& profile = Profile();
  ui::FileDialogResult chosen =
      ui::FileDialog(ui::FileDialogKind::Save, Text(profile.macroFilterText), profile.macroFolder, DefaultMacroName());
  if (!chosen.ok) return Saved::Cancelled;
  std::string path = chosen.path;
  if (chosen.extension != profile.macroExtension) path += std::string(".") + profile.macroExtension;
  if (!WriteAddInText(path, JoinRows(Rows()) + "*\n")) return Saved::Failed;
  return Saved::Yes;
}

void DLG_ErgLaden::OnSaveEnd() {
  if (SaveMacroFile() == Saved::Failed) return;
  EndDialog(ui::IDOK);
}

void DLG_ErgLaden::OnSaveContinue() {
  if (SaveMacroFile() == Saved::Failed) return;
  m_continue = 1;
  EndDialog(ui::IDOK);
}

void DLG_ErgLaden::OnCancelContinue() {
  m_continue = 1;
  EndDialog(ui::IDOK);
}

}  // namespace camlink
