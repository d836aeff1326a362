// The form of a line dialog from its field table: labels in a row at labelY,
// the value controls below them at valueY from left to right, each under its
// label; OK and Cancel side by side, centred; the hint box at the lower left.
#include <algorithm>
#include <string>

#include "editor/core/line_dialog.h"
#include "ui/module.h"

namespace editor {

ui::DialogTemplate BuildLineTemplate(const LineDialogSpec& spec, std::vector<ui::ControlTemplate>& controls) {
  using enum ui::ControlKind;
  const LineLayout& at = spec.layout;
  std::vector<ui::ControlTemplate> values, labels;
  int x = at.left;
  int previousX = x;
  for (const LineField& field : spec.fields) {
    int box = field.boxWidth > 0 ? field.boxWidth : at.defaultBox;
    if (field.sharesPlace) {
      x = previousX;
    } else {
      x += field.gapBefore;
      previousX = x;
    }
    switch (field.control) {
      case FieldControl::Edit: values.push_back({field.valueId, Edit, x, at.valueY, box, at.rowHeight}); break;
      case FieldControl::Name:
        values.push_back({field.valueId, Edit, x, at.valueY, box, at.rowHeight, "", ui::style::kDisabled});
        break;
      case FieldControl::ReadOnly:
        values.push_back({field.valueId, Edit, x, at.valueY, box, at.rowHeight, "", ui::style::kReadOnly});
        break;
      case FieldControl::Combo:
        values.push_back({field.valueId, ComboBox, x, at.valueY, box, at.comboDropHeight, "",
                          field.sorted ? ui::style::kSort : 0u});
        break;
    }
    if (!field.tabStop) values.back().style |= ui::style::kNoTabStop;
    if (field.hidden) values.back().style |= ui::style::kHidden;
    if (field.labelId != 0) labels.push_back({field.labelId, Edit, x, at.labelY, box, at.rowHeight, "", ui::style::kDisabled});
    x += box + at.columnGap;
  }
  int okX = at.okX >= 0 ? at.okX : (spec.cx - 2 * at.buttonWidth - at.columnGap) / 2;
  int cancelX = at.cancelX >= 0 ? at.cancelX : okX + at.buttonWidth + at.columnGap;
  values.push_back({ui::IDOK, DefPushButton, okX, at.buttonY, at.buttonWidth, at.buttonHeight, "OK"});
  int cancelY = at.cancelY >= 0 ? at.cancelY : at.buttonY;
  values.push_back({ui::IDCANCEL, PushButton, cancelX, cancelY, at.buttonWidth, at.buttonHeight, "Cancel"});
  values.insert(values.end(), spec.extraControls.begin(), spec.extraControls.end());

  controls.clear();
  for (int id : spec.tabOrder) {
    auto found = std::find_if(values.begin(), values.end(), [id](const ui::ControlTemplate& c) { return c.id == id; });
    if (found == values.end()) continue;
    controls.push_back(*found);
    values.erase(found);
  }
  controls.insert(controls.end(), values.begin(), values.end());
  controls.insert(controls.end(), labels.begin(), labels.end());
  if (spec.hintBoxId != 0)
    controls.push_back({spec.hintBoxId, Edit, at.left, at.hintY, spec.hintBoxWidth, at.rowHeight, "", ui::style::kDisabled});
  return ui::DialogTemplate{spec.idd, nullptr, spec.cx, spec.cy, controls};
}

void RegisterLineDialog(const LineDialogSpec& spec, RecordDialogFactory make) {
  std::vector<ui::ControlTemplate> controls;
  ui::DialogTemplate form = BuildLineTemplate(spec, controls);
  std::string caption(spec.resourceCaption);
  form.caption = caption.c_str();
  ui::RegisterTemplates(ui::ThisModule(), std::span<const ui::DialogTemplate>(&form, 1));
  AddRecordDialog(spec.className, spec.idd, std::move(make));
}

}  // namespace editor
