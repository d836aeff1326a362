// Turning unit lines 10 to 18: the unit word, the machining side and the
// unit's own fields. The choice at 16 of the bar, thread, groove and
// drilling units decides which other fields apply.
#include "editor/matrix_i/turning_units.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"
#include "editor/t_plus/dialogs/turning_unit_fields.h"

namespace editor::t_plus {
namespace {

constexpr std::string_view kZeroOne[] = {"0", "1"};
constexpr int kBarSide = 6088, kBarKind = 6090;
constexpr LineField kBar[] = {
    UnitWord(6087, 6086),
    Side(kBarSide),
    Kind(kBarKind, 6089, "Wert3", kZeroOne),  // and "2" on an "IN" side
    TurningCell(6093, 6091, 19, "Wert4"),
    TurningCell(6094, 6092, 29, "Wert5"),
    TurningCell(6097, 6095, 59, "Wert6").Whole(),
    TurningCell(6098, 6096, 69, "Wert7").Whole(),
    TurningCell(6101, 6099, 79, "Wert8"),
    TurningCell(6102, 6100, 89, "Wert9"),
    ToolNumber(6105, 6103, 99, "Wert10"),
    ToolLetters(6106, 103, "Wert11"),
    ToolNumber(6107, 6104, 109, "Wert12"),
    ToolLetters(6108, 113, "Wert13"),
};

constexpr LineField kCopy[] = {
    UnitWord(6110, 6109),
    Side(6111),
    TurningCell(6115, 6114, 19, "Wert4"),
    TurningCell(6117, 6116, 29, "Wert5"),
    TurningCell(6119, 6118, 39, "Wert6"),
    TurningCell(6121, 6120, 49, "Wert7"),
    TurningCell(6123, 6122, 59, "Wert8").Whole(),
    TurningCell(6125, 6124, 69, "Wert9").Whole(),
    TurningCell(6127, 6126, 79, "Wert10"),
    TurningCell(6129, 6128, 89, "Wert11"),
    ToolNumber(6132, 6130, 99, "Wert12"),
    ToolLetters(6133, 103, "Wert13"),
    ToolNumber(6134, 6131, 109, "Wert14"),
    ToolLetters(6135, 113, "Wert15"),
};

constexpr LineField kChamfer[] = {
    UnitWord(6137, 6136),
    Side(6138),
    Kind(6140, 6139, "Wert3", kZeroOne),
    TurningCell(6142, 6141, 59, "Wert6").Whole(),
    TurningCell(6144, 6143, 69, "Wert7").Whole(),
    TurningCell(6146, 6145, 79, "Wert8"),
    TurningCell(6148, 6147, 89, "Wert9"),
    ToolNumber(6150, 6149, 99, "Wert10"),
    ToolLetters(6151, 103, "Wert11"),
    ToolNumber(6153, 6152, 109, "Wert12"),
    ToolLetters(6154, 113, "Wert13"),
};

constexpr LineField kCut[] = {
    UnitWord(6171, 6170),
    FaceSide(6172),
    TurningCell(6174, 6173, 59, "Wert6").Whole(),
    TurningCell(6176, 6175, 69, "Wert7").Whole(),
    TurningCell(6178, 6177, 79, "Wert8"),
    TurningCell(6180, 6179, 89, "Wert9"),
    ToolNumber(6182, 6181, 99, "Wert10"),
    ToolLetters(6183, 103, "Wert11"),
    ToolNumber(6185, 6184, 109, "Wert12"),
    ToolLetters(6186, 113, "Wert13"),
};

constexpr std::string_view kThreadKinds[] = {"0", "1", "2", "0i", "1i", "2i"};
constexpr int kThreadKind = 6203, kThreadAt69 = 6215, kThreadAt89 = 6219;
constexpr LineField kThread[] = {
    UnitWord(6200, 6199),
    Side(6201),
    Kind(kThreadKind, 6202, "Wert3", kThreadKinds),
    TurningCell(6205, 6204, 19, "Wert4"),
    TurningCell(6207, 6206, 29, "Wert5"),
    TurningCell(6209, 6208, 39, "Wert6").Whole(),
    TurningCell(6211, 6210, 49, "Wert7").Whole(),
    TurningCell(6213, 6212, 59, "Wert8"),
    TurningCell(kThreadAt69, 6214, 69, "Wert9").Whole(),
    TurningCell(6217, 6216, 79, "Wert10").Whole(),
    TurningCell(kThreadAt89, 6218, 89, "Wert11"),
    ToolNumber(6221, 6220, 99, "Wert12"),
    ToolLetters(6222, 103, "Wert13"),
};
constexpr int kThreadTargets[] = {kThreadAt69, kThreadAt89};
constexpr Preset<2> kThreadPresets[] = {{"0", {"", "*"}}, {"0i", {"", "*"}}, {"", {"*", ""}}};

constexpr std::string_view kGrooveKinds[] = {"0", "1", "2", "3", "4", "5"};
constexpr int kGrooveKind = 6236;
constexpr LineField kGroove[] = {
    UnitWord(6233, 6232),
    Side(6234),
    Kind(kGrooveKind, 6235, "Wert3", kGrooveKinds),
    TurningCell(6238, 6237, 19, "Wert4").Whole(),
    TurningCell(6240, 6239, 29, "Wert5"),
    TurningCell(6242, 6241, 39, "Wert6"),
    TurningCell(6244, 6243, 49, "Wert7"),
    TurningCell(6246, 6245, 59, "Wert8").Whole(),
    TurningCell(6248, 6247, 69, "Wert9").Whole(),
    TurningCell(6250, 6249, 79, "Wert10"),
    TurningCell(6252, 6251, 89, "Wert11"),
    ToolNumber(6254, 6253, 99, "Wert12"),
    ToolLetters(6255, 103, "Wert13"),
    ToolNumber(6224, 6223, 109, "Wert14"),
    ToolLetters(6225, 113, "Wert15"),
};
// Columns 39, 49, 59, 99 and 103.
constexpr int kGrooveTargets[] = {6242, 6244, 6246, 6254, 6255};
constexpr Preset<5> kGroovePresets[] = {
    {"0", {"", "*", "*", "*", "*"}},
    {"4", {"*", "", "*", "*", "*"}},
    {"5", {"*", "", "*", "*", "*"}},
    {"", {"", "", "", "", ""}},
};

constexpr std::string_view kDrillKinds[] = {"0", "1", "2", "3", "4", "0i", "1i", "2i", "3i", "4i"};
constexpr int kDrillKind = 6280;
constexpr LineField kDrill[] = {
    UnitWord(6277, 6276),
    FaceSide(6278),
    Kind(kDrillKind, 6279, "Wert3", kDrillKinds),
    TurningCell(6282, 6281, 19, "Wert4"),
    TurningCell(6284, 6283, 29, "Wert5"),
    TurningCell(6286, 6285, 39, "Wert6"),
    TurningCell(6288, 6287, 49, "Wert7"),
    TurningCell(6290, 6289, 79, "Wert8").Whole(),
    TurningCell(6292, 6291, 89, "Wert9"),
    ToolNumber(6294, 6293, 99, "Wert10"),
    ToolLetters(6295, 103, "Wert11").Alphanumeric(),
};
// Columns 29, 39 and 49.
constexpr int kDrillTargets[] = {6284, 6286, 6288};
constexpr Preset<3> kDrillPresets[] = {{"3", {"*", "*", "*"}}, {"3i", {"*", "*", "*"}}, {"", {"", "", ""}}};

constexpr LineField kTapping[] = {
    UnitWord(6302, 6301),
    FaceSide(6303),
    TurningCell(6305, 6304, 19, "Wert4"),
    TurningCell(6307, 6306, 29, "Wert5"),
    TurningCell(6309, 6308, 79, "Wert6").Whole(),
    ToolNumber(6311, 6310, 99, "Wert10"),
    ToolLetters(6312, 103, "Wert11"),
};

constexpr LineField kManual[] = {
    NameField(6314, 6313, 6, 3).Label(8, 6),
    TurningCell(6316, 6315, 17, "Wert2").Whole(),
    TurningCell(6318, 6317, 67, "Wert3").Whole(),
    ToolNumber(6320, 6319, 87, "Wert4"),
    ToolLetters(6321, 91, "Wert5"),
};

}  // namespace

// The third kind "2" is offered only on the side "IN" (exactly; not "INi").
class DLG_10Ein : public RefillingDialog {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_10Ein", 11010, 1575, "Welle Einheit", kBar);
  DLG_10Ein() : RefillingDialog(kSpec) { FieldRule(kBarSide, ui::Notify::SelChange, &DLG_10Ein::OnSelchangeSide); }

