// The tool sequence dialogs of the milling editors: point tools (B000), line
// tools (B100) and face tools (B200). A tool is chosen from the block's tool
// list (g_toolList): its entry fills the name, nominal size and suffix, and
// the fields after them are preset for the new tool. The tool kind decides
// what the point tool's four choice fields offer and hint; the line and face
// tools keep a roughing/finishing mark at column 0. The field tables are
// here so that a related editor can build its own from them.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"
#include "editor/matrix_i/tool_line_dialog.h"
#include "editor/smart_m/ok_first.h"
#include "editor/smart_m/tool_list_unit.h"
#include "ui/dialog_template.h"
#include "ui/windows_codes.h"

namespace editor::smart_m {

// The columns every tool line has. The name is read 11 wide and blanked
// up to the nominal size.
constexpr LineField ToolNameField(int id, int labelId, int width = 11) {
  return ReadOnlyField(id, labelId, 6, width).Label(6, 14).Blanks(14);
}
constexpr LineField NominalField(int id, int labelId) { return EditField(id, labelId, 20, 9, "Wert2").Hint(1500); }
constexpr LineField SuffixField(int id) {
  return EditField(id, 0, 29, 1, "Wert3").Text().UpperCase().Box(20).Hint(1501);
}
constexpr LineField PriorityField(int id, int labelId) {
  return EditField(id, labelId, 30, 5, "Wert4").Whole().Box(20).Hint(1502);
}
constexpr LineField SpeedField(int id, int labelId, std::string_view focus) {
  return EditField(id, labelId, 107, 6, focus).Whole().Hint(1524);
}
constexpr LineField FeedField(int id, int labelId, std::string_view focus) {
  return EditField(id, labelId, 113, 6, focus).Hint(1525);
}
constexpr LineField MCodeField(int id, int labelId, int column, std::string_view focus) {
  return EditField(id, labelId, column, 4, focus).Whole().Box(20).Hint(1526);
}

// The row below the fields: the tool list's label and the sorted list.
constexpr ui::ControlTemplate ToolListLabel(int id) { return {id, ui::ControlKind::Static, 17, 47, 45, 8, "WKZ-Liste"}; }
constexpr ui::ControlTemplate ToolList() {
  return {kToolListId, ui::ControlKind::ComboBox, 65, 45, 145, 60, "", ui::style::kSort};
}
// The radio pair of the mark, in a group box without text.
constexpr std::array<ui::ControlTemplate, 3> PassRadios(int groupX, int roughing, int finishing) {
  return {{{-1, ui::ControlKind::GroupBox, groupX, 59, 120, 19, ""},
           {roughing, ui::ControlKind::RadioButton, groupX + 3, 65, 56, 10, "Schruppen", ui::style::kGroup},
           {finishing, ui::ControlKind::RadioButton, groupX + 60, 65, 56, 10, "Schlichten"}}};
}

// Cut sides of the line and face tools (RECHTS, LINKS), set when a dialog opens.
inline std::array<std::string_view, 2> g_cutSides;

// ---- Point tool sequence ----

namespace point_tool {
constexpr int kName = 23314, kNominal = 23315, kSuffix = 23316, kHint = 23329;
// The four fields from column 59: lists and hints by tool kind.
constexpr int kKindIds[] = {23320, 23321, 23322, 23323};

inline constexpr LineField kFields[] = {
    ToolNameField(kName, 23300),
    NominalField(kNominal, 23301),
    SuffixField(kSuffix),
    PriorityField(23317, 23302),
    EditField(23318, 23303, 35, 12, "Wert5").Hint(1503),
    EditField(23319, 23304, 47, 12, "Wert6").Hint(1504),
    ComboField(23320, 23305, 59, 12, "Wert7", {}).NoTabStop(),
    ComboField(23321, 23306, 71, 12, "Wert8", {}).NoTabStop(),
    ComboField(23322, 23307, 83, 12, "Wert9", {}).NoTabStop(),
    ComboField(23323, 23308, 95, 12, "Wert10", {}).NoTabStop(),
    SpeedField(23324, 23309, "Wert11"),
    FeedField(23325, 23310, "Wert12"),
    MCodeField(23326, 23311, 119, "Wert13"),
    MCodeField(23327, 23312, 123, "Wert14"),
    MCodeField(23328, 23313, 127, "Wert15"),
};
inline constexpr ui::ControlTemplate kExtraControls[] = {ToolListLabel(33005), ToolList()};
}  // namespace point_tool

class DLG_PktWkz : public ToolLineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_PktWkz",
      .idd = 11014,
      .captionId = 1444,
      .resourceCaption = "Punkt WKZ Sequenz",
      .cx = 650,
      .cy = 85,
      .fields = point_tool::kFields,
      .hintBoxId = point_tool::kHint,
      .hintBoxWidth = 190,
      .extraControls = point_tool::kExtraControls,
      .tabOrder = kOkFirst,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 260, .cancelX = 315},
  };
  explicit DLG_PktWkz(const LineDialogSpec& spec = kSpec);

 private:
  void OnInitAdditions() override;
  void FillCombos() override;
  void PresetNewTool() override;
  void AfterToolChoice() override { FillCombos(); }
  void OnSetfocusKindField(std::size_t slot);
  void OnSetfocusNominal();
  void OnSelchangeCycle();
};

