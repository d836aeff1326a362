// A common unit's dialog: its material field opens the value list with the
// material names when it gets the focus, and takes the name picked.
#pragma once
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/core/pickers.h"
#include "ui/windows_codes.h"

namespace editor {

class MaterialUnitDialog : public LineDialog {
 protected:
  MaterialUnitDialog(const LineDialogSpec& spec, int materialId) : LineDialog(spec), materialId_(materialId) {
    FieldRule(materialId, ui::Notify::SetFocus, &MaterialUnitDialog::OnSetfocusMaterial);
  }

 private:
  void OnSetfocusMaterial() {
    OnSetfocusField(materialId_);
    TakeAll();
    DLG_Liste list;
    g_listKind = "MAT";
    list.m_kind = "MAT";
    if (RunFocusPicker(materialId_, list) != ui::IDOK) return;
    Value(materialId_) = list.m_result;
    ShowAll();
  }
  int materialId_;
};

}  // namespace editor
