// Sub-program sequence (sub_program_sequence.h).
#include "editor/core/dialogs/sub_program_sequence.h"

namespace editor {
namespace {
LineDialogRegistration<DLG_05Seq> registration;
}
}  // namespace editor
