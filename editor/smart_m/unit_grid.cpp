#include "editor/smart_m/unit_grid.h"

#include <deque>
#include <vector>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/editor_state.h"
#include "editor/smart_m/keywords.h"
#include "editor/smart_m/ok_first.h"
#include "ui/windows_codes.h"

namespace editor::smart_m {

struct GridForm {
  const GridUnit* unit;
  std::vector<LineField> fields;
  LineDialogSpec spec;
};

namespace {

constexpr std::string_view kFocusNames[] = {"",      "",      "Wert2", "Wert3",  "Wert4",  "Wert5", "Wert6",
                                            "Wert7", "Wert8", "Wert9", "Wert10", "Wert11", "Wert12"};
static_assert(std::size(kFocusNames) == kMaxGridFields + 2);

// The keyword lists in the loaded language; views into g_texts2, taken
// when a dialog opens (the texts may load after the forms are registered).
constexpr int kToolNameIds[] = {16122, 16126, 16130};  // "BOHRER", "BOHRST.", "SCHAFTFR"
constexpr int kOpenClosedIds[] = {16054, 16055};       // "OFFEN", "GESCHL"
std::array<std::string_view, std::size(kToolNameIds)> g_toolNames;
std::array<std::string_view, std::size(kOpenClosedIds)> g_openClosed;

LineField GridField(const GridUnit& unit, int k) {
  int id = unit.FieldId(k), heading = unit.HeadingId(k), column = GridColumn(k);
  std::string_view focus = kFocusNames[k];
  auto combo = [&](std::span<const std::string_view> choices) {
    return ComboField(id, heading, column, kGridFieldWidth, focus, choices);
  };
  switch (unit.cells[static_cast<std::size_t>(k - 2)]) {
    case GridCell::Digit:
    case GridCell::QuietDigit: return combo(kOneToNine);
    case GridCell::ZeroOne: return combo(kZeroOne);
    case GridCell::ZeroOneTwo: return combo(kZeroOneTwo);
    case GridCell::Switch: return combo(unit.switched->choices);
    case GridCell::ToolName: return combo(g_toolNames);
    case GridCell::OpenClosed: return combo(g_openClosed);
    case GridCell::None:
    case GridCell::Edit:
    case GridCell::Thread: break;
  }
  return EditField(id, heading, column, kGridFieldWidth, focus);
}

// Forms live as long as the library: the dialogs and the registry point into them.
std::deque<GridForm>& Forms() {
  static std::deque<GridForm> forms;
  return forms;
}

}  // namespace

GridUnitDialog::GridUnitDialog(const GridForm& form) : LineDialog(form.spec), unit_(*form.unit) {
  TakeWords(g_toolNames, kToolNameIds);
  TakeWords(g_openClosed, kOpenClosedIds);
  for (int k = 2; k <= unit_.FieldCount() + 1; ++k) {
    int id = unit_.FieldId(k);
    switch (unit_.cells[static_cast<std::size_t>(k - 2)]) {
      case GridCell::QuietDigit: FieldRule(id, ui::Notify::SetFocus, [] {}); break;
      case GridCell::Thread: FieldRule(id, ui::Notify::SetFocus, [this, id] { OnSetfocusThread(id); }); break;
      case GridCell::Switch: FieldRule(id, ui::Notify::SelChange, [this, id] { OnSelchangeSwitch(id); }); break;
      default: break;
    }
  }
}

// Texts typed into the other fields are taken first, so they stay.
void GridUnitDialog::OnSetfocusThread(int valueId) {
  OnSetfocusField(valueId);
  TakeAll();
  PickThreadDesignation(valueId);
}

// The fields the choice uses are emptied, the others get "*"; the rule runs
// only on a choice, never at the start.
void GridUnitDialog::OnSelchangeSwitch(int valueId) {
  TakeAll();
  OnSelchangeChoice(valueId);
  const SwitchedFields& switched = *unit_.switched;
  const SwitchRow* row = nullptr;
  for (const SwitchRow& candidate : switched.rows)
    if (candidate.entry == Value(valueId) || (candidate.entry.empty() && row == nullptr)) row = &candidate;
  if (row == nullptr) return;
  std::array<int, 6> ids{};
  for (int i = 0; i < switched.count; ++i) ids[static_cast<std::size_t>(i)] = unit_.FieldId(switched.first + i);
  SetValues(std::span(ids).first(static_cast<std::size_t>(switched.count)), row->values);
  EnableFields();
  ShowAll();
}

void RegisterGridUnits(std::span<const GridUnit> units) {
  for (const GridUnit& unit : units) {
    GridForm& form = Forms().emplace_back();
    form.unit = &unit;
    int n = unit.FieldCount();
    form.fields.push_back(NameField(unit.NameId(), unit.HeadingId(1), kGridNameColumn, kGridNameWidth));
    for (int k = 2; k <= n + 1; ++k) form.fields.push_back(GridField(unit, k));
    form.spec = LineDialogSpec{
        .className = unit.className,
        .idd = unit.idd,
        .captionId = unit.captionId,
        .resourceCaption = unit.resourceCaption,
        .cx = unit.cx != 0 ? unit.cx : GridFormWidth(n),
        .cy = 70,
        .fields = form.fields,
        .keyFilter = KeyFilterForm::Numeric,
        .tabOrder = kOkFirst,
        .layout = {.okX = unit.okX, .cancelX = unit.cancelX},
    };
    RegisterLineDialog(form.spec,
                       [&form] { return std::unique_ptr<RecordDialog>(std::make_unique<GridUnitDialog>(form)); });
  }
}

}  // namespace editor::smart_m
