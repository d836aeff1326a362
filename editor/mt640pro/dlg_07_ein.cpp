// M-code unit: twelve whole-number fields in three groups.
#include "editor/core/dialogs/m_code_fields.h"

namespace editor::mt640pro {

class DLG_07Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = MCodeUnitSpec("DLG_07Ein", 3005);
  DLG_07Ein() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_07Ein> registration;
}

}  // namespace editor::mt640pro
