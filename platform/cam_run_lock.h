// One CAM run at a time in a root: the add-ins and the launcher hand blocks,
// requests and results through fixed files in C:\ORV\TMP, so a run holds
// that folder from its start to its end. The host, the launcher and the
// add-in of one run take it in turn on one thread and share it; a second run
// is refused at once, and nothing waits.
#pragma once
#include "platform/folder_lock.h"

namespace platform {

inline constexpr const char* kCamRunFolder = "C:\\ORV\\TMP";
inline constexpr const char* kCamRunInUse = "C:\\ORV\\TMP is in use by another CAM run; try again when it has ended";

class CamRunLock {
 public:
  // The host and the launcher, which start a run, make the folder first: a
  // run that found none would hold nothing, and a run started meanwhile
  // would make it and share its files with the first.
  enum class Folder { kAsItIs, kMade };
  explicit CamRunLock(Folder folder = Folder::kAsItIs);
  // Another run holds the folder: this one must change nothing. (A missing
  // TMP folder is held by nobody.)
  bool Refused() const { return lock_.Busy(); }

 private:
  FolderLock lock_;
};

}  // namespace platform
