// Common unit: the Matrix I unit with six workpiece values, the last of them
// decimal.
#include "editor/core/dialogs/dlg_01_ein.h"
#include "editor/core/field_deltas.h"

namespace editor::mt640pro {

class DLG_01Ein : public MaterialUnitDialog {
  using Parent = editor::DLG_01Ein;

 public:
  static constexpr auto kFields =
      Without(Replacing(Parent::kFields, {EditField(3019, 3011, 68, 10, "Wert7")}), {3020});
  static constexpr auto kTabOrder = Without(Parent::kTabOrder, {3020});
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = Parent::kSpec;
    spec.cx = 385;
    spec.fields = kFields;
    spec.tabOrder = kTabOrder;
    return spec;
  }();
  DLG_01Ein() : MaterialUnitDialog(kSpec, Parent::kMaterial) {}
};

namespace {
LineDialogRegistration<DLG_01Ein> registration;
}

}  // namespace editor::mt640pro
