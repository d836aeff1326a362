// M-code, transfer and sub-program units.
#include "editor/core/dialogs/m_code_fields.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"

namespace editor::t_plus {
namespace {

constexpr std::string_view kTransferTypes[] = {"FTL", "WEL", "BEW", "FTLi"};
constexpr std::string_view kSpindleDirections[] = {"1->2", "2->1"};
constexpr int kTransferType = 6079;
constexpr int kDirection = 6082;
constexpr LineField kTransferFields[] = {
    NameField(6073, 6072, 6, 3).Label(8, 9),
    // Four columns, so that "FTLi" is read and written whole (column 13 is no
    // other field's).
    ComboField(kTransferType, 0, 10, 4, "Wert2", kTransferTypes),
    EditField(6081, 6075, 17, 10, "Wert3").Whole(),
    ComboField(kDirection, 6076, 27, 10, "Wert4", {}),  // the directions by the type
    EditField(6083, 6077, 37, 10, "Wert5").Whole(),
    EditField(6084, 6078, 47, 10, "Wert6").Whole(),
    EditField(6085, 6080, 57, 10, "Wert7").Whole(),
};

constexpr LineField kSubProgramFields[] = {
    NameField(3107, 3104, 6, 11),
    EditField(3108, 3105, 17, 10, "Wert2").Whole(),
    EditField(3109, 3106, 27, 10, "Wert3").Whole(),
};

}  // namespace

class DLG_03Ein : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = MCodeUnitSpec("DLG_03Ein", 3005);
  DLG_03Ein() : TPlusDialog(kSpec) {}
};

// The direction of a spindle transfer ("FTL", "FTLi"); none for the others,
// and the field is left out for a "BEW" transfer.
class DLG_08Ein : public RefillingDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_08Ein",
      .idd = 11009,
      .captionId = 1571,
      .resourceCaption = "TRS Einheit",
      .cx = FormWidth(kTransferFields),
      .cy = 70,
      .fields = kTransferFields,
  };
  DLG_08Ein() : RefillingDialog(kSpec) {
    FieldRule(kTransferType, ui::Notify::SelChange, &DLG_08Ein::OnSelchangeTransferType);
  }

 protected:
  void FillCombos() override {
    RefillingDialog::FillCombos();
    const std::string& type = Value(kTransferType);
    if (type != "FTL" && type != "FTLi") return;
    ui::ComboBox box(this, kDirection);
    for (std::string_view entry : kSpindleDirections) box.AddString(entry);
    SelectFilled(kDirection, Value(kDirection));
  }
  void EnableFields() override {
    LineDialog::EnableFields();
    if (Value(kTransferType) != "BEW") return;
    GetDlgItem(kDirection).EnableWindow(false);
    ui::ComboBox(this, kDirection).ResetContent();
    Value(kDirection).clear();
  }

 private:
  void OnSelchangeTransferType() {
    OnSelchangeChoice(kTransferType);
    ui::ComboBox(this, kDirection).ResetContent();
    Value(kDirection).clear();
    FillCombos();
    EnableFields();
  }
};

class DLG_0BEin : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_0BEin",
      .idd = 3009,
      .captionId = 1407,
      .resourceCaption = "U-Prog Einheit",
      .cx = FormWidth(kSubProgramFields),
      .cy = 70,
      .fields = kSubProgramFields,
      .keyFilter = KeyFilterForm::AllWholeNumber,
  };
  DLG_0BEin() : TPlusDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_03Ein> mCodeRegistration;
LineDialogRegistration<DLG_08Ein> transferRegistration;
LineDialogRegistration<DLG_0BEin> subProgramRegistration;
}  // namespace

}  // namespace editor::t_plus
