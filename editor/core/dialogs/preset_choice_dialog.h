// A line dialog with one choice whose entry presets its N target fields: on a
// selection the choice takes the entry, the targets their preset values, the
// fields are enabled by them and every control shows its value again (typed
// text is not read back first).
#pragma once
#include <cstddef>
#include <span>

#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor {

template <std::size_t N>
class PresetChoiceDialog : public LineDialog {
 protected:
  PresetChoiceDialog(const LineDialogSpec& spec, int choiceId, std::span<const int, N> targets,
                     std::span<const Preset<N>> presets)
      : LineDialog(spec), choiceId_(choiceId), targets_(targets), presets_(presets) {
    FieldRule(choiceId, ui::Notify::SelChange, &PresetChoiceDialog::OnSelchangePresetChoice);
  }

 private:
  void OnSelchangePresetChoice() {
    OnSelchangeChoice(choiceId_);
    SetValues(targets_, FindPreset<N>(presets_, Value(choiceId_))->values);
    EnableFields();
    ShowAll();
  }
  int choiceId_;
  std::span<const int, N> targets_;
  std::span<const Preset<N>> presets_;
};

}  // namespace editor
