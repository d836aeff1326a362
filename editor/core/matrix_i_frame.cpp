// The Matrix I editor's frame: files, catalogue, kinds and built-in lists.
#include "editor/core/matrix_i_frame.h"

#include "editor/core/matrix_i_texts.h"
#include "editor/core/mill_turn_tables.h"

namespace editor {
namespace {

using SV = std::string_view;
using namespace mill_turn;

constexpr KindRange kKinds[] = {
    {0x01, 0x66, LineKind::Unit},     {0xA1, 0xA6, LineKind::Sequence}, {0xB8, 0xBA, LineKind::Sequence},
    {0xB0, 0xB4, LineKind::Tool},     {0xA8, 0xAD, LineKind::Figure},   {0x2B8, 0x2CF, LineKind::Figure},
};

constexpr RecordEntry kCatalogue[] = {
    {"0100", 0x1, LineKind::Unit, "DLG_01Ein", 3001, "Allg Einh", ""},
    {"0400", 0x4, LineKind::Unit, "DLG_04Ein", 3003, "ENDE", ""},
    {"0500", 0x5, LineKind::Unit, "DLG_05Ein", 3009, "UNTER PR", ""},
    {"0600", 0x6, LineKind::Unit, "DLG_06Ein", 3006, "KONVENT", ""},
    {"0700", 0x7, LineKind::Unit, "DLG_07Ein", 3005, "M CODE", ""},
    {"0800", 0x8, LineKind::Unit, "DLG_08Ein", 3011, "MMS", ""},
    {"1000", 0x10, LineKind::Unit, "DLG_10Ein", 3013, "ROU", ""},
    {"1100", 0x11, LineKind::Unit, "DLG_11Ein", 3015, "WKS-M", ""},
    {"1200", 0x12, LineKind::Unit, "DLG_12Ein", 3017, "TRS", ""},
    {"1300", 0x13, LineKind::Unit, "DLG_13Ein", 3018, "SEP", ""},
    {"1400", 0x14, LineKind::Unit, "DLG_14Ein", 3019, "WKZ-M", ""},
    {"2000", 0x20, LineKind::Unit, "DLG_20Ein", 3036, "BOHREN", "PKT"},
    {"2100", 0x21, LineKind::Unit, "DLG_21Ein", 3037, "ANSENKEN", "PKT"},
    {"2200", 0x22, LineKind::Unit, "DLG_22Ein", 3038, "R. SENKEN", "PKT"},
    {"2300", 0x23, LineKind::Unit, "DLG_23Ein", 3039, "REIBEN", "PKT"},
    {"2400", 0x24, LineKind::Unit, "DLG_24Ein", 3040, "GEW.BOH.", "PKT"},
    {"2500", 0x25, LineKind::Unit, "DLG_25Ein", 3041, "R. AUSBOH", "PKT"},
    {"2600", 0x26, LineKind::Unit, "DLG_26Ein", 3042, "KRS.FRAS", "PKT"},
    {"2700", 0x27, LineKind::Unit, "DLG_27Ein", 3043, "SGEW.BOH", "PKT"},
    {"2800", 0x28, LineKind::Unit, "DLG_28Ein", 3044, "A.BOH T1", "PKT"},
    {"2900", 0x29, LineKind::Unit, "DLG_29Ein", 3045, "A.BOH S1", "PKT"},
    {"2A00", 0x2A, LineKind::Unit, "DLG_2AEin", 3046, "A.BOH T2", "PKT"},
    {"2B00", 0x2B, LineKind::Unit, "DLG_2BEin", 3047, "A.BOH S2", "PKT"},
    {"3000", 0x30, LineKind::Unit, "DLG_30Ein", 3021, "WELLE", ""},
    {"3100", 0x31, LineKind::Unit, "DLG_31Ein", 3022, "KOPIEREN", ""},
    {"3200", 0x32, LineKind::Unit, "DLG_32Ein", 3023, "FASE", ""},
    {"3300", 0x33, LineKind::Unit, "DLG_33Ein", 3024, "SCHNITT", ""},
    {"3400", 0x34, LineKind::Unit, "DLG_34Ein", 3025, "GEWINDE", ""},
    {"3500", 0x35, LineKind::Unit, "DLG_35Ein", 3026, "EINSTICH", ""},
    {"3600", 0x36, LineKind::Unit, "DLG_36Ein", 3027, "T.BOHREN", ""},
    {"3700", 0x37, LineKind::Unit, "DLG_37Ein", 3028, "T.GBO", ""},
    {"4000", 0x40, LineKind::Unit, "DLG_40Ein", 11200, "Linie MT", "LIN"},
    {"4100", 0x41, LineKind::Unit, "DLG_41Ein", 11201, "Linie Re", "LIN"},
    {"4200", 0x42, LineKind::Unit, "DLG_42Ein", 11202, "Linie Li", "LIN"},
    {"4300", 0x43, LineKind::Unit, "DLG_43Ein", 11203, "Linie Au", "LIN"},
    {"4400", 0x44, LineKind::Unit, "DLG_44Ein", 11204, "Linie In", "LIN"},
    {"5000", 0x50, LineKind::Unit, "DLG_50Ein", 11205, "Fase Re", "LIN"},
    {"5100", 0x51, LineKind::Unit, "DLG_51Ein", 11206, "Fase Li", "LIN"},
    {"5200", 0x52, LineKind::Unit, "DLG_52Ein", 11207, "Fase Au", "LIN"},
    {"5300", 0x53, LineKind::Unit, "DLG_53Ein", 11208, "Fase In", "LIN"},
    {"6000", 0x60, LineKind::Unit, "DLG_60Ein", 11209, "Flach", "LIN"},
    {"6100", 0x61, LineKind::Unit, "DLG_61Ein", 11210, "Plan", "LIN"},
    {"6200", 0x62, LineKind::Unit, "DLG_62Ein", 11211, "Erhoehung", "LIN"},
    {"6300", 0x63, LineKind::Unit, "DLG_63Ein", 11214, "Tasche", "LIN"},
    {"6400", 0x64, LineKind::Unit, "DLG_64Ein", 11212, "Tasche Erh\xF6hung", "LIN"},
    {"6500", 0x65, LineKind::Unit, "DLG_65Ein", 11213, "Tasche Vertiefung", "LIN"},
    {"6600", 0x66, LineKind::Unit, "DLG_66Ein", 11215, "Nuten", "LIN"},
    {"A100", 0xA1, LineKind::Sequence, "DLG_06Seq", 3007, "Konvent Sequenz", ""},
    {"A200", 0xA2, LineKind::Sequence, "DLG_08Seq", 3012, "MMS Sequenz", ""},
    {"A500", 0xA5, LineKind::Sequence, "DLG_05Seq", 3010, "Unter Pr Sequenz", ""},
    {"A600", 0xA6, LineKind::Sequence, "DLG_04Seq", 3004, "Ende Sequenz", ""},
    {"A800", 0xA8, LineKind::Figure, "DLG_30Frm", 3030, "WELLE FRM Sequenz", ""},
    {"A900", 0xA9, LineKind::Figure, "DLG_32Frm", 3031, "FASE FRM Sequenz", ""},
    {"AA00", 0xAA, LineKind::Figure, "DLG_33Frm", 3032, "SCHNITT FRM Sequenz", ""},
    {"AB00", 0xAB, LineKind::Figure, "DLG_34Frm", 3033, "GEWINDE FRM Sequenz", ""},
    {"AC00", 0xAC, LineKind::Figure, "DLG_35Frm", 3034, "EINSTICH FRM Sequenz", ""},
    {"AD00", 0xAD, LineKind::Figure, "DLG_36Frm", 3035, "BOHREN FRM Sequenz", ""},
    {"B000", 0xB0, LineKind::Tool, "DLG_PktWkz", 3048, "Punkt WKZ Sequenz", ""},
    {"B100", 0xB1, LineKind::Tool, "DLG_LinWkz", 11216, "Linie WKZ Sequenz", ""},
    {"B200", 0xB2, LineKind::Tool, "DLG_FlaWkz", 11307, "Flaechen WKZ Sequenz", ""},
    {"B400", 0xB4, LineKind::Tool, "DLG_DreWkz", 3029, "Drehen WKZ Sequenz", ""},
    {"B800", 0xB8, LineKind::Sequence, "DLG_10Seq", 3014, "ROU Sequenz", ""},
    {"B900", 0xB9, LineKind::Sequence, "DLG_11Seq", 3016, "WKS-M Sequenz", ""},
    {"BA00", 0xBA, LineKind::Sequence, "DLG_14Seq", 3020, "WKZ-M Sequenz", ""},
    {"B802", 0x2B8, LineKind::Figure, "DLG_PktZCFrm", 11308, "Punkte ZC FRM Sequenz", ""},
    {"B902", 0x2B9, LineKind::Figure, "DLG_PktXCFrm", 11309, "Punkte XC FRM Sequenz", ""},
    {"BA02", 0x2BA, LineKind::Figure, "DLG_PktZYFrm", 11311, "Punkte ZY FRM Sequenz", ""},
    {"BB02", 0x2BB, LineKind::Figure, "DLG_PktXYFrm", 11310, "Punkte XY FRM Sequenz", ""},
    {"BF02", 0x2BF, LineKind::Figure, "DLG_Pkt_YFrm", 11321, "Punkte /Y FRM Sequenz", ""},
    {"C002", 0x2C0, LineKind::Figure, "DLG_FesZCFrm", 11312, "Fest ZC FRM Sequenz", ""},
    {"C102", 0x2C1, LineKind::Figure, "DLG_FesXCFrm", 11314, "Fest XC FRM Sequenz", ""},
    {"C202", 0x2C2, LineKind::Figure, "DLG_FesZYFrm", 11313, "Fest ZY FRM Sequenz", ""},
    {"C302", 0x2C3, LineKind::Figure, "DLG_FesXYFrm", 11315, "Fest XY FRM Sequenz", ""},
    {"C702", 0x2C7, LineKind::Figure, "DLG_Fes_YFrm", 11332, "Fest /Y FRM Sequenz", ""},
    {"C802", 0x2C8, LineKind::Figure, "DLG_BelZCFrm", 11316, "Beliebig ZC FRM Sequenz", ""},
    {"C902", 0x2C9, LineKind::Figure, "DLG_BelXCFrm", 11318, "Beliebig XC FRM Sequenz", ""},
    {"CA02", 0x2CA, LineKind::Figure, "DLG_BelZYFrm", 11317, "Beliebig ZY FRM Sequenz", ""},
    {"CB02", 0x2CB, LineKind::Figure, "DLG_BelXYFrm", 11319, "Beliebig XY FRM Sequenz", ""},
    {"CF02", 0x2CF, LineKind::Figure, "DLG_Bel_YFrm", 11331, "Beliebig /Y FRM Sequenz", ""},
};

constexpr DefaultToolKinds kDefaultTools[] = {
    {kKeysTurning, kDrehen}, {kKey34, kGewinde},     {kKey35, kNuten},
    {kKey36, kTBohren},      {kKey37, kTGbo},        {kKeysPoint, kPointTools},
    {kKey06, kConventionalTools}, {kKey08, kTaster}, {kKeysLine, kLineTools},
    {kKeysChamfer, kChamferTools}, {kKey63, kPocketTools},
};

constexpr SV kSequenceUnits[] = {"0500", "0600"};
constexpr SV kSequenceRows[] = {"A500", "A100"};
constexpr SequenceTemplate kSequences[] = {
    {"0500", kSubProgramHeading, "A500"},
    {"0600", kConventionalHeading, "A100"},
    {"0400", "SNr.    DATEN1    DATEN2    DATEN3    DATEN4    DATEN5    DATEN6    DATEN7    DATEN8    DATEN9", "A600"},
};

constexpr FigureTemplate kLineFigures[] = {
    {"ZC", kLineZC, "C802"}, {"XC", kLineXC, "C902"},  {"XCi", kLineXC, "C902"}, {"ZY", kLineZY, "CA02"},
    {"XY", kLineXC, "CB02"}, {"XYi", kLineXC, "CB02"}, {"/Y", kLineZY, "CF02"},
};

}  // namespace

const EditorFrame& MatrixIFrame() {
  // Built on first use: the library start-up may run before other statics.
  static const EditorFrame frame{
      .applicationName = "MatrixIEditor",
      .textCount = 350,
      .lastTextId = 1701,
      .builtinTexts = MatrixIBuiltinTexts(),
      .toolDataFile = "C:\\ORV\\Matrix_I\\Tooldata.dbd",
      .materialFile = "C:\\ORV\\cutcnd.dbd",
      .materialImportFile = "C:\\ORV\\Matrix_T\\Cutcnd.dbd",
      .machineListFile = "c:\\orv\\chook.ima",
      .toolImportName = "Tooldata.dbd",
      .materialImportName = "Cutcnd.dbd",
      .kindRanges = kKinds,
      .catalogue = kCatalogue,
      .defaultToolKinds = kDefaultTools,
      .fallbackToolKinds = kOtherTools,
      .sequenceUnitCodes = kSequenceUnits,
      .sequenceRowCodes = kSequenceRows,
      .sequenceTemplates = kSequences,
      .endUnitKey = 0x04,
      .endPointColumn = 57,
      .endPointWidth = 10,
      .endSequenceWord = "BELI.PKT",
      .pointFigures = kPointFigures,
      .lineFigures = kLineFigures,
  };
  return frame;
}

}  // namespace editor
