// The add-in's block dialog: a unit block from the block library or a macro
// file, edited in the control's block editor, the picking options of its
// unit (the profile's); OK writes the request and hands the block over.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "camlink/engine/block_list_dialog.h"
#include "camlink/engine/block_options.h"

namespace camlink {

inline constexpr int kBauLadenIdd = 19000;

class DLG_BauLaden : public BlockListDialog {
 public:
  DLG_BauLaden();

  std::string m_blockText;
  int m_unitNumber = 0;

  // For the options: a click handler of one of their controls.
  void OnClick(int id, std::function<void()> handler) { On(id, ui::Notify::Clicked, std::move(handler)); }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnOK() override;

 private:
  void OnNewBlock();
  void OnLoadBlock();
  void OnEditBlock();
  // Takes template lines into the lists, up to the first row of a stop unit.
  void ReadTemplateRows(const std::vector<std::string>& lines, std::size_t first);
  void EnableEditButton();
  // False, after the system's message, when a file could not be written.
  bool WriteRequestAndBlock();

  std::unique_ptr<BlockOptions> options_;
};

}  // namespace camlink
