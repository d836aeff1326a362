// Measuring unit and its six sequence kinds. The measuring type decides the
// unit's choices at 17 and which of its fields apply, and the main block
// dialog rebuilds the sequence part when the type changed
// (g_measureTypeNew against g_measureTypeOld).
#include "editor/core/general/presets.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"
#include "editor/t_plus/t_plus_state.h"

namespace editor::t_plus {
namespace {

constexpr std::string_view kTypes[] = {"BEI", "ABS", "EST", "BRT", "VER", "WER", "EXT", "ZKO", "CKO"};
constexpr int kType = 3184;
constexpr int kSide = 3161;
constexpr int kAt25 = 3181, kAt29 = 3182, kAt61 = 3189, kAt65 = 3190;

// Digits everywhere but in the two letter fields.
constexpr LineField kUnitFields[] = {
    NameField(3197, 3174, 6, 3).Label(8, 9),
    ComboField(kType, 0, 10, 3, "Wert2", kTypes).Whole(),
    ComboField(kSide, 3185, 17, 8, "Wert3", {}).Whole(),  // the entries by the type
    EditField(kAt25, 3177, 25, 3, "Wert4").Label(25, 10).Whole(),
    EditField(kAt29, 0, 29, 1, "Wert5").Text().Box(20),
    EditField(kAt61, 3183, 61, 3, "Wert6").Label(61, 10).Whole(),
    EditField(kAt65, 0, 65, 1, "Wert7").Text().Box(20),
};

constexpr std::string_view kWorkpieces[] = {"WK.1", "WK.2", "WK.3", "WK.4"};
constexpr std::string_view kAxes[] = {"X", "Z"};
constexpr std::string_view kContours[] = {"AUS VEX", "AUS KAV", "PLA VEX", "PLA KAV"};
constexpr std::string_view kSides[] = {"AUS", "IN"};
struct SideList {
  std::string_view type;  // "": any type not listed
  std::span<const std::string_view> entries;
};
constexpr SideList kSideLists[] = {{"WER", kWorkpieces}, {"EXT", kAxes}, {"CKO", kContours}, {"ZKO", {}}, {"", kSides}};

constexpr int kTypeTargets[] = {kAt25, kAt29, kAt61, kAt65};
constexpr Preset<4> kTypePresets[] = {
    {"WER", {"", "", "*", "*"}},
    {"EXT", {"", "", "*", "*"}},
    {"ZKO", {"*", "*", "", ""}},
    {"", {"", "", "", ""}},
};

constexpr LineDialogSpec Sequence(std::string_view className, int idd, int captionId, std::span<const LineField> fields,
                                  int hintBoxId) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = className,
          .cx = FormWidth(fields, 180), .cy = 70, .fields = fields, .hintBoxId = hintBoxId, .hintBoxWidth = 180};
}
constexpr std::string_view kZeroOne[] = {"0", "1"};

constexpr LineField kBeiFields[] = {
    EditField(3174, 6000, 17, 10, "Wert1").Hint(1485),
    EditField(6002, 6001, 37, 10, "Wert2").Hint(1488),
    EditField(6004, 6003, 87, 10, "Wert3").Hint(1663),
    EditField(6006, 6005, 97, 10, "Wert4").Hint(1664),
    ComboField(6008, 6007, 107, 10, "Wert5", kZeroOne).Sorted().Hint(1665),
};

constexpr LineField kPointFields[] = {
    EditField(6012, 6011, 17, 10, "Wert1").Hint(1666, "X", "1"),
    EditField(6014, 6013, 37, 10, "Wert2").Hint(1666, "Z", "1"),
    EditField(6016, 6015, 57, 10, "Wert3").Hint(1666, "X", "2"),
    EditField(6018, 6017, 77, 10, "Wert4").Hint(1666, "Z", "2"),
    EditField(6023, 6019, 87, 10, "Wert5").Hint(1663),
    EditField(6024, 6020, 97, 10, "Wert6").Hint(1664),
    ComboField(6022, 6021, 107, 10, "Wert7", kZeroOne).Sorted().Hint(1667),
};

constexpr LineField kWerFields[] = {
    EditField(6027, 6026, 87, 10, "Wert1").Hint(1668, " X"),
    EditField(6030, 6029, 97, 10, "Wert2").Hint(1668, " Z"),
    ComboField(6032, 6031, 107, 10, "Wert3", kZeroOne).Sorted().Hint(1669),
};

constexpr LineField kExtFields[] = {
    EditField(6034, 6033, 17, 10, "Wert1").Whole().Hint(1670),
    EditField(6037, 6036, 37, 10, "Wert2").Hint(1671),
    EditField(6039, 6038, 87, 10, "Wert3").Hint(1663),
    EditField(6041, 6040, 97, 10, "Wert4").Hint(1664),
};

