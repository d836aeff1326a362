// The add-in's block dialog: a unit block from the block library or a macro
// file, edited in the control's block editor, the picking options of its
// unit; OK writes the request and hands the block over.
#pragma once
#include <string>
#include <vector>

#include "camlink/engine/block_list_dialog.h"

namespace camlink {

inline constexpr int kBauLadenIdd = 19000;

class DLG_BauLaden : public BlockListDialog {
 public:
  DLG_BauLaden();

  std::string m_blockText;
  int m_xyOutputCheck = 0;
  int m_transitionsCheck = 0;
  int m_unitNumber = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void OnCheckTransitions();
  void OnCheckXYOutput();
  void OnNewBlock();
  void OnLoadBlock();
  void OnEditBlock();
  // Takes template lines into the lists, adjusting the options by unit.
  void ReadTemplateRows(const std::vector<std::string>& lines, std::size_t first);
  void AdjustOptions(int unit, const std::string& text);
  void EnableEditButton();
  // False, after the system's message, when a file could not be written.
  bool WriteRequestAndBlock();
};

}  // namespace camlink
