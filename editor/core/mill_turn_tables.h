// Tables that the Matrix I and the 640MT Pro frames share: the default tool
// kinds by unit, the sequence and figure headings.
#pragma once
#include <string_view>

#include "editor/core/block_rows.h"

namespace editor::mill_turn {

using SV = std::string_view;

inline constexpr SV kKeysTurning[] = {"30Wkz", "31Wkz", "32Wkz", "33Wkz"};
inline constexpr SV kKeysPoint[] = {"20Wkz", "21Wkz", "22Wkz", "23Wkz", "24Wkz", "25Wkz",
                             "26Wkz", "27Wkz", "28Wkz", "29Wkz", "2AWkz", "2BWkz"};
inline constexpr SV kKeysLine[] = {"40Wkz", "41Wkz", "42Wkz", "43Wkz", "44Wkz", "60Wkz"};
inline constexpr SV kKeysChamfer[] = {"50Wkz", "51Wkz", "52Wkz", "53Wkz"};
inline constexpr SV kKey34[] = {"34Wkz"}, kKey35[] = {"35Wkz"}, kKey36[] = {"36Wkz"}, kKey37[] = {"37Wkz"};
inline constexpr SV kKey06[] = {"06Wkz"}, kKey08[] = {"08Wkz"}, kKey63[] = {"63Wkz"};

inline constexpr SV kDrehen[] = {"DREHEN"}, kGewinde[] = {"GEWINDE"}, kNuten[] = {"NUTEN"};
inline constexpr SV kTBohren[] = {"T.BOHREN"}, kTGbo[] = {"T.GBO"}, kTaster[] = {"TASTER"};
inline constexpr SV kPointTools[] = {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT",
                              "BOHRST.", "R.BOHR.", "KRS.FRA",  "SCHAFTFR"};
inline constexpr SV kConventionalTools[] = {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.", "R.BOHR.",
                                     "KRS.FRA", "PLANFR", "SCHAFTFR", "ENTSPAN",  "TASTER",   "KUGELFR"};
inline constexpr SV kLineTools[] = {"SCHAFTFR", "PLANFR", "KUGELFR"};
inline constexpr SV kChamferTools[] = {"KRS.FRA", "ZE.BOH."};
inline constexpr SV kPocketTools[] = {"SCHAFTFR", "KUGELFR", "KRS.FRA", "ZE.BOH."};
inline constexpr SV kOtherTools[] = {"SCHAFTFR", "KUGELFR"};

inline constexpr SV kSubProgramHeading =
    "SNr.   ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6";
inline constexpr SV kConventionalHeading =
    "SNr.    G1   G2     DATEN1      DATEN2      DATEN3      DATEN4      DATEN5      DATEN6    S      M/B";

inline constexpr SV kPointZC = "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     SPT-Y     Nr.       WINKL     Q    R";
inline constexpr SV kPointXC = "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     Nr.       WINKL     Q    R";
inline constexpr SV kPointZY = "FRM     PTN      SPT-Z     SPT-Y     SPT-R     CZ/PZ     CY/PY     F    M    N    WINKL     P    Q    R";
inline constexpr SV kPointXY = "FRM     PTN      SPT-R/x   SPT-C/y   SPT-Z     CX/PX     CY/PY     F    M    N    WINKL     P    Q    R";
inline constexpr SV kPointY = "FRM     PTN      Z-KOR     R-KOR     SPT-X     SPT-Y     CX/PX     CY/PY     F    M    N    WINKL     P    Q    R";
inline constexpr SV kLineZC = "FRM     PTN      Z-KOR     R-KOR     Z         C         R/th      I         J         P         CNR       R-VORS    RT";
inline constexpr SV kLineXC = "FRM     PTN      Z-KOR     R-KOR     R/x       C/y       R/th      I         J         P         CNR       R-VORS    RT";
inline constexpr SV kLineZY = "FRM     PTN      Z-KOR     R-KOR     Z         Y         R/th      I         J         P         CNR       R-VORS    RT";

inline constexpr FigureTemplate kPointFigures[] = {
    {"ZC", kPointZC, "B802"}, {"XC", kPointXC, "B902"},  {"XCi", kPointXC, "B902"}, {"/C", kPointXC, "B902"},
    {"ZY", kPointZY, "BA02"}, {"XY", kPointXY, "BB02"},  {"XYi", kPointXY, "BB02"}, {"/Y", kPointY, "BF02"},
};

}  // namespace editor::mill_turn
