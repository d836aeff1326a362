// The macro manager: the macro files of the control folder, the content of
// one, deleting, choosing and ordering macros, and the program joined from
// them, shown ("Vorschau"), written through the encoder and converter
// ("Zusammen") or handed to the stand-alone editor program ("Editor").
#pragma once
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/dialog.h"

namespace camlink {

inline constexpr int kVerwaltenIdd = 19003;

class DLG_Verwalten : public ui::Dialog {
 public:
  DLG_Verwalten();

 protected:
  bool OnInitDialog() override;

 private:
  // The start, which the deletions run again: texts, buttons, the macro list.
  void Start();
  void FillMacroList();
  void ShowMacroContent(const std::string& path);
  std::vector<std::string> ChosenMacros() const;

  void OnSelchangeMacroList();
  void OnAddMacro();
  void OnDblclkChosenList();
  void OnClickChosenList();
  void OnDeleteMacro();
  void OnDeleteAllMacros();
  void OnPreview();
  void OnCombine();
  void OnOpenEditor();
  void OnMoveUp() { Move(-1); }
  void OnMoveDown() { Move(+1); }
  void Move(int by);

  ui::ListBox m_macroList;
  ui::ListBox m_contentList;
  ui::ListView m_chosenList;
  ui::Button m_upButton;
  ui::Button m_downButton;
};

// The macro files below a folder: files matching the pattern, and the
// sub-folders whose names match it, searched in turn; full paths in the
// folder's own form. Links to folders are not followed.
std::vector<std::string> FindMacroFiles(const std::string& folder, const std::string& pattern, bool recurse);

}  // namespace camlink
