// Sub-program sequence: six address words, the arguments of the call. The
// letters take whole-number keys only, so nothing can be typed into them.
// The T Plus editor edits its argument lines with this class (a Renamed spec).
#pragma once
#include "editor/core/dialogs/address_words.h"

namespace editor {

// Word n: letter at 7 + 16(n - 1), number at 10 + 16(n - 1); the label spans
// both ("ARGM  1").
inline constexpr LineField kSubProgramSequenceFields[] = {
    AddressLetter(3111, 7, "Wert1", " 1").Whole(),
    AddressNumber(3112, 3105, 10, 10, "Wert2", " 1").Label(7, 10),
    AddressLetter(3113, 23, "Wert3", " 2").Whole(),
    AddressNumber(3114, 3106, 26, 10, "Wert4", " 2").Label(23, 10),
    AddressLetter(3115, 39, "Wert5", " 3").Whole(),
    AddressNumber(3116, 3107, 42, 10, "Wert6", " 3").Label(39, 10),
    AddressLetter(3117, 55, "Wert7", " 4").Whole(),
    AddressNumber(3118, 3108, 58, 10, "Wert8", " 4").Label(55, 10),
    AddressLetter(3119, 71, "Wert9", " 5").Whole(),
    AddressNumber(3120, 3109, 74, 10, "Wert10", " 5").Label(71, 10),
    AddressLetter(3121, 87, "Wert11", " 6").Whole(),
    AddressNumber(3122, 3110, 90, 10, "Wert12", " 6").Label(87, 10),
};

class DLG_05Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_05Seq",
      .idd = 3010,
      .captionId = 1408,
      .resourceCaption = "Unter Pr Sequenz",
      .cx = 475,
      .cy = 70,
      .fields = kSubProgramSequenceFields,
      .hintBoxId = 3123,
      .hintBoxWidth = 160,
  };
  explicit DLG_05Seq(const LineDialogSpec& spec = kSpec) : LineDialog(spec) {}
};

}  // namespace editor
