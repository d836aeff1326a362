// An exclusive lock on a folder: flock on the folder itself, so that it
// leaves no file behind. It belongs to the thread that took it: a second
// lock on the same folder in that thread (a library called from inside the
// holder's work) shares the first, and the folder is free when the last one
// goes. One per process (it lives in the diagnostics library), so that every
// module sees the same holders.
#pragma once
#include <string>

#include "platform/diagnostic.h"

namespace platform {

class ORV_DIAG_API FolderLock {
 public:
  enum class Wait { kUntilFree, kNo };
  // `hostFolder` is a host path. Held() is false when the folder cannot be
  // opened, or, with Wait::kNo, when someone else holds it.
  FolderLock(const std::string& hostFolder, Wait wait);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return held_; }
  // Not held because another process or thread holds it.
  bool Busy() const { return busy_; }

 private:
  unsigned long long device_ = 0, inode_ = 0;
  bool held_ = false, busy_ = false;
};

}  // namespace platform
