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
  // Read at each run, before the first block dialog.
  ReadMillingOptions();
  return RunAddIn(profile.addIn);
}

}  // namespace camlink
