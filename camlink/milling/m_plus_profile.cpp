// The M Plus add-in: the Matrix M profile with its own names and files,
// without the index layout choice, with the output format choice of the
// T Plus add-in.
#include "camlink/milling/milling_pickers.h"
#include "camlink/milling/milling_profile.h"
#include "camlink/milling/milling_texts.h"
#include "camlink/t_plus/t_plus_profile.h"

namespace camlink {
namespace {

constexpr PickerRow kPickers[] = {
    {1, MMA_select_pt, "MP0_select_pt"}, {2, MMA_select_l1, "MP0_select_l1"}, {3, MMA_select_l2, "MP0_select_l2"}};

constexpr TextRange kTextRanges[] = {{1101, 1148}, {1311, 1338}, {13001, 13134}};

}  // namespace

const MillingProfile& MPlusProfile() {
  static const MillingProfile profile = [] {
    MillingProfile p = MatrixMProfile();
    AddInProfile& a = p.addIn;
    a.controlName = "Mplus";
    a.controlFolder = "C:\\ORV\\Mplus";
    a.macroFolder = "C:\\ORV\\Mplus\\";
    a.blockLibrary = "C:\\ORV\\Edit\\MPlusBlocks.dll";
    a.blockEditor = "C:\\ORV\\Edit\\MPlusEditor.dll";
    a.editorExport = "EditMplusZava";
    a.upBitmap = 23001;
    a.downBitmap = 23000;
    a.editorTempFile = "C:\\ORV\\TMP\\TMP.MP0";
    a.machineListFile = "c:\\orv\\chook.mp0";
    a.programExtension = ".mpm";
    a.defaultOutputPath = "C:\\ORV\\47123.MPM";
    a.encoder = "C:\\ORV\\Edit\\MPlusEncoder.dll";
    a.encoderExport = "BinMplusStart";
    a.converters = TPlusProfile().converters;
    a.pickers = kPickers;
    a.textRanges = kTextRanges;
    a.texts = MillingTexts(13000);
    p.wordTexts = 13000;
    p.layoutChoice = false;
    return p;
  }();
  return profile;
}

}  // namespace camlink
