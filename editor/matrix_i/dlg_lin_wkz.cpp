// The Matrix I editor's line tool line dialog (the class: dlg_lin_wkz.h).
#include "editor/core/dialogs/tool_list_dialog.h"
#include "editor/matrix_i/dlg_lin_wkz.h"

namespace editor {
namespace {

constexpr ui::ControlTemplate kExtraControls[] = {
    kToolListRow[0], kToolListRow[1], PassGroupBox(), RoughingButton(24430), FinishingButton(24431),
};

}  // namespace

constinit const LineDialogSpec DLG_LinWkz::kSpec{
    .className = "DLG_LinWkz",
    .idd = 11216,
    .captionId = 1445,
    .resourceCaption = "Linie WKZ Sequenz",
    .cx = 665,
    .cy = 85,
    .fields = line_tool::kFields,
    .hintBoxId = 24429,
    .hintBoxWidth = 190,
    .extraControls = kExtraControls,
    .layout = {.buttonY = 65, .hintY = 65, .okX = 292, .cancelX = 347},
    .normalizesLines = true,  // a blank mark becomes "R"
};

namespace {
LineDialogRegistration<DLG_LinWkz> registration;
}

}  // namespace editor
