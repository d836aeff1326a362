// Milling unit lines 20 to 28: the unit word at 6, the milling type at 10 and
// the unit's own fields. Every unit but FNL hands its milling type to the main
// block dialog (g_millTypeNew, g_millTypeOld), which rebuilds the sequence
// part when the type changed; the KRS unit also chooses its title row.
#include <array>
#include <iterator>

#include "editor/matrix_i/turning_units.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"
#include "editor/t_plus/dialogs/turning_unit_fields.h"
#include "editor/t_plus/t_plus_state.h"

namespace editor::t_plus {
namespace {

// The milling types, by unit.
constexpr std::string_view kPointTypes[] = {"AUS", "AUSi", "PLA", "PLAi", "HNT", "HNTi", "aus", "ausi", "pla", "plai"};
constexpr std::string_view kLineTypes[] = {"AUS",  "AUSi", "IN",  "INi",  "PLA", "PLAi",
                                           "HNT",  "HNTi", "aus", "ausi", "pla", "plai"};
constexpr std::string_view kFaceTypes[] = {"AUS", "AUSi", "PLA", "PLAi", "HNT", "HNTi"};

constexpr int kTypeColumn = 10;
// Six columns: the choices run to four, the rest is blank.
constexpr LineField MillingType(int id, std::span<const std::string_view> types) {
  return ComboField(id, 0, kTypeColumn, 6, "Wert2", types);
}

constexpr std::string_view kZeroOne[] = {"0", "1"};
constexpr std::string_view kZeroToTwo[] = {"0", "1", "2"};

constexpr std::string_view kDrillKinds[] = {"0", "1", "2", "3", "4", "5", "0i", "1i", "2i", "3i", "4i", "5i"};
constexpr int kDrillKind = 6362;
constexpr LineField kDrill[] = {
    UnitWord(6359, 6358),
    MillingType(6360, kPointTypes),
    Kind(kDrillKind, 6361, "Wert3", kDrillKinds),
    TurningCell(6364, 6363, 19, "Wert4"),
    TurningCell(6366, 6365, 29, "Wert5"),
    TurningCell(6368, 6367, 39, "Wert6"),
    TurningCell(6370, 6369, 49, "Wert7"),
    TurningCell(6372, 6371, 59, "Wert8"),
    TurningCell(6374, 6373, 79, "Wert9").Whole(),
    TurningCell(6297, 6296, 89, "Wert10"),
    ToolNumber(6376, 6375, 99, "Wert11"),
    ToolLetters(6377, 103, "Wert12"),
};
// Columns 39, 49 and 59.
constexpr int kDrillTargets[] = {6368, 6370, 6372};
constexpr Preset<3> kDrillPresets[] = {{"3", {"*", "*", "*"}},
                                       {"5", {"*", "*", "*"}},
                                       {"3i", {"*", "*", "*"}},
                                       {"5i", {"*", "*", "*"}},
                                       {"", {"", "", ""}}};

constexpr int kTapKind = 6382;
constexpr LineField kTap[] = {
    UnitWord(6379, 6378),
    MillingType(6380, kPointTypes),
    Kind(kTapKind, 6381, "Wert3", kZeroOne),
    TurningCell(6384, 6383, 19, "Wert4"),  // the thread designation
    TurningCell(6386, 6385, 29, "Wert5"),
    TurningCell(6389, 6387, 39, "Wert6"),
    TurningCell(6388, 6390, 49, "Wert7"),
    TurningCell(6392, 6391, 79, "Wert8").Whole(),
    TurningCell(6394, 6393, 89, "Wert9"),
    ToolNumber(6396, 6395, 99, "Wert10"),
    ToolLetters(6397, 103, "Wert11"),
};
// Column 89 is used by kind "1" only.
constexpr int kTapTargets[] = {6394};
constexpr Preset<1> kTapPresets[] = {{"1", {""}}, {"", {"*"}}};

constexpr LineField kBore[] = {
    UnitWord(6399, 6398),
    MillingType(6400, kPointTypes),
    Kind(6402, 6401, "Wert3", kZeroToTwo),
    TurningCell(6404, 6403, 19, "Wert4"),
    TurningCell(6406, 6405, 29, "Wert5"),
    TurningCell(6408, 6407, 79, "Wert6").Whole(),
    TurningCell(6410, 6409, 89, "Wert7"),
    ToolNumber(6412, 6411, 99, "Wert8"),
    ToolLetters(6413, 103, "Wert9"),
};

constexpr int kFaceType = 6561, kFaceKind = 6563, kFaceAt47 = 6569;
constexpr LineField kFace[] = {
    UnitWord(6560, 6559),
    MillingType(kFaceType, kFaceTypes),
    Kind(kFaceKind, 6562, "Wert3", kZeroOne),  // and "2", "3" for an outer type
    TurningCell(6565, 6564, 19, "Wert4"),
    TurningCell(6567, 6566, 29, "Wert5"),
    ComboField(kFaceAt47, 0, 47, 1, "Wert6", kZeroToTwo).Whole().Box(20),
    TurningCell(6571, 6570, 49, "Wert7"),
    TurningCell(6573, 6572, 59, "Wert8").Whole(),
    TurningCell(6575, 6574, 69, "Wert9").Whole(),
    TurningCell(6577, 6576, 79, "Wert10"),
    TurningCell(6580, 6578, 89, "Wert11"),
    ToolNumber(6581, 6579, 99, "Wert12"),
    ToolLetters(6582, 103, "Wert13"),
    ToolNumber(6583, 6584, 109, "Wert14"),
    ToolLetters(6585, 113, "Wert15"),
};

constexpr LineField kLineMiddle[] = {
    UnitWord(6464, 6463),
    MillingType(6465, kLineTypes),
    TurningCell(6467, 6466, 19, "Wert3"),
    TurningCell(6469, 6468, 29, "Wert4"),
    TurningCell(6471, 6470, 39, "Wert5"),
    TurningCell(6473, 6472, 49, "Wert6").Whole(),
    TurningCell(6475, 6474, 59, "Wert7").Whole(),
    TurningCell(6477, 6476, 69, "Wert8"),
    TurningCell(6479, 6478, 79, "Wert9"),
    ToolNumber(6481, 6480, 89, "Wert10"),
    ToolLetters(6483, 93, "Wert11"),
    ToolNumber(6484, 6482, 99, "Wert12"),
    ToolLetters(6485, 103, "Wert13"),
};

// The right and left line units: one layout, their own control ids.
struct LineSideIds {
  int headings[11];  // at 6, 19, 29, 39, 49, 59, 69, 79, 89, 99, 109
  int values[14];    // the unit word, then Wert2 to Wert14
};
constexpr std::array<LineField, 14> LineSideFields(const LineSideIds& ids) {
  const int* h = ids.headings;
  const int* v = ids.values;
  return {
      UnitWord(v[0], h[0]),
      MillingType(v[1], kLineTypes),
      TurningCell(v[2], h[1], 19, "Wert3"),
      TurningCell(v[3], h[2], 29, "Wert4"),
      TurningCell(v[4], h[3], 39, "Wert5"),
      TurningCell(v[5], h[4], 49, "Wert6"),
      TurningCell(v[6], h[5], 59, "Wert7").Whole(),
      TurningCell(v[7], h[6], 69, "Wert8").Whole(),
      TurningCell(v[8], h[7], 79, "Wert9"),
      TurningCell(v[9], h[8], 89, "Wert10"),
      ToolNumber(v[10], h[9], 99, "Wert11"),
      ToolLetters(v[11], 103, "Wert12"),
      ToolNumber(v[12], h[10], 109, "Wert13"),
      ToolLetters(v[13], 113, "Wert14"),
  };
}
constexpr auto kLineRight = LineSideFields({
    .headings = {6486, 6489, 6491, 6493, 6495, 6497, 6499, 6501, 6503, 6505, 6507},
    .values = {6487, 6488, 6490, 6492, 6494, 6496, 6498, 6500, 6502, 6504, 6506, 6508, 6509, 6510},
});
constexpr auto kLineLeft = LineSideFields({
    .headings = {6513, 6516, 6518, 6520, 6522, 6524, 6526, 6528, 6530, 6532, 6535},
    .values = {6514, 6515, 6517, 6519, 6521, 6523, 6525, 6527, 6529, 6531, 6533, 6534, 6536, 6537},
});

// The manual milling unit: the manual turning unit's cells with its own ids.
constexpr LineField kManual[] = {
    NameField(6323, 6322, 6, 3).Label(6, 12),
    TurningCell(6325, 6324, 17, "Wert2").Whole(),
    TurningCell(6327, 6326, 67, "Wert3").Whole(),
    ToolNumber(6329, 6328, 87, "Wert4"),
    ToolLetters(6330, 91, "Wert5"),
};

constexpr std::string_view kKrsTypes[] = {"AUS", "AUSi", "IN", "INi", "PLA", "PLAi", "HNT", "HNTi"};
constexpr std::string_view kKrsShapes[] = {"RCT", "LNK"};
constexpr int kKrsKind = 6418, kKrsShape = 6420, kKrsAt63 = 6428;
constexpr LineField kKrs[] = {
    UnitWord(6415, 6414),
    MillingType(6416, kKrsTypes),
    Kind(kKrsKind, 6417, "Wert3", kZeroOne).Label(16, 7),
    ComboField(kKrsShape, 6419, 23, 10, "Wert4", kKrsShapes).Whole(),
    TurningCell(6422, 6421, 33, "Wert5"),
    TurningCell(6424, 6423, 43, "Wert6"),
    TurningCell(6426, 6425, 53, "Wert7"),
    ComboField(kKrsAt63, 6427, 63, 10, "Wert8", kZeroOne).Whole(),
    TurningCell(6430, 6429, 73, "Wert9"),
    TurningCell(6432, 6431, 83, "Wert10").Whole(),
    TurningCell(6434, 6433, 93, "Wert11"),
    TurningCell(6436, 6435, 103, "Wert12"),
    ToolNumber(6438, 6437, 113, "Wert13"),
    ToolLetters(6439, 117, "Wert14"),
};
// The headings at 23, 43, 63, 73, 83, 93 and 103 of each title variant.
constexpr int kKrsHeadings[] = {6419, 6423, 6427, 6429, 6431, 6433, 6435};
constexpr std::string_view kKrsHeadingWords[2][7] = {
    {"", "VORGE.D", "", "SA-AUF", "V", "VORS.1", "VORS.2"},
    {"RICH", "FASE", "ENTS", "ABST.1", "ABST.2", "V", "VORS."},
};
constexpr int kKrsTargets[] = {kKrsShape, kKrsAt63};
constexpr std::string_view kKrsPresets[2][2] = {{"", ""}, {"RCT", "1"}};

// The milling type at 10 goes to the main block dialog: both globals when the
// dialog opens, g_millTypeNew again after OK. Cancel leaves what the opening
// set.
template <class Base>
class MillingUnit : public Base {
 protected:
  using Base::Base;
  void OnInitAdditions() override {
    Base::OnInitAdditions();
    g_millTypeNew = Type();
    g_millTypeOld = g_millTypeNew;
  }
  void OnOKAdditions() override {
    Base::OnOKAdditions();
    g_millTypeNew = Type();
  }

