// What the workpiece measurement dialogs of the Matrix I and the 640MT Pro
// editors share: the unit's two tool groups and their lists, the measuring
// patterns, and the sequence rules by which the pattern and the sides decide
// which points, limits and choices a line uses.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor::measurement {

inline constexpr std::string_view kThroughLength[] = {"DURCH", "LAENGE"};

inline constexpr ToolGroup kToolGroups[] = {
    {.listId = 3198, .toolId = 3178, .directionId = 3179, .nominalId = 3181, .suffixId = 3182, .clearedId = 0},
    {.listId = 3199, .toolId = 3186, .directionId = 3187, .nominalId = 3189, .suffixId = 3190, .clearedId = 0},
};
inline constexpr ui::ControlTemplate kToolLists[] = {
    {-1, ui::ControlKind::Static, 17, 47, 40, 8, "KOR-WKZ"},
    {3198, ui::ControlKind::ComboBox, 90, 45, 135, 60, "", ui::style::kSort},
    {-1, ui::ControlKind::Static, 257, 47, 40, 8, "SNS-WKZ"},
    {3199, ui::ControlKind::ComboBox, 305, 45, 135, 60, "", ui::style::kSort},
};

// Every pattern is 8 characters; the INNEN patterns have two blanks.
inline constexpr std::string_view kPatterns[] = {
    "AUSSEN X", "AUSSEN Y", "INNEN  X", "INNEN  Y", "TASCHE X", "TASCHE Y", "TASCHE Z",
    "ERHOE. X", "ERHOE. Y", "ERHOE. Z", "ABST. +X", "ABST. -X", "ABST. +Y", "ABST. -Y",
    "ABST. +Z", "ABST. -Z", "NUTBREIT", "SCHNITT.", "EXT-FRA.", "EXT.DRE.",
};
inline constexpr std::string_view kAxes[] = {"X", "Z"};

inline constexpr int kPattern = 3200;
inline constexpr int kSides = 3202;

// Start Y, end X, end Y, end Z, reference.
inline constexpr int kSidesTargets[] = {3207, 3213, 3215, 3217, 3223};
inline constexpr Preset<5> kSidesPresets[] = {
    {"0", {"*", "*", "*", "*", "*"}},
    {"", {"*", "", "*", "", ""}},
};

// A sequence dialog: the pattern presets its N target fields, the sides the
// five of kSidesTargets.
template <std::size_t N>
class SequenceDialog : public LineDialog {
 protected:
  SequenceDialog(const LineDialogSpec& spec, std::span<const int, N> targets, std::span<const Preset<N>> presets)
      : LineDialog(spec), targets_(targets), presets_(presets) {
    FieldRule(kPattern, ui::Notify::SelChange, &SequenceDialog::OnSelchangeMeasureType);
    FieldRule(kSides, ui::Notify::SelChange, &SequenceDialog::OnSelchangeSides);
  }

  // The sides box is left to the pattern rule: it opens enabled, even on "*".
  void EnableFields() override {
    bool sides = GetDlgItem(kSides).IsWindowEnabled();
    LineDialog::EnableFields();
    GetDlgItem(kSides).EnableWindow(sides);
  }

 private:
  void OnSelchangeMeasureType() {
    OnSelchangeChoice(kPattern);
    const std::string& pattern = Value(kPattern);
    GetDlgItem(kSides).EnableWindow(pattern == "AUSSEN X" || pattern == "INNEN  X");
    Apply(targets_, FindPreset<N>(presets_, pattern)->values);
  }
  void OnSelchangeSides() {
    OnSelchangeChoice(kSides);
    Apply(kSidesTargets, FindPreset<5>(kSidesPresets, Value(kSides))->values);
  }
  // What was typed was taken when the box got the focus.
  void Apply(std::span<const int> targets, std::span<const std::string_view> values) {
    SetValues(targets, values);
    ShowAll();
    EnableFields();
  }
  std::span<const int, N> targets_;
  std::span<const Preset<N>> presets_;
};

}  // namespace editor::measurement
