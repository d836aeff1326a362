// Common unit: material and nine workpiece values. The material comes from
// the value list, which opens when the material field gets the focus. The
// fields at 88 and 98 are shown only under a heading; the one at 88 is never
// editable. Tab is dropped: the fields are reached with the mouse.
#include "editor/core/dialogs/material_unit_dialog.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"

namespace editor::t_plus {
namespace {

constexpr int kMaterial = 3013;
constexpr int kAt88 = 3023, kHeading88 = 3021;
constexpr int kAt98 = 3024, kHeading98 = 3022;

constexpr LineField kFields[] = {
    EditField(kMaterial, 3005, 6, 10, "Wert1"),
    EditField(3014, 3006, 18, 10, "Wert2"),
    EditField(3015, 3007, 28, 10, "Wert3"),
    EditField(3016, 3008, 38, 10, "Wert4"),
    EditField(3017, 3009, 48, 10, "Wert5").Whole(),
    EditField(3018, 3010, 58, 10, "Wert6"),
    EditField(3019, 3011, 68, 10, "Wert7"),
    EditField(3020, 3012, 78, 10, "Wert8"),
    EditField(kAt88, kHeading88, 88, 10, "Wert9"),
    EditField(kAt98, kHeading98, 98, 10, "Wert10"),
};

// The form opens with the focus on OK, so that the list opens only when the
// user goes to the material field.
constexpr int kTabOrder[] = {ui::IDOK};

}  // namespace

class DLG_01Ein : public TPlusFilling<MaterialUnitDialog> {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_01Ein",
      .idd = 3001,
      .captionId = 1401,
      .resourceCaption = "Allg. Einheit",
      .cx = FormWidth(kFields),
      .cy = 70,
      .fields = kFields,
      .dropTab = true,
      .tabOrder = kTabOrder,
  };
  DLG_01Ein() : TPlusFilling(kSpec, kMaterial) {}

 protected:
  void EnableFields() override {
    LineDialog::EnableFields();
    GetDlgItem(kAt88).EnableWindow(false);
  }
  // Hidden fields are still blanked and written back on OK.
  void OnInitAdditions() override {
    for (auto [field, heading] : {std::pair{kAt88, kHeading88}, std::pair{kAt98, kHeading98}}) {
      if (!Label(heading).empty()) continue;
      GetDlgItem(field).ShowWindow(ui::SW_HIDE);
      GetDlgItem(heading).ShowWindow(ui::SW_HIDE);
    }
  }
};

namespace {
LineDialogRegistration<DLG_01Ein> registration;
}

}  // namespace editor::t_plus