 protected:
  void FillCombos() override {
    RefillingDialog::FillCombos();
    if (Value(kBarSide) != "IN") return;
    ui::ComboBox(this, kBarKind).AddString("2");
    SelectFilled(kBarKind, Value(kBarKind));
  }

 private:
  // The boxes are not shown again: what is typed in the other fields stays.
  void OnSelchangeSide() {
    OnSelchangeChoice(kBarSide);
    Value(kBarKind).clear();
    FillCombos();
    EnableFields();
  }
};

class DLG_11Ein : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_11Ein", 11011, 1577, "Kopie Einheit", kCopy);
  DLG_11Ein() : TPlusDialog(kSpec) {}
};

class DLG_12Ein : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_12Ein", 11012, 1578, "Fase Einheit", kChamfer);
  DLG_12Ein() : TPlusDialog(kSpec) {}
};

class DLG_13Ein : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_13Ein", 11014, 1580, "Schnitt Einheit", kCut);
  DLG_13Ein() : TPlusDialog(kSpec) {}
};

// Kinds "0" and "0i" use the field at 69, the others the one at 89.
class DLG_14Ein : public KindRuleUnit<2> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_14Ein", 11016, 1582, "Gewinde Einheit", kThread);
  DLG_14Ein() : KindRuleUnit(kSpec, kThreadKind, kThreadTargets, kThreadPresets) {}
};

