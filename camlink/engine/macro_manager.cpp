#include "camlink/engine/macro_manager.h"

#include "platform/diagnostic.h"

namespace camlink {

// Not built yet: the button says so and the calling dialog goes on.
void RunMacroManager() { platform::Diagnostic("CAM link: the macro manager is not available"); }

}  // namespace camlink