 private:
  const std::string& Type() {
    for (const LineField& field : this->Spec().fields)
      if (field.column == kTypeColumn && field.control == FieldControl::Combo) return this->Value(field.valueId);
    return this->Value(0);
  }
};

}  // namespace

// Kinds "3" and "5" (and "3i", "5i") use none of the fields at 39 to 59.
class DLG_20Ein : public KindRuleUnit<3, MillingUnit<TPlusDialog>> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_20Ein", 11026, 1602, "FBR Einheit", kDrill);
  DLG_20Ein() : KindRuleUnit(kSpec, kDrillKind, kDrillTargets, kDrillPresets) {}
};

// The Matrix I tapping unit with this line's thread field: on an "FGH" unit
// the field at 19 opens the thread picker, then the focus goes to 29. The
// picker's OK shows every stored value again, over what was typed.
class DLG_21Ein : public KindRuleUnit<1, MillingUnit<TPlusFilling<DLG_37Ein>>> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_21Ein", 11027, 1603, "FGH Einheit", kTap);
  DLG_21Ein()
      : KindRuleUnit(kSpec, kTapKind, kTapTargets, kTapPresets, false,
                     TappingThread{.column = 19, .afterColumn = 29, .unitName = "FGH"}) {}
};

class DLG_22Ein : public MillingUnit<TPlusDialog> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_22Ein", 11028, 1604, "BRS Einheit", kBore);
  DLG_22Ein() : MillingUnit(kSpec) {}
};

