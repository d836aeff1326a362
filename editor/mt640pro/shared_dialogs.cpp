// The Matrix I line dialogs this editor uses as they are, whose classes are
// not registered from a source file of their own.
#include "editor/core/general/transfer_separation.h"

namespace editor {
namespace {

LineDialogRegistration<DLG_13Ein> separationRegistration;

}  // namespace
}  // namespace editor
