// Manual-program unit and its sequence, measurement unit and its sequence.
// The measuring type chooses the entries of the field at 19 and presets the
// fields that the type does not use.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"
#include "editor/core/line_dialog_variant.h"
#include "ui/controls.h"

namespace editor::t2 {
namespace {

constexpr LineField kManualUnitFields[] = {
    NameField(16195, 16194, 6, 3).Label(6, 8).Box(25),
    ComboField(16203, 16196, 29, 10, "Wert2", kZeroOne),
    EditField(16199, 16198, 99, 10, "Wert3"),
    EditField(16201, 16200, 109, 3, "Wert4").Label(109, 10).Box(25),
    ComboField(16202, 0, 112, 3, "Wert5", kZeroOneTwo).Box(25),
};

constexpr std::string_view kSpeedKinds[] = {" ", "V", "S"};
constexpr std::string_view kFeedKinds[] = {" ", "U", "M"};
constexpr LineField kManualSequenceFields[] = {
    EditField(16314, 16315, 17, 10, "Wert1").Whole().Hint(1491, " "),
    EditField(16317, 16316, 27, 10, "Wert2").Hint(1615, "-X"),
    EditField(16319, 16318, 37, 10, "Wert3").Hint(1615, "-Z"),
    EditField(16321, 16320, 47, 9, "Wert4").Label(47, 10).Unsigned().Hint(1550),
    ComboField(16322, 0, 56, 1, "Wert5", kSpeedKinds).Whole().Box(22).Hint(1681),
    EditField(16324, 16323, 57, 9, "Wert6").Label(57, 10).Unsigned().Hint(1682),
    ComboField(16325, 0, 66, 1, "Wert7", kFeedKinds).Whole().Box(22).Hint(1683),
    EditField(16327, 16326, 67, 10, "Wert8").Unsigned().Hint(1525),
    EditField(16331, 16328, 77, 10, "Wert9").Whole().Hint(1526),
    ComboField(16329, 16330, 87, 10, "Wert10", kZeroOneTwo).Whole().Hint(1684),
};

constexpr int kType = 16205;
constexpr int kTypeChoice = 16207;
constexpr std::string_view kTypes[] = {"BEI", "ABS", "EST", "BRT", "VER", "WER", "EXT", "ZKO"};
constexpr LineField kMeasureUnitFields[] = {
    NameField(16204, 16203, 6, 3).Label(6, 10).Box(25),
    ComboField(kType, 0, 10, 3, "Wert2", kTypes).Box(30),
    ComboField(kTypeChoice, 16206, 19, 10, "Wert3", {}),
    EditField(16209, 16208, 29, 10, "Wert4"),
    EditField(16211, 16210, 39, 10, "Wert5"),
    EditField(16213, 16212, 49, 10, "Wert6"),
    EditField(16215, 16214, 59, 10, "Wert7"),
    EditField(16217, 16216, 69, 10, "Wert8"),
    EditField(16219, 16218, 79, 10, "Wert9"),
    EditField(16221, 16220, 89, 10, "Wert10").Whole(),
    EditField(16224, 16222, 99, 3, "Wert11").Label(99, 10).Whole().Box(25),
    ComboField(16158, 0, 102, 3, "Wert12", kZeroOneTwo).Whole().Box(25),
    EditField(16225, 16223, 109, 3, "Wert13").Label(109, 10).Whole().Box(25),
    ComboField(16226, 0, 112, 3, "Wert14", kZeroOneTwo).Whole().Box(25),
};

// The entries of the field at 19 by measuring type; "" for every other type.
constexpr std::string_view kWorkpieces[] = {"WK.1", "WK.2", "WK.3", "WK.4"};
constexpr std::string_view kAxes[] = {"X", "Z"};
constexpr std::string_view kSides[] = {"AUS", "IN"};
struct TypeChoices {
  std::string_view type;
  std::span<const std::string_view> choices;
};
constexpr TypeChoices kTypeChoices[] = {{"WER", kWorkpieces}, {"EXT", kAxes}, {"ZKO", {}}, {"", kSides}};

// Fields the new type does not use: 29 and 39, 49 and 59, 99 and 102, 109 and 112.
constexpr int kTypeTargets[] = {16209, 16211, 16213, 16215, 16224, 16158, 16225, 16226};
constexpr Preset<8> kTypePresets[] = {
    {"WER", {"*", "*", "*", "*", "", "", "*", "*"}},
    {"EXT", {"*", "*", "*", "*", "", "", "*", "*"}},
    {"BEI", {"", "", "*", "*", "", "", "", ""}},
    {"ZKO", {"", "", "", "", "*", "*", "", ""}},
    {"", {"", "", "", "", "", "", "", ""}},
};

constexpr LineField kMeasureSequenceFields[] = {
    EditField(16301, 16300, 17, 10, "Wert1").Whole().Hint(1694),
    EditField(16303, 16302, 27, 10, "Wert2").Hint(1695),
    EditField(16305, 16304, 37, 10, "Wert3").Hint(1696),
    EditField(16307, 16306, 47, 10, "Wert4").Hint(1697),
    EditField(16309, 16308, 57, 10, "Wert5").Hint(1698),
    EditField(16311, 16310, 67, 10, "Wert6").Hint(1699),
    EditField(16313, 16312, 77, 10, "Wert7").Hint(1700),
};

}  // namespace

class DLG_8DEin : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{.className = "DLG_8DEin", .idd = 11019, .captionId = 1593,
                                .resourceCaption = "MES", .cx = 610, .cy = 70, .fields = kMeasureUnitFields};
  DLG_8DEin() : LineDialog(kSpec) { FieldRule(kType, ui::Notify::SelChange, &DLG_8DEin::OnSelchangeMeasureType); }

