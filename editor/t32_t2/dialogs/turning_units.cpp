// Turning units WEL, KOP, FAS, SCH, GEW, EST, T.BOH and T.GBO: one line
// layout, each class a subset of its cells. The unit's name at 6-8 is shown
// and never written; the side word at 10-12 is a word of list 1, the digits
// at 112 and 122 of list 2. The EST switch at 16 marks four fields unused.
#include <array>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/t_plus/dialogs/turning_unit_fields.h"

namespace editor::t2 {
namespace {

constexpr LineField Name(int value, int heading, int headingWidth) {
  return NameField(value, heading, 6, 3).Label(6, headingWidth).Box(25);
}
// List 1 is the T Plus side list: its "i" words reach into column 13.
constexpr LineField Side(int value) { return t_plus::Side(value).Box(32); }
constexpr LineField Ten(int value, int heading, int column, std::string_view name) {
  return EditField(value, heading, column, 10, name).Box(36);
}
// The heading at 109-118 stands over the fields at 109 and 112, the one at
// 119-128 over those at 119 and 122.
constexpr LineField At109(int value, int heading, std::string_view name) {
  return EditField(value, heading, 109, 3, name).Label(109, 10).Box(22);
}
constexpr LineField At119(int value, int heading) {
  return EditField(value, heading, 119, 3, "Wert12").Label(119, 10).Whole().Box(22);
}
constexpr LineField Digit(int value, int column, std::string_view name) {
  return ComboField(value, 0, column, 3, name, kZeroOneTwo).Whole().Box(24);
}
constexpr LineField Switch(int value, int heading, std::string_view name) {
  return ComboField(value, heading, 16, 1, name, kZeroOne).Whole().Box(22);
}

constexpr LineField kBarFields[] = {
    Name(6087, 6086, 10),
    Side(6088),
    Ten(6093, 6091, 19, "Wert3"),
    Ten(6094, 6092, 29, "Wert4"),
    Ten(6097, 6095, 59, "Wert7").Whole(),
    Ten(6098, 6096, 69, "Wert8").Whole(),
    Ten(6101, 6099, 79, "Wert9"),
    Ten(6102, 6100, 89, "Wert10"),
    Ten(6109, 6110, 99, "Wert11"),
    At109(6105, 6103, "Wert10"),
    Digit(6089, 112, "Wert13"),
    At119(6106, 6104),
    Digit(6090, 122, "Wert15"),
};

constexpr LineField kCopyFields[] = {
    Name(16043, 16042, 10),
    Side(16044),
    Ten(16046, 16045, 19, "Wert3"),
    Ten(16048, 16047, 29, "Wert4"),
    Ten(16049, 16050, 39, "Wert5"),
    Ten(16051, 16052, 49, "Wert6"),
    Ten(16054, 16053, 59, "Wert7").Whole(),
    Ten(16056, 16055, 69, "Wert8").Whole(),
    Ten(16058, 16057, 79, "Wert9"),
    Ten(16060, 16059, 89, "Wert10"),
    Ten(16062, 16061, 99, "Wert11"),
    At109(16064, 16063, "Wert10"),
    Digit(16065, 112, "Wert13"),
    At119(16067, 16066),
    Digit(16068, 122, "Wert15"),
};

// FAS and SCH share their cells; only the control ids differ.
struct CornerIds {
  int nameHeading, name, side;
  int headings[5];  // 59, 69, 79, 89, 99
  int fields[5];
  int heading109, at109, at112, heading119, at119, at122;
};
constexpr std::array<LineField, 11> CornerFields(const CornerIds& ids) {
  return {
      Name(ids.name, ids.nameHeading, 10),
      Side(ids.side),
      Ten(ids.fields[0], ids.headings[0], 59, "Wert7").Whole(),
      Ten(ids.fields[1], ids.headings[1], 69, "Wert8").Whole(),
      Ten(ids.fields[2], ids.headings[2], 79, "Wert9"),
      Ten(ids.fields[3], ids.headings[3], 89, "Wert10"),
      Ten(ids.fields[4], ids.headings[4], 99, "Wert11"),
      At109(ids.at109, ids.heading109, "Wert10"),
      Digit(ids.at112, 112, "Wert13"),
      At119(ids.at119, ids.heading119),
      Digit(ids.at122, 122, "Wert15"),
  };
}
constexpr auto kChamferFields = CornerFields({16069, 16070, 16071, {16072, 16074, 16076, 16078, 16080},
                                              {16073, 16075, 16077, 16079, 16081}, 16082, 16084, 16085, 16083,
                                              16086, 16087});
constexpr auto kFacingFields = CornerFields({16088, 16089, 16090, {16091, 16093, 16095, 16097, 16099},
                                             {16092, 16094, 16096, 16098, 16100}, 16101, 16102, 16103, 16104,
                                             16105, 16106});

constexpr LineField kThreadFields[] = {
    Name(16135, 16134, 10),
    Side(16136),
    ComboField(16138, 16137, 19, 10, "Wert3", kZeroOneTwo).Whole().Box(36),
    Ten(16140, 16139, 29, "Wert4"),
    Ten(16142, 16141, 39, "Wert5").Whole(),
    Ten(16144, 16143, 49, "Wert6").Whole(),
    Ten(16146, 16145, 59, "Wert7"),
    Ten(16148, 16147, 69, "Wert8").Whole(),
    Ten(16150, 16149, 79, "Wert9").Whole(),
    Ten(16152, 16151, 89, "Wert10"),
    Ten(16154, 16153, 99, "Wert11"),
    At109(16156, 16155, "Wert10"),
    Digit(16157, 112, "Wert13"),
};

constexpr int kGrooveSwitch = 16134;
constexpr LineField kGrooveFields[] = {
    Name(16108, 16107, 8),
    Side(16109),
    Switch(kGrooveSwitch, 16135, "Wert16"),
    Ten(16111, 16110, 19, "Wert3").Whole(),
    Ten(16113, 16112, 29, "Wert4"),
    Ten(16115, 16114, 39, "Wert5"),
    Ten(16117, 16116, 49, "Wert6"),
    Ten(16119, 16118, 59, "Wert7").Whole(),
    Ten(16121, 16120, 69, "Wert8").Whole(),
    Ten(16123, 16122, 79, "Wert9"),
    Ten(16125, 16124, 89, "Wert10"),
    Ten(16127, 16126, 99, "Wert11"),
    At109(16129, 16128, "Wert10"),
    Digit(16130, 112, "Wert13"),
    At119(16132, 16131),
    Digit(16133, 122, "Wert15"),
};
// Switch "0": the fields at 49, 59, 109 and 112 are not used.
constexpr int kGrooveSwitched[] = {16117, 16119, 16129, 16130};
constexpr std::string_view kUnused[] = {"*", "*", "*", "*"};
constexpr std::string_view kUsed[] = {"", "", "", ""};

constexpr LineField kDrillingFields[] = {
    Name(16159, 16158, 8),
    Side(16160),
    Switch(16162, 16161, "Wert3"),
    Ten(16163, 16164, 19, "Wert4"),
    Ten(16166, 16165, 29, "Wert5"),
    Ten(16168, 16167, 39, "Wert6"),
    Ten(16170, 16169, 49, "Wert7"),
    Ten(16172, 16171, 79, "Wert8").Whole(),
    Ten(16174, 16173, 89, "Wert9"),
    Ten(16176, 16175, 99, "Wert10"),
    At109(16178, 16177, "Wert11"),
    ComboField(16179, 0, 112, 3, "Wert12", kZeroOneTwo).Box(24),
};

constexpr int kTappingDigit = 16193;
constexpr LineField kTappingFields[] = {
    Name(16181, 16180, 8),
    Side(16182),
    Ten(16184, 16183, 19, "Wert3"),
    Ten(16186, 16185, 29, "Wert4"),
    Ten(16188, 16187, 79, "Wert5").Whole(),
    Ten(16190, 16189, 99, "Wert6"),
    At109(16192, 16191, "Wert7"),
    ComboField(kTappingDigit, 0, 112, 3, "Wert8", kZeroOneTwo).Box(24),
};

constexpr LineDialogSpec TurningUnit(std::string_view className, int idd, int captionId,
                                     std::string_view resourceCaption, int cx, int cy,
                                     std::span<const LineField> fields) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
          .cx = cx, .cy = cy, .fields = fields};
}

}  // namespace

