// M-code unit: thirteen whole-number fields in four groups.
#pragma once
#include "editor/core/line_dialog.h"

namespace editor {

class DLG_07Ein : public LineDialog {
 public:
  static constexpr LineField kFields[] = {
      NameField(3058, 3044, 6, 10),
      EditField(3059, 3045, 16, 3, "Wert2").Whole().Box(20),
      EditField(3060, 3046, 21, 8, "Wert3").Whole().Box(20).Gap(5),
      EditField(3061, 3047, 29, 8, "Wert4").Whole().Box(20),
      EditField(3062, 3048, 37, 8, "Wert5").Whole().Box(20),
      EditField(3063, 3049, 45, 8, "Wert6").Whole().Box(20),
      EditField(3064, 3050, 59, 8, "Wert7").Whole().Box(20).Gap(5),
      EditField(3065, 3051, 67, 8, "Wert8").Whole().Box(20),
      EditField(3066, 3052, 75, 8, "Wert9").Whole().Box(20),
      EditField(3067, 3053, 83, 8, "Wert10").Whole().Box(20),
      EditField(3068, 3054, 97, 8, "Wert11").Whole().Box(20).Gap(5),
      EditField(3069, 3055, 105, 8, "Wert12").Whole().Box(20),
      EditField(3070, 3056, 113, 8, "Wert13").Whole().Box(20),
      EditField(3071, 3057, 121, 8, "Wert14").Whole().Box(20),
  };
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_07Ein",
      .idd = 3005,
      .captionId = 1411,
      .resourceCaption = "M CODE",
      .cx = 430,
      .cy = 70,
      .fields = kFields,
      .keyFilter = KeyFilterForm::AllWholeNumber,
  };
  DLG_07Ein() : LineDialog(kSpec) {}
};

}  // namespace editor
