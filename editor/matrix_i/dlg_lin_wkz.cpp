// Line tool sequence: one tool of a line or chamfer milling unit, with its
// approach point, direction of cut, Z feed, plunge depths and cutting data.
#include <algorithm>
#include <iterator>

#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/core/editor_state.h"
#include "editor/matrix_i/tool_line_dialog.h"

namespace editor {
namespace {

constexpr int kName = 24414, kDirection = 3933, kNominal = 24415, kSuffix = 24416;
constexpr int kCutDirection = 24420, kPlungeZ = 24422;

constexpr LineField kFields[] = {
    ToolNameField(kName, 24400, 14),
    DirectionField(kDirection),
    NominalField(kNominal, 24401),
    SuffixField(kSuffix),
    PriorityField(24417, 24402),
    EditField(24418, 24403, 35, 12, "Wert6").Hint(1527),
    EditField(24419, 24404, 47, 12, "Wert7").Hint(1528),
    ComboField(kCutDirection, 24405, 59, 12, "Wert8", kLeftRight).Exact().Hint(1529),
    ComboField(24421, 24406, 71, 12, "Wert9", kZFeeds).Exact().Hint(1530),
    EditField(kPlungeZ, 24407, 83, 12, "Wert10").Hint(1531),
    EditField(24423, 24408, 95, 12, "Wert11").Hint(1532),
    SpeedField(24424, 24409, "Wert12"),
    FeedField(24425, 24410, "Wert13"),
    MCodeField(24426, 24411, 119, "Wert14"),
    MCodeField(24427, 24412, 123, "Wert15"),
    MCodeField(24428, 24413, 127, "Wert16"),
};

constexpr ui::ControlTemplate kExtraControls[] = {
    kToolListRow[0], kToolListRow[1], PassGroupBox(), RoughingButton(24430), FinishingButton(24431),
};

// The units whose new tools leave the direction of cut to the user.
constexpr std::string_view kCutDirectionUnits[] = {"43Wkz", "44Wkz", "52Wkz", "53Wkz"};

}  // namespace

class DLG_LinWkz : public PassMarkDialog {
 public:
  static constexpr LineDialogSpec kSpec{
      .className = "DLG_LinWkz",
      .idd = 11216,
      .captionId = 1445,
      .resourceCaption = "Linie WKZ Sequenz",
      .cx = 665,
      .cy = 85,
      .fields = kFields,
      .hintBoxId = 24429,
      .hintBoxWidth = 190,
      .extraControls = kExtraControls,
      .layout = {.buttonY = 65, .hintY = 65, .okX = 292, .cancelX = 347},
      .normalizesLines = true,  // a blank mark becomes "R"
  };
  DLG_LinWkz() : PassMarkDialog(kSpec, {kName, kDirection, kNominal, kSuffix}, {24430, 24431, kPlungeZ}) {}

 private:
  void PresetNewTool() override {
    // The key is the block's first unit, not necessarily the unit above the line.
    bool ownCut = std::find(std::begin(kCutDirectionUnits), std::end(kCutDirectionUnits), g_unitToolKey) !=
                  std::end(kCutDirectionUnits);
    const int ids[] = {24417, 24418, 24419, kCutDirection, 24421, kPlungeZ, 24423, 24424, 24425, 24426, 24427, 24428};
    const std::string_view values[] = {"", "?", "?", ownCut ? "" : "*", "", NewToolPlunge(), "*", "", "", "", "", ""};
    SetValues(ids, values);
  }
};

namespace {
LineDialogRegistration<DLG_LinWkz> registration;
}

}  // namespace editor