// ---- Line tool sequence ----

namespace line_tool {
constexpr int kName = 24414, kNominal = 24415, kSuffix = 24416, kCutSide = 24420, kPlungeZ = 24422;
constexpr int kRoughing = 24430, kFinishing = 24431;

inline constexpr LineField kFields[] = {
    ToolNameField(kName, 24400),
    NominalField(kNominal, 24401),
    SuffixField(kSuffix),
    PriorityField(24417, 24402),
    EditField(24418, 24403, 35, 12, "Wert5").Hint(1527),
    EditField(24419, 24404, 47, 12, "Wert6").Hint(1528),
    ComboField(kCutSide, 24405, 59, 12, "Wert7", g_cutSides).Hint(1529),
    ComboField(24421, 24406, 71, 12, "Wert8", kZFeeds).Hint(1530),
    EditField(kPlungeZ, 24407, 83, 12, "Wert9").Hint(1531),
    EditField(24423, 24408, 95, 12, "Wert10").Hint(1532),
    SpeedField(24424, 24409, "Wert11"),
    FeedField(24425, 24410, "Wert12"),
    MCodeField(24426, 24411, 119, "Wert13"),
    MCodeField(24427, 24412, 123, "Wert14"),
    MCodeField(24428, 24413, 127, "Wert15"),
};
inline constexpr auto kRadios = PassRadios(515, kRoughing, kFinishing);
inline constexpr ui::ControlTemplate kExtraControls[] = {ToolListLabel(33005), ToolList(), kRadios[0], kRadios[1],
                                                         kRadios[2]};
}  // namespace line_tool

// Tool lines with the mark at column 0 and its radio pair.
class MarkedToolLine : public PassMarkDialog {
 protected:
  MarkedToolLine(const LineDialogSpec& spec, ToolCellIds cells, PassMarkIds pass);
  void OnInitAdditions() override;
  // KRS.FRA and ZE.BOH. of the loaded language.
  bool WithoutPass(const std::string& toolName) const override;

 private:
  PassMarkIds pass_;
};

class DLG_LinWkz : public MarkedToolLine {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_LinWkz",
      .idd = 11027,
      .captionId = 1445,
      .resourceCaption = "Linie WKZ Sequenz",
      .cx = 650,
      .cy = 85,
      .fields = line_tool::kFields,
      .hintBoxId = 24429,
      .hintBoxWidth = 190,
      .extraControls = line_tool::kExtraControls,
      .tabOrder = kOkFirst,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 272, .cancelX = 327},
      .normalizesLines = true,  // a blank mark becomes "R"
  };
  explicit DLG_LinWkz(const LineDialogSpec& spec = kSpec);

 private:
  void PresetNewTool() override;
};

// ---- Face tool sequence ----

