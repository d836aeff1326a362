#include "camlink/smart_t/smart_t_profile.h"

#include "camlink/engine/face_pickers.h"
#include "camlink/engine/side_pickers.h"
#include "camlink/engine/turning_pickers.h"
#include "camlink/matrix_i/matrix_i_pickers.h"
#include "camlink/matrix_i/matrix_i_profile.h"
#include "camlink/smart_t/smart_t_merge.h"

namespace camlink {
namespace {

constexpr UnitRange kLines{64, 68}, kChamfers{80, 83}, kFaces{96, 102}, kPoints{32, 43};

constexpr RequestRow kRequests[] = {
    {"DREHEN", 1, {16, 16}, nullptr}, {"DREHEN", 1, {48, 49}, nullptr},
    {"FAS", 2, {50, 50}, nullptr},    {"SCH", 3, {51, 51}, nullptr},
    {"GEW", 4, {52, 52}, nullptr},    {"EST", 5, {53, 53}, nullptr},
    {"T.BOH", 6, {54, 55}, nullptr},
    {"PT-XC", 11, kPoints, "XC|XY"},  {"PT-ZC", 13, kPoints, "ZC"},
    {"KT-XC", 12, kLines, "XC|XY"},   {"KT-XC", 12, kChamfers, "XC|XY"}, {"KT-XC", 12, kFaces, "XC|XY"},
    {"KT-ZC", 14, kLines, "ZC"},      {"KT-ZC", 14, kChamfers, "ZC"},    {"KT-ZC", 14, kFaces, "ZC"},
};

// The T Plus pickers; on the face and the cylinder with the Matrix I
// add-in's order of values.
constexpr PickerRow kPickers[] = {
    {1, TP0_select_drehen, "TSM_select_drehen"},
    {2, TP0_select_fas, "TSM_select_fas"},
    {3, TP0_select_sch, "TSM_select_sch"},
    {4, TP0_select_gew, "TSM_select_gew"},
    {5, TP0_select_est, "TSM_select_est"},
    {6, TP0_select_tbo, "TSM_select_tbo"},
    {11, TP0_select_pt_xc, "TSM_select_pt_xc"},
    {12, TP0_select_kt_xc, "TSM_select_kt_xc", DepthFirst},
    {13, TP0_select_pt_zc, "TSM_select_pt_zc"},
    {14, TP0_select_kt_zc, "TSM_select_kt_zc", ZBeforeC},
};

constexpr TextRange kTextRanges[] = {{1101, 1154}, {1311, 1357}};

}  // namespace

const AddInProfile& SmartTProfile() {
  static const AddInProfile profile = [] {
    const AddInProfile& matrix = MatrixIProfile();
    AddInProfile p = matrix;
    p.controlName = "Smart_T";
    p.controlFolder = "C:\\ORV\\Smart_T";
    p.macroFolder = "C:\\ORV\\SMART_T\\";
    p.macroExtension = "tba";
    p.macroFilterText = 1152;
    p.defaultMacroName = "ORV.tba";
    // Units 96 to 102 have no name of their own.
    p.macroNames = matrix.macroNames.first(kMatrixTurningAndMillingNames);
    p.blockTemplateFile = "C:\\ORV\\TMP\\BAU.TBA";
    p.requestFile = "C:\\ORV\\TMP\\Anfrage.tba";
    p.handOverWritten = "c:\\orv\\tmp\\chook.tba";
    p.handOverRead = "C:\\ORV\\TMP\\chook.tba";
    p.blockLibrary = "C:\\ORV\\Edit\\SmartTBlocks.dll";
    p.blockEditor = "C:\\ORV\\Edit\\SmartTEditor.dll";
    p.editorExport = "EditSmartZava";
    p.mainResult = 0;
    p.editorTempFile = "C:\\ORV\\TMP\\TMP.TSM";
    p.editorProgramTested = "C:\\ORV\\Edit\\ProgEditorT.exe";
    p.editorProgramStarted = "C:\\ORV\\EDIT\\ProgEditorT.exe";
    p.machineListFile = "c:\\orv\\chook.tsm";
    p.defaultOutputPath = "C:\\ORV\\47123.PBG";
    p.encoder = "C:\\ORV\\Edit\\SmartTEncoder.dll";
    p.encoderExport = "BinSmartTStart";
    p.requests = kRequests;
    p.pickers = kPickers;
    p.shapeCodes = matrix.shapeCodes.subspan(kInclinedPlaneCodes);
    p.shapeRows = SmartTShapeRows;
    p.resultUnits = {};
    p.resultValuesMost = 7;
    p.unitRowFields = SmartTUnitRowFields;
    p.textRanges = kTextRanges;
    p.texts = matrix.texts.first(kMatrixUnitNameTexts);
    p.upBitmap = 19006;
    p.downBitmap = 19005;
    return p;
  }();
  return profile;
}

}  // namespace camlink
