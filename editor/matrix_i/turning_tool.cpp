// The Matrix I editor's turning tool line dialog (the class: turning_tool.h).
#include "editor/matrix_i/turning_tool.h"

namespace editor {
namespace {

using namespace turning_tool;

constexpr ui::ControlTemplate kExtraControls[] = {
    kToolListRow[0], kToolListRow[1], PassGroup(480, 175), Roughing(490, 70), Finishing(570, 75),
};

}  // namespace

constinit const LineDialogSpec DLG_DreWkz::kSpec{
    .className = "DLG_DreWkz",
    .idd = 3029,
    .captionId = 1589,
    .resourceCaption = "Drehen WKZ Sequenz",
    .cx = 665,
    .cy = 85,
    .fields = kFields,
    .hintBoxId = 3353,
    .hintBoxWidth = 190,
    .extraControls = kExtraControls,
    .tabOrder = kTabOrder,
    .layout = {.buttonY = 65, .hintY = 65, .okX = 215, .cancelX = 270},
    .normalizesLines = true,  // the mark
};

namespace {
LineDialogRegistration<DLG_DreWkz> registration;
}

}  // namespace editor