class DLG_89Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_89Ein", 11014, 1584, "EST", 625, 70, kGrooveFields);
  DLG_89Ein() : LineDialog(kSpec) { FieldRule(kGrooveSwitch, ui::Notify::SelChange, &DLG_89Ein::OnSelchangeSwitch); }

 private:
  // The cells are not read first: typed text gives way to the values held.
  void OnSelchangeSwitch() {
    OnSelchangeChoice(kGrooveSwitch);
    SetValues(kGrooveSwitched, Value(kGrooveSwitch) == "0" ? kUnused : kUsed);
    EnableFields();
    ShowAll();
  }
};

// Its digit at 112 stays enabled, "*" or not.
class DLG_8BEin : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      TurningUnit("DLG_8BEin", 11017, 1588, "T.GBO", 375, 70, kTappingFields);
  DLG_8BEin() : LineDialog(kSpec) {}

 protected:
  void EnableFields() override {
    LineDialog::EnableFields();
    GetDlgItem(kTappingDigit).EnableWindow(true);
  }
};

// The units without rules of their own are the engine's class on their tables.
namespace {
constexpr LineDialogSpec k84Ein = TurningUnit("DLG_84Ein", 11010, 1575, "WEL", 525, 70, kBarFields);
constexpr LineDialogSpec k85Ein = TurningUnit("DLG_85Ein", 11011, 1577, "KOP", 625, 70, kCopyFields);
constexpr LineDialogSpec k86Ein = TurningUnit("DLG_86Ein", 11012, 1578, "FAS", 425, 70, kChamferFields);
constexpr LineDialogSpec k87Ein = TurningUnit("DLG_87Ein", 11013, 1580, "SCH", 425, 70, kFacingFields);
constexpr LineDialogSpec k88Ein = TurningUnit("DLG_88Ein", 11015, 1582, "GEW", 575, 71, kThreadFields);
constexpr LineDialogSpec k8AEin = TurningUnit("DLG_8AEin", 11016, 1586, "T.BOH", 550, 70, kDrillingFields);
LineDialogVariant<LineDialog> registration84(k84Ein);
LineDialogVariant<LineDialog> registration85(k85Ein);
LineDialogVariant<LineDialog> registration86(k86Ein);
LineDialogVariant<LineDialog> registration87(k87Ein);
LineDialogVariant<LineDialog> registration88(k88Ein);
LineDialogVariant<LineDialog> registration8A(k8AEin);
LineDialogRegistration<DLG_89Ein> registration89;
LineDialogRegistration<DLG_8BEin> registration8B;
}  // namespace

}  // namespace editor::t2
