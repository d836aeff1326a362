// Tool lines: the Matrix I classes with this control's tables. Its tool lines
// have no priority (30 to 34) and no third M code (127 to 130); the dialogs
// leave those columns as they are.
#include "editor/core/field_deltas.h"
#include "editor/core/line_dialog_variant.h"
#include "editor/matrix_i/dlg_pkt_wkz.h"
#include "editor/matrix_i/turning_tool.h"

namespace editor::mt640pro {
namespace {

// The heading above the tool name runs on to the end of the title line.
constexpr auto kTurningFields = [] {
  auto fields = WithoutColumns<14>(turning_tool::kFields, {30, 127});
  fields[0] = fields[0].Label(6, 125);
  return fields;
}();
constexpr ui::ControlTemplate kTurningControls[] = {
    kToolListRow[0], kToolListRow[1], turning_tool::PassGroup(478, 125), turning_tool::Roughing(483, 55),
    turning_tool::Finishing(540, 60),
};
constexpr LineDialogSpec kTurning{
    .className = "DLG_DreWkz",
    .idd = 3029,
    .captionId = 1589,
    .resourceCaption = "Drehen WKZ Sequenz",
    .cx = 615,
    .cy = 85,
    .fields = kTurningFields,
    .hintBoxId = 3353,
    .hintBoxWidth = 190,
    .extraControls = kTurningControls,
    .tabOrder = turning_tool::kTabOrder,
    .layout = {.buttonY = 65, .hintY = 65, .okX = 280, .cancelX = 335},
    .normalizesLines = true,  // the mark
};

// No tool side either. The kind lists select the first entry that begins
// with the value, whatever the case; the cutting data boxes are 45 wide.
constexpr auto kPointFields = [] {
  auto fields = WithoutColumns<13>(point_tool::kFields, {15, 30, 127});
  for (LineField& field : fields) {
    field.exactChoice = false;
    if (field.column == 107 || field.column == 113) field.boxWidth = 0;
  }
  return fields;
}();
constexpr LineDialogSpec kPoint{
    .className = "DLG_PktWkz",
    .idd = 3048,
    .captionId = 1444,
    .resourceCaption = "Punkt WKZ Sequenz",
    .cx = 600,
    .cy = 85,
    .fields = kPointFields,
    .hintBoxId = point_tool::kHintBox,
    .hintBoxWidth = 190,
    .extraControls = kToolListRow,
    .layout = {.buttonY = 65, .hintY = 65, .okX = 292, .cancelX = 347},
};

LineDialogVariant<DLG_DreWkz> turningRegistration(kTurning);
LineDialogVariant<DLG_PktWkz> pointRegistration(kPoint);

}  // namespace
}  // namespace editor::mt640pro
