#include "platform/cam_run_lock.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

std::string Held(CamRunLock::Folder folder) {
  if (folder == CamRunLock::Folder::kMade && !IsFolder(kCamRunFolder)) CreateFolder("C:\\ORV\\Tmp");
  return MapPath(kCamRunFolder);
}

}  // namespace

CamRunLock::CamRunLock(Folder folder) : lock_(Held(folder), FolderLock::Wait::kNo) {}

}  // namespace platform
