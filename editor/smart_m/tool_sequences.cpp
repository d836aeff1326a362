#include "editor/smart_m/tool_sequences.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "editor/core/editor_state.h"
#include "editor/smart_m/keywords.h"
#include "platform/columns.h"
#include "ui/controls.h"

namespace editor::smart_m {
namespace {

constexpr int kCentreDrill = 16121, kTap = 16124, kCircularMill = 16128;
constexpr int kCutSideIds[] = {16115, 16116};  // "RECHTS", "LINKS"

// ---- Point tools by kind ----

using WordList = std::span<const Word>;
constexpr Word kAngles[] = {L("118"), L("90"), L("60")};
constexpr Word kCentreCycles[] = {K(16090), K(16091)};           // ZE.BO, KRS.F
constexpr Word kDrillCycles[] = {K(16092), K(16093), K(16094), K(16095)};  // BOHR, SPAN, ENTS, AUTO
constexpr Word kReamerFeeds[] = {L("G00"), L("G01")};
constexpr Word kTapCycles[] = {K(16096), K(16097), K(16098)};    // GBO, ENTS, BOHRGE
constexpr Word kTapFixed[] = {K(16099)};                         // FEST
constexpr Word kBoringCycles[] = {K(16100), K(16101), K(16102)};  // ZYKLUS1 ... 3
constexpr Word kCutDirections[] = {K(16103), K(16104), K(16105), K(16106)};  // LINKS ... RECHTSh
constexpr Word kDigits[] = {L("1"), L("2"), L("3"), L("4"), L("5"), L("6"), L("7"), L("8"), L("9")};

// Per tool kind (its name's text id): the lists of the four fields from
// column 59 (empty: the field's own value is the only entry), their hints
// (0: the hint field keeps its text) and what a new tool puts into the
// fields from column 47 ("*" unused; the centre drill's angle is its entry's).
struct PointToolKind {
  int nameId;
  std::array<WordList, 4> lists;
  std::array<int, 4> hints;
  std::array<std::string_view, 5> unused;
};
constexpr PointToolKind kPointToolKinds[] = {
    {kCentreDrill, {{{}, {}, kAngles, kCentreCycles}}, {0, 0, 1515, 1519}, {"*", "*", "*", "", ""}},
    {16122, {{{}, {}, kDrillCycles, {}}}, {1505, 1510, 1516, 1520}, {}},
    {16123, {{{}, {}, {}, kReamerFeeds}}, {0, 0, 1517, 1521}, {"", "*", "*", "*", ""}},
    {kTap, {{kTapCycles, {}, kTapFixed, {}}}, {1506, 0, 1518, 1522}, {"", "", "*", "", ""}},
    {16125, {}, {0, 1511, 0, 0}, {"", "*", "", "*", "*"}},
    {16126, {{kBoringCycles, {}, {}, {}}}, {1506, 1512, 1517, 1523}, {}},
    {16127, {}, {1507, 1511, 1517, 1523}, {}},
    {kCircularMill, {}, {1508, 1513, 0, 1508}, {"", "", "", "*", ""}},
    {16130, {{{}, kCutDirections, kDigits, {}}}, {1509, 1514, 1517, 1523}, {}},
};
constexpr PointToolKind kOtherPointTool = {};

const PointToolKind& PointKindOf(std::string_view name) {
  for (const PointToolKind& kind : kPointToolKinds)
    if (IsWord(name, kind.nameId)) return kind;
  return kOtherPointTool;
}

// Emptied for a new point tool: every field from the priority on.
constexpr int kPointNewToolIds[] = {23317, 23318, 23319, 23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328};
// Then marked by the kind: the fields from column 47 to 106.
constexpr int kPointKindIds[] = {23319, 23320, 23321, 23322, 23323};
constexpr int kCycle = 23320, kAfterCycle = 23321, kAngle = 23322;

// The label of a tool dialog's list is the first control below its fields.
int ListLabelId(const LineDialogSpec& spec) { return spec.extraControls.front().id; }

}  // namespace

// ---- DLG_PktWkz ----

// The entry's cells: name, nominal size, suffix and a centre drill's angle.
DLG_PktWkz::DLG_PktWkz(const LineDialogSpec& spec)
    : ToolLineDialog(spec, {point_tool::kName, point_tool::kNominal, point_tool::kSuffix, kAngle}, kToolListId) {
  FieldRule(point_tool::kNominal, ui::Notify::SetFocus, &DLG_PktWkz::OnSetfocusNominal);
  for (std::size_t slot = 0; slot < std::size(point_tool::kKindIds); ++slot) {
    int id = point_tool::kKindIds[slot];
    FieldRule(id, ui::Notify::SetFocus, [this, slot] { OnSetfocusKindField(slot); });
    // Typed text counts as much as a chosen entry.
    On(id, ui::Notify::EditChange, [this, id] { Value(id) = GetDlgItemText(id); });
  }
  FieldRule(kCycle, ui::Notify::SelChange, &DLG_PktWkz::OnSelchangeCycle);
}

void DLG_PktWkz::OnInitAdditions() { SetDlgItemText(ListLabelId(Spec()), Text(1482)); }

// The kind lists follow the tool name, so every list is filled anew.
void DLG_PktWkz::FillCombos() {
  for (int id : point_tool::kKindIds) ui::ComboBox(this, id).ResetContent();
  ToolLineDialog::FillCombos();
  const PointToolKind& kind = PointKindOf(ToolName());
  for (std::size_t slot = 0; slot < std::size(point_tool::kKindIds); ++slot) {
    int id = point_tool::kKindIds[slot];
    ui::ComboBox combo(this, id);
    if (kind.lists[slot].empty()) combo.AddString(Value(id));
    for (Word word : kind.lists[slot]) combo.AddString(WordText(word));
    SelectByValue(id, Value(id));
  }
}

void DLG_PktWkz::PresetNewTool() {
  std::string angle = Value(kAngle);  // the entry's fourth cell
  constexpr std::string_view kEmpty[std::size(kPointNewToolIds)] = {};
  SetValues(kPointNewToolIds, kEmpty);
  const PointToolKind& kind = PointKindOf(ToolName());
  SetValues(kPointKindIds, kind.unused);
  if (kind.nameId == kCentreDrill) Value(kAngle) = angle;
}

void DLG_PktWkz::OnSetfocusKindField(std::size_t slot) {
  OnSetfocusField(point_tool::kKindIds[slot]);
  if (int hint = PointKindOf(ToolName()).hints[slot]) {
    m_hint = Text(hint);
    ShowAll();
  }
}

void DLG_PktWkz::OnSetfocusNominal() {
  OnSetfocusField(point_tool::kNominal);
  if (IsWord(ToolName(), kTap)) PickThreadDesignation(point_tool::kNominal);
}

// A tap's cycle: GBO leaves the field after it unused, ENTS and BOHRGE open
// it empty to be typed into; any other entry changes nothing else.
void DLG_PktWkz::OnSelchangeCycle() {
  OnSelchangeChoice(kCycle);
  const std::string& cycle = Value(kCycle);
  std::string_view after;
  if (IsWord(cycle, 16097) || IsWord(cycle, 16098)) after = "";
  else if (IsWord(cycle, 16096)) after = "*";
  else return;
  TakeAll();
  Value(kAfterCycle) = std::string(after);
  ui::ComboBox(this, kAfterCycle).ResetContent();
  EnableFields();
  ShowAll();
}

// ---- MarkedToolLine ----

MarkedToolLine::MarkedToolLine(const LineDialogSpec& spec, ToolCellIds cells, PassMarkIds pass)
    : PassMarkDialog(spec, cells, pass, kToolListId), pass_(pass) {
  TakeWords(g_cutSides, kCutSideIds);
}

void MarkedToolLine::OnInitAdditions() {
  SetDlgItemText(ListLabelId(Spec()), Text(1482));
  SetDlgItemText(pass_.roughing, Text(1483));
  SetDlgItemText(pass_.finishing, Text(1484));
}

bool MarkedToolLine::WithoutPass(const std::string& toolName) const {
  return IsWord(toolName, kCircularMill) || IsWord(toolName, kCentreDrill);
}

// ---- DLG_LinWkz ----

namespace {
// The units whose new tools leave the cut side to the user.
constexpr std::string_view kOwnCutSideUnits[] = {"43Wkz", "44Wkz", "52Wkz", "53Wkz"};
}  // namespace

DLG_LinWkz::DLG_LinWkz(const LineDialogSpec& spec)
    : MarkedToolLine(spec, {line_tool::kName, line_tool::kNominal, line_tool::kSuffix, 0},
                     {line_tool::kRoughing, line_tool::kFinishing, line_tool::kPlungeZ}) {}

void DLG_LinWkz::PresetNewTool() {
  // The key is the block's first unit, not necessarily the unit above the line.
  bool ownCutSide = std::find(std::begin(kOwnCutSideUnits), std::end(kOwnCutSideUnits), g_unitToolKey) !=
                    std::end(kOwnCutSideUnits);
  const int ids[] = {24417, 24418, 24419, line_tool::kCutSide, 24421, line_tool::kPlungeZ,
                     24423, 24424, 24425, 24426, 24427, 24428};
  const std::string_view values[] = {"", "?", "?", ownCutSide ? "" : "*", "", NewToolPlunge(), "*", "", "", "", "", ""};
  SetValues(ids, values);
}

// ---- DLG_FlaWkz ----

namespace {
constexpr int kPattern60Ids[] = {16107, 16108, 16109, 16110, 16111, 16112, 16113, 16114};
constexpr int kPattern61Ids[] = {16107, 16108, 16109, 16110};
constexpr int kPlungeMethodIds[] = {16117, 16118, 16119, 16120};
constexpr int kPlungeFields[] = {face_tool::kPlungeMethod, face_tool::kPerCycle};
constexpr int kPerCycleField[] = {face_tool::kPerCycle};

const LineDialogSpec& FaceSpecFor(const FaceToolForm& form) {
  TakeWords(face_tool::g_patterns60, kPattern60Ids);
  TakeWords(face_tool::g_patterns61, kPattern61Ids);
  TakeWords(face_tool::g_plungeMethods, kPlungeMethodIds);
  if (g_unitToolKey == "60Wkz") return *form.spec60;
  if (g_unitToolKey == "61Wkz") return *form.spec61;
  return *form.spec;
}
}  // namespace

DLG_FlaWkz::DLG_FlaWkz(const FaceToolForm& form)
    : MarkedToolLine(FaceSpecFor(form), {face_tool::kName, face_tool::kNominal, face_tool::kSuffix, 0},
                     {face_tool::kRoughing, face_tool::kFinishing, form.plungeZ}),
      form_(form),
      unit60_(g_unitToolKey == "60Wkz"),
      layoutA_(form.plungeFields && (unit60_ || g_unitToolKey == "61Wkz")) {
  if (!form_.plungeFields) return;
  FieldRule(face_tool::kZFeed, ui::Notify::SelChange, &DLG_FlaWkz::OnSelchangeZFeed);
  FieldRule(face_tool::kPlungeMethod, ui::Notify::SelChange, &DLG_FlaWkz::OnSelchangePlungeMethod);
}

void DLG_FlaWkz::UnitRules() {
  if (!layoutA_) return;
  for (int id : kPlungeFields) GetDlgItem(id).EnableWindow(false);
}

void DLG_FlaWkz::PresetNewTool() {
  for (int id : form_.newToolIds) {
    std::string_view value;
    if (id == 25320 || id == 25321) value = "?";  // the approach point
    else if (id == face_tool::kZFeed) value = unit60_ ? "*" : "";
    else if (id == form_.plungeZ) value = NewToolPlunge();
    SetValues(std::span(&id, 1), std::span(&value, 1));
  }
}

// G01 opens the plunge method and the plunge per cycle, any other Z feed
// marks both unused; the blocks of units 60 and 61 have neither in the line.
void DLG_FlaWkz::OnSelchangeZFeed() {
  OnSelchangeChoice(face_tool::kZFeed);
  bool g01 = Value(face_tool::kZFeed) == "G01";
  if (!g01 || !layoutA_) SetUsed(kPlungeFields, g01);
  ShowAll();
}

// Only the plunge method ENTSP has a plunge per cycle.
void DLG_FlaWkz::OnSelchangePlungeMethod() {
  OnSelchangeChoice(face_tool::kPlungeMethod);
  SetUsed(kPerCycleField, IsWord(Value(face_tool::kPlungeMethod), 16120));
  ShowAll();
}

void DLG_FlaWkz::SetUsed(std::span<const int> ids, bool used) {
  for (int id : ids) {
    const std::string_view value = used ? "" : "*";
    SetValues(std::span(&id, 1), std::span(&value, 1));
    GetDlgItem(id).EnableWindow(used && !layoutA_);
  }
}

void RegisterFaceToolForm(const FaceToolForm& form) {
  RegisterLineDialog(*form.spec, [&form] { return std::unique_ptr<RecordDialog>(std::make_unique<DLG_FlaWkz>(form)); });
}

}  // namespace editor::smart_m
