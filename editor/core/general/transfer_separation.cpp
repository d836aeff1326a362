// Transfer unit (a workpiece handed between spindles: the transfer type and
// the choice at 27 decide which fields apply) and the separation unit.
#include "editor/core/general/transfer_separation.h"

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/general/presets.h"
#include "ui/controls.h"

namespace editor {
namespace {

constexpr std::string_view kTransferTypes[] = {"FTL", "WEL", "BEW"};
constexpr std::string_view kSpindleDirections[] = {"1->2", "2->1"};
constexpr std::string_view kSpindles[] = {"1", "2"};

constexpr int kAt17 = 3226;
constexpr int kAt27 = 3227;
constexpr LineField kTransferFields[] = {
    NameField(3213, 3212, 6, 3).Label(6, 10),
    ComboField(3214, 0, 10, 3, "Wert2", kTransferTypes),
    ComboField(kAt17, 3216, 17, 10, "Wert3", kSpindleDirections),
    ComboField(kAt27, 3217, 27, 10, "Wert4", kZeroToFive),
    ComboField(3228, 3218, 37, 10, "Wert5", kZeroOne),
    ComboField(3229, 3219, 47, 10, "Wert6", kZeroOne),
    EditField(3230, 3220, 57, 10, "Wert7"),
    EditField(3231, 3221, 67, 10, "Wert8"),
    EditField(3232, 3222, 77, 10, "Wert9"),
    EditField(3233, 3223, 87, 10, "Wert10"),
    EditField(3234, 3224, 97, 10, "Wert11"),
    EditField(3235, 3225, 107, 10, "Wert12"),
};

// The fields at 17 to 107.
constexpr int kTypeTargets[] = {kAt17, kAt27, 3228, 3229, 3230, 3231, 3232, 3233, 3234, 3235};
constexpr Preset<10> kTypePresets[] = {
    {"FTL", {"1->2", "1", "1", "*", "", "", "", "*", "*", "*"}},
    {"WEL", {"1", "2", "*", "1", "*", "", "", "*", "*", "*"}},
    {"BEW", {"*", "*", "*", "*", "*", "", "", "*", "*", "*"}},
};
// The list of the box at 17 by type; a type not listed keeps it.
struct SpindleList {
  std::string_view type;
  std::span<const std::string_view> entries;
};
constexpr SpindleList kSpindleLists[] = {{"FTL", kSpindleDirections}, {"WEL", kSpindles}};

// The fields at 87, 97 and 107 apply to the choices 3 and 4 at 27 only.
constexpr int kChoiceTargets[] = {3233, 3234, 3235};
constexpr Preset<3> kChoicePresets[] = {
    {"3", {"", "", ""}},
    {"4", {"", "", ""}},
    {"", {"*", "*", "*"}},
};

}  // namespace

class DLG_12Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_12Ein",
      .idd = 3017,
      .captionId = 1571,
      .resourceCaption = "TRS",
      .cx = 625,
      .cy = 70,
      .fields = kTransferFields,
  };
  DLG_12Ein() : LineDialog(kSpec) {
    FieldRule(3214, ui::Notify::SelChange, &DLG_12Ein::OnSelchangeTransferType);
    FieldRule(kAt27, ui::Notify::SelChange, &DLG_12Ein::OnSelchangeTransferChoice);
  }

 private:
  // Nothing is read from the controls first: text typed since the last
  // exchange gives way to the stored values.
  void OnSelchangeTransferType() {
    OnSelchangeChoice(3214);
    for (const SpindleList& list : kSpindleLists) {
      if (list.type != Value(3214)) continue;
      ui::ComboBox box(this, kAt17);
      box.ResetContent();
      for (std::string_view entry : list.entries) box.AddString(entry);
    }
    if (const Preset<10>* preset = FindPreset<10>(kTypePresets, Value(3214))) SetValues(kTypeTargets, preset->values);
    ShowAll();
    EnableFields();
  }
  void OnSelchangeTransferChoice() {
    OnSelchangeChoice(kAt27);
    SetValues(kChoiceTargets, FindPreset<3>(kChoicePresets, Value(kAt27))->values);
    ShowAll();
    EnableFields();
  }
};

namespace {
LineDialogRegistration<DLG_12Ein> transferRegistration;
LineDialogRegistration<DLG_13Ein> separationRegistration;
}  // namespace

}  // namespace editor
