#include "editor/matrix_i/figure_dialog.h"

#include <algorithm>

#include "editor/core/editor_state.h"
#include "platform/format.h"
#include "ui/data_exchange.h"

namespace editor {
namespace {

bool Holds(std::span<const int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

FigureDialog::FigureDialog(const LineDialogSpec& spec, const FigureRules& rules) : LineDialog(spec), rules_(rules) {
  FieldRule(rules_.shapeId, ui::Notify::SelChange, &FigureDialog::OnSelchangeShapeWord);
  for (std::size_t i = 0; i < rules_.wordHints.size(); ++i) {
    int id = rules_.wordHints[i].valueId;
    bool seen = std::any_of(rules_.wordHints.begin(), rules_.wordHints.begin() + static_cast<std::ptrdiff_t>(i),
                            [id](const WordHint& hint) { return hint.valueId == id; });
    if (!seen) FieldRule(id, ui::Notify::SetFocus, [this, id] { OnSetfocusWordHint(id); });
  }
}

std::string FigureDialog::Caption() const {
  std::string_view plane = rules_.planeOfUnit ? std::string_view(g_planeNew) : rules_.planeWord;
  return platform::FormatText(Text(Spec().captionId), {plane});
}

bool FigureDialog::OnInitDialog() {
  m_startPoint = rules_.startPointId != 0 && !m_dataLine.empty() && m_dataLine[0] == 'S' ? 1 : 0;
  return LineDialog::OnInitDialog();
}

void FigureDialog::DoDataExchange(ui::DataExchange& dx) {
  LineDialog::DoDataExchange(dx);
  if (rules_.startPointId != 0) ui::DDX_Check(dx, rules_.startPointId, m_startPoint);
}

void FigureDialog::EnableFields() {
  LineDialog::EnableFields();
  for (int id : rules_.neverDisabled) GetDlgItem(id).EnableWindow(true);
  for (int id : rules_.blocked) GetDlgItem(id).EnableWindow(false);
  if (!rules_.disablingWord.empty() && Value(rules_.shapeId) == rules_.disablingWord)
    for (int id : rules_.disabledByWord) GetDlgItem(id).EnableWindow(false);
}

// A word without a preset row leaves every value.
void FigureDialog::ApplyShapeWord() {
  if (!rules_.presets.empty()) {
    if (const WordPreset* preset = FindPreset<9>(rules_.presets, Value(rules_.shapeId)))
      SetValues(rules_.presetTargets, preset->values);
    return;
  }
  for (const LineField& field : Spec().fields) {
    if (field.valueId == rules_.shapeId) continue;
    std::string_view value = Holds(rules_.blocked, field.valueId) ? "*" : "";
    SetValues(std::span(&field.valueId, 1), std::span(&value, 1));
  }
}

// Nothing is read from the controls first: the shape word's focus handler
// has taken what was typed.
void FigureDialog::OnSelchangeShapeWord() {
  OnSelchangeChoice(rules_.shapeId);
  ApplyShapeWord();
  EnableFields();
  ShowAll();
}

void FigureDialog::OnSetfocusWordHint(int valueId) {
  // The table gives these fields no fixed hint, so this keeps the old one.
  OnSetfocusField(valueId);
  for (const WordHint& hint : rules_.wordHints) {
    if (hint.valueId != valueId || hint.word != Value(rules_.shapeId)) continue;
    m_hint = platform::FormatText(Text(hint.textId), {hint.arg});
    ShowAll();
    return;
  }
}

// A corner is written with its size only; a size without a kind is a rounding.
void FigureDialog::OnOK() {
  TakeAll();
  for (const Corner& corner : rules_.corners) {
    std::string& kind = Value(corner.kindId);
    if (Value(corner.sizeId).empty()) kind.clear();
    else if (kind.empty()) kind.assign(1, 'R');
  }
  LineDialog::OnOK();
}

void FigureDialog::OnOKAdditions() {
  if (rules_.startPointId != 0) m_dataLine[0] = m_startPoint != 0 ? 'S' : ' ';
}

}  // namespace editor
