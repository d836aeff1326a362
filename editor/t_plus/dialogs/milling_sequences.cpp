// Milling sequence lines 60 to 63: the point, face and line figures of the
// milling units, whose fields apply by the milling type of the block's unit
// (g_millTypeNew), and the G-code lines of the manual milling unit (the
// manual turning sequence with its own ids).
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <iterator>

#include "editor/core/general/presets.h"
#include "editor/mt640pro/program_dialogs.h"
#include "editor/t_plus/dialogs/t_plus_dialog.h"
#include "editor/t_plus/t_plus_state.h"

namespace editor::t_plus {
namespace {

bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}
// Outer milling, on the C or the Y axis.
bool IsOuter(const std::string& type) { return IsOneOf(type, {"AUS", "AUSi", "aus", "ausi"}); }
// The lower-case types mill with the Y axis.
bool IsYAxis(const std::string& type) { return IsOneOf(type, {"pla", "plai", "aus", "ausi"}); }

constexpr int kHintWidth = 180;
constexpr std::string_view kXMark[] = {" ", "x"};
constexpr std::string_view kYMark[] = {" ", "y"};
constexpr std::string_view kFeedTypes[] = {" ", "v"};

constexpr std::string_view kPointFigures[] = {"PKT", "KRE", "LIN"};
constexpr std::string_view kZeroOne[] = {"0", "1"};
constexpr int kPointFigure = 6441, kPointXMark = 6442, kPointYMark = 6445, kPointAt47 = 6451;
constexpr LineField kPoint[] = {
    ComboField(kPointFigure, 6440, 8, 3, "Wert1", kPointFigures).Label(8, 8).Box(30).Hint(1535),
    ComboField(kPointXMark, 0, 16, 1, "Wert2", kXMark).Box(20).Hint(1685),
    EditField(6444, 6443, 17, 9, "Wert3").Label(17, 10).Hint(1614, " R/x"),
    ComboField(kPointYMark, 0, 26, 1, "Wert4", kYMark).Box(20).Hint(1685),
    EditField(6447, 6446, 27, 10, "Wert5").Hint(1614, " W/y"),
    EditField(6449, 6448, 37, 10, "Wert6").Hint(1614, " Z"),
    EditField(kPointAt47, 6450, 47, 10, "Wert7").Hint(1614, " Y/C"),
    EditField(6453, 6452, 57, 10, "Wert8").Hint(1686),
    EditField(6454, 6455, 67, 10, "Wert9").Hint(1687),
    EditField(6458, 6456, 77, 10, "Wert10").Whole().Hint(1688),
    EditField(6459, 6457, 87, 10, "Wert11").Hint(1539, " "),
    ComboField(6461, 6460, 97, 10, "Wert12", kZeroOne).Hint(1544),
};
// Columns 57, 67, 77, 87 and 97.
constexpr int kPointTargets[] = {6453, 6454, 6458, 6459, 6461};
constexpr Preset<5> kPointPresets[] = {
    {"KRE", {"", "", "", "", ""}},
    {"LIN", {"", "*", "*", "*", "*"}},
    {"", {"*", "*", "*", "*", "*"}},
};

constexpr int kFaceAt47 = 6591, kFaceAt57 = 6593, kFaceAt67 = 6595;
constexpr LineField kFace[] = {
    EditField(6585, 6584, 17, 10, "Wert1").Hint(1614, " R"),
    EditField(6587, 6586, 27, 10, "Wert2").Hint(1614, " W"),
    EditField(6589, 6588, 37, 10, "Wert3").Hint(1614, " Z"),
    EditField(kFaceAt47, 6590, 47, 10, "Wert4").Hint(1614, " Y"),
    EditField(kFaceAt57, 6592, 57, 10, "Wert5").Hint(1615, " R"),
    EditField(kFaceAt67, 6594, 67, 9, "Wert6").Label(67, 10).Hint(1615, " Z"),
    ComboField(6596, 0, 76, 1, "Wert7", kFeedTypes).Whole().Box(20).Hint(1626),
    EditField(6598, 6597, 77, 10, "Wert8").Unsigned().Hint(1627),
};

constexpr std::string_view kLineFigures[] = {"STP", "LIN", "REC", "LNK"};
constexpr std::string_view kCornerTypes[] = {" ", "C", "R"};
constexpr int kLineFigure = 6539, kLineXMark = 6540, kLineYMark = 6543, kLineAt17 = 6542, kLineAt37 = 6546,
              kLineAt47 = 6547, kLineAt56 = 6550, kLineAt57 = 6552, kLineAt67 = 6554, kLineAt76 = 6555,
              kLineAt77 = 6557;
constexpr LineField kLine[] = {
    ComboField(kLineFigure, 6538, 8, 3, "Wert1", kLineFigures).Whole().Box(30).Hint(1535),
    ComboField(kLineXMark, 0, 16, 1, "Wert2", kXMark).Whole().Box(20).Hint(1685),
    EditField(kLineAt17, 6541, 17, 9, "Wert3").Label(17, 10).Hint(1615, " R/x"),
    ComboField(kLineYMark, 0, 26, 1, "Wert4", kYMark).Whole().Box(20).Hint(1685),
    EditField(6545, 6544, 27, 10, "Wert5").Hint(1615, " W/y"),
    EditField(kLineAt37, 6549, 37, 10, "Wert6").Hint(1615, " Z"),
    EditField(kLineAt47, 6548, 47, 9, "Wert7").Label(47, 10).Hint(1615, " Y/C"),
    ComboField(kLineAt56, 0, 56, 1, "Wert8", kCornerTypes).Whole().Box(20).Hint(1623),
    EditField(kLineAt57, 6551, 57, 10, "Wert9").Unsigned().Hint(1624),
    EditField(kLineAt67, 6553, 67, 9, "Wert10").Label(67, 10).Unsigned().Hint(1550),
    ComboField(kLineAt76, 0, 76, 1, "Wert11", kFeedTypes).Whole().Box(20).Hint(1626),
    EditField(kLineAt77, 6556, 77, 10, "Wert12").Unsigned().Hint(1627),
};

constexpr std::string_view kXZ[] = {"", "X", "Z"};
constexpr mt640pro::SequenceIds kManualIds{
    .gCode = 6332,
    .gLabel = 6331,
    .values = {6334, 6335, 6337, 6338, 6339, 6341, 6342, 6343, 6345, 6347, 6348, 6350, 6351, 6353, 6355, 6357},
    .labels = {0, 0, 6336, 0, 0, 6340, 0, 0, 6344, 6346, 0, 6349, 0, 6352, 6354, 6356},
};
constexpr auto kManualFields = mt640pro::SequenceFields(kManualIds, {kXZ, kXZ, kXZ});

// The rules of these lines set "*" in the fields that the type or the
// figure leaves unused and empty a "*" in those it uses.
class MillingSequence : public TPlusDialog {
 protected:
  using TPlusDialog::TPlusDialog;
  // Enabled; a "*" becomes empty.
  void UseField(int id) {
    if (Value(id) == "*") Set(id, "");
    GetDlgItem(id).EnableWindow(true);
  }
  // "*" and disabled.
  void LeaveUnused(int id) {
    Set(id, "*");
    GetDlgItem(id).EnableWindow(false);
  }
  // The coordinate type markers at 16 and 26 do not apply to outer milling.
  void MarkersByType(int xMark, int yMark) {
    bool outer = IsOuter(g_millTypeNew);
    for (int id : {xMark, yMark}) {
      if (outer) Set(id, "");
      GetDlgItem(id).EnableWindow(!outer);
    }
  }
  void Set(int id, std::string_view value) {
    const int ids[] = {id};
    const std::string_view values[] = {value};
    SetValues(ids, values);
  }
};

}  // namespace

