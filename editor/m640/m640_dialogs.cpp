// The 640M editor's dialogs: the Smart M classes on this control's tables
// where its lines differ (end, M code, index and circular milling units, the
// line, chamfer and face units on one grid, tool lines ending at column 126,
// the face tool line on the line tool's columns, free contours ending at 86),
// and the Smart M classes as they are where they do not.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/field_deltas.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/core/table_deltas.h"
#include "editor/smart_m/dlg_07_0a_0c.h"
#include "editor/smart_m/point_units.h"
#include "editor/smart_m/shape_sequences.h"
#include "editor/smart_m/tool_sequences.h"
#include "editor/smart_m/unit_grid.h"

namespace editor::m640 {
namespace {

using namespace smart_m;
using enum GridCell;

// ---- General and point units ----

// End unit: "1" in field 2 leaves fields 4 to 9 unused.
constexpr SwitchRow kEndRows[] = {{"1", {"*", "*", "*", "*", "*", "*"}}, {"", {"", "", "", "", "", ""}}};
constexpr SwitchedFields kEndSwitch = {kZeroOne, 4, 6, kEndRows};
// KRS.FRAS: three ways, over the fields at 57 to 97.
constexpr SwitchRow kCircularRows[] = {{"0", {"", "", "", "*", "*"}}, {"1", {"", "*", "*", "", ""}},
                                       {"2", {"*", "*", "*", "*", ""}}};
constexpr SwitchedFields kCircularSwitch = {kZeroOneTwo, 6, 5, kCircularRows};

constexpr GridUnit kEndUnit[] = {
    {"DLG_04Ein", 11038, 1405, "ENDE", 22001, {Switch, ZeroOne, ZeroOneTwo, Edit, Edit, Edit, Edit, Edit}, &kEndSwitch, 0, 0, {}, 515,
     205, 260},
};

constexpr GridUnit kCircular = {"DLG_26Ein", 11008, 1422, "KRS.FRAS", 22700,
                                {Switch, Edit, Edit, Edit, QuietDigit, Edit, Edit, Edit, Edit}, &kCircularSwitch};
const std::vector<GridUnit> kPointUnits = WithDeltas<GridUnit>(
    point_units::kPointUnits, std::span(&kCircular, 1), {}, [](const GridUnit& unit) { return unit.className; });

// The M code unit: a name 9 wide, the code at 16 and two groups of four.
constexpr LineField kMCodeFields[] = {
    NameField(21714, 21700, 6, 9),
    EditField(21715, 21701, 16, 4, "Wert2").Box(20),
    EditField(21716, 21702, 21, 8, "Wert3").Box(20).Gap(10),
    EditField(21717, 21703, 31, 8, "Wert4").Box(20),
    EditField(21718, 21704, 41, 8, "Wert5").Box(20),
    EditField(21719, 21705, 51, 8, "Wert6").Box(20),
    EditField(21720, 21706, 71, 8, "Wert7").Box(20).Gap(10),
    EditField(21721, 21707, 81, 8, "Wert8").Box(20),
    EditField(21722, 21708, 91, 8, "Wert9").Box(20),
    EditField(21723, 21709, 101, 8, "Wert10").Box(20),
};
constexpr LineDialogSpec kMCode = [] {
  LineDialogSpec spec = DLG_07Ein::kSpec;
  spec.fields = kMCodeFields;
  spec.cx = 320;
  spec.layout = {.okX = 108, .cancelX = 163};
  return spec;
}();

constexpr LineDialogSpec kIndex = [] {
  LineDialogSpec spec = DLG_0CEin::kSpec;
  spec.idd = 11053;
  return spec;
}();

// ---- Line, chamfer and face units: one grid ----

constexpr int kHeadings65[] = {22200, 22199, 22201, 22202, 22203, 22204, 22205, 22206};
constexpr GridUnit kMillingUnits[] = {
    {"DLG_40Ein", 11018, 1428, "Linie MT", 22019, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}},
    {"DLG_41Ein", 11054, 1429, "Linie R", 22035, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}},
    {"DLG_42Ein", 11055, 1430, "Linie L", 22051, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}},
    {"DLG_43Ein", 11056, 1431, "Linie A", 23800, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}, nullptr, 23809,
     23810},
    {"DLG_44Ein", 11057, 1432, "Linie I", 23900, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}, nullptr, 23909,
     23910},
    {"DLG_50Ein", 11023, 1433, "Fasen R", 22067, {Edit, Edit, Edit, Edit, Edit}},
    {"DLG_51Ein", 11058, 1434, "Fasen L", 22079, {Edit, Edit, Edit, Edit, Edit}},
    {"DLG_52Ein", 11059, 1435, "Fasen A", 22091, {Edit, Edit, Edit, Edit, Edit}},
    {"DLG_53Ein", 11060, 1436, "Fasen I", 22103, {Edit, Edit, Edit, Edit, Edit}},
    {"DLG_60Ein", 11061, 1437, "FLACH", 22115, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}},
    {"DLG_61Ein", 11062, 1438, "PLAN", 22131, {Edit, Edit, Edit, Digit, Edit, Edit, Edit}},
    {"DLG_62Ein", 11063, 1439, "ERHOEHUNG", 22147, {Edit, Edit, Edit, Digit, Digit, Edit, Edit}},
    {"DLG_63Ein", 11031, 1440, "TASCHE", 22163, {Edit, Edit, Edit, Digit, Digit, Edit, Edit, Edit, Edit}},
    {"DLG_64Ein", 11064, 1441, "TASCHE MIT ERHOEHUNG", 22183, {Edit, Edit, Edit, Digit, Digit, Edit, Edit}},
    // Its first two headings' ids are swapped.
    {"DLG_65Ein", 11065, 1442, "TASCHE MIT VERTIEFUNG", 22199, {Edit, Edit, Edit, Digit, Digit, Edit, Edit}, nullptr, 0, 0,
     kHeadings65},
    {"DLG_66Ein", 11034, 1443, "NUTEN", 22215, {Edit, Edit, Edit, Digit, Digit, Edit, Edit}},
};

