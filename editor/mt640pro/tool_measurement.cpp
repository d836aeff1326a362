// TRS unit (a transfer type, whose head choice only the FTL types have) and
// the tool measurement unit (one tool from the machine's tool list).
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/field_deltas.h"
#include "editor/core/general/tool_measurement.h"

namespace editor::mt640pro {
namespace {

constexpr std::string_view kTrsTypes[] = {"FTL", "WEL", "BEW", "FTLi"};
constexpr std::string_view kHeads[] = {"1->2", "2->1"};

constexpr int kType = 6138;
constexpr int kHead = 24267;

constexpr LineField kTrsFields[] = {
    NameField(6137, 6136, 6, 3).Label(8, 9),
    ComboField(kType, 0, 10, 4, "Wert2", kTrsTypes).Box(35),
    EditField(6140, 6139, 17, 10, "Wert3").Whole(),
    ComboField(kHead, 24266, 27, 10, "Wert4", kHeads),
    EditField(24269, 24268, 37, 10, "Wert5").Whole(),
    EditField(6142, 6141, 47, 10, "Wert6").Whole(),
    EditField(6144, 6143, 57, 10, "Wert7").Whole(),
};

bool HasHeads(std::string_view type) { return type == "FTL" || type == "FTLi"; }

}  // namespace

class DLG_12Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_12Ein",
      .idd = 11332,
      .captionId = 1571,
      .resourceCaption = "TRS",
      .cx = 330,
      .cy = 70,
      .fields = kTrsFields,
  };
  DLG_12Ein() : LineDialog(kSpec) { FieldRule(kType, ui::Notify::SelChange, &DLG_12Ein::OnSelchangeTrsType); }

 protected:
  void FillCombos() override {
    ui::ComboBox(this, kType).ResetContent();
    ui::ComboBox(this, kHead).ResetContent();
    LineDialog::FillCombos();
    if (!HasHeads(Value(kType))) ui::ComboBox(this, kHead).ResetContent();
  }
  // A BEW transfer has no head: OK blanks its columns.
  void EnableFields() override {
    LineDialog::EnableFields();
    if (Value(kType) != "BEW") return;
    GetDlgItem(kHead).EnableWindow(false);
    ui::ComboBox(this, kHead).ResetContent();
    Value(kHead).clear();
  }

 private:
  // The edit fields keep what was typed in them.
  void OnSelchangeTrsType() {
    OnSelchangeChoice(kType);
    Value(kHead).clear();
    FillCombos();
    EnableFields();
  }
};

// The Matrix I unit without the fields at 85 and 90: a tool choice clears
// nothing beside the tool's cells, and the read-only tool cell is the last
// in the tab order.
class DLG_14Ein : public ToolListDialog {
  using Parent = editor::DLG_14Ein;

 public:
  // Narrower boxes; the tool cell is a tab stop.
  static constexpr LineField kChangedFields[] = {
      ComboField(3136, 3220, 17, 8, "Wert2", kYesNo).Box(20),
      ReadOnlyField(3222, 3221, 25, 10),
      ComboField(3232, 3231, 100, 10, "Wert9", kZeroOneTwo).Box(20),
  };
  static constexpr auto kUnitFields = Without(Replacing(Parent::kUnitFields, kChangedFields), {3227, 3230});
  static constexpr ToolGroup kToolGroups[] = {[] {
    ToolGroup tools = Parent::kToolGroups[0];
    tools.clearedId = 0;
    return tools;
  }()};
  static constexpr auto kUnitTabOrder = Appending(Without(Parent::kUnitTabOrder, {3227, 3230}), {3222});
  static constexpr LineDialogSpec kSpec = [] {
    LineDialogSpec spec = Parent::kSpec;
    spec.cx = 375;
    spec.fields = kUnitFields;
    spec.tabOrder = kUnitTabOrder;
    return spec;
  }();
  DLG_14Ein() : ToolListDialog(kSpec, kToolGroups) {}
};

namespace {
LineDialogRegistration<DLG_12Ein> transferRegistration;
LineDialogRegistration<DLG_14Ein> unitRegistration;
}  // namespace

}  // namespace editor::mt640pro