constexpr LineField kZkoFields[] = {
    EditField(6043, 6042, 17, 10, "Wert1").Hint(1485),
    EditField(6045, 6044, 37, 10, "Wert2").Hint(1488),
    EditField(6047, 6046, 57, 10, "Wert3").Hint(1672),
    EditField(6049, 6048, 77, 10, "Wert4").Hint(1673, "Z"),
    EditField(6051, 6050, 87, 10, "Wert5").Hint(1674),
    EditField(6053, 6052, 97, 10, "Wert6").Hint(1675),
};

constexpr std::string_view kDirections[] = {"REC", "LNK"};
constexpr LineField kCkoFields[] = {
    EditField(6056, 6055, 17, 10, "Wert1").Hint(1485),
    EditField(6059, 6058, 37, 10, "Wert2").Hint(1488),
    EditField(6061, 6060, 47, 10, "Wert3").Hint(1496),
    EditField(6063, 6062, 57, 10, "Wert4").Hint(1676),
    EditField(6065, 6064, 67, 10, "Wert5").Hint(1673, "C"),
    ComboField(6071, 6066, 77, 10, "Wert6", kDirections).Sorted().Hint(1677),
    EditField(6067, 6069, 87, 10, "Wert7").Hint(1674),
    EditField(6068, 6070, 97, 10, "Wert8").Hint(1678),
};

}  // namespace

class DLG_04Ein : public RefillingDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Ein",
      .idd = 3015,
      .captionId = 1593,
      .resourceCaption = "MES Einheit",
      .cx = FormWidth(kUnitFields),
      .cy = 70,
      .fields = kUnitFields,
      .otherNames = KeyClass::WholeNumber,
  };
  DLG_04Ein() : RefillingDialog(kSpec) { FieldRule(kType, ui::Notify::SelChange, &DLG_04Ein::OnSelchangeType); }

 protected:
  void FillCombos() override {
    RefillingDialog::FillCombos();
    ui::ComboBox box(this, kSide);
    for (const SideList& list : kSideLists) {
      if (!list.type.empty() && list.type != Value(kType)) continue;
      for (std::string_view entry : list.entries) box.AddString(entry);
      break;
    }
    SelectFilled(kSide, Value(kSide));
  }
  // ZKO has no choice at 17.
  void EnableFields() override {
    LineDialog::EnableFields();
    if (Value(kType) != "ZKO") return;
    GetDlgItem(kSide).EnableWindow(false);
    ui::ComboBox(this, kSide).ResetContent();
    Value(kSide).clear();
  }
  void OnInitAdditions() override {
    g_measureTypeNew = Value(kType);
    g_measureTypeOld = Value(kType);
  }
  void OnOKAdditions() override { g_measureTypeNew = Value(kType); }

 private:
  // Typed text is not read back first: the stored values are shown again.
  void OnSelchangeType() {
    OnSelchangeChoice(kType);
    ui::ComboBox(this, kSide).ResetContent();
    Value(kSide).clear();
    SetValues(kTypeTargets, FindPreset<4>(kTypePresets, Value(kType))->values);
    EnableFields();
    ShowAll();
    FillCombos();
    EnableFields();
  }
};

class DLG_41Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = Sequence("DLG_41Seq", 11003, 1594, kBeiFields, 6009);
  DLG_41Seq() : TPlusDialog(kSpec) {}
};

class DLG_42Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = Sequence("DLG_42Seq", 11004, 1595, kPointFields, 6025);
  DLG_42Seq() : TPlusDialog(kSpec) {}
};

class DLG_43Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = Sequence("DLG_43Seq", 11005, 1596, kWerFields, 6028);
  DLG_43Seq() : TPlusDialog(kSpec) {}
};

class DLG_44Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = Sequence("DLG_44Seq", 11006, 1597, kExtFields, 6035);
  DLG_44Seq() : TPlusDialog(kSpec) {}
};

class DLG_45Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = Sequence("DLG_45Seq", 11007, 1598, kZkoFields, 6054);
  DLG_45Seq() : TPlusDialog(kSpec) {}
};

class DLG_46Seq : public TPlusDialog {
 public:
  static constexpr LineDialogSpec kSpec = Sequence("DLG_46Seq", 11008, 1599, kCkoFields, 6057);
  DLG_46Seq() : TPlusDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_04Ein> unitRegistration;
LineDialogRegistration<DLG_41Seq> beiRegistration;
LineDialogRegistration<DLG_42Seq> pointRegistration;
LineDialogRegistration<DLG_43Seq> werRegistration;
LineDialogRegistration<DLG_44Seq> extRegistration;
LineDialogRegistration<DLG_45Seq> zkoRegistration;
LineDialogRegistration<DLG_46Seq> ckoRegistration;
}  // namespace

}  // namespace editor::t_plus
