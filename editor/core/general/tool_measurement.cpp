// Its sequence lines: tool_measurement_sequence.cpp.
#include "editor/core/general/tool_measurement.h"

namespace editor {
namespace {
LineDialogRegistration<DLG_14Ein> registration;
}
}  // namespace editor
