#include "editor/core/line_dialog.h"

#include <algorithm>

#include "editor/core/block_text.h"
#include "editor/core/editor_state.h"
#include "editor/core/pickers.h"
#include "editor/core/tool_data.h"
#include "platform/columns.h"
#include "platform/format.h"
#include "ui/data_exchange.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

bool IsEditBox(FieldControl control) { return control != FieldControl::Combo; }

// ASCII letters only: the choice lists that compare so hold no other.
bool EqualNoCase(std::string_view a, std::string_view b) {
  auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

LineDialog::LineDialog(const LineDialogSpec& spec)
    : RecordDialog(spec.idd), spec_(spec), labels_(spec.fields.size()), values_(spec.fields.size()) {
  for (const LineField& field : spec.fields) {
    if (field.control == FieldControl::Name) continue;
    int id = field.valueId;
    On(id, ui::Notify::SetFocus, std::function<void()>([this, id] { Dispatch(id, ui::Notify::SetFocus); }));
    if (field.control == FieldControl::Combo)
      On(id, ui::Notify::SelChange, std::function<void()>([this, id] { Dispatch(id, ui::Notify::SelChange); }));
  }
}

std::string& LineDialog::Value(int valueId) {
  static std::string none;
  for (std::size_t i = 0; i < spec_.fields.size(); ++i)
    if (spec_.fields[i].valueId == valueId) return values_[i];
  none.clear();
  return none;
}

std::string& LineDialog::Label(int labelId) {
  static std::string none;
  for (std::size_t i = 0; i < spec_.fields.size(); ++i)
    if (spec_.fields[i].labelId == labelId && labelId != 0) return labels_[i];
  none.clear();
  return none;
}

std::size_t LineDialog::ReadWidth(const LineField& field, std::string_view line) {
  std::size_t width = static_cast<std::size_t>(field.width);
  if (field.reach <= field.width) return width;
  std::size_t reach = static_cast<std::size_t>(field.reach);
  std::string word = platform::Field(line, static_cast<std::size_t>(field.column), reach);
  for (std::string_view choice : field.choices)
    if (EqualNoCase(choice, word)) return reach;
  return width;
}

const LineField* LineDialog::FieldOf(int valueId) const {
  for (const LineField& field : spec_.fields)
    if (field.valueId == valueId) return &field;
  return nullptr;
}

std::string LineDialog::Caption() const { return Text(spec_.captionId); }

bool LineDialog::OnInitDialog() {
  RecordDialog::OnInitDialog();
  SetWindowText(Caption());
  for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
    const LineField& field = spec_.fields[i];
    int labelColumn = field.labelColumn >= 0 ? field.labelColumn : field.column;
    int labelWidth = field.labelColumn >= 0 ? field.labelWidth : field.width;
    if (field.labelId != 0)
      labels_[i] = platform::Field(m_titleLine, static_cast<std::size_t>(labelColumn), static_cast<std::size_t>(labelWidth));
    values_[i] = platform::Field(m_dataLine, static_cast<std::size_t>(field.column), ReadWidth(field, m_dataLine));
    if (field.control == FieldControl::Combo) ui::ComboBox(this, field.valueId).LimitText(field.width);
    else if (field.control != FieldControl::Name) ui::Edit(this, field.valueId).SetLimitText(field.width);
  }
  OnValuesRead();
  EnableFields();
  FillCombos();
  UpdateData(false);
  OnInitAdditions();
  return true;
}

void LineDialog::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
    const LineField& field = spec_.fields[i];
    if (field.labelId != 0) ui::DDX_Text(dx, field.labelId, labels_[i]);
    if (IsEditBox(field.control)) ui::DDX_Text(dx, field.valueId, values_[i]);
  }
  if (spec_.hintBoxId != 0) ui::DDX_Text(dx, spec_.hintBoxId, m_hint);
}

void LineDialog::EnableFields() {
  for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
    const LineField& field = spec_.fields[i];
    if (field.control == FieldControl::Name) continue;
    GetDlgItem(field.valueId).EnableWindow(values_[i] != "*");
  }
}

void LineDialog::SelectByValue(int comboId, std::string_view text) {
  ui::ComboBox combo(this, comboId);
  if (const LineField* field = FieldOf(comboId); field != nullptr && (field->exactChoice || field->equalChoice)) {
    for (int i = 0, n = combo.GetCount(); i < n; ++i)
      if (field->exactChoice ? combo.GetLBText(i) == text : EqualNoCase(combo.GetLBText(i), text)) {
        combo.SetCurSel(i);
        return;
      }
    return;
  }
  if (text.empty() || text == "*") return;
  int found = combo.FindString(-1, text);
  if (found >= 0) combo.SetCurSel(found);
}

void LineDialog::SelectFilled(int comboId, std::string_view text) {
  const LineField* field = FieldOf(comboId);
  bool ownRule = field != nullptr && (field->exactChoice || field->equalChoice);
  if (text.empty() && !ownRule && EmptyValueSelectsFirst()) {
    ui::ComboBox combo(this, comboId);
    if (combo.GetCount() > 0) combo.SetCurSel(0);
    return;
  }
  SelectByValue(comboId, text);
}

