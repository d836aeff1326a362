// MatrixMBlocks and MPlusBlocks: a few milling blocks, in the columns of the
// milling family's editor, and the index unit (Baustein mode 12) whose third
// line takes the index angles at columns 53, 65, 77 and 89; it comes in the
// HCN layout ("*" in the VRX pair), which M Plus keeps.
#include <string>
#include <utility>

#include "orv/abi.h"
#include "standins/blocks/standin_blocks.h"

namespace {

using standins::Lines;
using standins::Row;
using standins::Separator;

// A unit's shape section: the point rows of the point units (pattern at
// column 8, then Z, X and Y in 9-column fields, as the merge writes them), or
// the contour rows (element at column 7, then X, Y and the radius).
Lines PointShapes() {
  return {Row("0000", {{0, "FNr."}, {8, "FORM"}, {17, "Z"}, {26, "X"}, {35, "Y"}}), Row("C000", {{1, "1"}, {8, "PKT"}})};
}
Lines ContourShapes() {
  return {Row("0000", {{0, "FIG"}, {8, "PTN"}, {17, "X"}, {27, "Y"}, {37, "R"}}), Row("C200", {{1, "1"}, {7, "LINIE"}})};
}

Lines Unit(std::string unitTitle, std::string unitRow, Lines shapes) {
  Lines lines{Separator(), std::move(unitTitle), std::move(unitRow)};
  lines.insert(lines.end(), shapes.begin(), shapes.end());
  lines.push_back(Separator());
  return lines;
}

// Diameter, depth and chamfer in the first cells of the unit grid.
Lines PlainUnit(const char* code, const char* name, Lines shapes) {
  return Unit(Row("0000", {{0, "ENr."}, {6, "EINH"}, {17, "DURCH"}, {27, "TIEFE"}, {37, "FASE"}}),
              Row(code, {{0, "1"}, {6, name}, {17, "10."}, {27, "5."}, {37, "0.5"}}), std::move(shapes));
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
        {"BOHREN", [] { return PlainUnit("2000", "BOHREN", PointShapes()); }},
        {"LINIE MT", [] { return PlainUnit("4000", "LINIE MT", ContourShapes()); }},
        // The pocket's cells at 37 and 47 choose a roughness from 1 to 9.
        {"TASCHE",
         [] {
           return Unit(Row("0000", {{0, "ENr."}, {6, "EINH"}, {17, "TIEFE"}, {27, "AUFMASS"}, {37, "BOD-RAU"},
                                    {47, "WAND-RAU"}}),
                       Row("6300", {{0, "1"}, {6, "TASCHE"}, {17, "5."}, {27, "0.5"}, {37, "1"}, {47, "2"}}),
                       ContourShapes());
         }},
        {"NUTEN", [] { return PlainUnit("6600", "NUTEN", ContourShapes()); }},
    },
};

}  // namespace

ORV_EXPORT int Baustein(int mode) { return standins::RunBlockExport(kLibrary, mode); }
ORV_EXPORT int BauZava(int mode) { return standins::RunBlockExport(kLibrary, mode); }
