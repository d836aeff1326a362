// The Matrix I editor's point tool line dialog (the class: dlg_pkt_wkz.h).
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/matrix_i/dlg_pkt_wkz.h"

namespace editor {

constinit const LineDialogSpec DLG_PktWkz::kSpec{
    .className = "DLG_PktWkz",
    .idd = 3048,
    .captionId = 1444,
    .resourceCaption = "Punkt WKZ Sequenz",
    .cx = 665,
    .cy = 85,
    .fields = point_tool::kFields,
    .hintBoxId = point_tool::kHintBox,
    .hintBoxWidth = 190,
    .extraControls = kToolListRow,
    .layout = {.buttonY = 65, .hintY = 65, .okX = 292, .cancelX = 347},
};

namespace {
LineDialogRegistration<DLG_PktWkz> registration;
}

}  // namespace editor
