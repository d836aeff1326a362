// Sub-program unit: two whole-number fields beside the unit name.
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

constexpr LineField kFields[] = {
    NameField(3107, 3104, 6, 11),
    EditField(3108, 3105, 17, 10, "Wert2").Whole(),
    EditField(3109, 3106, 47, 10, "Wert3").Whole(),
};

}  // namespace

class DLG_05Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_05Ein",
      .idd = 3009,
      .captionId = 1407,
      .resourceCaption = "UNTER PR",
      .cx = 175,
      .cy = 70,
      .fields = kFields,
      .keyFilter = KeyFilterForm::AllWholeNumber,
  };
  DLG_05Ein() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_05Ein> registration;
}

}  // namespace editor
