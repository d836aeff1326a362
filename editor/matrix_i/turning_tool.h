// Turning tool line B400: a tool of the machine's list with its cut data and a
// roughing or finishing mark at column 0. The unit that the block starts
// with (g_unitToolKey) decides the type choices and which cells the mark and
// the type set to "*" or clear. The tap "T.GBO" takes its nominal size from
// the thread designation picker. The class takes its field table: the
// 640MT Pro editor builds it with its own.
#pragma once
#include <string>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/matrix_i/tool_line_dialog.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace editor {

namespace turning_tool {
constexpr int kToolName = 3324, kDirection = 3325, kNominal = 3327, kSuffix = 3328, kPriority = 3330, kType = 3332;
constexpr int kRoughDepth = 3334, kCutLength = 3337, kZFeed = 3338, kAllowanceX = 3340, kAllowanceZ = 3342;
constexpr int kRoughing = 3354, kFinishing = 3355;

// The Matrix I line's fields.
inline constexpr LineField kFields[] = {
    ToolNameField(kToolName, 3323, 9),
    // Selects by prefix (the milling tool lines select only an equal entry).
    ComboField(kDirection, 0, 15, 4, "Wert2", kToolDirections).Box(35).Hint(1655),
    NominalField(kNominal, 3326),
    SuffixField(kSuffix),
    EditField(kPriority, 3329, 30, 5, "Wert5").Whole().Box(20).Hint(1502),
    // Its choices depend on the unit: FillCombos.
    ComboField(kType, 3331, 35, 10, "Wert6", {}).Whole().Box(20).Hint(1656),
    EditField(kRoughDepth, 3333, 47, 10, "Wert7").Hint(1657),
    EditField(kCutLength, 3335, 59, 10, "Wert8").Hint(1658),
    EditField(kZFeed, 3336, 71, 10, "Wert9").Hint(1659),
    EditField(kAllowanceX, 3339, 83, 10, "Wert10").Hint(1660, " X"),
    EditField(kAllowanceZ, 3341, 95, 10, "Wert11").Hint(1660, " Z"),
    EditField(3344, 3343, 107, 6, "Wert12").Whole().Hint(1524),
    EditField(3346, 3345, 113, 6, "Wert13").Hint(1525),
    MCodeField(3348, 3347, 119, "Wert14"),
    MCodeField(3351, 3349, 123, "Wert15"),
    MCodeField(3352, 3350, 127, "Wert16"),
};

// The read-only tool name comes last; ids a table lacks are skipped.
inline constexpr int kTabOrder[] = {kDirection, kNominal, kSuffix, kPriority, kType, kRoughDepth, kCutLength,
                                    kZFeed, kAllowanceX, kAllowanceZ, 3344, 3346, 3348, 3351, 3352, kToolListId,
                                    ui::IDOK, ui::IDCANCEL, kToolName};

// The radio pair in its group box.
constexpr ui::ControlTemplate PassGroup(int x, int width) { return {-1, ui::ControlKind::GroupBox, x, 56, width, 24, ""}; }
constexpr ui::ControlTemplate Roughing(int x, int width) {
  return {kRoughing, ui::ControlKind::RadioButton, x, 65, width, 10, "Schruppen",
          ui::style::kGroup | ui::style::kNoTabStop};
}
constexpr ui::ControlTemplate Finishing(int x, int width) {
  return {kFinishing, ui::ControlKind::RadioButton, x, 65, width, 10, "Schlichten", ui::style::kNoTabStop};
}
}  // namespace turning_tool

class DLG_DreWkz : public ToolLineDialog {
 public:
  static const LineDialogSpec kSpec;  // the Matrix I editor's
  explicit DLG_DreWkz(const LineDialogSpec& spec = kSpec);

 protected:
  void DoDataExchange(ui::DataExchange& dx) override;
  void OnValuesRead() override;
  // The radio pair follows the mark; a blank mark becomes roughing.
  void EnableFields() override;
  void FillCombos() override;
  // A tool from the list clears every cell behind the suffix.
  void PresetNewTool() override;
  void OnInitAdditions() override;
  void OnOKAdditions() override;

 private:
  void OnSelchangeType();
  void OnMark(std::string_view mark);
  void OnSetfocusNominal();

  std::string mark_;
  int radio_ = 0;
};

}  // namespace editor
