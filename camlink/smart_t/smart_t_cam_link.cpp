// The Smart T CAM link add-in: the engine with the Smart T profile.
#include "camlink/engine/addin_entry.h"
#include "camlink/smart_t/smart_t_profile.h"
#include "orv/abi.h"

ORV_EXPORT int m_version(int hostVersion) { return camlink::MVersion(hostVersion); }

ORV_EXPORT int m_main(int) { return camlink::RunAddIn(camlink::SmartTProfile()); }