// The Y axis (lower-case types) opens column 47 and, by the figure, 57 to 97.
class DLG_60Seq : public MillingSequence {
 public:
  static constexpr LineDialogSpec kSpec =
      SequenceSpec("DLG_60Seq", 11030, 1606, "Punkt FRM Sequenz", kPoint, 6462, kHintWidth);
  DLG_60Seq() : MillingSequence(kSpec) {
    FieldRule(kPointFigure, ui::Notify::SelChange, &DLG_60Seq::OnSelchangeFigure);
  }

 protected:
  void EnableFields() override {
    MillingSequence::EnableFields();
    MarkersByType(kPointXMark, kPointYMark);
    if (!IsYAxis(g_millTypeNew)) {
      LeaveUnused(kPointAt47);
      for (int id : kPointTargets) LeaveUnused(id);
      return;
    }
    UseField(kPointAt47);
    const Preset<5>* used = FindPreset<5>(kPointPresets, Value(kPointFigure));
    for (std::size_t i = 0; i < std::size(kPointTargets); ++i)
      used->values[i] == "*" ? LeaveUnused(kPointTargets[i]) : UseField(kPointTargets[i]);
  }

 private:
  void OnSelchangeFigure() {
    OnSelchangeChoice(kPointFigure);
    SetValues(kPointTargets, FindPreset<5>(kPointPresets, Value(kPointFigure))->values);
    EnableFields();
    ShowAll();
  }
};

