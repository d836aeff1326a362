// The Smart M editor's built-in German texts: g_texts 1401 to 1566 and
// g_texts2 16040 to 16134 (the four sequence headings, the keywords and the
// tool kind names). write_language_files.py copies the second table into lang/.
#include "editor/smart_m/smart_m_texts.h"

#include <vector>

#include "editor/core/matrix_i_texts.h"

namespace editor {
namespace {

// The ids 1401 to 1566 are shared with the Matrix I editor, with the same
// German texts; these four are the Smart M editor's own.
constexpr platform::BuiltinText kOwnTexts[] = {
    {1403, "AGP Einheit"},
    {1404, "Korrektur Einheit"},
    {1414, "Palwech Einheit"},
    {1415, "Indexier Einheit"},
};

// A heading is its 131 columns followed by the title code and a line end.
constexpr platform::BuiltinText kTexts2[] = {
    {16040, "OFS              X         Y         WINKEL    Z                                                                                   "
            "0000\n"},
    {16041, "SNr.    DATEN1    DATEN2    DATEN3    DATEN4    DATEN5    DATEN6    DATEN7    DATEN8    DATEN9                                     "
            "0000\n"},
    {16042, "SNr.   ARGM  1         ARGM  2         ARGM  3         ARGM  4         ARGM  5         ARGM  6                                     "
            "0000\n"},
    {16044, "SNr.    G1   G2     DATEN1      DATEN2      DATEN3      DATEN4      DATEN5      DATEN6    S      M/B                               "
            "0000\n"},
    {16051, "AUS"},
    {16052, "5*2"},
    {16053, "KORREKT"},
    {16054, "OFFEN"},
    {16055, "GESCHL"},
    {16056, "WKZW.PKT"},
    {16057, "NULL.PKT"},
    {16058, "FEST.PKT"},
    {16059, "BELI.PKT"},
    {16060, "FLA-X"},
    {16061, "FLA-Y"},
    {16062, "FLA-Z"},
    {16063, "TAS-X"},
    {16064, "TAS-Y"},
    {16065, "ERHO-X"},
    {16066, "ERHO-Y"},
    {16067, "BRG-XY"},
    {16068, "R-E-XY"},
    {16069, "ECKXYth"},
    {16070, "FU-KOR"},
    {16071, "RECHTS"},
    {16072, "LINKS"},
    {16073, "KURZ"},
    {16074, "PKT"},
    {16075, "LNE"},
    {16076, "RTW"},
    {16077, "GIT"},
    {16078, "KRE"},
    {16079, "BOG"},
    {16080, "SEH"},
    {16081, "KRS"},
    {16082, "VIE"},
    {16083, "LINIE"},
    {16084, "RECHTS"},
    {16085, "LINKS"},
    {16086, "OBEN"},
    {16087, "UNTEN"},
    {16088, "LINKS"},
    {16089, "RECHTS"},
    {16090, "ZE.BO"},
    {16091, "KRS.F"},
    {16092, "BOHR"},
    {16093, "SPAN"},
    {16094, "ENTS"},
    {16095, "AUTO"},
    {16096, "GBO"},
    {16097, "ENTS"},
    {16098, "BOHRGE"},
    {16099, "FEST"},
    {16100, "ZYKLUS1"},
    {16101, "ZYKLUS2"},
    {16102, "ZYKLUS3"},
    {16103, "LINKS"},
    {16104, "RECHTS"},
    {16105, "LINKSh"},
    {16106, "RECHTSh"},
    {16107, "BEI-X"},
    {16108, "BEI-Y"},
    {16109, "EIN-X"},
    {16110, "EIN-Y"},
    {16111, "X-KURZ"},
    {16112, "Y-KURZ"},
    {16113, "XB-AS"},
    {16114, "YB-AS"},
    {16115, "RECHTS"},
    {16116, "LINKS"},
    {16117, "STAND"},
    {16118, "RAMPE"},
    {16119, "HELIX"},
    {16120, "ENTSP"},
    {16121, "ZE.BOH."},
    {16122, "BOHRER"},
    {16123, "REIBAHLE"},
    {16124, "GEW.BOHR"},
    {16125, "H.SCHNIT"},
    {16126, "BOHRST."},
    {16127, "R.BOHR."},
    {16128, "KRS.FRA"},
    {16129, "PLANFR"},
    {16130, "SCHAFTFR"},
    {16131, "ENTSPAN"},
    {16132, "TASTER"},
    {16133, "KUGELFR"},
    {16134, "SONDER"},
};

}  // namespace

std::span<const platform::BuiltinText> SmartMBuiltinTexts() {
  static const std::vector<platform::BuiltinText> texts = [] {
    std::vector<platform::BuiltinText> all(std::begin(kOwnTexts), std::end(kOwnTexts));
    for (const platform::BuiltinText& text : MatrixIBuiltinTexts())
      if (text.id <= 1566) all.push_back(text);
    return all;
  }();
  return texts;
}
std::span<const platform::BuiltinText> SmartMBuiltinTexts2() { return kTexts2; }

}  // namespace editor
