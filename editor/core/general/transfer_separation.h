// The separation unit's dialog. The 640MT Pro editor edits its separation
// unit with this class as well: it gives a spec of its own (its caption text
// id and IDD, this field table or its own), constructs the class with it and
// registers it in its library (RegisterLineDialog).
#pragma once
#include <string_view>

#include "editor/core/line_dialog.h"

namespace editor {

inline constexpr std::string_view kSeparationTypes[] = {"EINZ", "SYNC"};
inline constexpr std::string_view kSeparationHeads[] = {"1", "2"};

inline constexpr LineField kSeparationFields[] = {
    NameField(3216, 3215, 6, 10),
    ComboField(3217, 3159, 17, 10, "Wert2", kSeparationTypes),
    ComboField(3220, 3160, 27, 10, "Wert3", kSeparationHeads),
    EditField(3219, 3161, 37, 10, "Wert4").Whole(),
};

class DLG_13Ein : public LineDialog {
 public:
  // The Matrix I editor's.
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_13Ein",
      .idd = 3018,
      .captionId = 1572,
      .resourceCaption = "SEP",
      .cx = 225,
      .cy = 70,
      .fields = kSeparationFields,
  };
  explicit DLG_13Ein(const LineDialogSpec& spec = kSpec) : LineDialog(spec) {}
};

}  // namespace editor
