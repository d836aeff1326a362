#include "blocks/frame_layout.h"

namespace blocks {
namespace {

constexpr RowTitle kRowTitles[] = {
    {30047, 1340, 15}, {30048, 1344, 60}, {30049, 1341, 105}, {30050, 1342, 150}, {30051, 1343, 195},
};

// Every one of them stays enabled in CAM mode.
constexpr ButtonSpec kSharedButtons[] = {
    {30011, 2, 1, 1350, true},  {30012, 2, 2, 1351, true},  {30013, 2, 3, 1352, true},
    {30014, 2, 4, 1353, true},  {30015, 2, 5, 1354, true},  {30016, 2, 6, 1355, true},
    {30017, 2, 7, 1356, true},  {30018, 2, 8, 1357, true},  {30019, 3, 1, 1311, true},
    {30020, 3, 2, 1312, true},  {30021, 3, 3, 1313, true},  {30022, 3, 4, 1314, true},
    {30023, 3, 5, 1315, true},  {30024, 3, 6, 1316, true},  {30025, 3, 7, 1317, true},
    {30026, 3, 8, 1318, true},  {30027, 3, 9, 1319, true},  {30028, 3, 10, 1320, true},
    {30029, 3, 11, 1321, true}, {30030, 3, 12, 1322, true}, {30031, 4, 1, 1323, true},
    {30032, 4, 2, 1324, true},  {30033, 4, 3, 1325, true},  {30034, 4, 4, 1326, true},
    {30035, 4, 5, 1327, true},  {30036, 4, 6, 1328, true},  {30037, 4, 7, 1329, true},
    {30038, 4, 8, 1330, true},  {30039, 4, 9, 1331, true},  {30040, 5, 1, 1332, true},
    {30041, 5, 2, 1333, true},  {30043, 5, 3, 1335, true},  {30046, 5, 4, 1338, true},
};

constexpr platform::BuiltinText kSharedTexts[] = {
    {1311, "Bohren"},
    {1312, "Ansenken"},
    {1313, "R.Senken"},
    {1314, "Reiben"},
    {1315, "Gew.Boh"},
    {1316, "R.Ausboh"},
    {1317, "Krs.Fras"},
    {1318, "Sgew.Boh"},
    {1319, "A.Boh T1"},
    {1320, "A.Boh S1"},
    {1321, "A.Boh T2"},
    {1322, "A.Boh S2"},
    {1323, "Linie Mt"},
    {1324, "Linie Re"},
    {1325, "Linie Li"},
    {1326, "Linie Au"},
    {1327, "Linie In"},
    {1328, "Fase Re"},
    {1329, "Fase Li"},
    {1330, "Fase Au"},
    {1331, "Fase in"},
    {1332, "Flach"},
    {1333, "Plan"},
    {1335, "Tasche"},
    {1338, "Nuten"},
    {1339, "Zyklen"},
    {1340, "Sonstige Zyklen"},
    {1341, "Punktbearbeitung"},
    {1342, "Konturbearbeitung"},
    {1343, "Fl\xE4" "chenbearbeitung"},
    {1344, "Stangenbearbeitung"},
    {1350, "Welle"},
    {1351, "Kopie"},
    {1352, "Fase"},
    {1353, "Schnitt"},
    {1354, "Gewinde"},
    {1355, "Einstich"},
    {1356, "T.Boh"},
    {1357, "T.Gbo"},
};

}  // namespace

std::span<const RowTitle> RowTitles() { return kRowTitles; }
std::span<const ButtonSpec> SharedButtons() { return kSharedButtons; }
std::span<const platform::BuiltinText> SharedTexts() { return kSharedTexts; }

}  // namespace blocks
