// Conventional sequence: two G codes, six address words, spindle value and an
// M or B word, with a hint per field.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kMOrB[] = {"M", "B"};

constexpr LineField Letter(int id, int column, std::string_view focus, std::string_view word) {
  return ComboField(id, 0, column, 1, focus, kAddressLetters).Whole().Box(20).Hint(1489, word);
}
constexpr LineField Number(int id, int label, int column, std::string_view focus, std::string_view word) {
  return EditField(id, label, column, 10, focus).Box(44).Hint(1490, word);
}

constexpr LineField kFields[] = {
    ComboField(3071, 3061, 8, 5, "Wert1", kGCodes).Whole().Box(25).Hint(1491, " 1"),
    ComboField(3072, 3062, 13, 5, "Wert2", kGCodes).Whole().Box(25).Hint(1491, " 2"),
    Letter(3073, 18, "Wert3", " 1"),
    Number(3074, 3063, 20, "Wert4", " 1"),
    Letter(3075, 30, "Wert5", " 2"),
    Number(3076, 3064, 32, "Wert6", " 2"),
    Letter(3077, 42, "Wert7", " 3"),
    Number(3078, 3065, 44, "Wert8", " 3"),
    Letter(3079, 54, "Wert9", " 4"),
    Number(3080, 3066, 56, "Wert10", " 4"),
    Letter(3081, 66, "Wert11", " 5"),
    Number(3082, 3067, 68, "Wert12", " 5"),
    Letter(3083, 78, "Wert13", " 6"),
    Number(3084, 3068, 80, "Wert14", " 6"),
    EditField(3085, 3069, 90, 7, "Wert15").Whole().Hint(1565),
    ComboField(3086, 0, 97, 1, "Wert16", kMOrB).Box(20).Hint(1492),
    EditField(3087, 3070, 98, 4, "Wert17").Label(97, 4).Whole().Box(20).Hint(1493),
};

}  // namespace

class DLG_06Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_06Seq",
      .idd = 3007,
      .captionId = 1410,
      .resourceCaption = "Konvent Sequenz",
      .cx = 625,
      .cy = 70,
      .fields = kFields,
      .hintBoxId = 3088,
      .hintBoxWidth = 190,
  };
  DLG_06Seq() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_06Seq> registration;
}

}  // namespace editor
