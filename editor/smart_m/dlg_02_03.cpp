// Work offset unit (a coordinate system or six values) and correction unit.
#include "editor/core/line_dialog.h"
#include "editor/smart_m/ok_first.h"

namespace editor::smart_m {
namespace {

constexpr int kSystem = 21211;
constexpr int kSystemCells[] = {21212, 21213, 21214, 21215, 21216, 21217};
constexpr std::string_view kSystems[] = {"", "G54", "G55", "G56", "G57", "G58", "G59"};

constexpr LineField kOffsetFields[] = {
    NameField(21209, 21200, 6, 11),
    EditField(21210, 21201, 17, 10, "Wert2"),
    ComboField(kSystem, 21202, 27, 10, "Wert3", kSystems),
    EditField(21212, 21203, 37, 10, "Wert4"),
    EditField(21213, 21204, 47, 10, "Wert5"),
    EditField(21214, 21205, 57, 10, "Wert6"),
    EditField(21215, 21206, 67, 10, "Wert7"),
    EditField(21216, 21207, 77, 10, "Wert8"),
    EditField(21217, 21208, 87, 10, "Wert9"),
};

constexpr LineField kCorrectionFields[] = {
    NameField(21305, 21300, 6, 11),
    EditField(21306, 21301, 17, 10, "Wert2"),
    EditField(21307, 21302, 27, 10, "Wert3"),
    EditField(21308, 21303, 37, 10, "Wert4"),
    EditField(21309, 21304, 47, 10, "Wert5"),
};

}  // namespace

class DLG_02Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_02Ein",
      .idd = 11042,
      .captionId = 1403,
      .resourceCaption = "AGP",
      .cx = 475,
      .cy = 70,
      .fields = kOffsetFields,
      .keyFilter = KeyFilterForm::Numeric,
      .tabOrder = kOkFirst,
      .layout = {.okX = 185, .cancelX = 240},
  };
  DLG_02Ein() : LineDialog(kSpec) { FieldRule(kSystem, ui::Notify::SelChange, &DLG_02Ein::OnSelchangeSystem); }

 private:
  // A chosen coordinate system leaves the six values unused; the empty entry
  // gives them back.
  void OnSelchangeSystem() {
    TakeAll();
    OnSelchangeChoice(kSystem);
    bool system = !Value(kSystem).empty();
    for (int cell : kSystemCells) Value(cell) = system ? "*" : "";
    EnableFields();
    ShowAll();
  }
};

class DLG_03Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_03Ein",
      .idd = 11041,
      .captionId = 1404,
      .resourceCaption = "KORREKT",
      .cx = 275,
      .cy = 70,
      .fields = kCorrectionFields,
      .keyFilter = KeyFilterForm::Numeric,
      .tabOrder = kOkFirst,
      .layout = {.okX = 85, .cancelX = 140},
  };
  DLG_03Ein() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_02Ein> offsetRegistration;
LineDialogRegistration<DLG_03Ein> correctionRegistration;
}  // namespace

}  // namespace editor::smart_m
