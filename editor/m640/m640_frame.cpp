#include "editor/m640/m640_frame.h"

#include <algorithm>
#include <vector>

#include "editor/core/editor_state.h"
#include "editor/core/table_deltas.h"
#include "editor/core/tool_data.h"
#include "editor/smart_m/smart_m_frame.h"
#include "editor/smart_m/smart_m_tool_record.h"

namespace editor {
namespace {

// The records whose dialog or resource differs from the Smart M editor's.
constexpr RecordEntry kChangedRecords[] = {
    {"0400", 0x04, LineKind::Unit, "DLG_04Ein", 11038, "ENDE", ""},
    {"0C00", 0x0C, LineKind::Unit, "DLG_0CEin", 11053, "INDEXIER", ""},
    {"4100", 0x41, LineKind::Unit, "DLG_41Ein", 11054, "Linie R", ""},
    {"4200", 0x42, LineKind::Unit, "DLG_42Ein", 11055, "Linie L", ""},
    {"4300", 0x43, LineKind::Unit, "DLG_43Ein", 11056, "Linie A", ""},
    {"4400", 0x44, LineKind::Unit, "DLG_44Ein", 11057, "Linie I", ""},
    {"5100", 0x51, LineKind::Unit, "DLG_51Ein", 11058, "Fasen L", ""},
    {"5200", 0x52, LineKind::Unit, "DLG_52Ein", 11059, "Fasen A", ""},
    {"5300", 0x53, LineKind::Unit, "DLG_53Ein", 11060, "Fasen I", ""},
    {"6000", 0x60, LineKind::Unit, "DLG_60Ein", 11061, "FLACH", ""},
    {"6100", 0x61, LineKind::Unit, "DLG_61Ein", 11062, "PLAN", ""},
    {"6200", 0x62, LineKind::Unit, "DLG_62Ein", 11063, "ERHOEHUNG", ""},
    {"6400", 0x64, LineKind::Unit, "DLG_64Ein", 11064, "TASCHE MIT ERHOEHUNG", ""},
    {"6500", 0x65, LineKind::Unit, "DLG_65Ein", 11065, "TASCHE MIT VERTIEFUNG", ""},
    {"B200", 0xB2, LineKind::Tool, "DLG_FlaWkz", 11066, "Flaechen WKZ Sequenz", ""},
};
// The end unit has no sequence of its own here.
constexpr int kRemovedRecords[] = {0xA6};

constexpr SequenceRowByUnit kSequenceRows[] = {{"0100", 16040, "A000"}, {"0500", 16042, "A500"}, {"0600", 16044, "A100"}};

EditorFrame& MutableFrame();

void TakeTexts() {
  static MillingTextLists lists;
  TakeMillingTexts(MutableFrame(), lists, kSequenceRows);
}

EditorFrame& MutableFrame() {
  // Built on first use: the library start-up may run before other statics.
  static std::vector<RecordEntry> catalogue = WithDeltas<RecordEntry>(
      SmartMFrame().catalogue, kChangedRecords, kRemovedRecords, [](const RecordEntry& entry) { return entry.key; });
  static EditorFrame frame = [] {
    EditorFrame f = SmartMFrame();
    f.applicationName = "M640Editor";
    // The keywords and headings are read from ids 14001 to 14134 into the
    // entries the dialogs name.
    f.secondTextFileBase = 14000;
    f.afterTextsLoaded = TakeTexts;
    f.toolDataFile = "C:\\ORV\\640_M\\toldat01.m64";
    f.toolFileLayout = {.headerSize = 250, .headerBlocks = false, .recordSize = 80, .parseRecord = ParseM640ToolRecord};
    f.materialFile = "C:\\ORV\\640_M\\cutcnd01.m64";
    f.materialImportFile = "C:\\ORV\\640_M\\cutcnd01.m64";
    f.materialNamesOffset = 250 + 648;
    f.machineListFile = "c:\\orv\\chook.m64";
    f.toolImportName = "toldat01.m64";
    f.materialImportName = "cutcnd01.m64";
    f.catalogue = catalogue;
    f.endUnitKey = -1;
    f.dialogs.blockDialog.lineModeGroup = 22235;
    f.dialogs.valueList.listPlace = {10, 10, 100, 65};
    f.dialogs.valueList.manualLabel = 22238;
    f.dialogs.threadPicker.kindGroup = 22236;
    f.dialogs.threadPicker.resultLabel = 22237;
    return f;
  }();
  return frame;
}

}  // namespace

const EditorFrame& M640Frame() { return MutableFrame(); }

// Suffix at 9, the nominal size (in hundred-thousandths) or a tap's thread
// at 10; no centre drill angle.
std::string ParseM640ToolRecord(std::string_view record) {
  return ParseMillingToolRecord(record, {.suffix = 9, .size = 10, .sizeScale = 100000, .angle = 0});
}

}  // namespace editor
