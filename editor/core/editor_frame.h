// What one block editor brings to the shared frame: its files, text ids,
// table sizes, record catalogue and built-in defaults. The Matrix I editor's
// frame is in matrix_i_frame.cpp; another editor that shares the frame gives
// its own.
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

#include "editor/core/block_rows.h"
#include "editor/core/block_text.h"
#include "editor/core/materials.h"
#include "editor/core/tool_data.h"
#include "platform/texts.h"

namespace editor {

struct LineEditOutcome;

// A unit whose dialog decides, on OK, whether the unit keeps a sequence
// section: the word at the field (trimmed) against a g_texts2 entry.
struct SequenceTrigger {
  int key;
  std::size_t column;
  std::size_t width;
  int wordTextId;
};

// One record code the editor knows and the dialog class that edits it. The
// dispatcher opens the class only when it is registered (record_dialogs.h).
struct RecordEntry {
  std::string_view code;
  int key;
  LineKind kind;
  std::string_view dialogClass;
  int idd;
  std::string_view name;      // the dialog resource's caption
  std::string_view unitKind;  // "PKT", "LIN" or "": the figure family of the unit
};

// Text ids of the frame's own dialogs and messages.
struct FrameTextIds {
  int mainCaption = 1450;
  int lineModeGroup = 1451;
  int lineModes[3] = {1452, 1453, 1454};
  int toolImport = 1455, toolReset = 1456, materialImport = 1457, materialReset = 1458;
  int seqDelete = 1459, seqInsert = 1460;
  int cannotDelete = 1464;
  int threadCaption = 1465, threadKinds = 1466;
  int threadKindNames[6] = {1467, 1468, 1469, 1470, 1471, 1472};
  int threadTake = 1473, threadResult = 1474, threadIncomplete = 1475;
  int importCaption = 1476, cannotWrite = 1477, noToolData = 1478, noMaterialData = 1479;
  int valueList = 1480;
  int manualValue = 1481;
  int graphics = 1461, graphicsCannotLoad = 1462, graphicsNoExport = 1463;
};

// The editor's resources of the frame's own dialogs: dialog and control ids
// and list styles. The defaults are the Matrix I editor's; another editor
// names what its resources give otherwise.
struct Place {
  int x, y, cx, cy;
};

struct BlockDialogResource {
  int idd = 3000;
  int textList = 3000;
  int codeList = 3001;
  int lineModeGroup = 4223;
  int lineModes[3] = {3002, 3003, 3004};
  int toolImport = 3683, toolReset = 3684, materialImport = 3685, materialReset = 3686;
  int seqDelete = 3038, seqInsert = 3039;
};

struct ValueListResource {
  int idd = 3002;
  int list = 3014;
  Place listPlace = {10, 10, 100, 65};
  int manualLabel = 26003;
  Place manualLabelPlace = {10, 82, 40, 9};
  int manualEdit = 3015;
  Place manualEditPlace = {52, 80, 58, 12};
};

struct ImportResource {
  int idd = 11002;
  int machineList = 21007;
  int path = 21006;
  bool sortedList = true;  // false: the machines in file order
};

struct ThreadPickerResource {
  int idd = 3008;
  int kindGroup = 4224;
  int kinds[6] = {3089, 3090, 3091, 3092, 3093, 3094};
  int kindWidth = 70;
  int metricSize = 3095;
  int unFraction = 3096, unSize = 3099, unThreads = 3100;
  int unNumber = 3097;
  int pipeFraction = 3098, pipeSize = 3101;
  int take = 3102;
  int resultLabel = 4225;
  int result = 3103;
  bool sortedLists = true;  // false: the choices in their given order
};

struct FrameDialogs {
  BlockDialogResource blockDialog = {};
  ValueListResource valueList = {};
  ImportResource import = {};
  ThreadPickerResource threadPicker = {};
};

// The defaults are what the editors of the family have in common; a frame
// names only what is its own.
struct EditorFrame {
  std::string_view applicationName = {};  // title of the editor's message boxes

