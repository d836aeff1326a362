#include "editor/smart_m/tool_list_unit.h"

#include <string>
#include <vector>

#include "editor/core/editor_state.h"
#include "ui/controls.h"

namespace editor::smart_m {

ToolListUnit::ToolListUnit(const LineDialogSpec& spec, const ToolCells& cells) : LineDialog(spec), cells_(cells) {
  On(kToolListId, ui::Notify::SelChange, [this] { OnSelchangeToolList(); });
  FieldRule(cells_.tool, ui::Notify::SetFocus, [] {});
}

void ToolListUnit::FillCombos() {
  LineDialog::FillCombos();
  ui::ComboBox list(this, kToolListId);
  for (const std::string& entry : g_toolList) list.AddString(entry);
}

// The entry's fourth cell (a centre drill's angle) is not taken.
void ToolListUnit::OnSelchangeToolList() {
  const int taken[] = {cells_.tool, cells_.nominal, cells_.suffix, 0};
  if (!TakeToolEntry(kToolListId, taken)) return;
  std::vector<std::string_view> empty(cells_.emptied.size());
  SetValues(cells_.emptied, empty);
  ShowAll();
}

}  // namespace editor::smart_m
