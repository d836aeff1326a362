// The Matrix I turning unit dialogs: field tables and registrations (the
// classes: turning_units.h).
#include "editor/matrix_i/turning_units.h"

namespace editor {
namespace {

constexpr LineField kWelle[] = {
    NameField(3243, 3242, 6, 10),  TurningSide(3245, 3244),           TurningCell(3247, 3246, 24, "Wert3"),
    TurningCell(3249, 3248, 34, "Wert4"), TurningCell(3251, 3250, 44, "Wert5"), TurningCell(3253, 3252, 54, "Wert6"),
    TurningCell(3255, 3254, 64, "Wert7"),
};

constexpr LineField kKopieren[] = {
    NameField(3262, 3254, 6, 10),  TurningSide(3263, 3255),           TurningCell(3264, 3256, 24, "Wert3"),
    TurningCell(3265, 3257, 34, "Wert4"), TurningCell(3266, 3258, 44, "Wert5"), TurningCell(3267, 3259, 54, "Wert6"),
    TurningCell(3268, 3260, 64, "Wert7"), TurningCell(3269, 3261, 74, "Wert8"), TurningCell(3271, 3270, 84, "Wert9"),
};
// The field at 84 comes after OK and Cancel.
constexpr int kKopierenTabOrder[] = {3263, 3264, 3265, 3266, 3267, 3268, 3269, ui::IDOK, ui::IDCANCEL, 3271};

constexpr LineField kFase[] = {
    NameField(3269, 3268, 6, 10),  TurningSide(3271, 3270),           TurningCell(3273, 3272, 24, "Wert3"),
    TurningCell(3275, 3274, 54, "Wert4"), TurningCell(3276, 3277, 64, "Wert5"),
};

constexpr LineField kSchnitt[] = {
    NameField(3279, 3276, 6, 10),
    TurningSide(3280, 3277),
    TurningCell(3281, 3278, 24, "Wert3"),
    TurningCell(3282, 3283, 64, "Wert4"),
};

constexpr LineField kGewinde[] = {
    NameField(3283, 3282, 6, 10),
    TurningSide(3284, 3285),
    TurningCell(3289, 3286, 24, "Wert3"),
    ComboField(3287, 3288, 34, 10, "Wert4", kZeroOneTwo),
    TurningCell(3291, 3290, 44, "Wert5"),
    TurningCell(3293, 3292, 54, "Wert6").Whole(),
    TurningCell(3294, 3254, 64, "Wert7").Whole(),
    TurningCell(3295, 3255, 74, "Wert8"),
};

constexpr LineField kEinstich[] = {
    NameField(3297, 3296, 6, 10),
    TurningSide(3299, 3298),
    TurningCell(3302, 3300, 24, "Wert3"),
    ComboField(3309, 3301, 34, 10, "Wert4", kZeroToFive),
    TurningCell(3304, 3303, 44, "Wert5").Whole(),
    TurningCell(3306, 3305, 54, "Wert6"),
    TurningCell(3308, 3307, 64, "Wert7"),
    TurningCell(3310, 3311, 74, "Wert8"),
};

constexpr LineField kTBohren[] = {
    NameField(3312, 3309, 6, 10),
    TurningSide(3313, 3310),
    TurningCell(3314, 3311, 24, "Wert3"),
    TurningCell(3315, 3316, 34, "Wert4"),
};

constexpr LineField kTGbo[] = {
    NameField(3316, 3315, 6, 10),
    TurningSide(3318, 3317),
    TurningCell(3320, 3319, 24, "Wert3"),
    TurningCell(3322, 3321, 34, "Wert4"),
    TurningCell(3323, 3324, 44, "Wert5"),
};

}  // namespace

constinit const LineDialogSpec DLG_30Ein::kSpec = TurningUnitSpec("DLG_30Ein", 3021, 1575, "WELLE", 375, kWelle);
constinit const LineDialogSpec DLG_31Ein::kSpec =
    TurningUnitSpec("DLG_31Ein", 3022, 1577, "KOPIEREN", 475, kKopieren, kKopierenTabOrder);
constinit const LineDialogSpec DLG_32Ein::kSpec = TurningUnitSpec("DLG_32Ein", 3023, 1578, "FASE", 275, kFase);
constinit const LineDialogSpec DLG_33Ein::kSpec = TurningUnitSpec("DLG_33Ein", 3024, 1580, "SCHNITT", 225, kSchnitt);
constinit const LineDialogSpec DLG_34Ein::kSpec = TurningUnitSpec("DLG_34Ein", 3025, 1582, "GEWINDE", 425, kGewinde);
constinit const LineDialogSpec DLG_35Ein::kSpec = TurningUnitSpec("DLG_35Ein", 3026, 1584, "EINSTICH", 425, kEinstich);
constinit const LineDialogSpec DLG_36Ein::kSpec = TurningUnitSpec("DLG_36Ein", 3027, 1586, "T.BOHREN", 225, kTBohren);
constinit const LineDialogSpec DLG_37Ein::kSpec = TurningUnitSpec("DLG_37Ein", 3028, 1588, "T.GBO", 275, kTGbo);

namespace {
LineDialogRegistration<DLG_30Ein> registration30;
LineDialogRegistration<DLG_31Ein> registration31;
LineDialogRegistration<DLG_32Ein> registration32;
LineDialogRegistration<DLG_33Ein> registration33;
LineDialogRegistration<DLG_34Ein> registration34;
LineDialogRegistration<DLG_35Ein> registration35;
LineDialogRegistration<DLG_36Ein> registration36;
LineDialogRegistration<DLG_37Ein> registration37;
}  // namespace

}  // namespace editor
