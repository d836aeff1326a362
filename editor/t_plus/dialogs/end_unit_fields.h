// The end unit of the turning family: one set of cells, controls and key
// classes, in the T Plus editor's end unit and, two columns further right,
// in the T2 editor's.
#pragma once
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"

namespace editor::turning_family {

// The end unit: the unit's name, then six fields of width 10 every ten
// columns from `first`; Tab is dropped (LineDialogSpec::dropTab).
struct EndUnitColumns {
  int name;
  int nameWidth;
  int heading;
  int headingWidth;
  int first;
};
constexpr std::array<LineField, 7> EndUnitFields(EndUnitColumns at) {
  return {
      NameField(3022, 3030, at.name, at.nameWidth).Label(at.heading, at.headingWidth),
      ComboField(3023, 3031, at.first, 10, "Wert2", kZeroOne),
      ComboField(3026, 3032, at.first + 10, 10, "Wert3", kZeroOneTwo),
      EditField(3025, 3033, at.first + 20, 10, "Wert4").Whole(),
      ComboField(3027, 3034, at.first + 30, 10, "Wert5", kZeroOne),
      EditField(3024, 3035, at.first + 40, 10, "Wert6").Whole(),
      EditField(3028, 3036, at.first + 50, 10, "Wert7"),
  };
}

}  // namespace editor::turning_family
