// MatrixIBlocks and SmartTBlocks: blocks of the Matrix family, taken from the
// 640MT Pro catalogue (the Matrix I editor opens them), written to the
// control's own block template file.
#include "orv/abi.h"
#include "standins/blocks/standin_blocks.h"

namespace {

using standins::Lines;
using standins::MatrixTemplate;
using standins::Row;
using standins::Separator;

// The Matrix I end unit: the catalogue's end unit holds the 640MT Pro's
// fields, whose counter lands in the return point's column, where the Matrix
// I editor and encoder take a point word.
Lines EndBlock() {
  return {Separator(),
          Row("0000", {{0, "ENr."}, {8, "EINH"}, {17, "WEITER"}, {27, "ANZAHL"}, {37, "ABSTAND"}, {47, "WERKST."},
                       {57, "RUECK-PKT"}, {67, "TEXT"}, {107, "SIMUL."}}),
          Row("0400", {{0, "1"}, {8, "ENDE"}, {17, "0"}, {27, "1"}, {47, "0"}, {57, "WKZW.PKT"}})};
}

const standins::StandinBlockLibrary kLibrary{
#ifdef SMART_T
    "C:\\ORV\\TMP\\BAU.TBA",
#else
    "C:\\ORV\\TMP\\BAU.IBA",
#endif
    4,
    [] { return MatrixTemplate("0100"); },
    EndBlock,
    nullptr,
    {
        {"ROU", [] { return MatrixTemplate("1000"); }},
        {"WELLE", [] { return MatrixTemplate("3000"); }},
        {"BOHREN", [] { return MatrixTemplate("2000"); }},
        {"LINIE MT", [] { return MatrixTemplate("4000"); }},
#ifndef SMART_T
        // The Matrix I editor reads the tool rows of the face units 62 to 66
        // in 9-column fields.
        {"TASCHEN", [] { return standins::WithNineColumnFaceTools(MatrixTemplate("6300")); }},
        {"NUTEN", [] { return standins::WithNineColumnFaceTools(MatrixTemplate("6600")); }},
#endif
    },
};

}  // namespace

ORV_EXPORT int Baustein(int mode) { return standins::RunBlockExport(kLibrary, mode); }
ORV_EXPORT int BauZava(int mode) { return standins::RunBlockExport(kLibrary, mode); }
