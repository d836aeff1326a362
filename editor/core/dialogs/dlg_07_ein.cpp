#include "editor/core/dialogs/dlg_07_ein.h"

namespace editor {
namespace {
LineDialogRegistration<DLG_07Ein> registration;
}
}  // namespace editor
