// Unit dialogs that take their tool from the machine's tool list: picking an
// entry of g_toolList fills the tool cells of its group, and the nominal size
// of a tap ("GEW.BOHR") is built in the thread designation picker.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/core/pickers.h"
#include "editor/core/tool_data.h"
#include "platform/columns.h"
#include "ui/controls.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace editor {

// The tool that opens the thread picker, compared exactly.
inline constexpr std::string_view kTapToolName = "GEW.BOHR";

// One tool group of a unit line. The tool list is a sorted combo box outside
// the field table (no value, no focus name); the other ids are fields.
struct ToolGroup {
  int listId;
  int toolId;       // read-only: set from the list only
  int directionId;  // combo box
  int nominalId;    // nominal size or thread designation
  int suffixId;
  int clearedId;    // emptied by a pick; 0: none
};

// The row below the fields of a unit with one tool list: the static text
// and the sorted tool list 3054.
inline constexpr ui::ControlTemplate kToolListRow[] = {
    {-1, ui::ControlKind::Static, 17, 47, 45, 8, "WKZ-Liste"},
    {3054, ui::ControlKind::ComboBox, 65, 45, 145, 60, "", ui::style::kSort},
};

class ToolListDialog : public LineDialog {
 protected:
  ToolListDialog(const LineDialogSpec& spec, std::span<const ToolGroup> groups) : LineDialog(spec), groups_(groups) {
    for (const ToolGroup& group : groups_) {
      On(group.listId, ui::Notify::SelChange, [this, &group] { OnSelchangeToolList(group); });
      FieldRule(group.nominalId, ui::Notify::SetFocus, [this, &group] { OnSetfocusThreadField(group); });
      // The tool box has no focus name: the class of the last one stays.
      FieldRule(group.toolId, ui::Notify::SetFocus, [] {});
    }
  }

  void FillCombos() override {
    LineDialog::FillCombos();
    for (const ToolGroup& group : groups_) {
      ui::ComboBox list(this, group.listId);
      for (const std::string& entry : g_toolList) list.AddString(entry);
    }
  }

 private:
  // A pick fills the group's four tool cells and empties its cleared field.
  void OnSelchangeToolList(const ToolGroup& group) {
    const int cells[] = {group.toolId, group.directionId, group.nominalId, group.suffixId};
    if (!TakeToolEntry(group.listId, cells)) return;
    constexpr std::string_view kEmpty[] = {""};
    if (group.clearedId != 0) SetValues(std::span(&group.clearedId, 1), kEmpty);
    // EnableFields is not run: a field "*" disabled stays so with its new value.
    ShowAll();
  }

  void OnSetfocusThreadField(const ToolGroup& group) {
    OnSetfocusField(group.nominalId);
    if (Value(group.toolId) == kTapToolName) PickThreadDesignation(group.nominalId);
  }

  std::span<const ToolGroup> groups_;
};

}  // namespace editor
