// End unit (end_unit.h).
#include "editor/mt640pro/end_unit.h"

namespace editor::mt640pro {
namespace {
LineDialogRegistration<DLG_04Ein> registration;
}
}  // namespace editor::mt640pro
