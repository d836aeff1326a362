// The Smart M editor's dialogs whose classes and tables a related editor
// builds its own from: here registered as they are.
#include "editor/core/line_dialog_variant.h"
#include "editor/smart_m/dlg_07_0a_0c.h"
#include "editor/smart_m/point_units.h"
#include "editor/smart_m/shape_sequences.h"
#include "editor/smart_m/tool_sequences.h"

namespace editor::smart_m {
namespace {

LineDialogRegistration<DLG_07Ein> mCode;
LineDialogRegistration<DLG_0AEin> pallet;
LineDialogVariant<DLG_0CEin> index(DLG_0CEin::kSpec);
GridUnitRegistration pointUnits(point_units::kPointUnits);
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
