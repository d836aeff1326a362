#include "camlink/engine/block_list_dialog.h"

#include "camlink/engine/addin_state.h"
#include "camlink/engine/macro_manager.h"

namespace camlink {

BlockListDialog::BlockListDialog(int idd)
    : ui::Dialog(idd), m_textList(this, kTextListId), m_codeList(this, kCodeListId) {
  On(kManageButtonId, ui::Notify::Clicked, &BlockListDialog::OnManageMacros);
}

void BlockListDialog::AddRow(const Row& row) {
  m_textList.AddString(row.text);
  m_codeList.AddString(row.code);
}

void BlockListDialog::ClearRows() {
  m_textList.ResetContent();
  m_codeList.ResetContent();
}

void BlockListDialog::SetRows(const std::vector<Row>& rows) {
  ClearRows();
  for (const Row& row : rows) AddRow(row);
}

std::vector<Row> BlockListDialog::Rows() const {
  std::vector<Row> rows;
  int count = RowCount();
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rows.push_back({m_textList.GetText(i), m_codeList.GetText(i)});
  return rows;
}

int BlockListDialog::RowCount() const { return m_textList.GetCount(); }

void BlockListDialog::OnManageMacros() { RunMacroManager(); }

int RequestUnitOf(const std::vector<Row>& rows, std::string* plane) {
  std::size_t at = UnitRowOf(rows, Profile().requestUnits);
  if (at == std::string::npos) return 0;
  int unit = UnitNumber(rows[at].code);
  if (plane != nullptr) *plane = Profile().planeWord(unit, rows[at].text);
  return unit;
}

}  // namespace camlink
