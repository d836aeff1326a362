#include "tools/orv/root_changes.h"

#include <dirent.h>
#include <sys/stat.h>

namespace orv {
namespace {

void Walk(const std::string& folder, FileSnapshot& files) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) Walk(path, files);
    else files[path] = {st.st_ino, st.st_size, st.st_mtim};
  }
  ::closedir(dir);
}

std::string Named(const std::string& path, const std::string& root) {
  if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0 || path[root.size()] != '/') return path;
  std::string system = "C:\\ORV";
  for (char c : path.substr(root.size())) system += c == '/' ? '\\' : c;
  return system + " (" + path + ")";
}

}  // namespace

FileSnapshot SnapshotFiles(const std::string& folder) {
  FileSnapshot files;
  Walk(folder, files);
  return files;
}

std::vector<std::string> ChangeLines(const FileSnapshot& before, const FileSnapshot& after, const std::string& root) {
  std::map<std::string, std::string> lines;
  for (const auto& [path, identity] : after) {
    auto old = before.find(path);
    if (old == before.end()) lines[path] = "wrote " + Named(path, root);
    else if (!(old->second == identity)) lines[path] = "replaced " + Named(path, root);
  }
  for (const auto& [path, identity] : before)
    if (after.count(path) == 0) lines[path] = "deleted " + Named(path, root);
  std::vector<std::string> ordered;
  for (auto& [path, line] : lines) ordered.push_back(std::move(line));
  return ordered;
}

}  // namespace orv
