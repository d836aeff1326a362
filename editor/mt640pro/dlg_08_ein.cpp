// MMS unit: the Matrix I unit without the fields at 41 and 51; a tool choice
// clears nothing beside the tool's cells.
#include "editor/core/dialogs/dlg_08_ein.h"
#include "editor/core/field_deltas.h"

namespace editor::mt640pro {

class DLG_08Ein : public ToolListDialog {
  using Parent = editor::DLG_08Ein;

 public:
  static constexpr auto kFields = Without(Parent::kFields, {3133, 3135});
  static constexpr ToolGroup kTools[] = {[] {
    ToolGroup tools = Parent::kTools[0];
    tools.clearedId = 0;
    return tools;
  }()};
  static constexpr auto kTabOrder = Without(Parent::kTabOrder, {3133, 3135});
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = Parent::kSpec;
    spec.cx = 260;
    spec.fields = kFields;
    spec.tabOrder = kTabOrder;
    return spec;
  }();
  DLG_08Ein() : ToolListDialog(kSpec, kTools) {}

 protected:
  // The line of this control has nothing at 41 to 49; OK clears them, as the
  // suffix's ten columns.
  void OnOKAdditions() override { platform::WriteField(m_dataLine, 41, 9, ""); }
};

namespace {
LineDialogRegistration<DLG_08Ein> registration;
}

}  // namespace editor::mt640pro
