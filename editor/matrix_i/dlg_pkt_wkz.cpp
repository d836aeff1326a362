// Point tool sequence: one tool of a drilling, reaming, tapping, boring or
// milling step. The tool kind decides what the four fields from column 59
// offer and hint, and which fields a new tool leaves unused; a tap's nominal
// size is built in the thread picker. Column 0 is never touched.
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/editor_state.h"
#include "editor/matrix_i/tool_line_dialog.h"

namespace editor {
namespace {

constexpr int kName = 3654, kDirection = 3655, kNominal = 3657, kSuffix = 3658;
constexpr int kHintBox = 3652;
// The four fields from column 59, whose lists and hints follow the tool kind.
constexpr int kKindIds[] = {3669, 3670, 3671, 3672};

constexpr LineField kFields[] = {
    ToolNameField(kName, 3653, 9),
    DirectionField(kDirection),
    NominalField(kNominal, 3656),
    SuffixField(kSuffix),
    PriorityField(3660, 3659),
    EditField(3662, 3661, 35, 12, "Wert6").Hint(1503),
    EditField(3664, 3663, 47, 12, "Wert7").Hint(1504),
    ComboField(3669, 3665, 59, 12, "Wert8", {}).Exact(),
    ComboField(3670, 3666, 71, 12, "Wert9", {}).Exact(),
    ComboField(3671, 3667, 83, 12, "Wert10", {}).Exact(),
    ComboField(3672, 3668, 95, 12, "Wert11", {}).Exact(),
    SpeedField(3675, 3673, "Wert12"),
    FeedField(3676, 3674, "Wert13"),
    MCodeField(3678, 3677, 119, "Wert14"),
    MCodeField(3680, 3679, 123, "Wert15"),
    MCodeField(3682, 3681, 127, "Wert16"),
};

// Emptied for a new tool: every field from the priority on.
constexpr int kNewToolIds[] = {3660, 3662, 3664, 3669, 3670, 3671, 3672, 3675, 3676, 3678, 3680, 3682};
// Then marked unused by the kind: the fields from column 47 to 106.
constexpr int kUnusedIds[] = {3664, 3669, 3670, 3671, 3672};

using Choices = std::span<const std::string_view>;
constexpr std::string_view kTapCycles[] = {"GEW.", "ENTS", "BOHRGE"};
constexpr std::string_view kFixed[] = {"FEST"};
constexpr std::string_view kBoringCycles[] = {"ZYKLUS1", "ZYKLUS2", "ZYKLUS3"};
constexpr std::string_view kCutDirections[] = {"LINKS", "RECHTS", "LINKSh", "RECHTSh"};
constexpr std::string_view kAngles[] = {"118", "90", "60"};
constexpr std::string_view kCentreCycles[] = {"ZE.BO", "KRS.F"};
constexpr std::string_view kDrillCycles[] = {"BOHR", "SPAN", "ENTS", "ENTS2", "AUTO"};

// Per tool kind: the lists of the four fields (empty: the field's own value
// as the only entry), their hints (0: the hint box keeps its text) and what a
// new tool puts into the fields from column 47 ("*" unused).
struct ToolKind {
  std::string_view name;
  std::array<Choices, 4> lists;
  std::array<int, 4> hints;
  std::array<std::string_view, 5> unused;
};
constexpr ToolKind kToolKinds[] = {
    {"GEW.BOHR", {{kTapCycles, {}, kFixed, {}}}, {1506, 0, 1518, 1522}, {"", "", "*", "", ""}},
    {"BOHRST.", {{kBoringCycles, {}, {}, {}}}, {1506, 1512, 1517, 1523}, {}},
    {"SCHAFTFR", {{{}, kCutDirections, kOneToNine, {}}}, {1509, 1514, 1517, 1523}, {}},
    // A new centre drill leaves the cutting angle empty for a choice: the
    // tool list carries no angle.
    {"ZE.BOH.", {{{}, {}, kAngles, kCentreCycles}}, {0, 0, 1515, 1519}, {"*", "*", "*", "", ""}},
    {"BOHRER", {{{}, {}, kDrillCycles, {}}}, {1505, 1510, 1516, 1520}, {}},
    {"REIBAHLE", {{{}, {}, {}, kZFeeds}}, {0, 0, 1517, 1521}, {"", "*", "*", "*", ""}},
    {"H.SCHNIT", {}, {0, 1511, 0, 0}, {"", "*", "", "*", "*"}},
    {"R.BOHR.", {}, {1507, 1511, 1517, 1523}, {}},
    {"KRS.FRA", {}, {1508, 1513, 0, 1508}, {"", "", "", "*", ""}},
};
constexpr ToolKind kOtherKind = {};

const ToolKind& KindOf(std::string_view name) {
  for (const ToolKind& kind : kToolKinds)
    if (kind.name == name) return kind;
  return kOtherKind;
}

}  // namespace

class DLG_PktWkz : public ToolLineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_PktWkz",
      .idd = 3048,
      .captionId = 1444,
      .resourceCaption = "Punkt WKZ Sequenz",
      .cx = 665,
      .cy = 85,
      .fields = kFields,
      .hintBoxId = kHintBox,
      .hintBoxWidth = 190,
      .extraControls = kToolListRow,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 292, .cancelX = 347},
  };
  DLG_PktWkz() : ToolLineDialog(kSpec, {kName, kDirection, kNominal, kSuffix}) {
    FieldRule(kNominal, ui::Notify::SetFocus, &DLG_PktWkz::OnSetfocusNominal);
    for (std::size_t slot = 0; slot < 4; ++slot) {
      int id = kKindIds[slot];
      FieldRule(id, ui::Notify::SetFocus, [this, id, slot] { OnSetfocusKindField(id, slot); });
      // Typed text counts as much as a chosen entry.
      On(id, ui::Notify::EditChange, [this, id] { Value(id) = GetDlgItemText(id); });
    }
  }

 private:
  // Every combo box is filled anew: the kind lists follow the tool name.
  void FillCombos() override {
    for (const LineField& field : kFields)
      if (field.control == FieldControl::Combo) ui::ComboBox(this, field.valueId).ResetContent();
    ToolLineDialog::FillCombos();
    const ToolKind& kind = KindOf(ToolName());
    for (std::size_t slot = 0; slot < 4; ++slot) {
      int id = kKindIds[slot];
      ui::ComboBox combo(this, id);
      if (kind.lists[slot].empty()) combo.AddString(Value(id));
      for (std::string_view choice : kind.lists[slot]) combo.AddString(choice);
      SelectByValue(id, Value(id));
    }
  }

  void PresetNewTool() override {
    constexpr std::string_view kEmpty[std::size(kNewToolIds)] = {};
    SetValues(kNewToolIds, kEmpty);
    SetValues(kUnusedIds, KindOf(ToolName()).unused);
  }
  void AfterToolChoice() override { FillCombos(); }

  void OnSetfocusKindField(int id, std::size_t slot) {
    OnSetfocusField(id);
    if (int hint = KindOf(ToolName()).hints[slot]) {
      m_hint = Text(hint);
      ShowAll();
    }
  }

  void OnSetfocusNominal() {
    OnSetfocusField(kNominal);
    if (ToolName() != kTapToolName) return;
    // The tap's hint is the system's fixed text, not the text table's.
    m_hint = "Nenndurchmesser WKZ";
    SetDlgItemText(kHintBox, m_hint);
    PickThreadDesignation(kNominal);
  }
};

namespace {
LineDialogRegistration<DLG_PktWkz> registration;
}

}  // namespace editor
