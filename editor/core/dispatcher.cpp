#include "editor/core/dispatcher.h"

#include <algorithm>

#include "editor/core/block_rows.h"
#include "editor/core/editor_state.h"
#include "editor/core/record_dialog.h"
#include "platform/columns.h"
#include "ui/windows_codes.h"

namespace editor {

std::string OpenRecordDialog(int key, const std::string& titleLine, const std::string& dataLine,
                             const EndSequenceStep& endSequence, bool* accepted) {
  const EditorFrame& frame = Frame();
  std::string result;
  if (accepted != nullptr) *accepted = false;
  const RecordEntry* entry = frame.Record(key);
  if (entry != nullptr && !entry->unitKind.empty()) g_unitKind = std::string(entry->unitKind);
  const RegisteredRecordDialog* registered = entry != nullptr ? FindRecordDialog(entry->dialogClass) : nullptr;
  if (registered == nullptr) return dataLine;
  std::unique_ptr<RecordDialog> dialog = registered->make();
  dialog->m_titleLine = titleLine;
  dialog->m_dataLine = dataLine;
  if (dialog->DoModal() == ui::IDOK) {
    if (accepted != nullptr) *accepted = true;
    result = dialog->m_dataLine;
    if (key == frame.endUnitKey && endSequence)
      endSequence(platform::Field(result, frame.endPointColumn, frame.endPointWidth) == frame.endSequenceWord);
    for (const SequenceTrigger& trigger : frame.sequenceTriggers)
      if (key == trigger.key && endSequence)
        endSequence(platform::Field(result, trigger.column, trigger.width) == Text2(trigger.wordTextId));
  }
  dialog.reset();
  return result.empty() ? dataLine : result;
}

LineEditOutcome EditBlockLine(Block& block, std::size_t sel) {
  const EditorFrame& frame = Frame();
  LineKinds kinds = frame.Kinds();
  LineEditOutcome outcome{block.rows.size()};
  if (sel >= block.rows.size() || block.rows[sel].IsTitle()) return outcome;
  std::optional<std::size_t> heading = HeadingRowFor(block, kinds, sel);
  // A line without a heading row above its kind gets an empty title line.
  std::string titleLine = heading ? block.rows[*heading].text : PadToTextColumns("");
  std::string dataLine = block.rows[sel].text;
  bool verbatim = block.rows[sel].isVerbatim;
  int key = verbatim ? 0 : RecordKey(block.rows[sel].code);

  // Rows added or removed below the edited row never move it.
  auto endSequence = [&](bool keep) {
    if (keep) {
      if (HasUnitSequence(block, kinds, sel, frame.unitSequencePrefixes)) return;
      InsertUnitSequence(block, kinds, sel, frame.sequenceTemplates);
      outcome.sequence = LineEditOutcome::Sequence::Added;
    } else {
      DeleteUnitSequence(block, kinds, sel, frame.unitSequencePrefixes);
      outcome.sequence = LineEditOutcome::Sequence::Removed;
    }
    outcome.firstChanged = std::min(outcome.firstChanged, sel + 1);
  };
  // A verbatim line opens nothing; the plane check still runs.
  if (!verbatim) block.rows[sel].text = OpenRecordDialog(key, titleLine, dataLine, endSequence, &outcome.accepted);

  if (g_planeNew.substr(0, 2) != g_planeOld.substr(0, 2)) {
    std::span<const FigureTemplate> templates = g_unitKind == "PKT"   ? frame.pointFigures
                                                : g_unitKind == "LIN" ? frame.lineFigures
                                                                      : std::span<const FigureTemplate>();
    if (!templates.empty()) {
      if (std::optional<std::size_t> unit = UnitRowOf(block, kinds, sel)) {
        RebuildFigureSection(block, kinds, *unit, FigureTemplateFor(templates, g_planeNew));
        outcome.firstChanged = std::min(outcome.firstChanged, *unit + 1);
      }
      g_planeOld = g_planeNew;
    }
  }
  if (frame.afterLineEdit) frame.afterLineEdit(block, sel, key, outcome);
  if (outcome.firstChanged > block.rows.size()) outcome.firstChanged = block.rows.size();
  return outcome;
}

}  // namespace editor
