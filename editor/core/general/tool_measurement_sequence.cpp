// Tool measurement sequence lines, one measurement each: the laser or a tool
// eye, two tolerance limits and a choice. A file of its own: the 640MT Pro
// editor uses this class with a tool measurement unit of its own.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

constexpr std::string_view kMeasuringTypes[] = {"LASER MES", "TOOL EYE #1", "TOOL EYE #2", "TOOL EYE #3",
                                                "TOOL EYE #4"};

constexpr LineField kSequenceFields[] = {
    ComboField(3234, 3233, 6, 12, "Wert1", kMeasuringTypes).Box(65).Hint(1494),
    EditField(3236, 3235, 54, 10, "Wert2").Hint(1617, " X"),
    EditField(3238, 3237, 74, 10, "Wert3").Hint(1617, " Z"),
    ComboField(3240, 3239, 94, 10, "Wert4", kZeroOneTwo).Hint(1620),
};

}  // namespace

class DLG_14Seq : public LineDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_14Seq",
      .idd = 3020,
      .captionId = 1574,
      .resourceCaption = "WKZ-M Sequenz",
      .cx = 245,
      .cy = 70,
      .fields = kSequenceFields,
      .hintBoxId = 3241,
      .hintBoxWidth = 109,
      .layout = {.hintY = 51, .okX = 128, .cancelX = 183},
  };
  DLG_14Seq() : LineDialog(kSpec) {}
};

namespace {
LineDialogRegistration<DLG_14Seq> registration;
}

}  // namespace editor
