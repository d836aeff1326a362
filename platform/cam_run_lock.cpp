#include "platform/cam_run_lock.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/write_temp.h"

namespace platform {
namespace {

// The folder's host path, the folder made first where `folder` says so.
std::string FolderToLock(CamRunLock::Folder folder) {
  if (folder == CamRunLock::Folder::kMade && !IsFolder(kCamRunFolder)) CreateFolder(kCamRunFolder);
  return MapPath(kCamRunFolder);
}

// A missing folder left as it is: nothing to hold, and nothing to hand over.
bool NothingToHold(const FolderLock& lock, CamRunLock::Folder folder) {
  return folder == CamRunLock::Folder::kAsItIs && lock.Why() == "missing";
}

}  // namespace

CamRunLock::CamRunLock(Folder folder)
    : lock_(FolderToLock(folder), FolderLock::Wait::kNo),
      refused_(!lock_.Held() && !NothingToHold(lock_, folder)) {
  // Whole-file writes that a kill cut short left their temporary files; a
  // write still going on holds its file and is left alone.
  if (lock_.Outermost()) RemoveUnfinishedWrites(RootFolder());
}

std::string CamRunLock::Why() const {
  if (!refused_) return "";
  if (lock_.Busy()) return kCamRunInUse;
  return std::string("cannot lock ") + kCamRunFolder + ": " + lock_.Why() + "; nothing done";
}

}  // namespace platform
