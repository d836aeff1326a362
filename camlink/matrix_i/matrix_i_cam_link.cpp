// The Matrix I CAM link add-in: the engine with the Matrix I profile.
#include "camlink/engine/addin_entry.h"
#include "camlink/matrix_i/matrix_i_profile.h"
#include "orv/abi.h"

ORV_EXPORT int m_version(int hostVersion) { return camlink::MVersion(hostVersion); }

ORV_EXPORT int m_main(int) { return camlink::RunAddIn(camlink::MatrixIProfile()); }