// Kinds "2" and "3" only for the outer types; kind "2" uses the choice at 47.
class DLG_23Ein : public MillingUnit<RefillingDialog> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_23Ein", 11035, 1607, "FET Einheit", kFace);
  DLG_23Ein() : MillingUnit(kSpec) {
    FieldRule(kFaceType, ui::Notify::SelChange, &DLG_23Ein::OnSelchangeType);
    FieldRule(kFaceKind, ui::Notify::SelChange, &DLG_23Ein::OnSelchangeKind);
  }

 protected:
  void FillCombos() override {
    MillingUnit::FillCombos();
    const std::string& type = Value(kFaceType);
    if (type != "AUS" && type != "AUSi") return;
    ui::ComboBox kinds(this, kFaceKind);
    kinds.AddString("2");
    kinds.AddString("3");
    SelectFilled(kFaceKind, Value(kFaceKind));
  }
  void EnableFields() override {
    MillingUnit::EnableFields();
    GetDlgItem(kFaceAt47).EnableWindow(Value(kFaceKind) == "2");
  }

 private:
  void OnSelchangeType() {
    OnSelchangeChoice(kFaceType);
    Value(kFaceKind) = "0";
    Value(kFaceAt47).clear();
    FillCombos();
    EnableFields();
    ShowAll();
  }
  void OnSelchangeKind() {
    OnSelchangeChoice(kFaceKind);
    constexpr int target[] = {kFaceAt47};
    const std::string_view value[] = {Value(kFaceKind) == "2" ? "0" : ""};
    SetValues(target, value);
    EnableFields();
    ShowAll();
  }
};