  // Text table: ids textBase .. textBase + textCount - 1; ids firstTextId to
  // lastTextId are read from the language file.
  int textBase = 1400;
  std::size_t textCount = 0;
  int firstTextId = 1401;
  int lastTextId = 0;
  std::span<const platform::BuiltinText> builtinTexts = {};
  FrameTextIds textIds = {};

  // Files (system paths).
  std::string_view toolDataFile = {};  // read for the tool list, written by the tool import
  ToolFileLayout toolFileLayout = {};
  std::string_view materialFile = {};        // read by the value list
  std::size_t materialNamesOffset = kMaterialNamesOffset;
  std::string_view materialImportFile = {};  // written by the material import, deleted by its reset
  std::string_view machineListFile = {};
  std::string_view toolImportName = {};  // file name appended to a machine folder
  std::string_view materialImportName = {};
  std::string_view otherImportName = "*.*";

  std::size_t toolListLimit = 199;
  std::size_t machineListLimit = 100;

  std::span<const KindRange> kindRanges = {};
  std::span<const RecordEntry> catalogue = {};

  std::span<const DefaultToolKinds> defaultToolKinds = {};
  std::span<const std::string_view> fallbackToolKinds = {};
  std::span<const std::string_view> defaultMaterials = kDefaultMaterials;

  // Units whose blocks show the sequence buttons, and the codes whose
  // presence enables "delete".
  std::span<const std::string_view> sequenceUnitCodes = {};
  std::span<const std::string_view> sequenceRowCodes = {};
  std::span<const SequenceTemplate> sequenceTemplates = {};

  // The end unit: after its dialog, the point word at this field decides
  // whether the unit keeps an end sequence. No key (-1): no end-unit step.
  int endUnitKey = -1;
  std::size_t endPointColumn = 0;
  std::size_t endPointWidth = 0;
  std::string_view endSequenceWord = {};

  std::span<const FigureTemplate> pointFigures = {};  // unit kind "PKT"
  std::span<const FigureTemplate> lineFigures = {};   // unit kind "LIN"

  // The rows that the sequence buttons and the end unit remove.
  SequencePrefixes unitSequencePrefixes = {};
  // False: the tool import and reset buttons do nothing.
  bool toolButtons = true;
  // False: "MAT Import" does nothing.
  bool materialImportButton = true;
  // First units whose blocks stay in the change mode: the mode radios are
  // disabled.
  std::span<const std::string_view> changeOnlyUnitCodes = {};
  // The editor's own steps (null: none): on every selection in the main
  // block dialog, before it acts; after a line of row `sel` was edited.
  void (*onBlockSelection)(const Block& block) = nullptr;
  void (*afterLineEdit)(Block& block, std::size_t sel, int key, LineEditOutcome& outcome) = nullptr;

  // A second text table (g_texts2) for editors that keep their keywords and
  // headings apart: ids secondTextBase + 1 .. secondTextBase + secondTextCount
  // are read from the language file. A count of 0: no second table.
  int secondTextBase = 0;
  std::size_t secondTextCount = 0;
  // The ids of the second table in the language file, where they differ:
  // id secondTextFileBase + n fills the entry secondTextBase + n.
  int secondTextFileBase = 0;
  std::span<const platform::BuiltinText> secondBuiltinTexts = {};
  // Runs once the texts are loaded, for frame data taken from them.
  void (*afterTextsLoaded)() = nullptr;

  // The graphics button of the main block dialog: the library and export
  // that are handed the rows of these codes. No library: no button.
  std::string_view graphicsLibrary = {};
  std::string_view graphicsExport = {};
  std::span<const std::string_view> graphicsCodes = {};

  // Units besides the end unit whose OK keeps or drops their sequence section.
  std::span<const SequenceTrigger> sequenceTriggers = {};

  // The resources of the main block dialog and the pickers.
  FrameDialogs dialogs = {};

  LineKinds Kinds() const { return LineKinds(kindRanges); }
  const RecordEntry* Record(int key) const {
    for (const RecordEntry& entry : catalogue)
      if (entry.key == key) return &entry;
    return nullptr;
  }
};

}  // namespace editor
