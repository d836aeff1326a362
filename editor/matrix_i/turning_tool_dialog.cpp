// The turning tool line dialog's rules (its class: turning_tool.h).
#include <algorithm>
#include <iterator>

#include "editor/core/editor_state.h"
#include "editor/core/general/presets.h"
#include "editor/matrix_i/turning_tool.h"
#include "platform/columns.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"

namespace editor {
namespace {

using namespace turning_tool;

// The type choices per unit; other units offer none.
struct TypeChoices {
  std::string_view unitToolKey;
  std::span<const std::string_view> choices;
};
constexpr std::string_view kTurningTypes[] = {"0", "1", "2", "3", "4"};
constexpr std::string_view kThreadTypes[] = {"0", "1", "2", "0i", "1i", "2i"};
constexpr std::string_view kDrillTypes[] = {"0", "1", "2", "3", "4", "0i", "1i", "2i", "3i", "4i"};
constexpr TypeChoices kTypeChoices[] = {
    {"30Wkz", kTurningTypes}, {"32Wkz", kZeroOne}, {"34Wkz", kThreadTypes}, {"36Wkz", kDrillTypes}};

// The type picked sets the cut data cells it does not use to "*" (a type
// without a row changes nothing). A row holds one value per target.
struct TypeRule {
  std::string_view unitToolKey;
  std::span<const int> targets;
  std::span<const Preset<3>> presets;
};
constexpr int kThreadTypeTargets[] = {kRoughDepth, kCutLength};
constexpr Preset<3> kThreadTypePresets[] = {
    {"0", {"*", ""}},  {"0i", {"*", ""}}, {"1", {"", "*"}},
    {"1i", {"", "*"}}, {"2", {"", "*"}},  {"2i", {"", "*"}},
};
constexpr int kDrillTypeTargets[] = {kRoughDepth, kCutLength, kZFeed};
constexpr Preset<3> kDrillTypePresets[] = {{"3", {"*", "*", "*"}}, {"3i", {"*", "*", "*"}}, {"", {"", "", ""}}};
constexpr TypeRule kTypeRules[] = {{"34Wkz", kThreadTypeTargets, kThreadTypePresets},
                                   {"36Wkz", kDrillTypeTargets, kDrillTypePresets}};

// Roughing or finishing sets the cells the other one uses to "*".
struct MarkRule {
  std::string_view unitToolKey;
  std::span<const int> targets;
  std::span<const std::string_view> roughing;
  std::span<const std::string_view> finishing;
};
constexpr int kTurningTargets[] = {kType, kRoughDepth, kAllowanceX, kAllowanceZ};
constexpr std::string_view kTurningRoughing[] = {"0", "", "*", "*"};
constexpr std::string_view kTurningFinishing[] = {"*", "*", "", ""};
constexpr int kCutOffTargets[] = {kRoughDepth, kAllowanceZ};
constexpr int kGroovingTargets[] = {kRoughDepth, kAllowanceX};
constexpr std::string_view kClearThenStar[] = {"", "*"};
constexpr std::string_view kStarThenClear[] = {"*", ""};
constexpr MarkRule kMarkRules[] = {
    {"30Wkz", kTurningTargets, kTurningRoughing, kTurningFinishing},
    {"31Wkz", kTurningTargets, kTurningRoughing, kTurningFinishing},
    {"32Wkz", kTurningTargets, kTurningRoughing, kTurningFinishing},
    {"33Wkz", kCutOffTargets, kClearThenStar, kStarThenClear},
    {"35Wkz", kGroovingTargets, kClearThenStar, kStarThenClear},
};
// The thread, T.BOHREN and T.GBO units have no roughing or finishing.
constexpr std::string_view kUnitsWithoutMark[] = {"34Wkz", "36Wkz", "37Wkz"};

// The tap whose nominal size is a thread designation, compared exactly.
constexpr std::string_view kTapTool = "T.GBO";

template <class Row>
const Row* RowOf(std::span<const Row> rows, std::string_view unitToolKey) {
  for (const Row& row : rows)
    if (row.unitToolKey == unitToolKey) return &row;
  return nullptr;
}

}  // namespace

DLG_DreWkz::DLG_DreWkz(const LineDialogSpec& spec) : ToolLineDialog(spec, {kToolName, kDirection, kNominal, kSuffix}) {
  FieldRule(kNominal, ui::Notify::SetFocus, &DLG_DreWkz::OnSetfocusNominal);
  FieldRule(kType, ui::Notify::SelChange, &DLG_DreWkz::OnSelchangeType);
  On(kRoughing, ui::Notify::Clicked, [this] { OnMark("R"); });
  On(kFinishing, ui::Notify::Clicked, [this] { OnMark("F"); });
}

void DLG_DreWkz::DoDataExchange(ui::DataExchange& dx) {
  LineDialog::DoDataExchange(dx);
  ui::DDX_Radio(dx, kRoughing, radio_);
}

void DLG_DreWkz::OnValuesRead() { mark_ = std::string(platform::FieldRaw(m_dataLine, 0, 1)); }

void DLG_DreWkz::EnableFields() {
  LineDialog::EnableFields();
  if (mark_ == "F") {
    radio_ = 1;
  } else if (mark_ == "R" || mark_.empty() || mark_ == " ") {
    mark_ = "R";
    radio_ = 0;
  }
  ShowAll();
}

void DLG_DreWkz::FillCombos() {
  ui::ComboBox type(this, kType);
  type.ResetContent();
  if (const TypeChoices* row = RowOf<TypeChoices>(kTypeChoices, g_unitToolKey))
    for (std::string_view choice : row->choices) type.AddString(choice);
  ToolLineDialog::FillCombos();
}

void DLG_DreWkz::PresetNewTool() {
  ClearCutData();
}

void DLG_DreWkz::OnInitAdditions() {
  bool withMark = std::find(std::begin(kUnitsWithoutMark), std::end(kUnitsWithoutMark), g_unitToolKey) ==
                  std::end(kUnitsWithoutMark);
  GetDlgItem(kRoughing).EnableWindow(withMark);
  GetDlgItem(kFinishing).EnableWindow(withMark);
  if (!withMark) mark_ = " ";
  ShowAll();
}

void DLG_DreWkz::OnOKAdditions() { m_dataLine[0] = mark_.empty() ? ' ' : mark_[0]; }

// Typed text is not taken over first: the stored values are shown again.
void DLG_DreWkz::OnSelchangeType() {
  OnSelchangeChoice(kType);
  if (const TypeRule* rule = RowOf<TypeRule>(kTypeRules, g_unitToolKey))
    if (const Preset<3>* preset = FindPreset<3>(rule->presets, Value(kType)))
      SetValues(rule->targets, std::span(preset->values).first(rule->targets.size()));
  EnableFields();
}

void DLG_DreWkz::OnMark(std::string_view mark) {
  TakeAll();
  mark_ = std::string(mark);
  m_hint = Text(1533);
  if (const MarkRule* rule = RowOf<MarkRule>(kMarkRules, g_unitToolKey))
    SetValues(rule->targets, mark == "R" ? rule->roughing : rule->finishing);
  EnableFields();
}

// The tap's designation is built in the picker; the focus then goes on to
// the suffix, so that the picker does not open again.
void DLG_DreWkz::OnSetfocusNominal() {
  OnSetfocusField(kNominal);
  if (ToolName() != kTapTool) return;
  m_hint = "Nenndurchmesser WKZ";  // a fixed text, whatever the language
  ShowAll();
  PickThreadDesignation(kNominal);
  GetDlgItem(kSuffix).SetFocus();
}

}  // namespace editor
