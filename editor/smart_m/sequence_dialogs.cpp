// The Smart M editor's tool and shape sequence dialogs as they are.
#include "editor/core/line_dialog_variant.h"
#include "editor/smart_m/shape_sequences.h"
#include "editor/smart_m/tool_sequences.h"

namespace editor::smart_m {
namespace {

LineDialogVariant<DLG_PktWkz> pointTool(DLG_PktWkz::kSpec);
LineDialogVariant<DLG_LinWkz> lineTool(DLG_LinWkz::kSpec);
struct FaceToolRegistration {
  FaceToolRegistration() { RegisterFaceToolForm(kFaceTool); }
} faceTool;
LineDialogRegistration<DLG_PktFrm> pointShape;
LineDialogRegistration<DLG_LinFrm> fixedShape;
LineDialogVariant<DLG_FlaFrm> freeContour(DLG_FlaFrm::kSpec);

}  // namespace
}  // namespace editor::smart_m
