#include "editor/core/dialogs/dlg_01_ein.h"

namespace editor {
namespace {
LineDialogRegistration<DLG_01Ein> registration;
}
}  // namespace editor
