#include "camlink/engine/addin_entry.h"
#include "camlink/engine/addin_state.h"
#include "camlink/milling/milling_profile.h"
#include "camlink/milling/options_file.h"

namespace camlink {
namespace {
const MillingProfile* g_running = nullptr;
}

const MillingProfile& Milling() { return g_running != nullptr ? *g_running : MatrixMProfile(); }

void StartMillingCall(const MillingProfile& profile) {
  g_running = &profile;
  StartCall(profile.addIn);
}

int RunMillingAddIn(const MillingProfile& profile) {
  g_running = &profile;
  // Read at each run, before the first block dialog: inside the run, with
  // its texts loaded, so that a refused file is refused in its words, and
  // not by a run that another one keeps out.
  return RunAddIn(profile.addIn, ReadMillingOptions);
}

}  // namespace camlink
