// The point tool line dialog's rules (its class: dlg_pkt_wkz.h).
#include <array>

#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/editor_state.h"
#include "editor/matrix_i/dlg_pkt_wkz.h"
#include "ui/controls.h"

namespace editor {
namespace {

using namespace point_tool;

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

DLG_PktWkz::DLG_PktWkz(const LineDialogSpec& spec) : ToolLineDialog(spec, {kName, kDirection, kNominal, kSuffix}) {
  FieldRule(kNominal, ui::Notify::SetFocus, &DLG_PktWkz::OnSetfocusNominal);
  for (std::size_t slot = 0; slot < 4; ++slot) {
    int id = kKindIds[slot];
    FieldRule(id, ui::Notify::SetFocus, [this, id, slot] { OnSetfocusKindField(id, slot); });
    // Typed text counts as much as a chosen entry.
    On(id, ui::Notify::EditChange, [this, id] { Value(id) = GetDlgItemText(id); });
  }
}

void DLG_PktWkz::FillCombos() {
  for (const LineField& field : Spec().fields)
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

void DLG_PktWkz::PresetNewTool() {
  ClearCutData();
  SetValues(kUnusedIds, KindOf(ToolName()).unused);
}

void DLG_PktWkz::OnSetfocusKindField(int id, std::size_t slot) {
  OnSetfocusField(id);
  if (int hint = KindOf(ToolName()).hints[slot]) {
    m_hint = Text(hint);
    ShowAll();
  }
}

void DLG_PktWkz::OnSetfocusNominal() {
  OnSetfocusField(kNominal);
  if (ToolName() != kTapToolName) return;
  // The tap's hint is the system's fixed text, not the text table's.
  m_hint = "Nenndurchmesser WKZ";
  SetDlgItemText(kHintBox, m_hint);
  PickThreadDesignation(kNominal);
}

}  // namespace editor