 protected:
  // Every box is emptied and filled anew; the field at 19 offers the entries
  // of the current type.
  void FillCombos() override {
    for (const LineField& field : Spec().fields)
      if (field.control == FieldControl::Combo) ui::ComboBox(this, field.valueId).ResetContent();
    LineDialog::FillCombos();
    std::span<const std::string_view> choices;
    for (const TypeChoices& row : kTypeChoices)
      if (row.type == Value(kType) || row.type.empty()) {
        choices = row.choices;
        break;
      }
    ui::ComboBox box(this, kTypeChoice);
    for (std::string_view choice : choices) box.AddString(choice);
    SelectByValue(kTypeChoice, Value(kTypeChoice));
  }

 private:
  // Typed text is not read back first: the stored values are shown again.
  void OnSelchangeMeasureType() {
    OnSelchangeChoice(kType);
    Value(kTypeChoice).clear();
    FillCombos();
    SetValues(kTypeTargets, FindPreset<8>(kTypePresets, Value(kType))->values);
    EnableFields();
    ShowAll();
  }
};

// The dialogs without rules of their own are the engine's class on their tables.
namespace {
constexpr LineDialogSpec k8CEin{.className = "DLG_8CEin", .idd = 11018, .captionId = 1600,
                                .resourceCaption = "MNL", .cx = 250, .cy = 70, .fields = kManualUnitFields};
constexpr LineDialogSpec k20Seq{.className = "DLG_20Seq", .idd = 11028, .captionId = 1601,
                                .resourceCaption = "MNL Sequenz", .cx = 480, .cy = 70,
                                .fields = kManualSequenceFields, .hintBoxId = 16332, .hintBoxWidth = 165};
constexpr LineDialogSpec k30Seq{.className = "DLG_30Seq", .idd = 11027, .captionId = 1693,
                                .resourceCaption = "MES Sequenz", .cx = 380, .cy = 70,
                                .fields = kMeasureSequenceFields, .hintBoxId = 16299, .hintBoxWidth = 115};
LineDialogVariant<LineDialog> registration8C(k8CEin);
LineDialogVariant<LineDialog> registration20(k20Seq);
LineDialogVariant<LineDialog> registration30(k30Seq);
LineDialogRegistration<DLG_8DEin> registration8D;
}  // namespace

}  // namespace editor::t2
