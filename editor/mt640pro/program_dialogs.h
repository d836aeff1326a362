// The two dialog shapes that the conventional and the manual program share:
// a unit line with a tool picked by name from the tool list, and a G-code
// sequence line whose G code presets the other fields.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "editor/core/line_dialog.h"
#include "editor/mt640pro/sequence_fields.h"

namespace editor::mt640pro {

class ToolUnitDialog : public LineDialog {
 public:
  // Nothing is typed into the fields named `untyped`; the field named
  // `unsignedField` takes no minus.
  ToolUnitDialog(const LineDialogSpec& spec, int toolId, std::span<const std::string_view> untyped,
                 std::string_view unsignedField);

 protected:
  int FilterKeyRule(int key) override;

 private:
  // Only the tool name (the entry's first cell) is taken.
  void OnSelchangeTool();
  int toolId_;
  std::span<const std::string_view> untyped_;
  std::string_view unsignedField_;
};

// A sequence dialog of the field table SequenceFields (sequence_fields.h).
class GCodeSequenceDialog : public LineDialog {
 public:
  GCodeSequenceDialog(const LineDialogSpec& spec, const SequenceIds& ids);

 private:
  void OnSelchangeGCode();
  void OnSetfocusRadius();
  int Radius() const { return ids_.values[9]; }
  const SequenceIds& ids_;
};

}  // namespace editor::mt640pro
