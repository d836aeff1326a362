// The M Plus CAM link add-in: the engine with the M Plus profile.
#include "camlink/engine/addin_entry.h"
#include "camlink/milling/milling_profile.h"
#include "orv/abi.h"

ORV_EXPORT int m_version(int hostVersion) { return camlink::MVersion(hostVersion); }
ORV_EXPORT int m_main(int) { return camlink::RunMillingAddIn(camlink::MPlusProfile()); }
