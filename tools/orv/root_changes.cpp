#include "tools/orv/root_changes.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "platform/files.h"
#include "platform/paths.h"

namespace orv {
namespace {

void Walk(const std::string& folder, FileSnapshot& files, bool recurse) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (recurse) Walk(path, files, true);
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
  Walk(folder, files, recurse);
  return files;
}

std::vector<std::string> OutputFolders(const std::string& root) {
  std::set<std::string> folders;
  DIR* dir = ::opendir(root.c_str());
  if (dir == nullptr) return {};
  while (dirent* entry = ::readdir(dir)) {
    if (::strncasecmp(entry->d_name, "chook.", 6) != 0) continue;
    std::optional<std::string> text = platform::ReadFile(root + "/" + entry->d_name, platform::FileKind::kConfiguration);
    if (!text) continue;
    std::size_t at = 0;
    while (at < text->size()) {
      std::size_t end = text->find('\n', at);
      std::string line = text->substr(at, end == std::string::npos ? std::string::npos : end - at);
      at = end == std::string::npos ? text->size() : end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::size_t bar = line.find('|');
      if (bar == std::string::npos) continue;
      std::string folder = line.substr(bar + 1);
      if (folder.empty() || platform::IsSystemPath(folder) || !platform::IsFolder(folder)) continue;
      // A relative folder is the working directory's, as the add-in takes it.
      std::error_code error;
      std::filesystem::path whole = std::filesystem::absolute(folder, error).lexically_normal();
      if (error) continue;
      folder = whole.string();
      while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
      folders.insert(folder);
    }
  }
  ::closedir(dir);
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
