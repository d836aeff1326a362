// The Smart M editor's frame: files, catalogue, kinds and the lists taken
// from its second text table.
#include "editor/smart_m/smart_m_frame.h"

#include <array>
#include <string>
#include <vector>

#include "editor/core/editor_state.h"
#include "editor/smart_m/smart_m_texts.h"
#include "editor/smart_m/smart_m_tool_record.h"

namespace editor {
namespace {

using SV = std::string_view;

constexpr KindRange kKinds[] = {
    {0x01, 0x66, LineKind::Unit},
    {0xA0, 0xA8, LineKind::Sequence},
    {0xB0, 0xB2, LineKind::Tool},
    {0xC0, 0xC2, LineKind::Figure},
};

constexpr RecordEntry kCatalogue[] = {
    {"0100", 0x01, LineKind::Unit, "DLG_01Ein", 11052, "Allg Einh", ""},
    {"0200", 0x02, LineKind::Unit, "DLG_02Ein", 11042, "AGP", ""},
    {"0300", 0x03, LineKind::Unit, "DLG_03Ein", 11041, "KORREKT", ""},
    {"0400", 0x04, LineKind::Unit, "DLG_04Ein", 11050, "ENDE", ""},
    {"0500", 0x05, LineKind::Unit, "DLG_05Ein", 11047, "UNTER PR", ""},
    {"0600", 0x06, LineKind::Unit, "DLG_06Ein", 11045, "KONVENT", ""},
    {"0700", 0x07, LineKind::Unit, "DLG_07Ein", 11040, "M CODE", ""},
    {"0800", 0x08, LineKind::Unit, "DLG_08Ein", 11043, "MMS", ""},
    {"0A00", 0x0A, LineKind::Unit, "DLG_0AEin", 11039, "PAL-WECH", ""},
    {"0C00", 0x0C, LineKind::Unit, "DLG_0CEin", 11038, "INDEXIER", ""},
    {"2000", 0x20, LineKind::Unit, "DLG_20Ein", 11002, "BOHREN", ""},
    {"2100", 0x21, LineKind::Unit, "DLG_21Ein", 11003, "ANSENKEN", ""},
    {"2200", 0x22, LineKind::Unit, "DLG_22Ein", 11004, "R.SENKEN", ""},
    {"2300", 0x23, LineKind::Unit, "DLG_23Ein", 11005, "REIBEN", ""},
    {"2400", 0x24, LineKind::Unit, "DLG_24Ein", 11006, "GEW.BOH", ""},
    {"2500", 0x25, LineKind::Unit, "DLG_25Ein", 11007, "R.AUSBOH", ""},
    {"2600", 0x26, LineKind::Unit, "DLG_26Ein", 11008, "KRS.FRAS", ""},
    {"2700", 0x27, LineKind::Unit, "DLG_27Ein", 11009, "SGEW.BOH", ""},
    {"2800", 0x28, LineKind::Unit, "DLG_28Ein", 11010, "A.BOH T1", ""},
    {"2900", 0x29, LineKind::Unit, "DLG_29Ein", 11011, "A.BOH S1", ""},
    {"2A00", 0x2A, LineKind::Unit, "DLG_2AEin", 11012, "A.BOH T2", ""},
    {"2B00", 0x2B, LineKind::Unit, "DLG_2BEin", 11013, "A.BOH S2", ""},
    {"4000", 0x40, LineKind::Unit, "DLG_40Ein", 11018, "Linie MT", ""},
    {"4100", 0x41, LineKind::Unit, "DLG_41Ein", 11019, "Linie R", ""},
    {"4200", 0x42, LineKind::Unit, "DLG_42Ein", 11020, "Linie L", ""},
    {"4300", 0x43, LineKind::Unit, "DLG_43Ein", 11021, "Linie A", ""},
    {"4400", 0x44, LineKind::Unit, "DLG_44Ein", 11022, "Linie I", ""},
    {"5000", 0x50, LineKind::Unit, "DLG_50Ein", 11023, "Fasen R", ""},
    {"5100", 0x51, LineKind::Unit, "DLG_51Ein", 11024, "Fasen L", ""},
    {"5200", 0x52, LineKind::Unit, "DLG_52Ein", 11025, "Fasen A", ""},
    {"5300", 0x53, LineKind::Unit, "DLG_53Ein", 11026, "Fasen I", ""},
    {"6000", 0x60, LineKind::Unit, "DLG_60Ein", 11028, "FLACH", ""},
    {"6100", 0x61, LineKind::Unit, "DLG_61Ein", 11029, "PLAN", ""},
    {"6200", 0x62, LineKind::Unit, "DLG_62Ein", 11030, "ERHOEHUNG", ""},
    {"6300", 0x63, LineKind::Unit, "DLG_63Ein", 11031, "TASCHE", ""},
    {"6400", 0x64, LineKind::Unit, "DLG_64Ein", 11032, "TASCHE MIT ERHOEHUNG", ""},
    {"6500", 0x65, LineKind::Unit, "DLG_65Ein", 11033, "TASCHE MIT VERTIEFUNG", ""},
    {"6600", 0x66, LineKind::Unit, "DLG_66Ein", 11034, "NUTEN", ""},
    {"A000", 0xA0, LineKind::Sequence, "DLG_01Seq", 11051, "Allg. Sequenz", ""},
    {"A100", 0xA1, LineKind::Sequence, "DLG_06Seq", 11046, "Konvent Sequenz", ""},
    {"A200", 0xA2, LineKind::Sequence, "DLG_08Seq", 11044, "MMS Sequenz", ""},
    {"A500", 0xA5, LineKind::Sequence, "DLG_05Seq", 11048, "Unter Pr Sequenz", ""},
    {"A600", 0xA6, LineKind::Sequence, "DLG_04Seq", 11049, "Ende Sequenz", ""},
    {"B000", 0xB0, LineKind::Tool, "DLG_PktWkz", 11014, "Punkt WKZ Sequenz", ""},
    {"B100", 0xB1, LineKind::Tool, "DLG_LinWkz", 11027, "Linie WKZ Sequenz", ""},
    {"B200", 0xB2, LineKind::Tool, "DLG_FlaWkz", 11035, "Flaechen WKZ Sequenz", ""},
    {"C000", 0xC0, LineKind::Figure, "DLG_PktFrm", 11017, "Punkt FRM Sequenz", ""},
    {"C100", 0xC1, LineKind::Figure, "DLG_LinFrm", 11036, "Fest FRM Sequenz", ""},
    {"C200", 0xC2, LineKind::Figure, "DLG_FlaFrm", 11037, "Beliebig FRM Sequenz", ""},
};

constexpr SV kSequenceUnits[] = {"0500", "0600"};
constexpr SV kSequenceRows[] = {"A500", "A100"};
constexpr SV kGraphicsCodes[] = {"C000", "C100", "C200"};

// Tool kind names by their g_texts2 id (ZE.BOH. 16121 ... KUGELFR 16133).
enum : int { kZe = 16121, kBohrer, kReibahle, kGewBohr, kHSchnit, kBohrst, kRBohr, kKrsFra, kPlanfr, kSchaftfr,
             kEntspan, kTaster, kKugelfr };
constexpr int kPointTools[] = {kZe, kBohrer, kReibahle, kGewBohr, kHSchnit, kBohrst, kRBohr, kKrsFra, kSchaftfr};
constexpr int kConventionalTools[] = {kZe,     kBohrer,  kReibahle, kGewBohr, kHSchnit, kBohrst, kRBohr,
                                      kKrsFra, kPlanfr,  kSchaftfr, kEntspan, kTaster,  kKugelfr};
constexpr int kProbeTools[] = {kTaster};
constexpr int kLineTools[] = {kSchaftfr, kPlanfr, kKugelfr};
constexpr int kChamferTools[] = {kKrsFra, kZe};
constexpr int kPocketTools[] = {kSchaftfr, kKugelfr, kKrsFra, kZe};
constexpr int kOtherTools[] = {kSchaftfr, kKugelfr};

constexpr SV kKeysPoint[] = {"20Wkz", "21Wkz", "22Wkz", "23Wkz", "24Wkz", "25Wkz",
                             "26Wkz", "27Wkz", "28Wkz", "29Wkz", "2AWkz", "2BWkz"};
constexpr SV kKey06[] = {"06Wkz"}, kKey08[] = {"08Wkz"}, kKey63[] = {"63Wkz"};
constexpr SV kKeysLine[] = {"40Wkz", "41Wkz", "42Wkz", "43Wkz", "44Wkz", "60Wkz"};
constexpr SV kKeysChamfer[] = {"50Wkz", "51Wkz", "52Wkz", "53Wkz"};

struct ToolKindRow {
  std::span<const SV> keys;
  std::span<const int> names;
};
constexpr ToolKindRow kToolKindRows[] = {
    {kKeysPoint, kPointTools}, {kKey06, kConventionalTools}, {kKey08, kProbeTools},
    {kKeysLine, kLineTools},   {kKeysChamfer, kChamferTools}, {kKey63, kPocketTools},
};

constexpr SequenceRowByUnit kSequenceRowsByUnit[] = {
    {"0100", 16040, "A000"}, {"0400", 16041, "A600"}, {"0500", 16042, "A500"}, {"0600", 16044, "A100"}};

constexpr int kEndSequenceWordId = 16059;  // "BELI.PKT"
// The common unit's mode "KORREKT" keeps the offset sequence.
constexpr SequenceTrigger kTriggers[] = {{0x01, 44, 16, 16053}};

constexpr FrameDialogs kDialogs{
    .blockDialog = {.idd = 11000,
                    .textList = 11000,
                    .codeList = 11001,
                    .lineModeGroup = 33000,
                    .lineModes = {11002, 11003, 11004},
                    .toolImport = 11009,
                    .toolReset = 11010,
                    .materialImport = 11011,
                    .materialReset = 11012,
                    .seqDelete = 11013,
                    .seqInsert = 11014},
    .valueList = {.idd = 11015,
                  .list = 11006,
                  .listPlace = {20, 20, 80, 65},
                  .manualLabel = 33004,
                  .manualLabelPlace = {25, 89, 35, 13},
                  .manualEdit = 11034,
                  .manualEditPlace = {23, 103, 75, 13}},
    .import = {.idd = 11016, .machineList = 11008, .path = 11007},
    .threadPicker = {.idd = 31000,
                     .kindGroup = 33003,
                     .kinds = {33001, 33002, 33004, 33005, 33006, 33007},
                     .kindWidth = 74,
                     .metricSize = 33010,
                     .unFraction = 33009,
                     .unSize = 33011,
                     .unThreads = 33012,
                     .unNumber = 33013,
                     .pipeFraction = 33015,
                     .pipeSize = 33016,
                     .take = 33014,
                     .resultLabel = 33008,
                     .result = 33000,
                     .sortedLists = false},
};

EditorFrame& MutableFrame();

std::vector<SV> NamesOf(std::span<const int> ids) {
  std::vector<SV> names;
  for (int id : ids) names.push_back(Text2(id));
  return names;
}

void TakeTexts() {
  // Built on first use: the library start-up, which fills it, runs at load,
  // possibly before the statics of this file are constructed.
  static MillingTextLists lists;
  TakeMillingTexts(MutableFrame(), lists, kSequenceRowsByUnit);
}

EditorFrame& MutableFrame() {
  // Built on first use: the library start-up may run before other statics.
  static EditorFrame frame{
      .applicationName = "SmartMEditor",
      .textCount = 200,
      .lastTextId = 1566,
      .builtinTexts = SmartMBuiltinTexts(),
      .toolDataFile = "C:\\ORV\\Smart_M\\Tooldata.dbg",
      .toolFileLayout = {.singleHeaderBlock = true, .parseRecord = ParseSmartMToolRecord},
      .materialFile = "C:\\ORV\\Smart_M\\cutcnd.dbg",
      .materialImportFile = "C:\\ORV\\Smart_M\\Cutcnd.dbg",
      .machineListFile = "c:\\orv\\chook.msm",
      .toolImportName = "Tooldata.dbg",
      .materialImportName = "Cutcnd.dbg",
      .kindRanges = kKinds,
      .catalogue = kCatalogue,
      .sequenceUnitCodes = kSequenceUnits,
      .sequenceRowCodes = kSequenceRows,
      // The tool kinds, sequence headings and end word come from the texts.
      .endUnitKey = 0x04,
      .endPointColumn = 47,
      .endPointWidth = 10,
      .unitSequencePrefixes = {0xA0, 0xA8},
      .secondTextBase = 16000,
      .secondTextCount = 134,
      .secondBuiltinTexts = SmartMBuiltinTexts2(),
      .afterTextsLoaded = TakeTexts,
      .graphicsLibrary = "C:\\ORV\\Grafik\\GraphicsM.dll",
      .graphicsExport = "GraphicsMStart",
      .graphicsCodes = kGraphicsCodes,
      .sequenceTriggers = kTriggers,
      .dialogs = kDialogs,
  };
  return frame;
}

}  // namespace

const EditorFrame& SmartMFrame() { return MutableFrame(); }

void TakeMillingTexts(EditorFrame& frame, MillingTextLists& l, std::span<const SequenceRowByUnit> rows) {
  // Views into g_texts2, which lives and stays as it is while the library is loaded.
  l.kinds.clear();
  for (const ToolKindRow& row : kToolKindRows) l.kinds.push_back(NamesOf(row.names));
  l.defaults.clear();
  for (std::size_t i = 0; i < std::size(kToolKindRows); ++i) l.defaults.push_back({kToolKindRows[i].keys, l.kinds[i]});
  l.fallback = NamesOf(kOtherTools);
  // A heading is the first 131 characters of its entry.
  l.headings.clear();
  for (const SequenceRowByUnit& row : rows) l.headings.push_back(Text2(row.headingId).substr(0, kTextColumns));
  l.sequences.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) l.sequences.push_back({rows[i].unitCode, l.headings[i], rows[i].rowCode});
  l.endWord = Text2(kEndSequenceWordId);
  frame.defaultToolKinds = l.defaults;
  frame.fallbackToolKinds = l.fallback;
  frame.sequenceTemplates = l.sequences;
  frame.endSequenceWord = l.endWord;
}

}  // namespace editor
