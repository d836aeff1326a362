// TPlusBlocks: a few T Plus blocks in the layout that the T Plus editor reads:
// each unit row under its title row, the shape section's title and its
// first row " 1", as the add-in cuts a template at its first shape row.
// Every heading stands at the column of its field in the editor's line
// dialog, so that no heading reads a piece of its neighbour.
#include "orv/abi.h"
#include "standins/blocks/standin_blocks.h"

namespace {

using standins::Lines;
using standins::Row;
using standins::Separator;

Lines Unit(std::string title, std::string unit, std::string shapeTitle, std::string firstShape) {
  return {Separator(), std::move(title), std::move(unit), std::move(shapeTitle), std::move(firstShape), Separator()};
}

// The shape section of the turning contour units.
std::string ContourTitle() {
  return Row("0000", {{0, "SEQ"}, {8, "FORM"}, {17, "S-CNR"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"},
                      {57, "EPT-Z"}, {67, "E-CNR"}, {77, "R/TH"}, {87, "VF"}});
}

Lines Bar() {
  return Unit(Row("0000", {{0, "ENr."}, {6, "EINH"}, {16, "T"}, {19, "CPT-X"}, {29, "CPT-Z"}, {59, "DRBE"},
                           {69, "V"}, {79, "VORS."}, {89, "VORS.2"}, {99, "WKZ1"}, {109, "WKZ2"}}),
              Row("1000", {{0, "1"}, {6, "BAR"}, {10, "AUS"}, {16, "0"}, {19, "100."}, {29, "0."}, {59, "2000"},
                           {69, "200"}, {79, "0.3"}, {89, "0.1"}, {99, "1"}, {103, "A"}, {109, "2"}, {113, "B"}}),
              ContourTitle(), Row("5000", {{1, "1"}}));
}

Lines Thread() {
  return Unit(Row("0000", {{0, "ENr."}, {6, "EINH"}, {16, "T"}, {19, "DURCH"}, {29, "STEIG"}, {39, "GANGE"},
                           {49, "ANZAHL"}, {59, "TIEF"}, {69, "WINKL"}, {79, "DRBE"}, {89, "HOEHE"}, {99, "WKZ"}}),
              Row("1400", {{0, "1"}, {6, "GEW"}, {10, "AUS"}, {16, "0"}, {19, "20."}, {29, "1.5"}, {39, "1"},
                           {49, "5"}, {59, "0.92"}, {69, "60"}, {79, "600"}, {89, "*"}, {99, "3"}, {103, "C"}}),
              Row("0000", {{0, "SEQ"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"}}),
              Row("5300", {{1, "1"}}));
}

// The shape titles of the milling units are those that the editor writes
// when it rebuilds a unit's point or line section; their first rows hold the
// "*" that the editor's shape dialogs give the unused fields of a plane
// unit, so that they come back from the editor as they are.
Lines Drilling() {
  return Unit(Row("0000", {{0, "ENr."}, {6, "EINH"}, {16, "T"}, {19, "DURCH"}, {29, "TIEFE"}, {39, "SA-AUF"},
                           {49, "SA-DURCH"}, {59, "ANS-ABST"}, {79, "DRBE"}, {89, "VORS."}, {99, "WKZ"}}),
              Row("2000", {{0, "1"}, {6, "FBR"}, {10, "PLA"}, {16, "0"}, {19, "10."}, {29, "20."}, {39, "5."},
                           {49, "2."}, {59, "0.5"}, {79, "800"}, {89, "0.1"}, {99, "3"}, {103, "A"}}),
              Row("0000", {{0, "SEQ"}, {8, "FIG"}, {17, "SPT-R/x"}, {27, "SPT-W/y"}, {37, "SPT-Z"}, {47, "SPT-Y/C"},
                           {57, "CTR1/ABS"}, {67, "CTR2"}, {77, "Nr"}, {87, "WINKL"}, {97, "TYP"}}),
              Row("6000", {{1, "1"}, {47, "*"}, {57, "*"}, {67, "*"}, {77, "*"}, {87, "*"}, {97, "*"}}));
}

Lines Line() {
  return Unit(Row("0000", {{0, "ENr."}, {6, "EINH"}, {19, "DURCH"}, {29, "TIEFE"}, {39, "SA-AUF"}, {49, "ANZAHL"},
                           {59, "V"}, {69, "VORS."}, {79, "BREITE"}, {89, "WKZ1"}, {99, "WKZ2"}}),
              Row("2400", {{0, "1"}, {6, "LMT"}, {10, "PLA"}, {19, "10."}, {29, "5."}, {39, "0.1"}, {49, "2"},
                           {59, "500"}, {69, "0.1"}, {79, "3."}, {89, "11"}, {93, "E"}, {99, "12"}, {103, "F"}}),
              Row("0000", {{0, "SEQ"}, {8, "FIG"}, {17, "EPT-R/x"}, {27, "EPT-W/y"}, {37, "EPT-Z"}, {47, "EPT-Y/C"},
                           {57, "E-CNR"}, {67, "RADIUS"}, {77, "RT"}}),
              Row("6200", {{1, "1"}, {47, "*"}}));
}

const standins::StandinBlockLibrary kLibrary{
    "C:\\ORV\\TMP\\BAU.TBA",
    5,
    [] {
      return Lines{Row("0000", {{0, "ENr."}, {6, "MAT."}, {18, "MAX-AD"}, {28, "MIN-ID"}, {38, "LAENGE"}}),
                   Row("0100", {{0, "0"}, {6, "C45"}, {18, "100."}, {28, "0."}, {38, "200."}}), Separator()};
    },
    [] {
      return Lines{Separator(), Row("0000", {{0, "ENr."}, {8, "EINH"}, {17, "ZAEHLEN"}}),
                   Row("0500", {{0, "1"}, {8, "ENDE"}, {17, "0"}})};
    },
    nullptr,
    {
        {"DREHEN", Bar},
        {"GEWINDE", Thread},
        {"BOHREN", Drilling},
        {"LINIE", Line},
    },
};

}  // namespace

ORV_EXPORT int Baustein(int mode) { return standins::RunBlockExport(kLibrary, mode); }
ORV_EXPORT int BauZava(int mode) { return standins::RunBlockExport(kLibrary, mode); }
