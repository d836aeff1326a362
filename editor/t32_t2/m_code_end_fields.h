// The M-code and end unit dialogs of the turning family: one set of cells,
// controls and key rules, which the T2 editor uses and the T Plus editor's
// M-code and end units have too (the end unit there two columns further left).
#pragma once
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"

namespace editor::turning_family {

// The unit's name at 6 (10) over twelve whole-number M codes of width 8 in
// three groups of four.
inline constexpr LineField kMCodeFields[] = {
    NameField(3058, 3044, 6, 10).Box(45),
    EditField(3060, 3046, 21, 8, "Wert3").Whole().Box(22).Gap(8),
    EditField(3061, 3047, 29, 8, "Wert4").Whole().Box(22),
    EditField(3062, 3048, 37, 8, "Wert5").Whole().Box(22),
    EditField(3063, 3049, 45, 8, "Wert6").Whole().Box(22),
    EditField(3064, 3050, 59, 8, "Wert7").Whole().Box(22).Gap(8),
    EditField(3065, 3051, 67, 8, "Wert8").Whole().Box(22),
    EditField(3066, 3052, 75, 8, "Wert9").Whole().Box(22),
    EditField(3067, 3053, 83, 8, "Wert10").Whole().Box(22),
    EditField(3068, 3054, 97, 8, "Wert11").Whole().Box(22).Gap(8),
    EditField(3069, 3055, 105, 8, "Wert12").Whole().Box(22),
    EditField(3070, 3056, 113, 8, "Wert13").Whole().Box(22),
    EditField(3071, 3057, 121, 8, "Wert14").Whole().Box(22),
};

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
