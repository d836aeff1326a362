#include "editor/matrix_i/plane_unit.h"

#include "editor/core/editor_state.h"
#include "editor/core/general/presets.h"

namespace editor {
namespace {

// The position fields at 24 and 34 by the plane picked. The rule overwrites
// both whatever they held: an emptied field loses its value.
constexpr Preset<2> kPlanePositions[] = {
    {"ZC", {"*", "*"}}, {"XC", {"*", "*"}}, {"XCi", {"*", "*"}},
    {"ZY", {"*", ""}},  {"XY", {"*", ""}},  {"XYi", {"*", ""}},
    {"/C", {"", "*"}},  {"/Y", {"", ""}},
};

int IdAt(const LineDialogSpec& spec, int column) {
  for (const LineField& field : spec.fields)
    if (field.column == column) return field.valueId;
  return 0;
}

}  // namespace

PlaneUnitDialog::PlaneUnitDialog(const LineDialogSpec& spec)
    : LineDialog(spec),
      planeId_(IdAt(spec, kPlaneColumn)),
      positionIds_{IdAt(spec, kFirstPositionColumn), IdAt(spec, kSecondPositionColumn)} {
  FieldRule(planeId_, ui::Notify::SelChange, &PlaneUnitDialog::OnSelchangePlane);
}

// The plane as the line holds it, before any pick: "*" and words that are no
// entry included, so a cancelled dialog leaves both equal.
void PlaneUnitDialog::OnInitAdditions() {
  g_planeNew = Value(planeId_);
  g_planeOld = g_planeNew;
}

void PlaneUnitDialog::OnOKAdditions() { g_planeNew = Value(planeId_); }

// Not applied when the dialog opens: there the line's "*" marks decide.
// Nothing is read back first, so text typed since the last exchange gives way
// to the stored values.
void PlaneUnitDialog::OnSelchangePlane() {
  OnSelchangeChoice(planeId_);
  if (const Preset<2>* preset = FindPreset<2>(kPlanePositions, Value(planeId_)))
    SetValues(positionIds_, preset->values);
  EnableFields();
  ShowAll();
}

}  // namespace editor
