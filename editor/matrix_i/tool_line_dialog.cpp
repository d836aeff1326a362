#include "editor/matrix_i/tool_line_dialog.h"

#include "editor/core/editor_state.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"

namespace editor {

int FieldAt(const LineDialogSpec& spec, int column) {
  for (const LineField& field : spec.fields)
    if (field.column == column) return field.valueId;
  return 0;
}

ToolCellIds ToolCellsOf(const LineDialogSpec& spec) {
  return {FieldAt(spec, 6), FieldAt(spec, 15), FieldAt(spec, 20), FieldAt(spec, 29)};
}

PassMarkIds PassMarkIdsOf(const LineDialogSpec& spec, int plungeColumn) {
  PassMarkIds ids{0, 0, FieldAt(spec, plungeColumn)};
  for (const ui::ControlTemplate& control : spec.extraControls)
    if (control.kind == ui::ControlKind::RadioButton) (ids.roughing == 0 ? ids.roughing : ids.finishing) = control.id;
  return ids;
}

ToolLineDialog::ToolLineDialog(const LineDialogSpec& spec, ToolCellIds cells, int listId)
    : LineDialog(spec), cells_(cells), listId_(listId) {
  On(listId_, ui::Notify::SelChange, [this] { OnSelchangeToolList(); });
  // The tool name has no focus name: the key class of the last field stays.
  FieldRule(cells_.name, ui::Notify::SetFocus, [] {});
}

void ToolLineDialog::FillCombos() {
  LineDialog::FillCombos();
  ui::ComboBox list(this, listId_);
  list.ResetContent();
  for (const std::string& entry : g_toolList) list.AddString(entry);
}

void ToolLineDialog::ClearCutData() {
  for (const LineField& field : Spec().fields)
    if (field.column > 29) SetAt(field.column, "");
}

void ToolLineDialog::SetAt(int column, std::string_view value) {
  int id = FieldAt(Spec(), column);
  if (id != 0) SetValues(std::span(&id, 1), std::span(&value, 1));
}

void ToolLineDialog::OnSelchangeToolList() {
  const int cells[] = {cells_.name, cells_.direction, cells_.nominal, cells_.suffix};
  if (!TakeToolEntry(listId_, cells)) return;
  PresetNewTool();
  EnableFields();
  AfterToolChoice();
  ShowAll();
}

PassMarkDialog::PassMarkDialog(const LineDialogSpec& spec, ToolCellIds cells, PassMarkIds pass, int listId)
    : ToolLineDialog(spec, cells, listId), pass_(pass) {
  On(pass_.roughing, ui::Notify::Clicked, [this] { OnPass("R", ""); });
  On(pass_.finishing, ui::Notify::Clicked, [this] { OnPass("F", "*"); });
}

void PassMarkDialog::DoDataExchange(ui::DataExchange& dx) {
  LineDialog::DoDataExchange(dx);
  ui::DDX_Radio(dx, pass_.roughing, m_radio);
}

void PassMarkDialog::OnValuesRead() { m_mark = m_dataLine.empty() ? " " : m_dataLine.substr(0, 1); }

void PassMarkDialog::EnableFields() {
  LineDialog::EnableFields();
  UnitRules();
  bool noPass = WithoutPass(ToolName());
  GetDlgItem(pass_.roughing).EnableWindow(!noPass);
  GetDlgItem(pass_.finishing).EnableWindow(!noPass);
  if (noPass) {
    m_mark = " ";
  } else {
    if (m_mark == " ") m_mark = "R";
    // Another mark keeps the radio pair as it stands.
    if (m_mark == "R") m_radio = 0;
    else if (m_mark == "F") m_radio = 1;
  }
  ShowAll();
}

void PassMarkDialog::OnPass(std::string_view mark, std::string_view plunge) {
  TakeAll();
  m_mark = std::string(mark);
  Value(pass_.plunge) = std::string(plunge);
  m_hint = Text(1533);
  ShowAll();
  EnableFields();
}

void PassMarkDialog::OnOKAdditions() { m_dataLine[0] = m_mark.empty() ? ' ' : m_mark[0]; }

}  // namespace editor
