// The Matrix M add-in's profile, which M Plus starts from.
#include "camlink/milling/index_options.h"
#include "camlink/milling/milling_merge.h"
#include "camlink/milling/milling_pickers.h"
#include "camlink/milling/milling_profile.h"
#include "camlink/milling/milling_texts.h"

namespace camlink {
namespace {

constexpr UnitRange kRequestUnits[] = {{0x20, 0x66}};

constexpr RequestRow kRequests[] = {
    {"PUNKTE", 1, kPointUnits, nullptr},   {"LINIE1", 2, {0x40, 0x42}, nullptr},
    {"LINIE2", 3, {0x43, 0x44}, nullptr},  {"LINIE1", 2, {0x50, 0x51}, nullptr},
    {"LINIE2", 3, {0x52, 0x53}, nullptr},  {"LINIE2", 3, {0x60, 0x65}, nullptr},
    {"LINIE1", 2, {0x66, 0x66}, nullptr},
};

constexpr ShapeCodeRow kShapeCodes[] = {
    {kPointUnits, "C000"},
    {kContourUnits, "C200"},
    // Every other unit (none among them) gets no rows but goes through the
    // rules all the same: an index unit heads the block whatever the unit.
    {{0x00, 0xFF}, "C000"},
};

// The unit names of the text table, in unit order.
constexpr MacroNameRow kMacroNames[] = {
    {0x20, 1311}, {0x21, 1312}, {0x22, 1313}, {0x23, 1314}, {0x24, 1315}, {0x25, 1316}, {0x26, 1317},
    {0x27, 1318}, {0x28, 1319}, {0x29, 1320}, {0x2A, 1321}, {0x2B, 1322}, {0x40, 1323}, {0x41, 1324},
    {0x42, 1325}, {0x43, 1326}, {0x44, 1327}, {0x50, 1328}, {0x51, 1329}, {0x52, 1330}, {0x53, 1331},
    {0x60, 1332}, {0x61, 1333}, {0x62, 1334}, {0x63, 1335}, {0x64, 1336}, {0x65, 1337}, {0x66, 1338},
};

constexpr TextRange kTextRanges[] = {{1101, 1148}, {1311, 1338}, {15001, 15134}};

// A block template ends at its first shape row.
constexpr std::string_view kTemplateStop[] = {"C000", "C100", "C200"};

// Milling units have no plane word.
std::string NoPlane(int, std::string_view) { return {}; }

}  // namespace

const MillingProfile& MatrixMProfile() {
  static const MillingProfile profile{
      .addIn =
          {
              .controlName = "Matrix_M",
              .controlFolder = "C:\\ORV\\Matrix_M",
              .macroFolder = "C:\\ORV\\MATRIX_M\\",
              .macroExtension = "mba",
              .macroFilterText = 1135,
              .defaultMacroName = "ORV.mba",
              .macroNames = kMacroNames,
              .blockTemplateFile = "C:\\ORV\\TMP\\BAU.MBA",
              .requestFile = "C:\\ORV\\TMP\\Anfrage.mba",
              .handOverWritten = "c:\\orv\\tmp\\chook.mba",
              .handOverRead = "C:\\ORV\\TMP\\chook.mba",
              .resultFile = "C:\\ORV\\TMP\\Ergebnis.dat",
              .blockLibrary = "C:\\ORV\\Edit\\MatrixMBlocks.dll",
              .blockExport = "BauZava",
              .blockEditor = "C:\\ORV\\Edit\\MatrixMEditor.dll",
              .editorExport = "EditMatrixZava",
              .mainResult = static_cast<int>(0x80000000u),
              .editorTempFile = "C:\\ORV\\TMP\\TMP.MMA",
              .editorProgramTested = "C:\\ORV\\Edit\\ProgEditorM.exe",
              .editorProgramStarted = "C:\\ORV\\EDIT\\ProgEditorM.exe",
              .commonBlockMode = 1,
              .endBlockMode = 4,
              .endUnitCode = "0400",
              .machineListFile = "c:\\orv\\chook.mma",
              .programExtension = ".pbd",
              .programNumberPreset = "4711",
              .programName = "BRONTAVELL",
              .defaultOutputPath = "C:\\ORV\\47123.PBD",
              .encoder = "C:\\ORV\\Edit\\MatrixMEncoder.dll",
              .encoderExport = "BinMatrixMStart",
              .converters = {},
              .missingFolderText = 1127,
              .requestUnits = kRequestUnits,
              .templateStopUnits = {},
              .templateStopCodes = kTemplateStop,
              .planeWord = NoPlane,
              .options = {},
              .blockOptions = IndexOptions,
              .requests = kRequests,
              .pickers = MillingPickers(),
              .shapeCodes = kShapeCodes,
              .shapeRows = MillingShapeRows,
              .chainCopies = ChainCopies::ByRules,
              .indexAngles = true,
              .textRanges = kTextRanges,
              .texts = MillingTexts(15000),
              .parentTexts = MillingParentTexts(),
              .upBitmap = 12000,
              .downBitmap = 12002,
          },
      .wordTexts = 15000,
      .layoutChoice = true,
  };
  return profile;
}

}  // namespace camlink
