// One CAM run at a time in a root: the add-ins and the launcher hand blocks,
// requests and results through fixed files in C:\ORV\TMP, so a run holds
// that folder from its start to its end. The host, the launcher and the
// add-in of one run take it in turn on one thread and share it; a second run
// is refused at once, and nothing waits. The run that takes the folder
// first removes the temporary files that killed writes left in the root.
#pragma once
#include <string>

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
  // This run must change nothing: another run holds the folder, or it
  // cannot be locked at all (a run that went on unlocked could mix its
  // files with another's). A missing folder left as it is is held by nobody.
  bool Refused() const { return refused_; }
  // Why it was refused, for the user: kCamRunInUse, or "cannot lock
  // C:\ORV\TMP: REASON; nothing done".
  std::string Why() const;

 private:
  FolderLock lock_;
  bool refused_;
};

}  // namespace platform