void LineDialog::SetValues(std::span<const int> valueIds, std::span<const std::string_view> values) {
  for (std::size_t i = 0; i < valueIds.size() && i < values.size(); ++i) {
    Value(valueIds[i]) = std::string(values[i]);
    const LineField* field = FieldOf(valueIds[i]);
    if (field == nullptr || field->control != FieldControl::Combo) continue;
    ui::ComboBox(this, valueIds[i]).SetCurSel(-1);
    SelectByValue(valueIds[i], values[i]);
  }
}

void LineDialog::FillCombos() {
  for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
    const LineField& field = spec_.fields[i];
    if (field.control != FieldControl::Combo) continue;
    ui::ComboBox combo(this, field.valueId);
    if (field.source == ChoiceSource::ToolList) {
      for (const std::string& entry : g_toolList) combo.AddString(entry);
    } else {
      for (std::string_view choice : field.choices) combo.AddString(choice);
    }
    SelectFilled(field.valueId, values_[i]);
  }
}

void LineDialog::OnSelchangeChoice(int valueId) {
  ui::ComboBox combo(this, valueId);
  int sel = combo.GetCurSel();
  if (sel >= 0) Value(valueId) = combo.GetLBText(sel);
}

void LineDialog::OnSetfocusField(int valueId) {
  const LineField* field = FieldOf(valueId);
  if (field == nullptr) return;
  g_focusField = std::string(field->focusName);
  if (spec_.hintBoxId == 0) return;
  UpdateData(true);
  if (field->hintId != 0) m_hint = platform::FormatText(Text(field->hintId), {field->hintArg, field->hintArg2});
  UpdateData(false);
}

void LineDialog::FieldRule(int valueId, ui::Notify notify, std::function<void()> handler) {
  rules_.push_back({valueId, notify, std::move(handler)});
}

void LineDialog::Dispatch(int valueId, ui::Notify notify) {
  for (const Rule& rule : rules_)
    if (rule.id == valueId && rule.notify == notify) {
      rule.handler();
      return;
    }
  if (notify == ui::Notify::SetFocus) OnSetfocusField(valueId);
  else OnSelchangeChoice(valueId);
}

int LineDialog::RunFocusPicker(int valueId, ui::Dialog& picker) {
  ui::Control field = GetDlgItem(valueId);
  field.ShowWindow(ui::SW_HIDE);
  field.ShowWindow(ui::SW_SHOW);
  return picker.DoModal();
}

bool LineDialog::PickThreadDesignation(int valueId) {
  DLG_Gewinde picker;
  picker.m_result = Value(valueId);
  if (RunFocusPicker(valueId, picker) != ui::IDOK) return false;
  Value(valueId) = picker.m_result;
  ShowAll();
  return true;
}

bool LineDialog::TakeToolEntry(int listId, std::span<const int, 4> cells) {
  ui::ComboBox list(this, listId);
  int sel = list.GetCurSel();
  if (sel < 0) return false;
  TakeAll();
  std::string entry = list.GetLBText(sel);
  auto cell = [&entry](std::size_t n) { return platform::Field(entry, n * kToolCellWidth, kToolCellWidth); };
  const std::string texts[] = {cell(0), cell(1), cell(2), cell(3)};
  const std::string_view values[] = {texts[0], texts[1], texts[2], texts[3]};
  SetValues(cells, values);
  return true;
}

KeyClass LineDialog::FocusedClass() const {
  for (const LineField& field : spec_.fields)
    if (!field.focusName.empty() && field.focusName == g_focusField) return field.keyClass;
  return spec_.otherNames;
}

bool LineDialog::PreTranslateMessage(ui::Message& msg) {
  if (msg.message != ui::WM_KEYDOWN) return false;
  int key = msg.wParam;
  switch (spec_.keyFilter) {
    case KeyFilterForm::ByFocusField: key = FilterKey(key, FocusedClass()); break;
    case KeyFilterForm::AllWholeNumber: key = FilterKey(key, KeyClass::WholeNumber); break;
    case KeyFilterForm::Numeric: key = NumericKeyFilter(key); break;
  }
  if (spec_.dropTab && key == ui::VK_TAB) key = 0;
  msg.wParam = FilterKeyRule(key);
  return false;
}

void LineDialog::OnOK() {
  UpdateData(true);
  if (m_dataLine.size() < kTextColumns) m_dataLine.resize(kTextColumns, ' ');
  // The columns each field held, judged on the line as it came.
  std::vector<std::size_t> widths;
  for (const LineField& field : spec_.fields)
    widths.push_back(std::max(ReadWidth(field, m_dataLine), static_cast<std::size_t>(field.blankWidth)));
  for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
    const LineField& field = spec_.fields[i];
    if (!field.written) continue;
    std::size_t column = static_cast<std::size_t>(field.column);
    if (column >= m_dataLine.size()) continue;
    std::size_t width = std::min(widths[i], m_dataLine.size() - column);
    std::fill_n(m_dataLine.begin() + static_cast<std::ptrdiff_t>(column), width, ' ');
  }
  for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
    const LineField& field = spec_.fields[i];
    if (!field.written) continue;
    if (field.upperCase)
      for (char& c : values_[i])
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::string_view value =
        std::string_view(values_[i]).substr(0, static_cast<std::size_t>(std::max(field.width, field.reach)));
    platform::OverwriteField(m_dataLine, static_cast<std::size_t>(field.column), value);
  }
  OnOKAdditions();
  EndDialog(ui::IDOK);
}

}  // namespace editor
