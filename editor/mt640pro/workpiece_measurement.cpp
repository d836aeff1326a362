// Workpiece measurement unit and its sequence lines: the Matrix I dialogs on
// this control's narrower lines (no fields at 85 and 90 in the unit, none at
// 47 in a sequence).
#include "editor/core/field_deltas.h"
#include "editor/core/general/workpiece_measurement.h"

namespace editor::mt640pro {

class DLG_11Ein : public ToolListDialog {
  using Parent = editor::DLG_11Ein;

 public:
  static constexpr auto kUnitFields = Without(Parent::kUnitFields, {3192, 3194});
  static constexpr auto kUnitTabOrder = Without(Parent::kUnitTabOrder, {3192, 3194});
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = Parent::kSpec;
    spec.cx = 520;
    spec.fields = kUnitFields;
    spec.tabOrder = kUnitTabOrder;
    spec.layout.okX = 208;
    spec.layout.cancelX = 262;
    return spec;
  }();
  DLG_11Ein() : ToolListDialog(kSpec, measurement::kToolGroups) {}
};

class DLG_11Seq : public measurement::SequenceDialog<11> {
  using Parent = editor::DLG_11Seq;
  static constexpr int kStartC = 3211;

 public:
  static constexpr auto kSequenceFields = Without(Parent::kSequenceFields, {kStartC});
  static constexpr auto kPatternTargets = Without(Parent::kPatternTargets, {kStartC});
  static constexpr auto kPatternPresets = WithoutTarget(Parent::kPatternPresets, Parent::kPatternTargets, kStartC);
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = Parent::kSpec;
    spec.cx = 560;
    spec.fields = kSequenceFields;
    return spec;
  }();
  DLG_11Seq() : SequenceDialog(kSpec, kPatternTargets, kPatternPresets) {}
};

namespace {
LineDialogRegistration<DLG_11Ein> unitRegistration;
LineDialogRegistration<DLG_11Seq> sequenceRegistration;
}  // namespace

}  // namespace editor::mt640pro
