// The CAM link launcher: the host entry with the control dialog, and one
// export per control that starts its add-in directly.
#include "camlink/engine/addin_entry.h"
#include "camlink/launcher/launcher.h"
#include "orv/abi.h"

namespace {
int Choose() { return camlink::LauncherCall(camlink::ChooseAndRunCamLink, nullptr); }
int Run(const char* name) { return camlink::LauncherCall(camlink::RunCamLink, camlink::FindLauncherControl(name)); }
}  // namespace

ORV_EXPORT int m_version(int hostVersion) { return camlink::MVersion(hostVersion); }
ORV_EXPORT int m_main(int) { return Choose(); }
ORV_EXPORT int CamExport(int) { return Choose(); }

ORV_EXPORT int Smart_M() { return Run("Smart_M"); }
ORV_EXPORT int Matrix_M() { return Run("Matrix_M"); }
ORV_EXPORT int M640_M() { return Run("640_M"); }
ORV_EXPORT int Mplus() { return Run("Mplus"); }
ORV_EXPORT int M32() { return Run("M32"); }
ORV_EXPORT int Smart_T() { return Run("Smart_T"); }
ORV_EXPORT int Matrix_T() { return Run("Matrix_T"); }
ORV_EXPORT int T640_T() { return Run("640_T"); }
ORV_EXPORT int Tplus() { return Run("Tplus"); }
ORV_EXPORT int T32() { return Run("T32"); }
ORV_EXPORT int T2() { return Run("T2"); }
ORV_EXPORT int Matrix_I() { return Run("Matrix_I"); }
ORV_EXPORT int T640_MTP() { return Run("640_MTP"); }
ORV_EXPORT int T640_MT() { return Run("640_MT"); }
