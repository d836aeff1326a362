#include "camlink/matrix_i/matrix_i_profile.h"

#include <array>

#include "camlink/matrix_i/matrix_merge.h"
#include "camlink/matrix_i/matrix_i_pickers.h"
#include "camlink/t_plus/t_plus_profile.h"
#include "platform/columns.h"

namespace camlink {
namespace {

constexpr UnitRange kUnits[] = {{16, 16}, {32, 102}};
// Unit 56 does not give the result dialog its unit.
constexpr UnitRange kResultUnits[] = {{16, 16}, {32, 55}, {57, 102}};
// The sequence rows of the general units, the turning shape rows, and the
// C-axis and Y-axis figure rows: a template is taken up to the first.
constexpr UnitRange kTemplateStop[] = {{0xA1, 0xAD}, {0xB8, 0xCB}};

constexpr OptionRow kOptions[] = {
    {{48, 48}, UnitOptions::Transitions, "AUS"},
    {{32, 43}, UnitOptions::XyOutput, "XC|XY"},
    {{64, 102}, UnitOptions::XyOutput, "XC|XY"},
    {{49, 55}, UnitOptions::None, nullptr},
};

constexpr UnitRange kLines{64, 68}, kChamfers{80, 83}, kFaces{96, 102}, kPoints{32, 43};

constexpr RequestRow kRequests[] = {
    {"DREHEN", 1, {16, 16}, nullptr}, {"DREHEN", 1, {48, 49}, nullptr},
    {"FAS", 2, {50, 50}, nullptr},    {"SCH", 3, {51, 51}, nullptr},
    {"GEW", 4, {52, 52}, nullptr},    {"EST", 5, {53, 53}, nullptr},
    {"TBO", 6, {54, 55}, nullptr},
    {"PT-XC", 11, kPoints, "XC|XY"},  {"PT-ZC", 13, kPoints, "ZC"},
    {"PT-ZY", 21, kPoints, "ZY"},     {"PT-C", 31, kPoints, "/C"},
    {"PT-Y", 32, kPoints, "/Y"},
    {"KT-XC", 12, kLines, "XC|XY"},   {"KT-XC", 12, kChamfers, "XC|XY"}, {"KT-XC", 12, kFaces, "XC|XY"},
    {"KT-ZC", 14, kLines, "ZC"},      {"KT-ZC", 14, kChamfers, "ZC"},    {"KT-ZC", 14, kFaces, "ZC"},
    {"KT-ZY", 22, kLines, "ZY"},      {"KT-ZY", 22, kChamfers, "ZY"},    {"KT-ZY", 22, kFaces, "ZY"},
    {"KT-Y", 33, kLines, "/Y"},       {"KT-Y", 33, kChamfers, "/Y"},     {"KT-Y", 33, kFaces, "/Y"},
};

constexpr UnitRange kContours{64, 83}, kFaceContours{96, 102};
// The rows of the planes inclined by the B axis come first: the Smart T
// add-in takes the table without them.
constexpr ShapeCodeRow kShapeCodes[] = {
    {kPoints, "B902", "/C"},       {kPoints, "BF02", "/Y"},       {kContours, "CF02", "/Y"},
    {kFaceContours, "CF02", "/Y"},
    {{16, 16}, "B800"}, {{48, 49}, "A800"}, {{50, 50}, "A900"}, {{51, 51}, "AA00"},
    {{52, 52}, "AB00"}, {{53, 53}, "AC00"}, {{54, 55}, "AD00"},
    {kPoints, "B802", "ZC"},       {kPoints, "B902", "XC"},       {kPoints, "BA02", "ZY"},
    {kPoints, "BB02", "XY"},       {kPoints, "0000"},
    {kContours, "C802", "ZC"},     {kContours, "C902", "XC"},     {kContours, "CA02", "ZY"},
    {kContours, "CB02", "XY"},     {kContours, "0000"},
    {kFaceContours, "C802", "ZC"}, {kFaceContours, "C902", "XC"}, {kFaceContours, "CA02", "ZY"},
    {kFaceContours, "CB02", "XY"}, {kFaceContours, "0000"},
};
static_assert(kShapeCodes[kInclinedPlaneCodes].units.first == 16);

// Units 16, 32 to 43, 48 to 55, 64 to 68, 80 to 83, 96 to 102, in that order.
constexpr auto kMacroNames = [] {
  struct Span {
    int firstUnit, lastUnit, firstText;
  };
  constexpr Span spans[] = {{16, 16, 1345}, {32, 43, 1311}, {48, 55, 1350}, {64, 68, 1323},
                            {80, 83, 1328}, {96, 102, 1332}};
  std::array<MacroNameRow, 47> rows{};
  std::size_t n = 0;
  for (const Span& span : spans)
    for (int unit = span.firstUnit; unit <= span.lastUnit; ++unit)
      rows[n++] = {unit, span.firstText + unit - span.firstUnit};
  return rows;
}();
static_assert(kMacroNames[kMatrixTurningAndMillingNames].unit == 96);

constexpr TextRange kTextRanges[] = {{1101, 1156}, {1311, 1357}};

// What differs from the T Plus add-in's texts.
constexpr platform::BuiltinText kTexts[] = {
    {1311, "Bohren"},   {1312, "Ansenken"}, {1313, "R.Senken"}, {1314, "Reiben"},   {1315, "Gew.Boh"},
    {1316, "R.Ausboh"}, {1317, "Krs.Fras"}, {1318, "Sgew.Boh"}, {1319, "A.Boh T1"}, {1320, "A.Boh S1"},
    {1321, "A.Boh T2"}, {1322, "A.Boh S2"}, {1323, "Linie Mt"}, {1324, "Linie Re"}, {1325, "Linie Li"},
    {1326, "Linie Au"}, {1327, "Linie In"}, {1328, "Fase Re"},  {1329, "Fase Li"},  {1330, "Fase Au"},
    {1331, "Fase in"},
    {1332, "Flach"},    {1333, "Plan"},     {1335, "Tasche"},   {1338, "Nuten"},
    {1119, "Nullpunkt w\xE4hlen"},
    {1121, "Neigung um X und Y, Winkel sind falsch"},
    {1123, "Kette ist nicht geschlossen! Eine geschlossene Kette muss gew\xE4hlt werden."},
    {1127, "Das in der Konfigurationsdatei %s angegebene Verzeichnis %s existiert nicht! Abbruch!"},
    {1155, "Mazatrol Bausteine (*.iba)|*.iba|"},
    {1156, "B-Achse"},
};
static_assert(kTexts[kMatrixUnitNameTexts - 1].id == 1331);

}  // namespace

std::string MatrixPlaneWord(int unit, std::string_view text) {
  std::string word = unit == 16 ? platform::Field(text, 10, 4) : platform::Field(text, 17, 7);
  for (char& c : word)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return word;
}

const AddInProfile& MatrixIProfile() {
  static const AddInProfile profile = [] {
    AddInProfile p = TPlusProfile();
    p.controlName = "Matrix_I";
    p.controlFolder = "C:\\ORV\\Matrix_I";
    p.macroFolder = "C:\\ORV\\MATRIX_I\\";
    p.macroExtension = "iba";
    p.macroFilterText = 1155;
    p.defaultMacroName = "ORV.iba";
    p.macroNames = kMacroNames;
    p.blockTemplateFile = "C:\\ORV\\TMP\\BAU.IBA";
    p.requestFile = "C:\\ORV\\TMP\\Anfrage.iba";
    p.handOverWritten = "c:\\orv\\tmp\\chook.iba";
    p.handOverRead = "C:\\ORV\\TMP\\chook.iba";
    p.blockLibrary = "C:\\ORV\\Edit\\MatrixIBlocks.dll";
    p.blockEditor = "C:\\ORV\\Edit\\MatrixIEditor.dll";
    p.editorExport = "EditMatrixZava";
    p.editorTempFile = "C:\\ORV\\TMP\\TMP.IMA";
    p.editorProgramTested = "C:\\ORV\\Edit\\ProgEditorI.exe";
    p.editorProgramStarted = "C:\\ORV\\EDIT\\ProgEditorI.exe";
    p.endBlockMode = 4;
    p.endUnitCode = "0400";
    p.machineListFile = "c:\\orv\\chook.ima";
    p.programExtension = ".pbf";
    p.defaultOutputPath = "C:\\ORV\\47123.PBF";
    p.encoder = "C:\\ORV\\Edit\\MatrixIEncoder.dll";
    p.encoderExport = "BinMatrixIStart";
    p.converters = {};
    p.requestUnits = kUnits;
    p.templateStopUnits = kTemplateStop;
    p.planeWord = MatrixPlaneWord;
    p.options = kOptions;
    p.requests = kRequests;
    p.pickers = MatrixIPickers();
    p.shapeCodes = kShapeCodes;
    p.shapeRows = MatrixIShapeRows;
    p.resultUnits = kResultUnits;
    p.resultValuesMost = 9;
    p.unitRowFields = MatrixIUnitRowFields;
    p.chainCopies = ChainCopies::ByRules;
    p.textRanges = kTextRanges;
    p.texts = kTexts;
    p.parentTexts = TPlusProfile().texts;
    return p;
  }();
  return profile;
}

}  // namespace camlink
