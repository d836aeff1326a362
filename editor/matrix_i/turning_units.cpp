// Turning unit lines 30 to 37: the unit name, the machining side at 17 and
// the unit's own fields on a grid of 10 columns from 24. A change of side
// changes nothing else, and no plane or unit globals are set.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

// The side words are the five tool direction words.
constexpr LineField Side(int valueId, int labelId) { return ComboField(valueId, labelId, 17, 7, "Wert2", kDirections); }
constexpr LineField Cell(int valueId, int labelId, int column, std::string_view focusName) {
  return EditField(valueId, labelId, column, 10, focusName);
}

constexpr LineDialogSpec TurningUnit(std::string_view className, int idd, int captionId,
                                     std::string_view resourceCaption, int cx, std::span<const LineField> fields,
                                     std::span<const int> tabOrder = {}) {
  return {.className = className, .idd = idd, .captionId = captionId, .resourceCaption = resourceCaption,
          .cx = cx, .cy = 70, .fields = fields, .tabOrder = tabOrder};
}

constexpr LineField kWelle[] = {
    NameField(3243, 3242, 6, 10),  Side(3245, 3244),           Cell(3247, 3246, 24, "Wert3"),
    Cell(3249, 3248, 34, "Wert4"), Cell(3251, 3250, 44, "Wert5"), Cell(3253, 3252, 54, "Wert6"),
    Cell(3255, 3254, 64, "Wert7"),
};

constexpr LineField kKopieren[] = {
    NameField(3262, 3254, 6, 10),  Side(3263, 3255),           Cell(3264, 3256, 24, "Wert3"),
    Cell(3265, 3257, 34, "Wert4"), Cell(3266, 3258, 44, "Wert5"), Cell(3267, 3259, 54, "Wert6"),
    Cell(3268, 3260, 64, "Wert7"), Cell(3269, 3261, 74, "Wert8"), Cell(3271, 3270, 84, "Wert9"),
};
// The field at 84 comes after OK and Cancel.
constexpr int kKopierenTabOrder[] = {3263, 3264, 3265, 3266, 3267, 3268, 3269, ui::IDOK, ui::IDCANCEL, 3271};

constexpr LineField kFase[] = {
    NameField(3269, 3268, 6, 10),  Side(3271, 3270),           Cell(3273, 3272, 24, "Wert3"),
    Cell(3275, 3274, 54, "Wert4"), Cell(3276, 3277, 64, "Wert5"),
};

constexpr LineField kSchnitt[] = {
    NameField(3279, 3276, 6, 10),
    Side(3280, 3277),
    Cell(3281, 3278, 24, "Wert3"),
    Cell(3282, 3283, 64, "Wert4"),
};

constexpr LineField kGewinde[] = {
    NameField(3283, 3282, 6, 10),
    Side(3284, 3285),
    Cell(3289, 3286, 24, "Wert3"),
    ComboField(3287, 3288, 34, 10, "Wert4", kZeroOneTwo),
    Cell(3291, 3290, 44, "Wert5"),
    Cell(3293, 3292, 54, "Wert6").Whole(),
    Cell(3294, 3254, 64, "Wert7").Whole(),
    Cell(3295, 3255, 74, "Wert8"),
};

constexpr LineField kEinstich[] = {
    NameField(3297, 3296, 6, 10),
    Side(3299, 3298),
    Cell(3302, 3300, 24, "Wert3"),
    ComboField(3309, 3301, 34, 10, "Wert4", kZeroToFive),
    Cell(3304, 3303, 44, "Wert5").Whole(),
    Cell(3306, 3305, 54, "Wert6"),
    Cell(3308, 3307, 64, "Wert7"),
    Cell(3310, 3311, 74, "Wert8"),
};

constexpr LineField kTBohren[] = {
    NameField(3312, 3309, 6, 10),
    Side(3313, 3310),
    Cell(3314, 3311, 24, "Wert3"),
    Cell(3315, 3316, 34, "Wert4"),
};

constexpr int kThreadField = 3322;
constexpr int kAfterThread = 3323;
constexpr LineField kTGbo[] = {
    NameField(3316, 3315, 6, 10),
    Side(3318, 3317),
    Cell(3320, 3319, 24, "Wert3"),
    Cell(kThreadField, 3321, 34, "Wert4"),
    Cell(kAfterThread, 3324, 44, "Wert5"),
};
// The unit name that lets the thread field open the picker, compared exactly.
constexpr std::string_view kThreadUnitName = "T.GBO";

}  // namespace

class DLG_30Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_30Ein", 3021, 1575, "WELLE", 375, kWelle);
  DLG_30Ein() : LineDialog(kSpec) {}
};

class DLG_31Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec =
      TurningUnit("DLG_31Ein", 3022, 1577, "KOPIEREN", 475, kKopieren, kKopierenTabOrder);
  DLG_31Ein() : LineDialog(kSpec) {}
};

class DLG_32Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_32Ein", 3023, 1578, "FASE", 275, kFase);
  DLG_32Ein() : LineDialog(kSpec) {}
};

class DLG_33Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_33Ein", 3024, 1580, "SCHNITT", 225, kSchnitt);
  DLG_33Ein() : LineDialog(kSpec) {}
};

class DLG_34Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_34Ein", 3025, 1582, "GEWINDE", 425, kGewinde);
  DLG_34Ein() : LineDialog(kSpec) {}
};

class DLG_35Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_35Ein", 3026, 1584, "EINSTICH", 425, kEinstich);
  DLG_35Ein() : LineDialog(kSpec) {}
};

class DLG_36Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_36Ein", 3027, 1586, "T.BOHREN", 225, kTBohren);
  DLG_36Ein() : LineDialog(kSpec) {}
};

class DLG_37Ein : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec = TurningUnit("DLG_37Ein", 3028, 1588, "T.GBO", 275, kTGbo);
  DLG_37Ein() : LineDialog(kSpec) { FieldRule(kThreadField, ui::Notify::SetFocus, &DLG_37Ein::OnSetfocusThreadField); }

 private:
  // The designation cannot be typed: every focus on the field opens the
  // picker, and the focus then moves on so that it does not reopen.
  void OnSetfocusThreadField() {
    OnSetfocusField(kThreadField);
    if (Value(3316) != kThreadUnitName) return;
    PickThreadDesignation(kThreadField);
    GetDlgItem(kAfterThread).SetFocus();
  }
};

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