class DLG_15Ein : public KindRuleUnit<5> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_15Ein", 11018, 1584, "Einstich Einheit", kGroove);
  DLG_15Ein() : KindRuleUnit(kSpec, kGrooveKind, kGrooveTargets, kGroovePresets) {}
};

class DLG_16Ein : public KindRuleUnit<3> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_16Ein", 11020, 1586, "T.Bohren Einheit", kDrill);
  DLG_16Ein() : KindRuleUnit(kSpec, kDrillKind, kDrillTargets, kDrillPresets) {}
};

// The Matrix I tapping unit with this line's thread field: on a "GBO" unit
// the field at 19 opens the thread picker, then the focus goes to 29. The
// picker's OK shows every stored value again, over what was typed.
class DLG_17Ein : public TPlusFilling<DLG_37Ein> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_17Ein", 11022, 1588, "T.Gewindebohren Einheit", kTapping);
  DLG_17Ein() : TPlusFilling(kSpec, false, {.column = 19, .afterColumn = 29, .unitName = "GBO"}) {}
};

// Digits in every field but the letters at 91, also under a focus name
// left by an earlier dialog.
class DLG_18Ein : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      UnitSpec("DLG_18Ein", 11023, 1600, "MNL Einheit", kManual, KeyClass::WholeNumber);
  DLG_18Ein() : TPlusDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_10Ein> barRegistration;
LineDialogRegistration<DLG_11Ein> copyRegistration;
LineDialogRegistration<DLG_12Ein> chamferRegistration;
LineDialogRegistration<DLG_13Ein> cutRegistration;
LineDialogRegistration<DLG_14Ein> threadRegistration;
LineDialogRegistration<DLG_15Ein> grooveRegistration;
LineDialogRegistration<DLG_16Ein> drillRegistration;
LineDialogRegistration<DLG_17Ein> tappingRegistration;
LineDialogRegistration<DLG_18Ein> manualRegistration;
}  // namespace

}  // namespace editor::t_plus
