// An exclusive lock on a folder: flock on the folder itself, so that it
// leaves no file behind. It belongs to the thread that took it: a second
// lock on the same folder in that thread (a library called from inside the
// holder's work) shares the first, and the folder is free when the last one
// goes. A shared library of its own, so that every module of a process sees
// the same holders.
#pragma once
#include <string>

#define ORV_FOLDER_LOCK_API __attribute__((visibility("default")))

namespace platform {

class ORV_FOLDER_LOCK_API FolderLock {
 public:
  enum class Wait { kUntilFree, kNo };
  // `hostFolder` is a host path. Held() is false when the folder cannot be
  // opened or locked, or, with Wait::kNo, when someone else holds it.
  FolderLock(const std::string& hostFolder, Wait wait);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return held_; }
  // Not held because another process or thread holds it.
  bool Busy() const { return busy_; }
  // Held, and taken by this lock rather than shared with an earlier one of
  // this thread.
  bool Outermost() const { return outermost_; }
  // Why it is not held, in a few words ("missing", "permission denied", "no
  // locks available"); "" when held or busy.
  const std::string& Why() const { return why_; }

 private:
  unsigned long long device_ = 0, inode_ = 0;
  bool held_ = false, busy_ = false, outermost_ = false;
  std::string why_;
};

}  // namespace platform
