// What the add-in's block dialog and result dialog share: the block as two
// parallel list boxes (19000 the text columns, 19001, hidden, the codes) and
// the "Verwalten" button.
#pragma once
#include <string_view>
#include <vector>

#include "camlink/engine/block_lines.h"
#include "ui/dialog.h"

namespace camlink {

inline constexpr int kTextListId = 19000;
inline constexpr int kCodeListId = 19001;
inline constexpr int kManageButtonId = 19025;

class BlockListDialog : public ui::Dialog {
 public:
  explicit BlockListDialog(int idd);

 protected:
  void AddRow(const Row& row);
  void AddLine(std::string_view line) { AddRow(SplitLine(line)); }
  void ClearRows();
  void SetRows(const std::vector<Row>& rows);
  std::vector<Row> Rows() const;
  int RowCount() const;
  // "Verwalten": the macro manager.
  void OnManageMacros();

  ui::ListBox m_textList;
  ui::ListBox m_codeList;
};

// The unit whose row decides the request: the last row, not a title row,
// whose unit number the profile serves; 0 when none. Its plane word goes to
// *plane when given.
int RequestUnitOf(const std::vector<Row>& rows, std::string* plane = nullptr);

}  // namespace camlink
