#include "editor/core/general/workpiece_measurement.h"

namespace editor {
namespace {
LineDialogRegistration<DLG_11Ein> unitRegistration;
LineDialogRegistration<DLG_11Seq> sequenceRegistration;
}  // namespace
}  // namespace editor
