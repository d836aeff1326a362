// SIMULTAN unit: two whole numbers beside the unit name.
#include "editor/core/line_dialog.h"

namespace editor::mt640pro {
namespace {

constexpr LineField kFields[] = {
    NameField(26002, 26001, 6, 11),
    EditField(26004, 26003, 17, 10, "Wert2").Whole(),
    EditField(26006, 26005, 27, 10, "Wert3").Whole(),
};

}  // namespace

class DLG_15Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_15Ein",
      .idd = 11333,
      .captionId = 1701,
      .resourceCaption = "SIMULTAN",
      .cx = 175,
      .cy = 70,
      .fields = kFields,
      .keyFilter = KeyFilterForm::AllWholeNumber,
  };
  DLG_15Ein() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_15Ein> registration;
}

}  // namespace editor::mt640pro
