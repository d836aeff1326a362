// The T Plus editor's frame: files, catalogue, kinds and built-in lists.
#include "editor/t_plus/t_plus_frame.h"

#include "editor/core/matrix_i_texts.h"
#include "editor/t_plus/sequence_rebuilds.h"

namespace editor {
namespace {

using SV = std::string_view;

constexpr KindRange kKinds[] = {{0x01, 0x28, LineKind::Unit}, {0x40, 0x63, LineKind::Sequence}};

constexpr RecordEntry kCatalogue[] = {
    {"0100", 0x01, LineKind::Unit, "DLG_01Ein", 3001, "Allg. Einheit", ""},
    {"0200", 0x02, LineKind::Unit, "DLG_02Ein", 3013, "Rohteilkontur Einheit", ""},
    {"0300", 0x03, LineKind::Unit, "DLG_03Ein", 3005, "M-Code Einheit", ""},
    {"0400", 0x04, LineKind::Unit, "DLG_04Ein", 3015, "MES Einheit", ""},
    {"0500", 0x05, LineKind::Unit, "DLG_05Ein", 3003, "Ende Einheit", ""},
    {"0800", 0x08, LineKind::Unit, "DLG_08Ein", 11009, "TRS Einheit", ""},
    {"0900", 0x09, LineKind::Unit, "DLG_09Ein", 3018, "SEP Einheit", ""},
    {"0B00", 0x0B, LineKind::Unit, "DLG_0BEin", 3009, "U-Prog Einheit", ""},
    {"1000", 0x10, LineKind::Unit, "DLG_10Ein", 11010, "Welle Einheit", ""},
    {"1100", 0x11, LineKind::Unit, "DLG_11Ein", 11011, "Kopie Einheit", ""},
    {"1200", 0x12, LineKind::Unit, "DLG_12Ein", 11012, "Fase Einheit", ""},
    {"1300", 0x13, LineKind::Unit, "DLG_13Ein", 11014, "Schnitt Einheit", ""},
    {"1400", 0x14, LineKind::Unit, "DLG_14Ein", 11016, "Gewinde Einheit", ""},
    {"1500", 0x15, LineKind::Unit, "DLG_15Ein", 11018, "Einstich Einheit", ""},
    {"1600", 0x16, LineKind::Unit, "DLG_16Ein", 11020, "T.Bohren Einheit", ""},
    {"1700", 0x17, LineKind::Unit, "DLG_17Ein", 11022, "T.Gewindebohren Einheit", ""},
    {"1800", 0x18, LineKind::Unit, "DLG_18Ein", 11023, "MNL Einheit", ""},
    {"2000", 0x20, LineKind::Unit, "DLG_20Ein", 11026, "FBR Einheit", "PKT"},
    {"2100", 0x21, LineKind::Unit, "DLG_21Ein", 11027, "FGH Einheit", "PKT"},
    {"2200", 0x22, LineKind::Unit, "DLG_22Ein", 11028, "BRS Einheit", "PKT"},
    {"2300", 0x23, LineKind::Unit, "DLG_23Ein", 11035, "FET Einheit", "FET"},
    {"2400", 0x24, LineKind::Unit, "DLG_24Ein", 11031, "Linie Mt Einheit", "LIN"},
    {"2500", 0x25, LineKind::Unit, "DLG_25Ein", 11032, "Linie Re Einheit", "LIN"},
    {"2600", 0x26, LineKind::Unit, "DLG_26Ein", 11033, "Linie Li Einheit", "LIN"},
    {"2700", 0x27, LineKind::Unit, "DLG_27Ein", 11024, "FNL Einheit", ""},
    {"2800", 0x28, LineKind::Unit, "DLG_28Ein", 11029, "KRS Einheit", "PKT"},
    {"4000", 0x40, LineKind::Sequence, "DLG_02Seq", 3014, "Rohteilkontur Sequenz", ""},
    {"4100", 0x41, LineKind::Sequence, "DLG_41Seq", 11003, "MES BEI Sequenz", ""},
    {"4200", 0x42, LineKind::Sequence, "DLG_42Seq", 11004, "MES ABS/EST/BRT/VER Sequenz", ""},
    {"4300", 0x43, LineKind::Sequence, "DLG_43Seq", 11005, "MES WER Sequenz", ""},
    {"4400", 0x44, LineKind::Sequence, "DLG_44Seq", 11006, "MES EXT Sequenz", ""},
    {"4500", 0x45, LineKind::Sequence, "DLG_45Seq", 11007, "MES ZKO Sequenz", ""},
    {"4600", 0x46, LineKind::Sequence, "DLG_46Seq", 11008, "MES CKO Sequenz", ""},
    {"4900", 0x49, LineKind::Sequence, "DLG_49Seq", 3010, "U-Prog Sequenz", ""},
    {"5000", 0x50, LineKind::Sequence, "DLG_50Seq", 3030, "Welle / Kopie FRM Sequenz", ""},
    {"5100", 0x51, LineKind::Sequence, "DLG_51Seq", 11013, "Fase FRM Sequenz", ""},
    {"5200", 0x52, LineKind::Sequence, "DLG_52Seq", 11015, "Schnitt FRM Sequenz", ""},
    {"5300", 0x53, LineKind::Sequence, "DLG_53Seq", 11017, "Gewinde FRM Sequenz", ""},
    {"5400", 0x54, LineKind::Sequence, "DLG_54Seq", 11019, "Einstich FRM Sequenz", ""},
    {"5500", 0x55, LineKind::Sequence, "DLG_55Seq", 11021, "T.Bohren FRM Sequenz", ""},
    {"5600", 0x56, LineKind::Sequence, "DLG_56Seq", 3007, "MNL Sequenz", ""},
    {"6000", 0x60, LineKind::Sequence, "DLG_60Seq", 11030, "Punkt FRM Sequenz", ""},
    {"6100", 0x61, LineKind::Sequence, "DLG_61Seq", 11036, "FET Sequenz", ""},
    {"6200", 0x62, LineKind::Sequence, "DLG_62Seq", 11034, "Linien FRM Sequenz", ""},
    {"6300", 0x63, LineKind::Sequence, "DLG_63Seq", 11025, "FNL Sequenz", ""},
};

// MNL, FNL and sub-program units have an optional sequence part.
constexpr SV kSequenceUnits[] = {"1800", "2700", "0B00"};
constexpr SV kSequenceRows[] = {"5600", "6300", "4900"};
constexpr SequenceTemplate kSequences[] = {
    {"1800", "SEQ   G       DATEN-1    DATEN-2    DATEN-3    RADIUS/VARIABLE     UPM       VORSCHUB  M         KOR", "5600"},
    {"2700", "SEQ   G       DATEN-1    DATEN-2    DATEN-3    RADIUS              UPM       VORSCHUB  M         KOR", "6300"},
    {"0B00", "SEQ    ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6", "4900"},
};

// The Matrix I forms with this editor's group boxes and statics, and the
// machines listed in file order.
constexpr FrameDialogs kDialogs{
    .blockDialog = {.lineModeGroup = 26000},
    .import = {.sortedList = false},
    .threadPicker = {.kindGroup = 26001, .resultLabel = 26002},
};

}  // namespace

const EditorFrame& TPlusFrame() {
  // Built on first use: the library start-up may run before other statics.
  static const EditorFrame frame{
      .applicationName = "TPlusEditor",
      .textCount = 300,
      .lastTextId = 1688,
      // Every German default this editor shows is the family's text of
      // the same id, as in the shared language files.
      .builtinTexts = MatrixIBuiltinTexts(),
      // No tool list: the tool buttons do nothing in this editor.
      .materialFile = "C:\\ORV\\cutcnd.dbd",
      .materialImportFile = "C:\\ORV\\Tplus\\Cutcnd01.tp0",
      .machineListFile = "c:\\ORV\\chook.tp0",
      .toolImportName = "Toldat01.tp0",
      .materialImportName = "Cutcnd01.tp0",
      .kindRanges = kKinds,
      .catalogue = kCatalogue,
      .sequenceUnitCodes = kSequenceUnits,
      .sequenceRowCodes = kSequenceRows,
      .sequenceTemplates = kSequences,
      .unitSequencePrefixes = {0x40, 0x63},
      .toolButtons = false,
      .onBlockSelection = ScanMillingType,
      .afterLineEdit = AfterTPlusLineEdit,
      // Loaded as the system does; no dialog of this editor reads it.
      .secondTextBase = 23000,
      .secondTextCount = 134,
      .dialogs = kDialogs,
  };
  return frame;
}

}  // namespace editor
