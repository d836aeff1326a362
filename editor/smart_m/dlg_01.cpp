// Common unit (material, mode) and its offset sequence lines.
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/core/pickers.h"
#include "editor/smart_m/ok_first.h"
#include "ui/windows_codes.h"

namespace editor::smart_m {
namespace {

constexpr int kMaterial = 21107, kMode = 21110;
constexpr int kModeCells[] = {21111, 21112, 21113};
constexpr int kModeWordIds[] = {16051, 16052, 16053};  // "AUS", "5*2", "KORREKT"
constexpr int kFiveTimesTwo = 16052;

// The mode words of the loaded language, set before each dialog fills its lists.
std::array<std::string_view, 3> g_modeWords;

constexpr LineField kUnitFields[] = {
    EditField(kMaterial, 21100, 6, 11, "Wert1").NoTabStop(),
    EditField(21108, 21101, 17, 14, "Wert2"),
    ComboField(21109, 21102, 31, 13, "Wert3", kZeroOne),
    ComboField(kMode, 21103, 44, 16, "Wert4", g_modeWords).Box(55),
    EditField(21111, 21104, 60, 13, "Wert5").Box(55),
    EditField(21112, 21105, 73, 10, "Wert6"),
    EditField(21113, 21106, 83, 10, "Wert7"),
};

constexpr LineField kSequenceFields[] = {
    EditField(21118, 21114, 17, 10, "Wert1").NoTabStop().Hint(1485),
    EditField(21119, 21115, 27, 10, "Wert2").Hint(1486),
    EditField(21120, 21116, 37, 10, "Wert3").Hint(1487),
    EditField(21121, 21117, 47, 10, "Wert4").Hint(1488),
};

}  // namespace

class DLG_01Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_01Ein",
      .idd = 11052,
      .captionId = 1401,
      .resourceCaption = "Allg Einh",
      .cx = 395,
      .cy = 70,
      .fields = kUnitFields,
      .keyFilter = KeyFilterForm::Numeric,
      .dropTab = true,
      .tabOrder = kOkFirst,
      .layout = {.okX = 135, .cancelX = 190},
  };
  DLG_01Ein() : LineDialog(kSpec) {
    for (std::size_t i = 0; i < g_modeWords.size(); ++i) g_modeWords[i] = Text2(kModeWordIds[i]);
    FieldRule(kMaterial, ui::Notify::SetFocus, &DLG_01Ein::OnSetfocusMaterial);
    FieldRule(kMode, ui::Notify::SelChange, &DLG_01Ein::OnSelchangeMode);
  }

 private:
  void OnSetfocusMaterial() {
    OnSetfocusField(kMaterial);
    TakeAll();
    DLG_Liste list;
    g_listKind = "MAT";
    list.m_kind = " MAT";
    if (RunFocusPicker(kMaterial, list) != ui::IDOK) return;
    Value(kMaterial) = list.m_result;
    ShowAll();
  }
  // Only the mode "5*2" uses the three cells after it.
  void OnSelchangeMode() {
    TakeAll();
    OnSelchangeChoice(kMode);
    bool used = Value(kMode) == Text2(kFiveTimesTwo);
    for (int cell : kModeCells) Value(cell) = used ? "" : "*";
    EnableFields();
    ShowAll();
  }
};

class DLG_01Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_01Seq",
      .idd = 11051,
      .captionId = 1402,
      .resourceCaption = "Allg. Sequenz",
      .cx = 225,
      .cy = 70,
      .fields = kSequenceFields,
      .keyFilter = KeyFilterForm::Numeric,
      .dropTab = true,
      .hintBoxId = 21122,
      .hintBoxWidth = 85,
      .tabOrder = kOkFirst,
      .layout = {.hintY = 51, .okX = 105, .cancelX = 160},
  };
  DLG_01Seq() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_01Ein> unitRegistration;
LineDialogRegistration<DLG_01Seq> sequenceRegistration;
}  // namespace

}  // namespace editor::smart_m
