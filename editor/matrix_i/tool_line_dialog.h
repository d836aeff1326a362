// The milling tool line dialogs (point, line and face tools). Choosing a tool
// of the machine's tool list fills the four tool cells and presets every
// other field for the new tool; the line and face dialogs also keep the
// roughing/finishing mark at column 0 with a radio pair.
#pragma once
#include <string>
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "ui/dialog_template.h"

namespace editor {

inline constexpr int kToolListId = 3054;
inline constexpr std::string_view kLeftRight[] = {"LINKS", "RECHTS"};
inline constexpr std::string_view kZFeeds[] = {"G00", "G01"};

// The fields every tool line has. Combo boxes select only the entry equal to
// the value. Focus names and hints are the same in all three dialogs up to
// the priority; the cutting data is named per dialog.
constexpr LineField ToolNameField(int id, int labelId, int labelWidth) {
  return ReadOnlyField(id, labelId, 6, 9).Label(6, labelWidth);
}
constexpr LineField DirectionField(int id) {
  return ComboField(id, 0, 15, 4, "Wert2", kToolDirections).Exact().Box(35).Hint(1655);
}
constexpr LineField NominalField(int id, int labelId) { return EditField(id, labelId, 20, 9, "Wert3").Hint(1500); }
constexpr LineField SuffixField(int id) {
  return EditField(id, 0, 29, 1, "Wert4").Text().UpperCase().Box(20).Hint(1501);
}
constexpr LineField PriorityField(int id, int labelId) {
  return EditField(id, labelId, 30, 5, "Wert5").Whole().Box(25).Hint(1502);
}
constexpr LineField SpeedField(int id, int labelId, std::string_view focus) {
  return EditField(id, labelId, 107, 6, focus).Whole().Box(30).Hint(1524);
}
constexpr LineField FeedField(int id, int labelId, std::string_view focus) {
  return EditField(id, labelId, 113, 6, focus).Box(35).Hint(1525);
}
constexpr LineField MCodeField(int id, int labelId, int column, std::string_view focus) {
  return EditField(id, labelId, column, 4, focus).Whole().Box(20).Hint(1526);
}

// The value ids of the cells a tool list entry fills, in the entry's cell
// order (an editor whose entries have no direction gives its cells in
// their own order, 0 for a cell it does not take).
struct ToolCellIds {
  int name;
  int direction;
  int nominal;
  int suffix;
};

// The value id of a table's field at a column; 0 when it has none.
int FieldAt(const LineDialogSpec& spec, int column);
// The tool cells of a table by their columns (6, 15, 20, 29).
ToolCellIds ToolCellsOf(const LineDialogSpec& spec);

class ToolLineDialog : public LineDialog {
 protected:
  ToolLineDialog(const LineDialogSpec& spec, ToolCellIds cells, int listId = kToolListId);

  // The values of the other fields for a newly chosen tool (SetValues).
  virtual void PresetNewTool() = 0;
  // Runs after EnableFields on a tool choice.
  virtual void AfterToolChoice() {}
  // The table's combo boxes, then the tool list (emptied first, nothing selected).
  void FillCombos() override;
  const std::string& ToolName() { return Value(cells_.name); }
  // Empties every field behind the suffix letter (column 29).
  void ClearCutData();
  // The value of the field at a column, as SetValues puts it.
  void SetAt(int column, std::string_view value);

 private:
  void OnSelchangeToolList();
  ToolCellIds cells_;
  int listId_;
};

struct PassMarkIds {
  int roughing;   // "Schruppen", the first radio button
  int finishing;  // "Schlichten"
  int plunge;     // the plunge Z field: emptied for roughing, "*" for finishing
};
// The radio pair among a table's extra controls (the first one roughs) and
// the plunge field at a column.
PassMarkIds PassMarkIdsOf(const LineDialogSpec& spec, int plungeColumn);

// The radio pair below the fields, in its group box.
constexpr ui::ControlTemplate PassGroupBox() { return {-1, ui::ControlKind::GroupBox, 465, 59, 120, 19, ""}; }
constexpr ui::ControlTemplate RoughingButton(int id) {
  return {id, ui::ControlKind::RadioButton, 470, 66, 50, 10, "Schruppen", ui::style::kGroup};
}
constexpr ui::ControlTemplate FinishingButton(int id) {
  return {id, ui::ControlKind::RadioButton, 525, 66, 55, 10, "Schlichten"};
}

// Tool lines with the mark "R" (roughing) or "F" (finishing) at column 0.
// Tools that neither rough nor finish ("KRS.FRA", "ZE.BOH.") get a blank
// mark and no radio pair; any other tool turns a blank mark into "R".
class PassMarkDialog : public ToolLineDialog {
 protected:
  PassMarkDialog(const LineDialogSpec& spec, ToolCellIds cells, PassMarkIds pass, int listId = kToolListId);

  void DoDataExchange(ui::DataExchange& dx) override;
  void OnValuesRead() override;
  // The engine's rule, the dialog's own (UnitRules), then the mark's.
  void EnableFields() override;
  virtual void UnitRules() {}
  // The tools that neither rough nor finish.
  virtual bool WithoutPass(const std::string& toolName) const {
    return toolName == "KRS.FRA" || toolName == "ZE.BOH.";
  }
  void OnOKAdditions() override;
  // The plunge Z of a new tool: judged by the mark before the new tool's
  // name is looked at, so a blank mark gives "*".
  std::string_view NewToolPlunge() const { return m_mark == "R" ? "" : "*"; }

  std::string m_mark;  // one character
  int m_radio = 0;     // 0 "Schruppen", 1 "Schlichten"

 private:
  void OnPass(std::string_view mark, std::string_view plunge);
  PassMarkIds pass_;
};

}  // namespace editor
