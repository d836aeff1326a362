#include "camlink/t_plus/t_plus_profile.h"

#include "camlink/t_plus/t_plus_merge.h"
#include "camlink/t_plus/t_plus_pickers.h"
#include "platform/columns.h"

namespace camlink {
namespace {

constexpr UnitRange kRequestUnits[] = {{0x02, 0x02}, {0x10, 0x17}, {0x19, 0x26}, {0x28, 0x28}};

// The sequence, tool and shape rows: a template is taken up to the first.
constexpr UnitRange kTemplateStop[] = {{0x29, 0xFF}};

constexpr OptionRow kOptions[] = {
    {{0x10, 0x10}, UnitOptions::Transitions, "AUS"}, {{0x20, 0x22}, UnitOptions::XyOutput, "PLA|pla"},
    {{0x24, 0x26}, UnitOptions::XyOutput, "PLA|pla"}, {{0x28, 0x28}, UnitOptions::XyOutput, "PLA|pla"},
    {{0x02, 0x02}, UnitOptions::None, nullptr},       {{0x11, 0x17}, UnitOptions::None, nullptr},
    {{0x23, 0x23}, UnitOptions::None, nullptr},
};

constexpr RequestRow kRequests[] = {
    {"DREHEN", 1, {0x02, 0x02}, nullptr}, {"DREHEN", 1, {0x10, 0x11}, nullptr},
    {"FAS", 2, {0x12, 0x12}, nullptr},    {"SCH", 3, {0x13, 0x13}, nullptr},
    {"GEW", 4, {0x14, 0x14}, nullptr},    {"EST", 5, {0x15, 0x15}, nullptr},
    {"TBO", 6, {0x16, 0x17}, nullptr},
    {"PT-XC", 11, {0x20, 0x22}, "PLA"},   {"PT-XC", 11, {0x28, 0x28}, "PLA"},
    {"KT-XC", 12, {0x24, 0x26}, "PLA"},
    {"PT-ZC", 13, {0x20, 0x22}, "AUS"},   {"PT-ZC", 13, {0x28, 0x28}, "AUS"},
    {"KT-ZC", 14, {0x24, 0x26}, "AUS"},
    {"FET-XC", 15, {0x23, 0x23}, "PLA"},  {"FET-ZC", 16, {0x23, 0x23}, "AUS"},
    {"PT-XY", 21, {0x20, 0x22}, "pla"},   {"PT-XY", 21, {0x28, 0x28}, "pla"},
    {"KT-XY", 22, {0x24, 0x26}, "pla"},
    {"PT-ZY", 23, {0x20, 0x22}, "aus"},   {"PT-ZY", 23, {0x28, 0x28}, "aus"},
    {"KT-ZY", 24, {0x24, 0x26}, "aus"},
};

constexpr ShapeCodeRow kShapeCodes[] = {
    {{0x02, 0x02}, "4000"}, {{0x10, 0x11}, "5000"}, {{0x12, 0x12}, "5100"}, {{0x13, 0x13}, "5200"},
    {{0x14, 0x14}, "5300"}, {{0x15, 0x15}, "5400"}, {{0x16, 0x17}, "5500"}, {{0x20, 0x22}, "6000"},
    {{0x28, 0x28}, "6000"}, {{0x23, 0x23}, "6100"}, {{0x24, 0x26}, "6200"},
};

constexpr MacroNameRow kMacroNames[] = {
    {0x02, 1345}, {0x10, 1350}, {0x11, 1351}, {0x12, 1352}, {0x13, 1353}, {0x14, 1354},
    {0x15, 1355}, {0x16, 1356}, {0x17, 1357}, {0x20, 1361}, {0x21, 1362}, {0x22, 1363},
    {0x23, 1365}, {0x24, 1366}, {0x25, 1367}, {0x26, 1368}, {0x28, 1364},
};

constexpr ConverterRow kConverters[] = {
    {"C:\\ORV\\KONVERT\\CimcoConverter.dll", "CimcoConverterStart"},
    {"C:\\ORV\\KONVERT\\MadConverter.dll", "MadConverterStart"},
};

constexpr TextRange kTextRanges[] = {{1101, 1154}, {1311, 1368}};

constexpr platform::BuiltinText kTexts[] = {
    {1101, "Baustein erzeugen"},
    {1105, "Zyklus neu"},
    {1106, "Zyklus laden"},
    {1107, "Editieren"},
    {1108, "Verwalten"},
    {1109, "konnte Anfrage nicht schreiben!"},
    {1110, "Der gew\xE4hlte Baustein ist im falschen Format!\nBitte wenden Sie sich an Ihren Systembetreuer."},
    {1111, "Fehler: AfxLoadLibrary - Kein Zugriff auf -> %s"},
    {1112, "Fehler: GetProcAddress - Funktion nicht gefunden -> %s"},
    {1113, "Bitte ein Makro ausw\xE4hlen"},
    {1116, "Geometrie konnte nicht gew\xE4hlt werden"},
    {1117, "Fehler beim Schreiben der Ergebnisdatei!"},
    {1118, "Anfrage nicht gefunden"},
    {1120, "Punkte w\xE4hlen"},
    {1122, "Konturen w\xE4hlen"},
    {1124, "Spline, Elementl\xE4nge eingeben:"},
    {1125, "Schritt:"},
    {1126, "Zielpfad"},
    {1128, "Eingabe"},
    {1129, "Baustein Ergebnis"},
    {1130, "Ok, Ende"},
    {1131, "Ok, Weiter"},
    {1132, "Abbruch, Weiter"},
    {1133, "Abbruch, Ende"},
    {1134, "Ergebnisdatei nicht gefunden"},
    {1136, "Verwalten"},
    {1137, "Makroliste"},
    {1138, "Makroinhalt"},
    {1139, "Auswahl"},
    {1140, "\xDC" "bernehmen"},
    {1141, "Makro l\xF6schen"},
    {1142, "Alle l\xF6schen"},
    {1143, "Vorschau"},
    {1144, "Zusammen"},
    {1145, "Editor"},
    {1146, "Schliessen"},
    {1147, "Hoch"},
    {1148, "Runter"},
    {1150, "\xDC" "berg\xE4nge"},
    {1151, "XY Ausgabe"},
    {1152, "Mazatrol Bausteine (*.tba)|*.tba|"},
    {1153, "SPT-Y"},
    {1154, "C-Achse"},
    {1345, "ROU"},
    {1350, "Welle"},
    {1351, "Kopie"},
    {1352, "Fase"},
    {1353, "Schnitt"},
    {1354, "Gewinde"},
    {1355, "Einstich"},
    {1356, "T.Boh"},
    {1357, "T.Gbo"},
    {1361, "FBR"},
    {1362, "FGH"},
    {1363, "BRS"},
    {1364, "KRS"},
    {1365, "FET"},
    {1366, "LMT"},
    {1367, "RCT"},
    {1368, "LNK"},
};

// Columns 10 to 13 of the unit row, whatever the unit.
std::string PlaneWord(int, std::string_view text) { return platform::Field(text, 10, 4); }

}  // namespace

const AddInProfile& TPlusProfile() {
  static const AddInProfile profile{
      .controlName = "Tplus",
      .controlFolder = "C:\\ORV\\Tplus",
      .macroFolder = "C:\\ORV\\Tplus\\",
      .macroExtension = "tba",
      .macroFilterText = 1152,
      .defaultMacroName = "ORV.tba",
      .macroNames = kMacroNames,
      .blockTemplateFile = "C:\\ORV\\TMP\\BAU.TBA",
      .requestFile = "C:\\ORV\\TMP\\Anfrage.tba",
      .handOverWritten = "c:\\orv\\tmp\\chook.tba",
      .handOverRead = "C:\\ORV\\TMP\\chook.tba",
      .resultFile = "C:\\ORV\\TMP\\Ergebnis.dat",
      .blockLibrary = "C:\\ORV\\Edit\\TPlusBlocks.dll",
      .blockExport = "BauZava",
      .blockEditor = "C:\\ORV\\Edit\\TPlusEditor.dll",
      .editorExport = "EditTplusZava",
      .mainResult = static_cast<int>(0x80000000u),
      .editorTempFile = "C:\\ORV\\TMP\\TMP.TP0",
      .editorProgramTested = "C:\\ORV\\Edit\\ProgEditorT.exe",
      .editorProgramStarted = "C:\\ORV\\EDIT\\ProgEditorT.exe",
      .commonBlockMode = 1,
      .endBlockMode = 5,
      .endUnitCode = "0500",
      .machineListFile = "c:\\orv\\chook.tp0",
      .programExtension = ".tpm",
      .programNumberPreset = "4711",
      .programName = "BRONTAVELL",
      .defaultOutputPath = "C:\\ORV\\4711.TPM",
      .encoder = "C:\\ORV\\Edit\\TPlusEncoder.dll",
      .encoderExport = "BinTplusStart",
      .converters = kConverters,
      .requestUnits = kRequestUnits,
      .templateStopUnits = kTemplateStop,
      .planeWord = PlaneWord,
      .options = kOptions,
      .requests = kRequests,
      .pickers = TPlusPickers(),
      .shapeCodes = kShapeCodes,
      .shapeRows = TPlusShapeRows,
      .textRanges = kTextRanges,
      .texts = kTexts,
  };
  return profile;
}

}  // namespace camlink
