// Point tool sequence: one tool of a drilling, reaming, tapping, boring or
// milling step. The tool kind decides what the four fields from column 59
// offer and hint, and which fields a new tool leaves unused; a tap's nominal
// size is built in the thread picker. Column 0 is never touched. The class
// takes its field table: the 640MT Pro editor builds it with its own.
#pragma once
#include <cstddef>
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/matrix_i/tool_line_dialog.h"

namespace editor {

namespace point_tool {
constexpr int kName = 3654, kDirection = 3655, kNominal = 3657, kSuffix = 3658;
constexpr int kHintBox = 3652;
// The four fields from column 59, whose lists and hints follow the tool kind.
constexpr int kKindIds[] = {3669, 3670, 3671, 3672};

// The Matrix I line's fields.
inline constexpr LineField kFields[] = {
    ToolNameField(kName, 3653, 9),
    DirectionField(kDirection),
    NominalField(kNominal, 3656),
    SuffixField(kSuffix),
    PriorityField(3660, 3659),
    EditField(3662, 3661, 35, 12, "Wert6").Hint(1503),
    EditField(3664, 3663, 47, 12, "Wert7").Hint(1504),
    ComboField(3669, 3665, 59, 12, "Wert8", {}).Exact(),
    ComboField(3670, 3666, 71, 12, "Wert9", {}).Exact(),
    ComboField(3671, 3667, 83, 12, "Wert10", {}).Exact(),
    ComboField(3672, 3668, 95, 12, "Wert11", {}).Exact(),
    SpeedField(3675, 3673, "Wert12"),
    FeedField(3676, 3674, "Wert13"),
    MCodeField(3678, 3677, 119, "Wert14"),
    MCodeField(3680, 3679, 123, "Wert15"),
    MCodeField(3682, 3681, 127, "Wert16"),
};
}  // namespace point_tool

class DLG_PktWkz : public ToolLineDialog {
 public:
  static const LineDialogSpec kSpec;  // the Matrix I editor's
  explicit DLG_PktWkz(const LineDialogSpec& spec = kSpec);

 private:
  // Every combo box is filled anew: the kind lists follow the tool name.
  void FillCombos() override;
  // Every field behind the suffix is emptied, then the kind marks the fields
  // from column 47 unused.
  void PresetNewTool() override;
  void AfterToolChoice() override { FillCombos(); }
  void OnSetfocusKindField(int id, std::size_t slot);
  void OnSetfocusNominal();

};

}  // namespace editor
