// Turning tool line B400: a tool of the machine's list with its cut data and a
// roughing or finishing mark at column 0. The unit that the block starts
// with (g_unitToolKey) decides the type choices and which cells the mark and
// the type set to "*" or clear. The tap "T.GBO" takes its nominal size from
// the thread designation picker.
#include <algorithm>
#include <iterator>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/editor_state.h"
#include "editor/core/general/presets.h"
#include "editor/matrix_i/tool_line_dialog.h"
#include "platform/columns.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"
#include "ui/windows_codes.h"

namespace editor {
namespace {

using enum ui::ControlKind;

constexpr int kToolName = 3324, kNominal = 3327, kSuffix = 3328, kPriority = 3330, kType = 3332;
constexpr int kRoughDepth = 3334, kCutLength = 3337, kZFeed = 3338, kAllowanceX = 3340, kAllowanceZ = 3342;
constexpr int kRoughing = 3354, kFinishing = 3355;

constexpr LineField kFields[] = {
    ToolNameField(kToolName, 3323, 9),
    // Selects by prefix (the milling tool lines select only an equal entry).
    ComboField(3325, 0, 15, 4, "Wert2", kToolDirections).Box(35).Hint(1655),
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

constexpr ui::ControlTemplate kExtraControls[] = {
    kToolListRow[0],
    kToolListRow[1],
    {-1, GroupBox, 480, 56, 175, 24, ""},
    {kRoughing, RadioButton, 490, 65, 70, 10, "Schruppen", ui::style::kGroup | ui::style::kNoTabStop},
    {kFinishing, RadioButton, 570, 65, 75, 10, "Schlichten", ui::style::kNoTabStop},
};
// The read-only tool name comes last.
constexpr int kTabOrder[] = {3325, kNominal, kSuffix, kPriority, kType, kRoughDepth, kCutLength, kZFeed,
                             kAllowanceX, kAllowanceZ, 3344, 3346, 3348, 3351, 3352, kToolListId, ui::IDOK,
                             ui::IDCANCEL, kToolName};

// A tool from the list clears everything from the priority number on.
constexpr int kClearedByPick[] = {kPriority, kType, kRoughDepth, kCutLength, kZFeed, kAllowanceX,
                                  kAllowanceZ, 3344, 3346, 3348, 3351, 3352};
constexpr std::string_view kEmpty12[12] = {};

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

class DLG_DreWkz : public ToolLineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_DreWkz",
      .idd = 3029,
      .captionId = 1589,
      .resourceCaption = "Drehen WKZ Sequenz",
      .cx = 665,
      .cy = 85,
      .fields = kFields,
      .hintBoxId = 3353,
      .hintBoxWidth = 190,
      .extraControls = kExtraControls,
      .tabOrder = kTabOrder,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 215, .cancelX = 270},
      .normalizesLines = true,  // the mark
  };
  DLG_DreWkz() : ToolLineDialog(kSpec, {kToolName, 3325, kNominal, kSuffix}) {
    FieldRule(kNominal, ui::Notify::SetFocus, &DLG_DreWkz::OnSetfocusNominal);
    FieldRule(kType, ui::Notify::SelChange, &DLG_DreWkz::OnSelchangeType);
    On(kRoughing, ui::Notify::Clicked, &DLG_DreWkz::OnRoughing);
    On(kFinishing, ui::Notify::Clicked, &DLG_DreWkz::OnFinishing);
  }

 protected:
  void DoDataExchange(ui::DataExchange& dx) override {
    LineDialog::DoDataExchange(dx);
    ui::DDX_Radio(dx, kRoughing, radio_);
  }
  void OnValuesRead() override { mark_ = std::string(platform::FieldRaw(m_dataLine, 0, 1)); }

  // The radio pair follows the mark; a blank mark becomes roughing.
  void EnableFields() override {
    LineDialog::EnableFields();
    if (mark_ == "F") {
      radio_ = 1;
    } else if (mark_ == "R" || mark_.empty() || mark_ == " ") {
      mark_ = "R";
      radio_ = 0;
    }
    ShowAll();
  }

  void FillCombos() override {
    ui::ComboBox type(this, kType);
    type.ResetContent();
    if (const TypeChoices* row = RowOf<TypeChoices>(kTypeChoices, g_unitToolKey))
      for (std::string_view choice : row->choices) type.AddString(choice);
    ToolLineDialog::FillCombos();
  }
  void PresetNewTool() override { SetValues(kClearedByPick, kEmpty12); }

  void OnInitAdditions() override {
    bool withMark = std::find(std::begin(kUnitsWithoutMark), std::end(kUnitsWithoutMark), g_unitToolKey) ==
                    std::end(kUnitsWithoutMark);
    GetDlgItem(kRoughing).EnableWindow(withMark);
    GetDlgItem(kFinishing).EnableWindow(withMark);
    if (!withMark) mark_ = " ";
    ShowAll();
  }

  void OnOKAdditions() override { m_dataLine[0] = mark_.empty() ? ' ' : mark_[0]; }

 private:
  // Typed text is not taken over first: the stored values are shown again.
  void OnSelchangeType() {
    OnSelchangeChoice(kType);
    if (const TypeRule* rule = RowOf<TypeRule>(kTypeRules, g_unitToolKey))
      if (const Preset<3>* preset = FindPreset<3>(rule->presets, Value(kType)))
        SetValues(rule->targets, std::span(preset->values).first(rule->targets.size()));
    EnableFields();
  }

  void OnRoughing() { OnMark("R"); }
  void OnFinishing() { OnMark("F"); }
  void OnMark(std::string_view mark) {
    TakeAll();
    mark_ = std::string(mark);
    m_hint = Text(1533);
    if (const MarkRule* rule = RowOf<MarkRule>(kMarkRules, g_unitToolKey))
      SetValues(rule->targets, mark == "R" ? rule->roughing : rule->finishing);
    EnableFields();
  }

  // The tap's designation is built in the picker; the focus then goes on to
  // the suffix, so that the picker does not open again.
  void OnSetfocusNominal() {
    OnSetfocusField(kNominal);
    if (ToolName() != kTapTool) return;
    m_hint = "Nenndurchmesser WKZ";  // a fixed text, whatever the language
    ShowAll();
    PickThreadDesignation(kNominal);
    GetDlgItem(kSuffix).SetFocus();
  }

  std::string mark_;
  int radio_ = 0;
};

namespace {
LineDialogRegistration<DLG_DreWkz> registration;
}

}  // namespace editor
