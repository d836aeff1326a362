// What a run did to the files of a folder tree: a snapshot before, one after,
// and one line per file written, replaced or deleted.
#pragma once
#include <sys/types.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace orv {

struct FileIdentity {
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  bool operator==(const FileIdentity& o) const {
    return inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};
// Host path of every file below the folder, by the path it is reached on:
// links to folders are entered (each folder once), a link to a file stands
// for that file. The new files of whole-file writes that have not finished
// (platform::IsWriteTempName) are no run's files and are left out.
using FileSnapshot = std::map<std::string, FileIdentity>;
// `recurse` false: the folder's own files only.
FileSnapshot SnapshotFiles(const std::string& folder, bool recurse = true);

// The host folders outside the root that the machine lists of the root
// ("chook.*": "NAME|FOLDER" lines) send program files to.
std::vector<std::string> OutputFolders(const std::string& root);

// "wrote C:\ORV\4711.MZK (HOST PATH)", "replaced ...", "deleted ...", in
// path order; files below `root` are named by their system path.
std::vector<std::string> ChangeLines(const FileSnapshot& before, const FileSnapshot& after, const std::string& root);

}  // namespace orv
