// TPlusBlocks: a few T Plus blocks; the plane word stands at columns 10 to 13
// of the unit line, where the T Plus add-in reads it.
#include "orv/abi.h"
#include "standins/blocks/standin_blocks.h"

namespace {

using standins::Lines;
using standins::Row;
using standins::Separator;

std::string UnitTitle() { return Row("0000", {{0, "ENr."}, {6, "EINH"}, {16, "ABSTAND"}, {26, "TIEFE"}}); }
std::string ShapeTitle() {
  return Row("0000", {{0, "SEQ"}, {8, "FORM"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
                      {77, "RADIUS"}});
}
Lines Unit(const char* code, const char* name, const char* plane) {
  return {Separator(), UnitTitle(), Row(code, {{0, "1"}, {6, name}, {10, plane}, {16, "5."}, {26, "10."}}),
          ShapeTitle(), Separator()};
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
        {"DREHEN", [] { return Unit("1000", "BAR", "AUS"); }},
        {"GEWINDE", [] { return Unit("1400", "GEW", "AUS"); }},
        {"BOHREN", [] { return Unit("2000", "BOH", "PLA"); }},
        {"LINIE", [] { return Unit("2400", "LIN", "PLA"); }},
    },
};

}  // namespace

ORV_EXPORT int Baustein(int mode) { return standins::RunBlockExport(kLibrary, mode); }
ORV_EXPORT int BauZava(int mode) { return standins::RunBlockExport(kLibrary, mode); }
