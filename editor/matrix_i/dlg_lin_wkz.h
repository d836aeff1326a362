// Line tool sequence: one tool of a line or chamfer milling unit, with its
// approach point, direction of cut, Z feed, plunge depths and cutting data.
// The class takes its field table: the 640MT Pro editor builds it with its
// own, and its face tool line on it.
#pragma once
#include "editor/matrix_i/tool_line_dialog.h"

namespace editor {

namespace line_tool {
constexpr int kName = 24414, kDirection = 3933, kNominal = 24415, kSuffix = 24416;
constexpr int kCutDirection = 24420, kPlungeZ = 24422;

// The Matrix I line's fields.
inline constexpr LineField kFields[] = {
    ToolNameField(kName, 24400, 14),
    DirectionField(kDirection),
    NominalField(kNominal, 24401),
    SuffixField(kSuffix),
    PriorityField(24417, 24402),
    EditField(24418, 24403, 35, 12, "Wert6").Hint(1527),
    EditField(24419, 24404, 47, 12, "Wert7").Hint(1528),
    ComboField(kCutDirection, 24405, 59, 12, "Wert8", kLeftRight).Exact().Hint(1529),
    ComboField(24421, 24406, 71, 12, "Wert9", kZFeeds).Exact().Hint(1530),
    EditField(kPlungeZ, 24407, 83, 12, "Wert10").Hint(1531),
    EditField(24423, 24408, 95, 12, "Wert11").Hint(1532),
    SpeedField(24424, 24409, "Wert12"),
    FeedField(24425, 24410, "Wert13"),
    MCodeField(24426, 24411, 119, "Wert14"),
    MCodeField(24427, 24412, 123, "Wert15"),
    MCodeField(24428, 24413, 127, "Wert16"),
};
}  // namespace line_tool

class DLG_LinWkz : public PassMarkDialog {
 public:
  static const LineDialogSpec kSpec;  // the Matrix I editor's
  // The tool cells, the radio pair and the plunge field at 83 are found in
  // the table.
  explicit DLG_LinWkz(const LineDialogSpec& spec = kSpec)
      : PassMarkDialog(spec, ToolCellsOf(spec), PassMarkIdsOf(spec, 83)) {}

 protected:
  // Approach "?", the direction of cut left to the user in the outside and
  // inside units, the plunge Z by the mark, the radial plunge unused.
  void PresetNewTool() override;
};

}  // namespace editor
