// The T Plus CAM link add-in: the engine with the T Plus profile.
#include "camlink/engine/addin_entry.h"
#include "camlink/t_plus/t_plus_profile.h"
#include "orv/abi.h"

ORV_EXPORT int m_version(int hostVersion) { return camlink::MVersion(hostVersion); }

ORV_EXPORT int m_main(int) { return camlink::RunAddIn(camlink::TPlusProfile()); }
