// Workpiece measurement unit (a compensation tool and a sensor tool, each a
// tool group) and its sequence lines, one measurement each: the measuring
// pattern and the sides decide which points, limits and choices apply.
#pragma once
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/general/measurement_dialogs.h"

namespace editor {

class DLG_11Ein : public ToolListDialog {
 public:
  static constexpr LineField kUnitFields[] = {
      NameField(3197, 3174, 6, 10).Label(8, 6),
      ComboField(3184, 3176, 17, 8, "Wert2", kYesNo).Box(20),
      ReadOnlyField(3178, 3177, 25, 10),
      ComboField(3179, 0, 35, 4, "Wert4", kDirections).Box(35),
      EditField(3181, 0, 39, 9, "Wert5"),
      EditField(3182, 0, 48, 1, "Wert6").Text().UpperCase().Box(20),
      ComboField(3161, 3183, 49, 10, "Wert7", measurement::kThroughLength),
      ReadOnlyField(3186, 3185, 61, 10),
      ComboField(3187, 0, 71, 4, "Wert9", kDirections).Box(35),
      EditField(3189, 0, 75, 9, "Wert10"),
      EditField(3190, 0, 84, 1, "Wert11").Text().UpperCase().Box(20),
      EditField(3192, 3191, 85, 3, "Wert12").Whole().Box(20),
      EditField(3194, 3193, 90, 10, "Wert13").Whole(),
      ComboField(3196, 3195, 100, 10, "Wert14", kZeroOneTwo).Box(20),
  };
  // The read-only tool cells come last.
  static constexpr int kUnitTabOrder[] = {3184, 3179, 3181, 3182, 3161, 3187, 3189, 3190, 3192,
                                          3194, 3196, 3198, 3199, ui::IDOK, ui::IDCANCEL, 3178, 3186};
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_11Ein",
      .idd = 3015,
      .captionId = 1569,
      .resourceCaption = "WKS-M",
      .cx = 580,
      .cy = 85,
      .fields = kUnitFields,
      .extraControls = measurement::kToolLists,
      .tabOrder = kUnitTabOrder,
      .layout = {.buttonY = 65, .okX = 238, .cancelX = 292},
  };
  DLG_11Ein() : ToolListDialog(kSpec, measurement::kToolGroups) {}
};

class DLG_11Seq : public measurement::SequenceDialog<12> {
 public:
  static constexpr LineField kSequenceFields[] = {
      ComboField(measurement::kPattern, 3199, 6, 8, "Wert1", measurement::kPatterns).Hint(1494),
      ComboField(measurement::kSides, 0, 15, 1, "Wert2", kZeroOne).Box(20).Hint(1616),
      EditField(3205, 3204, 17, 10, "Wert3").Hint(1614, " X"),
      EditField(3207, 3206, 27, 10, "Wert4").Hint(1614, " Y"),
      EditField(3209, 3208, 37, 10, "Wert5").Hint(1614, " Z"),
      EditField(3211, 3210, 47, 10, "Wert6").Hint(1614, " C"),
      EditField(3213, 3212, 57, 10, "Wert7").Hint(1615, " X"),
      EditField(3215, 3214, 67, 10, "Wert8").Hint(1615, " Y"),
      EditField(3217, 3216, 77, 10, "Wert9").Hint(1615, " Z"),
      EditField(3219, 3218, 87, 10, "Wert10").Hint(1617, " "),
      EditField(3221, 3220, 97, 10, "Wert11").Hint(1618, " "),
      ComboField(3223, 3222, 107, 10, "Wert12", kZeroOne).Box(20).Hint(1619),
      ComboField(3224, 3225, 117, 10, "Wert13", measurement::kAxes).Box(20).Hint(1613),
  };
  // Sides, start X, Y, Z, C, end X, Y, Z, upper and lower limit, reference, axis.
  static constexpr int kPatternTargets[] = {measurement::kSides, 3205, 3207, 3209, 3211, 3213,
                                            3215, 3217, 3219, 3221, 3223, 3224};
  static constexpr Preset<12> kPatternPresets[] = {
      {"AUSSEN X", {"0", "", "*", "", "", "*", "*", "*", "", "", "*", "Z"}},
      {"INNEN  X", {"0", "", "*", "", "", "*", "*", "*", "", "", "*", "Z"}},
      {"AUSSEN Y", {"", "*", "", "", "", "*", "*", "*", "", "", "*", "Z"}},
      {"INNEN  Y", {"", "*", "", "", "", "*", "*", "*", "", "", "*", "Z"}},
      {"EXT-FRA.", {"", "", "", "", "", "*", "*", "*", "", "", "*", "*"}},
      {"EXT.DRE.", {"", "", "", "", "", "*", "*", "*", "", "", "*", "*"}},
      {"", {"", "", "", "", "", "", "", "", "", "", "0", "Z"}},
  };
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_11Seq",
      .idd = 3016,
      .captionId = 1570,
      .resourceCaption = "WKS-M Sequenz",
      .cx = 600,
      .cy = 70,
      .fields = kSequenceFields,
      .hintBoxId = 3203,
      .hintBoxWidth = 163,
      .layout = {.hintY = 51, .okX = 235, .cancelX = 290},
  };
  DLG_11Seq() : SequenceDialog(kSpec, kPatternTargets, kPatternPresets) {}
};

}  // namespace editor
