// What the T Plus line dialogs share beyond the engine: the form width from
// the field table, and combo boxes filled anew whenever a rule fills them.
#pragma once
#include <algorithm>
#include <span>

#include "editor/core/line_dialog.h"
#include "ui/controls.h"

namespace editor::t_plus {

// The fields left to right with their gaps and a margin; OK and Cancel
// below, centred, beside the hint box.
constexpr int FormWidth(std::span<const LineField> fields, int hintBoxWidth = 0) {
  LineLayout at;
  int x = at.left;
  for (const LineField& field : fields)
    if (!field.sharesPlace) x += field.gapBefore + (field.boxWidth > 0 ? field.boxWidth : at.defaultBox) + at.columnGap;
  // OK and Cancel are centred; the hint box stands left of them.
  int side = at.left + (hintBoxWidth > 0 ? hintBoxWidth + at.columnGap : 0);
  return std::max(x + at.left, 2 * side + 2 * at.buttonWidth + at.columnGap);
}

// Each run of FillCombos empties every list first, so that a selection
// rule may run it again.
class RefillingDialog : public LineDialog {
 protected:
  using LineDialog::LineDialog;
  void FillCombos() override {
    for (const LineField& field : Spec().fields)
      if (field.control == FieldControl::Combo) ui::ComboBox(this, field.valueId).ResetContent();
    LineDialog::FillCombos();
  }
};

}  // namespace editor::t_plus
