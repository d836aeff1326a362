#include "camlink/engine/dlg_bau_laden.h"

#include <optional>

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

constexpr int kTransitionsBox = 1005;
constexpr int kXyOutputBox = 1006;
constexpr int kNewButton = 19005;
constexpr int kLoadButton = 19006;
constexpr int kEditButton = 19010;

constexpr int kTextRequestNotWritten = 1109;
constexpr int kTextWrongFormat = 1110;
constexpr int kTextChooseMacro = 1113;

using enum ui::ControlKind;
constexpr ui::ControlTemplate kControls[] = {
    {kTextListId, ListBox, 7, 7, 560, 218, "", ui::style::kVScroll},
    {kCodeListId, ListBox, 510, 230, 50, 9, "", ui::style::kHidden},
    {kTransitionsBox, CheckBox, 7, 232, 70, 10, "\xDC" "berg\xE4" "nge", ui::style::kHidden},
    {kXyOutputBox, CheckBox, 85, 232, 70, 10, "XY Ausgabe", ui::style::kHidden},
    {kNewButton, PushButton, 7, 250, 60, 14, "Zyklus neu"},
    {kLoadButton, PushButton, 72, 250, 60, 14, "Zyklus laden"},
    {kEditButton, PushButton, 137, 250, 60, 14, "Editieren", ui::style::kDisabled},
    {kManageButtonId, PushButton, 202, 250, 60, 14, "Verwalten"},
    {ui::IDOK, DefPushButton, 462, 250, 50, 14, "OK"},
    {ui::IDCANCEL, PushButton, 517, 250, 50, 14, "Cancel"},
};
constexpr ui::DialogTemplate kTemplates[] = {{kBauLadenIdd, "Baustein", 574, 272, kControls}};
ui::TemplateRegistration registration(kTemplates);

}  // namespace

DLG_BauLaden::DLG_BauLaden() : BlockListDialog(kBauLadenIdd) {
  On(kTransitionsBox, ui::Notify::Clicked, &DLG_BauLaden::OnCheckTransitions);
  On(kXyOutputBox, ui::Notify::Clicked, &DLG_BauLaden::OnCheckXYOutput);
  On(kNewButton, ui::Notify::Clicked, &DLG_BauLaden::OnNewBlock);
  On(kLoadButton, ui::Notify::Clicked, &DLG_BauLaden::OnLoadBlock);
  On(kEditButton, ui::Notify::Clicked, &DLG_BauLaden::OnEditBlock);
}

void DLG_BauLaden::DoDataExchange(ui::DataExchange& dx) {
  ui::DDX_Check(dx, kXyOutputBox, m_xyOutputCheck);
  ui::DDX_Check(dx, kTransitionsBox, m_transitionsCheck);
}

bool DLG_BauLaden::OnInitDialog() {
  BlockListDialog::OnInitDialog();
  State().xyOutput = false;
  State().transitions = false;
  UpdateData(false);
  SetWindowText(Text(1101));
  const std::pair<int, int> labels[] = {{kTransitionsBox, 1150}, {kXyOutputBox, 1151}, {kNewButton, 1105},
                                        {kLoadButton, 1106},     {kEditButton, 1107},  {kManageButtonId, 1108}};
  for (auto [id, text] : labels) SetDlgItemText(id, Text(text));
  UpdateData(false);
  return true;
}

void DLG_BauLaden::OnCheckTransitions() {
  UpdateData(true);
  State().transitions = m_transitionsCheck == 1;
  UpdateData(false);
}

void DLG_BauLaden::OnCheckXYOutput() {
  UpdateData(true);
  State().xyOutput = m_xyOutputCheck == 1;
  UpdateData(false);
}

void DLG_BauLaden::AdjustOptions(int unit, const std::string& text) {
  const OptionRow* rule = nullptr;
  for (const OptionRow& row : Profile().options)
    if (row.units.Holds(unit)) rule = &row;
  if (rule == nullptr) return;
  ui::Control transitionsBox = GetDlgItem(kTransitionsBox), xyBox = GetDlgItem(kXyOutputBox);
  // A cleared flag also clears its box, so that a box shown again never
  // claims an option that is off.
  auto clearTransitions = [&] {
    State().transitions = false;
    m_transitionsCheck = 0;
    CheckDlgButton(kTransitionsBox, 0);
  };
  switch (rule->options) {
    case UnitOptions::Transitions:
      xyBox.ShowWindow(ui::SW_HIDE);
      m_xyOutputCheck = 0;
      State().blockPlane = Profile().planeWord(unit, text);
      if (InPlaneSet(rule->planes, State().blockPlane)) {
        transitionsBox.ShowWindow(ui::SW_SHOW);
      } else {
        transitionsBox.ShowWindow(ui::SW_HIDE);
        clearTransitions();
      }
      break;
    case UnitOptions::XyOutput:
      transitionsBox.ShowWindow(ui::SW_HIDE);
      clearTransitions();
      State().blockPlane = Profile().planeWord(unit, text);
      if (InPlaneSet(rule->planes, State().blockPlane)) {
        xyBox.ShowWindow(ui::SW_SHOW);
      } else {
        xyBox.ShowWindow(ui::SW_HIDE);
        m_xyOutputCheck = 0;
      }
      break;
    case UnitOptions::None:
      xyBox.ShowWindow(ui::SW_HIDE);
      transitionsBox.ShowWindow(ui::SW_HIDE);
      m_xyOutputCheck = 0;
      clearTransitions();
      break;
  }
}

void DLG_BauLaden::ReadTemplateRows(const std::vector<std::string>& lines, std::size_t first) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '*') continue;
    Row row = SplitLine(line);
    int unit = UnitNumber(row.code);
    AdjustOptions(unit, row.text);
    if (InRanges(Profile().templateStopUnits, unit)) break;
    AddRow(row);
  }
}

void DLG_BauLaden::EnableEditButton() { GetDlgItem(kEditButton).EnableWindow(RowCount() >= 2); }

void DLG_BauLaden::OnNewBlock() {
  std::optional<int> written = CallBlockLibrary(0);
  if (!written || *written == 0) return;
  ClearRows();
  if (std::optional<std::vector<std::string>> lines = platform::ReadTextLines(Profile().blockTemplateFile))
    ReadTemplateRows(*lines, 0);
  EnableEditButton();
}

void DLG_BauLaden::OnLoadBlock() {
  ui::FileDialogResult chosen =
      ui::FileDialog(ui::FileDialogKind::Open, Text(Profile().macroFilterText), Profile().macroFolder);
  if (!chosen.ok) return;
  if (std::optional<std::vector<std::string>> lines = platform::ReadTextLines(chosen.path)) {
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
  if (!platform::WriteTextFile(Profile().handOverWritten, m_blockText)) {
    ui::MessageBox(platform::FormatText(Text(kTextFileNotWritten), {Profile().handOverWritten}));
    return false;
  }
  return true;
}

}  // namespace camlink
