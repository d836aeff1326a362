#include "camlink/engine/dlg_bau_laden.h"

#include <optional>

#include "camlink/engine/addin_files.h"
#include "camlink/engine/addin_state.h"
#include "camlink/engine/library_calls.h"
#include "camlink/engine/request_file.h"
#include "platform/format.h"
#include "platform/text_file.h"
#include "ui/data_exchange.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace camlink {
namespace {

constexpr int kNewButton = 19005;
constexpr int kLoadButton = 19006;
constexpr int kEditButton = 19010;

constexpr int kTextRequestNotWritten = 1109;
constexpr int kTextWrongFormat = 1110;
constexpr int kTextChooseMacro = 1113;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kLists[] = {
    {kTextListId, ListBox, 7, 7, 560, 218, "", ui::style::kVScroll},
    {kCodeListId, ListBox, 510, 230, 50, 9, "", ui::style::kHidden},
};
constexpr ui::ControlTemplate kButtons[] = {
    {kNewButton, PushButton, 7, 250, 60, 14, "Zyklus neu"},
    {kLoadButton, PushButton, 72, 250, 60, 14, "Zyklus laden"},
    {kEditButton, PushButton, 137, 250, 60, 14, "Editieren", ui::style::kDisabled},
    {kManageButtonId, PushButton, 202, 250, 60, 14, "Verwalten"},
    {ui::IDOK, DefPushButton, 462, 250, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 517, 250, 50, 14, "Cancel"},
};
// The template with the options' controls between the lists and the
// buttons, registered anew for each dialog: the add-in's options decide it.
void RegisterTemplate(const BlockOptions& options) {
  std::vector<ui::ControlTemplate> controls(std::begin(kLists), std::end(kLists));
  std::span<const ui::ControlTemplate> own = options.Controls();
  controls.insert(controls.end(), own.begin(), own.end());
  controls.insert(controls.end(), std::begin(kButtons), std::end(kButtons));
  const ui::DialogTemplate dialog{kBauLadenIdd, "Baustein", 574, 272, controls};
  ui::RegisterTemplates(ui::ThisModule(), {&dialog, 1});
}

}  // namespace

DLG_BauLaden::DLG_BauLaden()
    : BlockListDialog(kBauLadenIdd), options_(Profile().blockOptions ? Profile().blockOptions() : TurningOptions()) {
  RegisterTemplate(*options_);
  options_->Bind(*this);
  On(kNewButton, ui::Notify::Clicked, &DLG_BauLaden::OnNewBlock);
  On(kLoadButton, ui::Notify::Clicked, &DLG_BauLaden::OnLoadBlock);
  On(kEditButton, ui::Notify::Clicked, &DLG_BauLaden::OnEditBlock);
}

void DLG_BauLaden::DoDataExchange(ui::DataExchange& dx) { options_->Exchange(dx); }

bool DLG_BauLaden::OnInitDialog() {
  BlockListDialog::OnInitDialog();
  options_->Start(*this);
  UpdateData(false);
  SetWindowText(Text(1101));
  for (auto [id, text] : options_->Labels()) SetDlgItemText(id, Text(text));
  const std::pair<int, int> labels[] = {
      {kNewButton, 1105}, {kLoadButton, 1106}, {kEditButton, 1107}, {kManageButtonId, 1108}};
  for (auto [id, text] : labels) SetDlgItemText(id, Text(text));
  UpdateData(false);
  return true;
}

void DLG_BauLaden::ReadTemplateRows(const std::vector<std::string>& lines, std::size_t first) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '*') continue;
    Row row = SplitLine(line);
    options_->TemplateRow(*this, UnitNumber(row.code), row.text);
    if (StopsTemplate(Profile().templateStopUnits, Profile().templateStopCodes, row.code)) break;
    AddRow(row);
  }
}

void DLG_BauLaden::EnableEditButton() { GetDlgItem(kEditButton).EnableWindow(RowCount() >= 2); }

void DLG_BauLaden::OnNewBlock() {
  std::optional<int> written = CallBlockLibrary(0);
  if (!written || *written == 0) return;
  ClearRows();
  if (std::optional<std::vector<std::string>> lines = ReadAddInLines(Profile().blockTemplateFile, platform::FileKind::kBlockText))
    ReadTemplateRows(*lines, 0);
  EnableEditButton();
}

void DLG_BauLaden::OnLoadBlock() {
  ui::FileDialogResult chosen =
      ui::FileDialog(ui::FileDialogKind::Open, Text(Profile().macroFilterText), Profile().macroFolder);
  if (!chosen.ok) return;
  if (std::optional<std::vector<std::string>> lines = ReadAddInLines(chosen.path, platform::FileKind::kBlockText)) {
    if (lines->empty() || lines->front().size() != kLineLength) {
      ui::MessageBox(Text(kTextWrongFormat));
    } else {
      ClearRows();
      AddLine(lines->front());
      ReadTemplateRows(*lines, 1);
    }
  }
  EnableEditButton();
}

void DLG_BauLaden::OnEditBlock() {
  std::optional<std::string> edited = CallBlockEditor(JoinRows(Rows()));
  if (!edited) return;
  SetRows(SplitRows(*edited));
}

void DLG_BauLaden::OnOK() {
  std::vector<Row> rows = Rows();
  m_blockText = JoinRows(rows);
  std::string plane;
  m_unitNumber = RequestUnitOf(rows, &plane);
  if (m_unitNumber != 0) State().blockPlane = plane;
  if (m_blockText.empty()) {
    ui::MessageBox(Text(kTextChooseMacro));
    return;
  }
  if (WriteRequestAndBlock()) EndDialog(ui::IDOK);
}

bool DLG_BauLaden::WriteRequestAndBlock() {
  std::string keyword = RequestKeyword(m_unitNumber, State().blockPlane);
  if (!keyword.empty() && !WriteRequestFile(keyword)) {
    ui::MessageBox(Text(kTextRequestNotWritten));
    return false;
  }
  return WriteAddInText(Profile().handOverWritten, m_blockText);
}

}  // namespace camlink
