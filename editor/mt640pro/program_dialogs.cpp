#include "editor/mt640pro/program_dialogs.h"

#include <algorithm>

#include "editor/core/editor_state.h"
#include "editor/core/general/presets.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor::mt640pro {
namespace {

bool IsEditingKey(int key) {
  return key == ui::VK_LEFT || key == ui::VK_RIGHT || key == ui::VK_BACK || key == ui::VK_DELETE ||
         key == ui::VK_RETURN || key == ui::VK_TAB;
}

constexpr Preset<16> kGCodePresets[] = {
    {"2", {}},
    {"3", {}},
    {"34", {}},
    {"4", {"X", "*", "", "*", "*", "*", "*", "*", "*", "*", "", "", "*", "*", "", ""}},
    {"", {"", "", "", "", "", "", "", "", "", "*", "", "", "", "", "", ""}},
};

}  // namespace

ToolUnitDialog::ToolUnitDialog(const LineDialogSpec& spec, int toolId, std::span<const std::string_view> untyped,
                               std::string_view unsignedField)
    : LineDialog(spec), toolId_(toolId), untyped_(untyped), unsignedField_(unsignedField) {
  FieldRule(toolId, ui::Notify::SelChange, &ToolUnitDialog::OnSelchangeTool);
}

int ToolUnitDialog::FilterKeyRule(int key) {
  if (IsEditingKey(key)) return key;
  if (std::find(untyped_.begin(), untyped_.end(), g_focusField) != untyped_.end()) return 0;
  if (g_focusField == unsignedField_ && (key == ui::VK_OEM_MINUS || key == ui::VK_SUBTRACT)) return 0;
  return key;
}

void ToolUnitDialog::OnSelchangeTool() {
  ui::ComboBox box(this, toolId_);
  int sel = box.GetCurSel();
  if (sel < 0) return;
  std::string entry = box.GetLBText(sel);
  Value(toolId_) = std::string(platform::Trim(std::string_view(entry).substr(0, 10)));
}

GCodeSequenceDialog::GCodeSequenceDialog(const LineDialogSpec& spec, const SequenceIds& ids)
    : LineDialog(spec), ids_(ids) {
  FieldRule(ids_.gCode, ui::Notify::SelChange, &GCodeSequenceDialog::OnSelchangeGCode);
  FieldRule(Radius(), ui::Notify::SetFocus, &GCodeSequenceDialog::OnSetfocusRadius);
}

// Nothing is read from the controls first: the stored values are shown.
void GCodeSequenceDialog::OnSelchangeGCode() {
  OnSelchangeChoice(ids_.gCode);
  SetValues(ids_.values, FindPreset<16>(kGCodePresets, Value(ids_.gCode))->values);
  EnableFields();
  ShowAll();
}

// A circle's radius under G2 and G3, a variable otherwise.
void GCodeSequenceDialog::OnSetfocusRadius() {
  OnSetfocusField(Radius());
  TakeAll();
  const std::string& g = Value(ids_.gCode);
  m_hint = Text(g == "2" || g == "3" ? 1550 : 1680);
  ShowAll();
}

}  // namespace editor::mt640pro