class DLG_24Ein : public MillingUnit<TPlusDialog> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_24Ein", 11031, 1428, "Linie Mt Einheit", kLineMiddle);
  DLG_24Ein() : MillingUnit(kSpec) {}
};

class DLG_25Ein : public MillingUnit<TPlusDialog> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_25Ein", 11032, 1429, "Linie Re Einheit", kLineRight);
  explicit DLG_25Ein(const LineDialogSpec& spec = kSpec) : MillingUnit(spec) {}
};

class DLG_26Ein : public DLG_25Ein {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_26Ein", 11033, 1430, "Linie Li Einheit", kLineLeft);
  DLG_26Ein() : DLG_25Ein(kSpec) {}
};

// As the manual turning unit: digits in every field but the letters at 91,
// also under a focus name left by an earlier dialog. No milling type.
class DLG_27Ein : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      UnitSpec("DLG_27Ein", 11024, 1609, "FNL Einheit", kManual, KeyClass::WholeNumber);
  DLG_27Ein() : TPlusDialog(kSpec) {}
};

// The kind at 16 chooses the title variant (g_krsTitleVariant, which the
// main block dialog writes as the unit's title row, also after Cancel) and
// whether the shape at 23 and the choice at 63 apply.
class DLG_28Ein : public MillingUnit<TPlusDialog> {
 public:
  static constexpr LineDialogSpec kSpec = UnitSpec("DLG_28Ein", 11029, 1605, "KRS Einheit", kKrs);
  DLG_28Ein() : MillingUnit(kSpec) { FieldRule(kKrsKind, ui::Notify::SelChange, &DLG_28Ein::OnSelchangeKind); }

 protected:
  void EnableFields() override {
    MillingUnit::EnableFields();
    g_krsTitleVariant = Value(kKrsKind) == "1" ? 1 : 0;
    for (int id : kKrsTargets) GetDlgItem(id).EnableWindow(g_krsTitleVariant != 0);
  }

 private:
  void OnSelchangeKind() {
    OnSelchangeChoice(kKrsKind);
    int variant = Value(kKrsKind) == "1" ? 1 : 0;
    for (std::size_t i = 0; i < std::size(kKrsHeadings); ++i)
      Label(kKrsHeadings[i]) = std::string(kKrsHeadingWords[variant][i]);
    SetValues(kKrsTargets, kKrsPresets[variant]);
    EnableFields();
    ShowAll();
  }
};

namespace {
LineDialogRegistration<DLG_20Ein> drillRegistration;
LineDialogRegistration<DLG_21Ein> tapRegistration;
LineDialogRegistration<DLG_22Ein> boreRegistration;
LineDialogRegistration<DLG_23Ein> faceRegistration;
LineDialogRegistration<DLG_24Ein> lineMiddleRegistration;
LineDialogRegistration<DLG_25Ein> lineRightRegistration;
LineDialogRegistration<DLG_26Ein> lineLeftRegistration;
LineDialogRegistration<DLG_27Ein> manualRegistration;
LineDialogRegistration<DLG_28Ein> krsRegistration;
}  // namespace

}  // namespace editor::t_plus
