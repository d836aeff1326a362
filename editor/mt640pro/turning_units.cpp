// Turning unit lines 30 to 37: the Matrix I classes with this control's
// tables. Its lines have no field at 24; every field from 34 on stands where
// it stands in the Matrix I line.
#include "editor/core/line_dialog_variant.h"
#include "editor/matrix_i/turning_units.h"

namespace editor::mt640pro {
namespace {

constexpr LineField kWelle[] = {
    NameField(3243, 3242, 6, 10),         TurningSide(3245, 3244),
    TurningCell(3247, 3246, 34, "Wert3"), TurningCell(3249, 3248, 44, "Wert4"),
    TurningCell(3251, 3250, 54, "Wert5"), TurningCell(3253, 3252, 64, "Wert6"),
};

constexpr LineField kKopieren[] = {
    NameField(3262, 3254, 6, 10),         TurningSide(3263, 3255),
    TurningCell(3264, 3256, 34, "Wert3"), TurningCell(3265, 3257, 44, "Wert4"),
    TurningCell(3266, 3258, 54, "Wert5"), TurningCell(3267, 3259, 64, "Wert6"),
    TurningCell(3268, 3260, 74, "Wert7"), TurningCell(3269, 3261, 84, "Wert8"),
};

constexpr LineField kFase[] = {
    NameField(3269, 3268, 6, 10),
    TurningSide(3271, 3270),
    TurningCell(3273, 3272, 54, "Wert3"),
    TurningCell(3275, 3274, 64, "Wert4"),
};

constexpr LineField kSchnitt[] = {
    NameField(3279, 3276, 6, 10),
    TurningSide(3280, 3277),
    TurningCell(3281, 3278, 64, "Wert3"),
};

constexpr LineField kGewinde[] = {
    NameField(3283, 3282, 6, 10),
    TurningSide(3284, 3285),
    ComboField(3287, 3286, 34, 10, "Wert3", kZeroOneTwo),
    TurningCell(3289, 3288, 44, "Wert4"),
    TurningCell(3291, 3290, 54, "Wert5").Whole(),
    TurningCell(3293, 3292, 64, "Wert6").Whole(),
    TurningCell(3294, 3254, 74, "Wert7"),
};

constexpr LineField kEinstich[] = {
    NameField(3297, 3296, 6, 10),
    TurningSide(3299, 3298),
    ComboField(3309, 3300, 34, 10, "Wert3", kZeroToFive),
    TurningCell(3302, 3301, 44, "Wert4").Whole(),
    TurningCell(3304, 3303, 54, "Wert5"),
    TurningCell(3306, 3305, 64, "Wert6"),
    TurningCell(3308, 3307, 74, "Wert7"),
};

constexpr LineField kTBohren[] = {
    NameField(3312, 3309, 6, 10),
    TurningSide(3313, 3310),
    TurningCell(3314, 3311, 34, "Wert3"),
};

constexpr LineField kTGbo[] = {
    NameField(3316, 3315, 6, 10),
    TurningSide(3318, 3317),
    TurningCell(3320, 3319, 34, "Wert3"),
    TurningCell(3322, 3321, 44, "Wert4"),
};

constexpr LineDialogSpec k30 = TurningUnitSpec("DLG_30Ein", 3021, 1575, "WELLE", 325, kWelle);
constexpr LineDialogSpec k31 = TurningUnitSpec("DLG_31Ein", 3022, 1577, "KOPIEREN", 425, kKopieren);
constexpr LineDialogSpec k32 = TurningUnitSpec("DLG_32Ein", 3023, 1578, "FASE", 225, kFase);
constexpr LineDialogSpec k33 = TurningUnitSpec("DLG_33Ein", 3024, 1580, "SCHNITT", 175, kSchnitt);
constexpr LineDialogSpec k34 = TurningUnitSpec("DLG_34Ein", 3025, 1582, "GEWINDE", 375, kGewinde);
constexpr LineDialogSpec k35 = TurningUnitSpec("DLG_35Ein", 3026, 1584, "EINSTICH", 375, kEinstich);
constexpr LineDialogSpec k36 = TurningUnitSpec("DLG_36Ein", 3027, 1586, "T.BOHREN", 175, kTBohren);
constexpr LineDialogSpec k37 = TurningUnitSpec("DLG_37Ein", 3028, 1588, "T.GBO", 225, kTGbo);

LineDialogVariant<DLG_30Ein> registration30(k30);
LineDialogVariant<DLG_31Ein> registration31(k31);
LineDialogVariant<DLG_32Ein> registration32(k32);
LineDialogVariant<DLG_33Ein> registration33(k33);
LineDialogVariant<DLG_34Ein> registration34(k34);
LineDialogVariant<DLG_35Ein> registration35(k35);
LineDialogVariant<DLG_36Ein> registration36(k36);
// What was typed elsewhere survives the picker.
LineDialogVariant<DLG_37Ein, bool> registration37(k37, true);

}  // namespace
}  // namespace editor::mt640pro
