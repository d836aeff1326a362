#include "platform/cam_run_lock.h"

#include "platform/paths.h"

namespace platform {

CamRunLock::CamRunLock() : lock_(MapPath(kCamRunFolder), FolderLock::Wait::kNo) {}

}  // namespace platform
