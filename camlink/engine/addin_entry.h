// The two exports of every add-in, for its own m_version and m_main.
#pragma once
#include "camlink/engine/addin_profile.h"

namespace camlink {

// The host's version when it is a 16.x one, else 1600.
int MVersion(int hostVersion);
// One run of the add-in: start-up, the control folder, `atStart` (what the
// add-in reads before its first block dialog), the request loop. Returns
// the profile's result on every path.
int RunAddIn(const AddInProfile& profile, void (*atStart)() = nullptr);
// Block dialog, request, result dialog, as often as the user goes on.
void RunRequestLoop();

}  // namespace camlink