// Outer milling uses the start Y and the end Z, the others the end R.
class DLG_61Seq : public MillingSequence {
 public:
  static constexpr LineDialogSpec kSpec = SequenceSpec("DLG_61Seq", 11036, 1608, "FET Sequenz", kFace, 6599, kHintWidth);
  DLG_61Seq() : MillingSequence(kSpec) {}

 protected:
  void EnableFields() override {
    MillingSequence::EnableFields();
    bool outer = g_millTypeNew == "AUS" || g_millTypeNew == "AUSi";
    for (int id : {kFaceAt47, kFaceAt67}) outer ? UseField(id) : LeaveUnused(id);
    outer ? LeaveUnused(kFaceAt57) : UseField(kFaceAt57);
  }
};

// The figure decides which end point coordinates and corner fields apply;
// the Y axis opens column 47.
class DLG_62Seq : public MillingSequence {
 public:
  static constexpr LineDialogSpec kSpec =
      SequenceSpec("DLG_62Seq", 11034, 1611, "Linien FRM Sequenz", kLine, 6558, kHintWidth);
  DLG_62Seq() : MillingSequence(kSpec) { FieldRule(kLineFigure, ui::Notify::SelChange, &DLG_62Seq::OnSelchangeFigure); }

 protected:
  void EnableFields() override {
    MillingSequence::EnableFields();
    MarkersByType(kLineXMark, kLineYMark);
    IsYAxis(g_millTypeNew) ? UseField(kLineAt47) : LeaveUnused(kLineAt47);
  }

 private:
  void OnSelchangeFigure() {
    OnSelchangeChoice(kLineFigure);
    const std::string& figure = Value(kLineFigure);
    if (figure == "STP") {
      constexpr int ids[] = {kLineAt17, kLineAt37, kLineAt56, kLineAt57, kLineAt67, kLineAt76, kLineAt77};
      constexpr std::string_view values[] = {"", "", "", "*", "*", "*", "*"};
      SetValues(ids, values);
    } else {
      // Outer milling gives the end point by Z only, the others by R only.
      std::string prefix = g_millTypeNew.substr(0, 3);
      for (char& c : prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      bool outer = prefix == "AUS";
      constexpr int ids[] = {kLineAt17, kLineAt37, kLineAt67, kLineAt76, kLineAt77};
      const std::string_view values[] = {outer ? "*" : "", outer ? "" : "*", figure == "LIN" ? "*" : "", " ", ""};
      SetValues(ids, values);
    }
    EnableFields();
    ShowAll();
  }
};

class DLG_63Seq : public mt640pro::GCodeSequenceDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      SequenceSpec("DLG_63Seq", 11025, 1610, "FNL Sequenz", kManualFields, 6333, 190);
  DLG_63Seq() : GCodeSequenceDialog(kSpec, kManualIds) {}
};

namespace {
LineDialogRegistration<DLG_60Seq> pointRegistration;
LineDialogRegistration<DLG_61Seq> faceRegistration;
LineDialogRegistration<DLG_62Seq> lineRegistration;
LineDialogRegistration<DLG_63Seq> manualRegistration;
}  // namespace

}  // namespace editor::t_plus
