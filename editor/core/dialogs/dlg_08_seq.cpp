// MMS sequence: one measurement. Choosing the measuring pattern presets the
// other nine fields, "*" marking those the pattern does not use.
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kPatterns[] = {"FLA-Z", "FLA-C", "TAS-C", "ERHO-C"};
constexpr std::string_view kMeasureDirections[] = {"REC", "LNK"};

constexpr int kPattern = 3137;

constexpr LineField kFields[] = {
    ComboField(kPattern, 3136, 6, 10, "Wert1", kPatterns).Hint(1494),
    EditField(3147, 3138, 17, 10, "Wert2").Hint(1485),
    EditField(3148, 3139, 27, 10, "Wert3").Hint(1486),
    EditField(3149, 3140, 37, 10, "Wert4").Hint(1488),
    EditField(3150, 3141, 47, 10, "Wert5").Hint(1496),
    ComboField(3151, 3142, 57, 10, "Wert6", kMeasureDirections).Hint(1612),
    EditField(3152, 3143, 67, 10, "Wert7").Hint(1497),
    EditField(3153, 3144, 77, 10, "Wert8").Hint(1498),
    EditField(3154, 3145, 87, 10, "Wert9").Hint(1499),
    EditField(3155, 3146, 97, 10, "Wert10").Hint(1613),
};

// The presets of the nine fields after the pattern, per pattern.
constexpr int kPresetIds[] = {3147, 3148, 3149, 3150, 3151, 3152, 3153, 3154, 3155};
constexpr Preset<9> kPresets[] = {
    {"FLA-Z", {"", "", "", "", "*", "", "*", "", ""}},
    {"FLA-C", {"", "*", "", "", "*", "", "", "", ""}},
    {"TAS-C", {"", "*", "", "", "", "", "", "", ""}},
    {"ERHO-C", {"", "", "", "", "", "*", "", "", ""}},
};

}  // namespace

class DLG_08Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_08Seq",
      .idd = 3012,
      .captionId = 1413,
      .resourceCaption = "MMS Sequenz",
      .cx = 525,
      .cy = 70,
      .fields = kFields,
      .hintBoxId = 3156,
      .hintBoxWidth = 163,
      .layout = {.hintY = 51, .okX = 185, .cancelX = 240},
  };
  DLG_08Seq() : LineDialog(kSpec) { FieldRule(kPattern, ui::Notify::SelChange, &DLG_08Seq::OnSelchangeMeasureType); }

 private:
  // The typed values were taken when the pattern box got the focus.
  void OnSelchangeMeasureType() {
    OnSelchangeChoice(kPattern);
    if (const Preset<9>* preset = FindPreset<9>(kPresets, Value(kPattern))) SetValues(kPresetIds, preset->values);
    ShowAll();
    EnableFields();
  }
};

namespace {
LineDialogRegistration<DLG_08Seq> registration;
}

}  // namespace editor
