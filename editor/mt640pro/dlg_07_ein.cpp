// M-code unit: twelve whole-number fields in three groups.
#include "editor/core/dialogs/m_code_fields.h"

namespace editor::mt640pro {

class DLG_07Ein : public LineDialog {
  // The form keeps the Matrix I code cell at 16 and its heading, hidden and
  // bound to nothing.
  static constexpr ui::ControlTemplate kHiddenCodeCell[] = {
      {3045, ui::ControlKind::Edit, 40, 15, 20, 13, "", ui::style::kDisabled | ui::style::kHidden},
      {3059, ui::ControlKind::Edit, 40, 30, 20, 13, "", ui::style::kHidden},
  };

 public:
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = MCodeUnitSpec("DLG_07Ein", 3005);
    spec.extraControls = kHiddenCodeCell;
    return spec;
  }();
  DLG_07Ein() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_07Ein> registration;
}

}  // namespace editor::mt640pro
