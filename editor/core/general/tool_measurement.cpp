// Tool measurement unit (one tool group) and its sequence lines, one
// measurement each: the laser or a tool eye, two tolerance limits and a choice.
#include "editor/core/dialogs/choice_lists.h"
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/line_dialog.h"

namespace editor {
namespace {

constexpr LineField kUnitFields[] = {
    NameField(3219, 3218, 6, 10),
    ComboField(3136, 3220, 17, 8, "Wert2", kYesNo),
    ReadOnlyField(3222, 3221, 25, 10).NoTabStop(),
    ComboField(3223, 0, 35, 4, "Wert4", kDirections).Box(35),
    EditField(3225, 0, 39, 9, "Wert5"),
    EditField(3226, 0, 48, 1, "Wert6").Text().UpperCase().Box(20),
    EditField(3227, 3228, 85, 3, "Wert7").Whole().Box(20),
    EditField(3230, 3229, 90, 10, "Wert8").Whole(),
    ComboField(3232, 3231, 100, 10, "Wert9", kZeroOneTwo),
};
constexpr ToolGroup kToolGroups[] = {
    {.listId = 3054, .toolId = 3222, .directionId = 3223, .nominalId = 3225, .suffixId = 3226, .clearedId = 3227},
};
constexpr int kUnitTabOrder[] = {3136, 3223, 3225, 3226, 3227, 3230, 3232, 3054, ui::IDOK, ui::IDCANCEL};

constexpr std::string_view kMeasuringTypes[] = {"LASER MES", "TOOL EYE #1", "TOOL EYE #2", "TOOL EYE #3",
                                                "TOOL EYE #4"};

constexpr LineField kSequenceFields[] = {
    ComboField(3234, 3233, 6, 12, "Wert1", kMeasuringTypes).Box(65).Hint(1494),
    EditField(3236, 3235, 54, 10, "Wert2").Hint(1617, " X"),
    EditField(3238, 3237, 74, 10, "Wert3").Hint(1617, " Z"),
    ComboField(3240, 3239, 94, 10, "Wert4", kZeroOneTwo).Hint(1620),
};

}  // namespace

class DLG_14Ein : public ToolListDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_14Ein",
      .idd = 3019,
      .captionId = 1573,
      .resourceCaption = "WKZ-M",
      .cx = 415,
      .cy = 85,
      .fields = kUnitFields,
      .extraControls = kToolListRow,
      .tabOrder = kUnitTabOrder,
      .layout = {.buttonY = 65},
  };
  DLG_14Ein() : ToolListDialog(kSpec, kToolGroups) {}
};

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
LineDialogRegistration<DLG_14Ein> unitRegistration;
LineDialogRegistration<DLG_14Seq> sequenceRegistration;
}  // namespace

}  // namespace editor
