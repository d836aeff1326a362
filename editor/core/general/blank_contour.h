// Blank contour unit (outside or inside contour) and its sequence lines, one
// contour element each: the shape decides which points and the radius apply.
// The T Plus editor edits its blank contour lines with these classes under
// its own class names (Renamed specs).
#pragma once
#include <string_view>

#include "editor/core/general/presets.h"
#include "editor/core/line_dialog.h"

namespace editor {

inline constexpr std::string_view kBlankSides[] = {"AUS", "IN"};
inline constexpr std::string_view kBlankShapes[] = {"LIN", "KGL", "VEX", "KAV"};

inline constexpr LineField kBlankUnitFields[] = {
    NameField(3158, 3157, 6, 3).Label(8, 10),
    ComboField(3160, 0, 10, 10, "Wert2", kBlankSides),
};

inline constexpr LineField kBlankSequenceFields[] = {
    ComboField(3162, 3161, 8, 10, "Wert1", kBlankShapes).Hint(1535),
    EditField(3164, 3163, 27, 10, "Wert2").Hint(1614, " X"),
    EditField(3166, 3165, 37, 10, "Wert3").Hint(1614, " Z"),
    EditField(3168, 3167, 47, 10, "Wert4").Hint(1615, " X"),
    EditField(3170, 3169, 57, 10, "Wert5").Hint(1615, " Z"),
    EditField(3172, 3171, 77, 10, "Wert6").Hint(1550),
};

// Per shape: start X, start Z, end X, end Z, radius.
inline constexpr int kBlankShapeTargets[] = {3164, 3166, 3168, 3170, 3172};
inline constexpr Preset<5> kBlankShapePresets[] = {
    {"LIN", {"*", "*", "", "", "*"}},
    {"KGL", {"", "", "", "", "*"}},
    {"VEX", {"", "", "", "", ""}},
    {"KAV", {"", "", "", "", ""}},
};

class DLG_10Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_10Ein",
      .idd = 3013,
      .captionId = 1567,
      .resourceCaption = "ROU",
      .cx = 125,
      .cy = 70,
      .fields = kBlankUnitFields,
  };
  explicit DLG_10Ein(const LineDialogSpec& spec = kSpec) : LineDialog(spec) {}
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
      .fields = kBlankSequenceFields,
      .hintBoxId = 3173,
      .hintBoxWidth = 163,
      .layout = {.hintY = 51, .okX = 185, .cancelX = 240},
  };
  explicit DLG_10Seq(const LineDialogSpec& spec = kSpec) : LineDialog(spec) {
    FieldRule(3162, ui::Notify::SelChange, &DLG_10Seq::OnSelchangeShapeType);
  }

 private:
  // Every point and the radius are reset by the shape, whatever was typed.
  void OnSelchangeShapeType() {
    OnSelchangeChoice(3162);
    if (const Preset<5>* preset = FindPreset<5>(kBlankShapePresets, Value(3162)))
      SetValues(kBlankShapeTargets, preset->values);
    ShowAll();
    EnableFields();
  }
};

}  // namespace editor
