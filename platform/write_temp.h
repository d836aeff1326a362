// The temporary files of whole-file writes. A write puts its bytes in a new
// file ".orv-<16 hex digits>.tmp" beside its target and renames it over the
// target once complete. The writer holds a lock (flock) on that file, so
// one that a kill cut short leaves a file that nobody holds, and the next
// CAM run in the root removes it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether a file name (the last component) is such a temporary file's: what
// a listing of the files a run wrote leaves out.
bool IsWriteTempName(std::string_view name);
// A fresh such name in `folder` (a host path), not yet taken.
std::string NewWriteTempPath(const std::string& folder);
// Creates such a file in `folder`, held by the descriptor returned; -1, with
// errno, on failure.
int CreateWriteTemp(const std::string& folder, std::string* created);
// Removes the temporary files below `folder` (a host path; through links to
// folders too) that no writer holds, in folders that no conversion
// holds (FolderLock): the files of writes that did not finish. Returns
// their host paths.
std::vector<std::string> RemoveUnfinishedWrites(const std::string& folder);

}  // namespace platform
