// End sequence: nine address words, each a letter from the list and a number,
// with a hint naming the focused field.
#include "editor/core/dialogs/address_words.h"

namespace editor {
namespace {

// Word n: letter at 7 + 10(n - 1), number and its label at 8 + 10(n - 1).
constexpr LineField kFields[] = {
    AddressLetter(3041, 7, "Wert1", " 1"), AddressNumber(3040, 3039, 8, 9, "Wert2", " 1"),
    AddressLetter(3042, 17, "Wert3", " 2"), AddressNumber(3045, 3046, 18, 9, "Wert4", " 2"),
    AddressLetter(3047, 27, "Wert5", " 3"), AddressNumber(3048, 3049, 28, 9, "Wert6", " 3"),
    AddressLetter(3050, 37, "Wert7", " 4"), AddressNumber(3051, 3052, 38, 9, "Wert8", " 4"),
    AddressLetter(3053, 47, "Wert9", " 5"), AddressNumber(3054, 3055, 48, 9, "Wert10", " 5"),
    AddressLetter(3056, 57, "Wert11", " 6"), AddressNumber(3057, 3058, 58, 9, "Wert12", " 6"),
    AddressLetter(3059, 67, "Wert13", " 7"), AddressNumber(3060, 3061, 68, 9, "Wert14", " 7"),
    AddressLetter(3062, 77, "Wert15", " 8"), AddressNumber(3063, 3064, 78, 9, "Wert16", " 8"),
    AddressLetter(3065, 87, "Wert17", " 9"), AddressNumber(3066, 3067, 88, 9, "Wert18", " 9"),
};

}  // namespace

class DLG_04Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_04Seq",
      .idd = 3004,
      .captionId = 1406,
      .resourceCaption = "Ende Sequenz",
      .cx = 700,
      .cy = 70,
      .fields = kFields,
      .hintBoxId = 3043,
      .hintBoxWidth = 160,
  };
  DLG_04Seq() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_04Seq> registration;
}

}  // namespace editor
