// The 640MT Pro editor's frame: the Matrix I frame with this control's
// files, line kinds, and its deltas to the record catalogue and the built-in
// lists.
#include "editor/mt640pro/mt640pro_frame.h"

#include <iterator>
#include <vector>

#include "editor/core/matrix_i_frame.h"
#include "editor/core/mill_turn_tables.h"
#include "editor/core/table_deltas.h"

namespace editor {
namespace {

using SV = std::string_view;
using namespace mill_turn;

// No end-unit sequence (0xA6); the manual-program sequence 0xAE instead.
constexpr KindRange kKinds[] = {
    {0x01, 0x66, LineKind::Unit},     {0xA1, 0xA5, LineKind::Sequence}, {0xAE, 0xAE, LineKind::Sequence},
    {0xB8, 0xBA, LineKind::Sequence}, {0xB0, 0xB4, LineKind::Tool},     {0xA8, 0xAD, LineKind::Figure},
    {0x2B8, 0x2CF, LineKind::Figure},
};

// Rows of the Matrix I catalogue this editor has otherwise, and its own.
constexpr RecordEntry kCatalogueChanges[] = {
    {"0600", 0x6, LineKind::Unit, "DLG_06Ein", 11024, "Konven", ""},
    {"1200", 0x12, LineKind::Unit, "DLG_12Ein", 11332, "TRS", ""},
    {"1500", 0x15, LineKind::Unit, "DLG_15Ein", 11333, "SIMULTAN", ""},
    {"3800", 0x38, LineKind::Unit, "DLG_38Ein", 11335, "Mnl", ""},
    {"A100", 0xA1, LineKind::Sequence, "DLG_06Seq", 11025, "Konven Sequenz", ""},
    {"AE00", 0xAE, LineKind::Sequence, "DLG_38Seq", 11334, "Mnl Sequenz", ""},
    {"B200", 0xB2, LineKind::Tool, "DLG_FlaWkz", 11329, "Flaechen WKZ Sequenz", ""},
    {"C702", 0x2C7, LineKind::Figure, "DLG_Fes_YFrm", 11330, "Fest /Y FRM Sequenz", ""},
};
// No raised face and pocket units with a raise or a recess; no end sequence.
constexpr int kCatalogueRemoved[] = {0x62, 0x64, 0x65, 0xA6};

constexpr SV kKeysMeasuring[] = {"08Wkz", "11Wkz"};
constexpr SV kKey38[] = {"38Wkz"};

constexpr SV kManualTools[] = {"DREHEN", "NUTEN", "GEWINDE", "T.BOHREN", "T.GBO"};

// Ahead of the Matrix I rows: the tool measurement unit's probe and the
// manual program unit's kinds.
constexpr DefaultToolKinds kOwnDefaultTools[] = {{kKeysMeasuring, kTaster}, {kKey38, kManualTools}};

// No end-unit sequence.
constexpr SV kSequencesRemoved[] = {"0400"};

// The first free-contour row of a new line figure marks its first unused cell.
constexpr FigureTemplate kLineFigures[] = {
    {"ZC", kLineZC, "C802", 17},  {"XC", kLineXC, "C902", 27},  {"XCi", kLineXC, "C902", 27},
    {"ZY", kLineZY, "CA02", 17},  {"XY", kLineXC, "CB02", 27},  {"XYi", kLineXC, "CB02", 27},
    {"/Y", kLineZY, "CF02", -1},
};

EditorFrame Build() {
  const EditorFrame& parent = MatrixIFrame();
  // The frame's tables point into these; they live as long as the library.
  static const std::vector<RecordEntry> catalogue =
      WithDeltas(parent.catalogue, kCatalogueChanges, kCatalogueRemoved,
                 [](const RecordEntry& entry) { return entry.key; });
  static const std::vector<SequenceTemplate> sequences =
      WithDeltas(parent.sequenceTemplates, {}, kSequencesRemoved,
                 [](const SequenceTemplate& sequence) { return sequence.unitCode; });
  static const std::vector<DefaultToolKinds> tools = [&parent] {
    std::vector<DefaultToolKinds> rows(std::begin(kOwnDefaultTools), std::end(kOwnDefaultTools));
    rows.insert(rows.end(), parent.defaultToolKinds.begin(), parent.defaultToolKinds.end());
    return rows;
  }();

  EditorFrame frame = parent;
  frame.applicationName = "Mt640ProEditor";
  frame.toolDataFile = "C:\\ORV\\640_MTP\\Tooldata.dbb";
  frame.toolFileLayout = {.headerSize = 250, .headerBlocks = false, .emptySlotByte = 4};
  frame.materialFile = "C:\\ORV\\640_MTP\\cutcnd.dbb";
  frame.materialImportFile = "C:\\ORV\\640_MTP\\Cutcnd.dbb";
  frame.machineListFile = "c:\\orv\\chook.ipr";
  frame.toolImportName = "Tooldata.dbb";
  frame.materialImportName = "Cutcnd.dbb";
  frame.otherImportName = "";
  frame.toolListLimit = 200;
  frame.kindRanges = kKinds;
  frame.catalogue = catalogue;
  frame.defaultToolKinds = tools;
  frame.sequenceTemplates = sequences;
  // No end-unit step.
  frame.endUnitKey = -1;
  frame.endPointColumn = 0;
  frame.endPointWidth = 0;
  frame.endSequenceWord = "";
  frame.lineFigures = kLineFigures;
  return frame;
}

}  // namespace

const EditorFrame& Mt640ProFrame() {
  // Built on first use: the library start-up may run before other statics.
  static const EditorFrame frame = Build();
  return frame;
}

}  // namespace editor
