// The dialog of template buttons: each button writes its template into the
// block template file and closes the dialog with OK, whatever the write gave.
#pragma once
#include <vector>

#include "blocks/block_library.h"
#include "ui/dialog.h"

namespace blocks {

class DLG_Bausteine : public ui::Dialog {
 public:
  DLG_Bausteine();
  bool m_fullMode = true;  // false in CAM mode: only the CAM buttons are enabled

 protected:
  bool OnInitDialog() override;

 private:
  void OnTemplateButton(const char* code);
};

// The dialog resource of the library, built from its buttons; the captions
// are the German defaults.
std::vector<ui::ControlTemplate> BausteineControls(const BlockLibrary& library);

}  // namespace blocks
