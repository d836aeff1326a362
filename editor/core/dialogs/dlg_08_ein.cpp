#include "editor/core/dialogs/dlg_08_ein.h"

namespace editor {
namespace {
LineDialogRegistration<DLG_08Ein> registration;
}
}  // namespace editor
