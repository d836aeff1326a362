// Blank contour unit (outside or inside contour) and its sequence lines, one
// contour element each: the shape decides which points and the radius apply.
#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kSides[] = {"AUS", "IN"};
constexpr std::string_view kShapes[] = {"LIN", "KGL", "VEX", "KAV"};

constexpr LineField kUnitFields[] = {
    NameField(3158, 3157, 6, 3).Label(8, 10),
    ComboField(3160, 0, 10, 10, "Wert2", kSides),
};

constexpr LineField kSequenceFields[] = {
    ComboField(3162, 3161, 8, 10, "Wert1", kShapes).Hint(1535),
    EditField(3164, 3163, 27, 10, "Wert2").Hint(1614, " X"),
    EditField(3166, 3165, 37, 10, "Wert3").Hint(1614, " Z"),
    EditField(3168, 3167, 47, 10, "Wert4").Hint(1615, " X"),
    EditField(3170, 3169, 57, 10, "Wert5").Hint(1615, " Z"),
    EditField(3172, 3171, 77, 10, "Wert6").Hint(1550),
};

// Per shape: start X, start Z, end X, end Z, radius.
constexpr int kShapeTargets[] = {3164, 3166, 3168, 3170, 3172};
constexpr Preset<5> kShapePresets[] = {
    {"LIN", {"*", "*", "", "", "*"}},
    {"KGL", {"", "", "", "", "*"}},
    {"VEX", {"", "", "", "", ""}},
    {"KAV", {"", "", "", "", ""}},
};

}  // namespace

class DLG_10Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_10Ein",
      .idd = 3013,
      .captionId = 1567,
      .resourceCaption = "ROU",
      .cx = 125,
      .cy = 70,
      .fields = kUnitFields,
  };
  DLG_10Ein() : LineDialog(kSpec) {}
};

class DLG_10Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_10Seq",
      .idd = 3014,
      .captionId = 1568,
      .resourceCaption = "ROU Sequenz",
      .cx = 325,
      .cy = 70,
      .fields = kSequenceFields,
      .hintBoxId = 3173,
      .hintBoxWidth = 163,
      .layout = {.hintY = 51, .okX = 185, .cancelX = 240},
  };
  DLG_10Seq() : LineDialog(kSpec) { FieldRule(3162, ui::Notify::SelChange, &DLG_10Seq::OnSelchangeShapeType); }

 private:
  // Every point and the radius are reset by the shape, whatever was typed.
  void OnSelchangeShapeType() {
    OnSelchangeChoice(3162);
    if (const Preset<5>* preset = FindPreset<5>(kShapePresets, Value(3162))) SetValues(kShapeTargets, preset->values);
    ShowAll();
    EnableFields();
  }
};

namespace {
LineDialogRegistration<DLG_10Ein> unitRegistration;
LineDialogRegistration<DLG_10Seq> sequenceRegistration;
}  // namespace

}  // namespace editor
