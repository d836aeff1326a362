// The add-in's result dialog: the handed-over block with the shape rows made
// from the result file, kept as a macro file on "Ok, ...".
#pragma once
#include <string>

#include "camlink/engine/block_list_dialog.h"

namespace camlink {

inline constexpr int kErgLadenIdd = 19001;

class DLG_ErgLaden : public BlockListDialog {
 public:
  DLG_ErgLaden();

  std::string m_blockText;
  int m_unitNumber = 0;
  int m_continue = 0;

  // The file name the save dialog proposes for the unit.
  std::string DefaultMacroName() const;

 protected:
  bool OnInitDialog() override;

 private:
  void OnSaveEnd();
  void OnSaveContinue();
  void OnCancelContinue();
  void MergeResultIntoBlock();
  enum class Saved { Yes, Cancelled, Failed };
  Saved SaveMacroFile();
};

}  // namespace camlink