namespace face_tool {
constexpr int kName = 25316, kNominal = 25317, kSuffix = 25318, kZFeed = 25323, kHint = 25333;
constexpr int kRoughing = 25334, kFinishing = 25335;
// Smart M's own fields: the plunge method, the plunge per cycle and the plunge Z.
constexpr int kPlungeMethod = 25324, kPerCycle = 25325, kPlungeZ = 25326;

// The patterns of field 7: units 60 and 61 (BEI-X ... YB-AS; BEI-X ... EIN-Y).
inline std::array<std::string_view, 8> g_patterns60;
inline std::array<std::string_view, 4> g_patterns61;
// STAND, RAMPE, HELIX, ENTSP.
inline std::array<std::string_view, 4> g_plungeMethods;

// Where the fields from column 35 lie: the blocks of units 60 and 61 have
// 12-column fields and no plunge method or plunge per cycle (width 0),
// every other block 9-column fields.
struct Cell {
  int column;
  int width;
};
using Layout = std::array<Cell, 8>;
inline constexpr Layout kLayoutA = {{{35, 12}, {47, 12}, {59, 12}, {71, 12}, {0, 0}, {0, 0}, {83, 12}, {95, 12}}};
inline constexpr Layout kLayoutB = {{{35, 9}, {44, 9}, {53, 9}, {62, 9}, {71, 9}, {80, 9}, {89, 9}, {98, 9}}};

constexpr std::array<LineField, 17> Fields(const Layout& at, std::span<const std::string_view> patterns) {
  LineField method = ComboField(kPlungeMethod, 25307, at[4].column, at[4].width, "Wert9", g_plungeMethods).Hint(1529);
  LineField perCycle = EditField(kPerCycle, 25308, at[5].column, at[5].width, "Wert10").Hint(1534);
  if (at[4].width == 0) {
    method = method.NotWritten();
    perCycle = perCycle.NotWritten();
  }
  return {
      ToolNameField(kName, 25300, at[0].width == 12 ? 11 : 14),
      NominalField(kNominal, 25301),
      SuffixField(kSuffix),
      PriorityField(25319, 25302),
      EditField(25320, 25303, at[0].column, at[0].width, "Wert5").Hint(1527),
      EditField(25321, 25304, at[1].column, at[1].width, "Wert6").Hint(1528),
      ComboField(25322, 25305, at[2].column, at[2].width, "Wert7", patterns).Hint(1529),
      ComboField(kZFeed, 25306, at[3].column, at[3].width, "Wert8", kZFeeds).Hint(1530),
      method,
      perCycle,
      EditField(kPlungeZ, 25309, at[6].column, at[6].width, "Wert11").Hint(1531),
      EditField(25327, 25310, at[7].column, at[7].width, "Wert12").Hint(1532),
      SpeedField(25328, 25311, "Wert13"),
      FeedField(25329, 25312, "Wert14"),
      MCodeField(25330, 25313, 119, "Wert15"),
      MCodeField(25331, 25314, 123, "Wert16"),
      MCodeField(25332, 25315, 127, "Wert17"),
  };
}
inline constexpr auto kFields60 = Fields(kLayoutA, g_patterns60);
inline constexpr auto kFields61 = Fields(kLayoutA, g_patterns61);
inline constexpr auto kFields = Fields(kLayoutB, g_cutSides);

inline constexpr auto kRadios = PassRadios(590, kRoughing, kFinishing);
inline constexpr ui::ControlTemplate kExtraControls[] = {ToolListLabel(33005), ToolList(), kRadios[0], kRadios[1],
                                                         kRadios[2]};

constexpr LineDialogSpec Spec(std::span<const LineField> fields) {
  return LineDialogSpec{
      .className = "DLG_FlaWkz",
      .idd = 11035,
      .captionId = 1446,
      .resourceCaption = "Flaechen WKZ Sequenz",
      .cx = 750,
      .cy = 85,
      .fields = fields,
      .hintBoxId = kHint,
      .hintBoxWidth = 190,
      .extraControls = kExtraControls,
      .tabOrder = kOkFirst,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 310, .cancelX = 365},
      .normalizesLines = true,  // a blank mark becomes "R"
  };
}
inline constexpr LineDialogSpec kSpec60 = Spec(kFields60);
inline constexpr LineDialogSpec kSpec61 = Spec(kFields61);
inline constexpr LineDialogSpec kSpec = Spec(kFields);

// Emptied for a new tool, every field from the priority on; the approach
// point gets "?", the Z feed "*" in a unit 60 block, the plunge Z by the mark.
inline constexpr int kNewToolIds[] = {25319, 25320, 25321, 25322, kZFeed, kPlungeMethod, kPerCycle,
                                      kPlungeZ, 25327, 25328, 25329, 25330, 25331, 25332};
}  // namespace face_tool

// A face tool dialog's forms and rules: the forms of the blocks of units 60,
// 61 and the others (the same controls), whether units 60 and 61 have their
// own layout with the plunge method and plunge per cycle unused, and the
// fields a new tool presets.
struct FaceToolForm {
  const LineDialogSpec* spec60;
  const LineDialogSpec* spec61;
  const LineDialogSpec* spec;
  bool plungeFields;  // the plunge method and plunge per cycle, opened by G01
  int plungeZ;
  std::span<const int> newToolIds;
};
inline constexpr FaceToolForm kFaceTool = {&face_tool::kSpec60, &face_tool::kSpec61, &face_tool::kSpec, true,
                                           face_tool::kPlungeZ, face_tool::kNewToolIds};

class DLG_FlaWkz : public MarkedToolLine {
 public:
  explicit DLG_FlaWkz(const FaceToolForm& form = kFaceTool);

 private:
  void UnitRules() override;
  void PresetNewTool() override;
  void OnSelchangeZFeed();
  void OnSelchangePlungeMethod();
  // Used fields are emptied and enabled, unused ones get "*" and are disabled.
  void SetUsed(std::span<const int> ids, bool used);

  const FaceToolForm& form_;
  bool unit60_;
  bool layoutA_;  // units 60 and 61 in a form with the plunge fields
};

// Registers a face tool form under its class name and the other blocks' form.
void RegisterFaceToolForm(const FaceToolForm& form);

}  // namespace editor::smart_m
