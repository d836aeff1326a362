// The T2 editor's frame: unit lines 80 to 8F, sequence lines 10 to 30 (the
// turning shape lines among them), one line counter, the manual-program
// sequence, no tool list, no tool or material import.
#include "editor/t32_t2/t2_frame.h"

#include <vector>

#include "editor/core/matrix_i_texts.h"
#include "editor/t32_t2/shape_code.h"

namespace editor {
namespace {

using SV = std::string_view;

constexpr KindRange kKinds[] = {{0x80, 0x8F, LineKind::Unit}, {0x10, 0x30, LineKind::Sequence}};

constexpr RecordEntry kCatalogue[] = {
    {"8000", 0x80, LineKind::Unit, "DLG_80Ein", 3001, "Allg Einh", ""},
    {"8100", 0x81, LineKind::Unit, "DLG_81Ein", 3003, "ROTK", ""},
    {"8200", 0x82, LineKind::Unit, "DLG_82Ein", 3004, "ROTK", ""},
    {"8300", 0x83, LineKind::Unit, "DLG_83Ein", 3005, "ROTK", ""},
    {"8400", 0x84, LineKind::Unit, "DLG_84Ein", 11010, "WEL", ""},
    {"8500", 0x85, LineKind::Unit, "DLG_85Ein", 11011, "KOP", ""},
    {"8600", 0x86, LineKind::Unit, "DLG_86Ein", 11012, "FAS", ""},
    {"8700", 0x87, LineKind::Unit, "DLG_87Ein", 11013, "SCH", ""},
    {"8800", 0x88, LineKind::Unit, "DLG_88Ein", 11015, "GEW", ""},
    {"8900", 0x89, LineKind::Unit, "DLG_89Ein", 11014, "EST", ""},
    {"8A00", 0x8A, LineKind::Unit, "DLG_8AEin", 11016, "T.BOH", ""},
    {"8B00", 0x8B, LineKind::Unit, "DLG_8BEin", 11017, "T.GBO", ""},
    {"8C00", 0x8C, LineKind::Unit, "DLG_8CEin", 11018, "MNL", ""},
    {"8D00", 0x8D, LineKind::Unit, "DLG_8DEin", 11019, "MES", ""},
    {"8E00", 0x8E, LineKind::Unit, "DLG_8EEin", 11020, "M CODE", ""},
    {"8F00", 0x8F, LineKind::Unit, "DLG_8FEin", 11021, "ENDE", ""},
    // One shape dialog for the four codes of the shape word.
    {"1000", 0x10, LineKind::Sequence, "DLG_10Seq", 3030, "WEL/KOP Sequenz", ""},
    {"1100", 0x11, LineKind::Sequence, "DLG_10Seq", 3030, "WEL/KOP Sequenz", ""},
    {"1200", 0x12, LineKind::Sequence, "DLG_10Seq", 3030, "WEL/KOP Sequenz", ""},
    {"1900", 0x19, LineKind::Sequence, "DLG_10Seq", 3030, "WEL/KOP Sequenz", ""},
    {"1300", 0x13, LineKind::Sequence, "DLG_13Seq", 11022, "FAS Sequenz", ""},
    {"1400", 0x14, LineKind::Sequence, "DLG_14Seq", 11023, "SCH Sequenz", ""},
    {"1500", 0x15, LineKind::Sequence, "DLG_15Seq", 11024, "GEW Sequenz", ""},
    {"1700", 0x17, LineKind::Sequence, "DLG_17Seq", 11025, "EST Sequenz", ""},
    {"1800", 0x18, LineKind::Sequence, "DLG_18Seq", 11026, "BOH/GBO Sequenz", ""},
    {"2000", 0x20, LineKind::Sequence, "DLG_20Seq", 11028, "MNL Sequenz", ""},
    {"3000", 0x30, LineKind::Sequence, "DLG_30Seq", 11027, "MES Sequenz", ""},
};

constexpr SV kMaterials[] = {"C45", "L-ST", "GUSS", "ALU", "VA"};

// The manual-program unit has an optional sequence part.
constexpr SV kSequenceUnits[] = {"8C00"};
constexpr SV kSequenceRows[] = {"2000"};
constexpr SequenceTemplate kSequences[] = {
    {"8C00", "SEQ          G         EPT-X     EPT-Z     RADIUS    UMDR      VORSCHUB  M         KNR", "2000"},
};

// Blocks of the blank-contour units stay in the change mode.
constexpr SV kChangeOnlyUnits[] = {"8100", "8200", "8300"};

// The Matrix I forms with this editor's line-mode group box and value-list
// label.
constexpr FrameDialogs kDialogs{
    .blockDialog = {.lineModeGroup = 27000},
    .valueList = {.manualLabel = 27003},
};

// The Matrix I editor's German texts for ids 1401 to 1700, with its own
// "ändern".
std::span<const platform::BuiltinText> T2BuiltinTexts() {
  static const std::vector<platform::BuiltinText> texts = [] {
    std::vector<platform::BuiltinText> out;
    for (const platform::BuiltinText& text : MatrixIBuiltinTexts()) {
      if (text.id > 1700) continue;
      out.push_back(text.id == 1452 ? platform::BuiltinText{1452, "\xE4ndern"} : text);
    }
    return out;
  }();
  return texts;
}

}  // namespace

const EditorFrame& T2Frame() {
  // Built on first use: the library start-up may run before other statics.
  static const EditorFrame frame{
      .applicationName = "T2Editor",
      .textBase = 1400,
      .textCount = 301,
      .firstTextId = 1401,
      .lastTextId = 1700,
      .builtinTexts = T2BuiltinTexts(),
      // No tool list, no tool or material import, no machine list. The file
      // the value list tests is the file it reads.
      .materialFile = "C:\\ORV\\T2\\cutcnd.dbd",
      .materialImportFile = "C:\\ORV\\T2\\Cutcnd01.t20",
      .kindRanges = kKinds,
      .catalogue = kCatalogue,
      .defaultMaterials = kMaterials,
      .sequenceUnitCodes = kSequenceUnits,
      .sequenceRowCodes = kSequenceRows,
      .sequenceTemplates = kSequences,
      .unitSequencePrefixes = {0x10, 0x30},
      .toolButtons = false,
      .materialImportButton = false,
      .changeOnlyUnitCodes = kChangeOnlyUnits,
      .afterLineEdit = ApplyShapeCode,
      // Loaded as the system does; no dialog of this editor reads it. Its
      // defaults are the T Plus editor's second table, which has none built in.
      .secondTextBase = 21000,
      .secondTextCount = 134,
      .dialogs = kDialogs,
  };
  return frame;
}

}  // namespace editor
