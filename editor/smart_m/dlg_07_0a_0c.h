// M code unit, pallet change unit and index unit (two machine layouts, HCN
// and VRX, each with its own pair of cells). The classes and tables are here
// so that a related editor can build its own from them.
#pragma once
#include <array>

#include "editor/core/editor_state.h"
#include "editor/core/line_dialog.h"
#include "editor/smart_m/ok_first.h"
#include "platform/columns.h"
#include "ui/controls.h"
#include "ui/data_exchange.h"
#include "ui/dialog_template.h"

namespace editor::smart_m {

// Three groups of four codes; the columns between the groups are no cell's.
inline constexpr LineField kMCodeFields[] = {
    NameField(21714, 21700, 6, 11),
    EditField(21715, 21701, 17, 4, "Wert2").Box(20),
    EditField(21716, 21702, 21, 8, "Wert3").Box(20).Gap(10),
    EditField(21717, 21703, 29, 8, "Wert4").Box(20),
    EditField(21718, 21704, 37, 8, "Wert5").Box(20),
    EditField(21719, 21705, 45, 8, "Wert6").Box(20),
    EditField(21720, 21706, 59, 8, "Wert7").Box(20).Gap(10),
    EditField(21721, 21707, 67, 8, "Wert8").Box(20),
    EditField(21722, 21708, 75, 8, "Wert9").Box(20),
    EditField(21723, 21709, 83, 8, "Wert10").Box(20),
    EditField(21724, 21710, 97, 8, "Wert11").Box(20).Gap(10),
    EditField(21725, 21711, 105, 8, "Wert12").Box(20),
    EditField(21726, 21712, 113, 8, "Wert13").Box(20),
    EditField(21727, 21713, 121, 8, "Wert14").Box(20),
};

inline constexpr LineField kPalletFields[] = {
    NameField(21902, 21900, 6, 11),
    EditField(21903, 21901, 17, 8, "Wert2").Label(17, 10).Box(55),
};

inline constexpr int kVrx1 = 22012, kVrx2 = 22013, kHcn1 = 22014, kHcn2 = 22015, kHcnRadio = 22016, kVrxRadio = 22017;
inline constexpr int kSideWordIds[] = {16071, 16072, 16073};  // "RECHTS", "LINKS", "KURZ"
inline std::array<std::string_view, 3> g_sideWords;

inline constexpr LineField kIndexFields[] = {
    NameField(22008, 22000, 6, 11),
    EditField(22009, 22001, 17, 12, "Wert2"),
    EditField(22010, 22002, 29, 12, "Wert3"),
    EditField(22011, 22003, 41, 12, "Wert4"),
    EditField(kVrx1, 22004, 53, 12, "Wert5"),
    EditField(kVrx2, 22005, 65, 12, "Wert6"),
    EditField(kHcn1, 22006, 77, 12, "Wert7"),
    ComboField(kHcn2, 22007, 89, 12, "Wert8", g_sideWords),
};
inline constexpr ui::ControlTemplate kLayoutRadios[] = {
    {22018, ui::ControlKind::GroupBox, 345, 44, 65, 19, ""},
    {kHcnRadio, ui::ControlKind::RadioButton, 350, 50, 25, 10, "HCN", ui::style::kGroup},
    {kVrxRadio, ui::ControlKind::RadioButton, 380, 50, 25, 10, "VRX"},
};

class DLG_07Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_07Ein",
      .idd = 11040,
      .captionId = 1411,
      .resourceCaption = "M CODE",
      .cx = 430,
      .cy = 70,
      .fields = kMCodeFields,
      .keyFilter = KeyFilterForm::AllWholeNumber,
      .tabOrder = kOkFirst,
      .layout = {.okX = 163, .cancelX = 218},
  };
  DLG_07Ein() : LineDialog(kSpec) {}
};

class DLG_0AEin : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_0AEin",
      .idd = 11039,
      .captionId = 1414,
      .resourceCaption = "PAL-WECH",
      .cx = 135,
      .cy = 70,
      .fields = kPalletFields,
      .keyFilter = KeyFilterForm::AllWholeNumber,
      .tabOrder = kOkFirst,
      .layout = {.okX = 15, .cancelX = 70},
  };
  DLG_0AEin() : LineDialog(kSpec) {}
};

class DLG_0CEin : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_0CEin",
      .idd = 11038,
      .captionId = 1415,
      .resourceCaption = "INDEXIER",
      .cx = 425,
      .cy = 70,
      .fields = kIndexFields,
      .keyFilter = KeyFilterForm::Numeric,
      .extraControls = kLayoutRadios,
      .tabOrder = kOkFirst,
      .layout = {.okX = 160, .cancelX = 215},
  };
  explicit DLG_0CEin(const LineDialogSpec& spec = kSpec) : LineDialog(spec) {
    for (std::size_t i = 0; i < g_sideWords.size(); ++i) g_sideWords[i] = Text2(kSideWordIds[i]);
    On(kHcnRadio, ui::Notify::Clicked, [this] { OnHcn(); });
    On(kVrxRadio, ui::Notify::Clicked, [this] { OnVrx(); });
  }

 protected:
  void DoDataExchange(ui::DataExchange& dx) override {
    LineDialog::DoDataExchange(dx);
    ui::DDX_Radio(dx, kHcnRadio, m_layout);
  }
  // The layout follows the unused cells: "*" in the VRX pair means HCN, in
  // the HCN pair VRX (the later rule wins).
  void EnableFields() override {
    LineDialog::EnableFields();
    if (Value(kVrx1) == "*") m_layout = 0;
    if (Value(kVrx2) == "*") m_layout = 0;
    if (Value(kHcn1) == "*") m_layout = 1;
    if (Value(kHcn2) == "*") m_layout = 1;
    ShowAll();
  }
  void FillCombos() override {
    ui::ComboBox(this, kHcn2).ResetContent();
    LineDialog::FillCombos();
  }
  // The other layout's pair is written as "*".
  void OnOKAdditions() override {
    for (std::size_t column : m_layout == 0 ? std::array<std::size_t, 2>{53, 65} : std::array<std::size_t, 2>{77, 89})
      platform::WriteField(m_dataLine, column, 12, "*");
  }

 private:
  void OnHcn() {
    TakeAll();
    Value(kVrx1) = Value(kVrx2) = "*";
    Value(kHcn1).clear();
    Value(kHcn2) = Text2(kSideWordIds[0]);
    LineDialog::EnableFields();
    FillCombos();
    ShowAll();
  }
  void OnVrx() {
    TakeAll();
    Value(kVrx1).clear();
    Value(kVrx2).clear();
    Value(kHcn1) = Value(kHcn2) = "*";
    LineDialog::EnableFields();
    ShowAll();
  }
  int m_layout = 0;
};


}  // namespace editor::smart_m
