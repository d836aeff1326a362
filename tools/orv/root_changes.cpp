#include "tools/orv/root_changes.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "platform/files.h"
#include "platform/machine_list.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/write_temp.h"

namespace orv {
namespace {

using Visited = std::set<std::pair<dev_t, ino_t>>;

// Links are followed, to folders too (the root's Tplus may be a link to a
// folder elsewhere), each folder entered once; a file is known by what it
// points to, so a write through a link is seen.
void Walk(const std::string& folder, FileSnapshot& files, bool recurse, Visited& visited) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || platform::IsWriteTempName(name)) continue;
    std::string path = folder + "/" + name;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (recurse && visited.insert({st.st_dev, st.st_ino}).second) Walk(path, files, true, visited);
    } else {
      files[path] = {st.st_ino, st.st_size, st.st_mtim};
    }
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

FileSnapshot SnapshotFiles(const std::string& folder, bool recurse) {
  FileSnapshot files;
  Visited visited;
  struct stat st;
  if (::stat(folder.c_str(), &st) == 0) visited.insert({st.st_dev, st.st_ino});
  Walk(folder, files, recurse, visited);
  return files;
}

std::vector<std::string> OutputFolders(const std::string& root) {
  std::set<std::string> folders;
  for (const std::string& list : platform::FindFiles(root, "chook.*")) {
    std::optional<std::vector<std::string>> lines = platform::ReadTextLines(list, platform::FileKind::kConfiguration);
    if (!lines) continue;
    for (const platform::Machine& machine : platform::ParseMachineList(*lines).machines) {
      const std::string& folder = machine.folder;
      if (folder.empty() || platform::IsSystemPath(folder) || !platform::IsFolder(folder)) continue;
      // A relative folder is the working directory's, as the add-in takes it.
      std::error_code error;
      std::string whole = std::filesystem::absolute(folder, error).lexically_normal().string();
      if (error) continue;
      while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
      folders.insert(whole);
    }
  }
  return {folders.begin(), folders.end()};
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
