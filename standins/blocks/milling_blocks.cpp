// MatrixMBlocks and MPlusBlocks: a few milling blocks, in the columns of the
// milling family's editor, and the index unit (Baustein mode 12) whose third
// line takes the index angles at columns 53, 65, 77 and 89; it comes in the
// HCN layout ("*" in the VRX pair), which M Plus keeps.
#include "orv/abi.h"
#include "standins/blocks/standin_blocks.h"

namespace {

using standins::Lines;
using standins::Row;
using standins::Separator;

Lines Unit(const char* code, const char* name, const char* shapeCode) {
  return {Separator(),
          Row("0000", {{0, "ENr."}, {6, "EINH"}, {17, "DURCH"}, {27, "TIEFE"}, {37, "FASE"}}),
          Row(code, {{0, "1"}, {6, name}, {17, "10."}, {27, "5."}, {37, "0.5"}}),
          Row("0000", {{0, "FIG"}, {8, "PTN"}, {17, "X"}, {27, "Y"}, {37, "R"}}),
          Row(shapeCode, {{1, "1"}, {7, "LINIE"}}),
          Separator()};
}

const standins::StandinBlockLibrary kLibrary{
    "C:\\ORV\\TMP\\BAU.MBA",
    4,
    [] {
      return Lines{Row("0000", {{0, "ENr."}, {6, "MAT."}, {17, "INITIAL-Z"}, {31, "ATC-MODE"}}),
                   Row("0100", {{0, "0"}, {6, "C45"}, {17, "100."}, {31, "0"}}), Separator()};
    },
    [] {
      return Lines{Separator(), Row("0000", {{0, "ENr."}, {6, "EINH"}, {17, "KONTI."}, {27, "ANZAHL"}}),
                   Row("0400", {{0, "1"}, {6, "ENDE"}, {17, "0"}, {27, "1"}})};
    },
    [] {
      return Lines{Separator(),
                   Row("0000", {{0, "ENr."}, {6, "EINH"}, {17, "MODE"}, {53, "WINKEL-A"}, {65, "WINKEL-B"},
                                {77, "WINKEL-C"}, {89, "RICHTUNG"}}),
                   Row("0C00", {{0, "1"}, {6, "INDEXIER"}, {17, "1"}, {53, "*"}, {65, "*"}, {77, "0."},
                                {89, "KURZ"}}),
                   Separator()};
    },
    {
        {"BOHREN", [] { return Unit("2000", "BOHREN", "C000"); }},
        {"LINIE MT", [] { return Unit("4000", "LINIE MT", "C200"); }},
        {"TASCHE", [] { return Unit("6300", "TASCHE", "C200"); }},
        {"NUTEN", [] { return Unit("6600", "NUTEN", "C200"); }},
    },
};

}  // namespace

ORV_EXPORT int Baustein(int mode) { return standins::RunBlockExport(kLibrary, mode); }
ORV_EXPORT int BauZava(int mode) { return standins::RunBlockExport(kLibrary, mode); }