// ---- Tool lines: no field at 127 ----

constexpr auto kPointToolFields = WithoutColumns<14>(point_tool::kFields, {127});
constexpr ui::ControlTemplate kPointToolRow[] = {ToolListLabel(22239), ToolList()};
constexpr LineDialogSpec kPointTool = [] {
  LineDialogSpec spec = DLG_PktWkz::kSpec;
  spec.fields = kPointToolFields;
  spec.cx = 625;
  spec.extraControls = kPointToolRow;
  spec.layout.okX = 248;
  spec.layout.cancelX = 303;
  return spec;
}();

constexpr auto kLineToolFields = WithoutColumns<14>(line_tool::kFields, {127});
constexpr auto kLineRadios = PassRadios(487, line_tool::kRoughing, line_tool::kFinishing);
constexpr ui::ControlTemplate kLineToolRow[] = {ToolListLabel(22239), ToolList(), kLineRadios[0], kLineRadios[1],
                                                kLineRadios[2]};
constexpr LineDialogSpec kLineTool = [] {
  LineDialogSpec spec = DLG_LinWkz::kSpec;
  spec.fields = kLineToolFields;
  spec.cx = 625;
  spec.extraControls = kLineToolRow;
  spec.layout.okX = 248;
  spec.layout.cancelX = 303;
  return spec;
}();

// The face tool line lies on the line tool's columns; field 7 offers the
// face patterns by the block's first unit.
constexpr FieldIds kFaceIds[] = {{25316, 25300}, {25317, 25301}, {25318, 0},     {25319, 25302}, {25320, 25303},
                                 {25321, 25304}, {25322, 25305}, {25323, 25306}, {25324, 25307}, {25325, 25308},
                                 {25326, 25309}, {25327, 25310}, {25328, 25311}, {25329, 25312}};
constexpr int kFacePlungeZ = 25324;
constexpr std::array<LineField, 14> FaceFields(std::span<const std::string_view> patterns) {
  std::array<LineField, 14> fields = WithIds(kLineToolFields, kFaceIds);
  fields[6].choices = patterns;
  return fields;
}
constexpr auto kFaceFields60 = FaceFields(face_tool::g_patterns60);
constexpr auto kFaceFields61 = FaceFields(face_tool::g_patterns61);
constexpr auto kFaceFields = FaceFields(g_cutSides);
constexpr auto kFaceRadios = PassRadios(492, face_tool::kRoughing, face_tool::kFinishing);
constexpr ui::ControlTemplate kFaceToolRow[] = {ToolListLabel(22239), ToolList(), kFaceRadios[0], kFaceRadios[1],
                                                kFaceRadios[2]};
constexpr LineDialogSpec FaceSpec(std::span<const LineField> fields) {
  LineDialogSpec spec = kLineTool;
  spec.className = "DLG_FlaWkz";
  spec.idd = 11066;
  spec.captionId = 1446;
  spec.resourceCaption = "Flaechen WKZ Sequenz";
  spec.fields = fields;
  spec.hintBoxId = face_tool::kHint;
  spec.extraControls = kFaceToolRow;
  return spec;
}
constexpr LineDialogSpec kFaceSpec60 = FaceSpec(kFaceFields60);
constexpr LineDialogSpec kFaceSpec61 = FaceSpec(kFaceFields61);
constexpr LineDialogSpec kFaceSpec = FaceSpec(kFaceFields);
constexpr int kFaceNewToolIds[] = {25319, 25320, 25321, 25322, 25323, kFacePlungeZ, 25325, 25326, 25327, 25328, 25329};
constexpr FaceToolForm kFaceTool640 = {&kFaceSpec60, &kFaceSpec61, &kFaceSpec, false, kFacePlungeZ, kFaceNewToolIds};

// ---- Free contours: no fields at 87 and 97 ----

constexpr auto kFreeContourFields = WithoutColumns<9>(free_contour::kFields, {87, 97});
constexpr ui::ControlTemplate kFreeContourRow[] = {free_contour::StartPointBox(380), free_contour::kCornerHeading};
constexpr LineDialogSpec kFreeContour = [] {
  LineDialogSpec spec = DLG_FlaFrm::kSpec;
  spec.fields = kFreeContourFields;
  spec.cx = 450;
  spec.extraControls = kFreeContourRow;
  return spec;
}();

GridUnitRegistration endUnit(kEndUnit);
LineDialogVariant<LineDialog> mCode(kMCode);
LineDialogRegistration<DLG_0AEin> pallet;
LineDialogVariant<DLG_0CEin> index(kIndex);
GridUnitRegistration pointUnits(kPointUnits);
GridUnitRegistration millingUnits(kMillingUnits);
LineDialogVariant<DLG_PktWkz> pointTool(kPointTool);
LineDialogVariant<DLG_LinWkz> lineTool(kLineTool);
struct FaceToolRegistration {
  FaceToolRegistration() { RegisterFaceToolForm(kFaceTool640); }
} faceTool;
LineDialogRegistration<DLG_PktFrm> pointShape;
LineDialogRegistration<DLG_LinFrm> fixedShape;
LineDialogVariant<DLG_FlaFrm> freeContour(kFreeContour);

}  // namespace
}  // namespace editor::m640
