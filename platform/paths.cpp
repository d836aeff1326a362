#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace platform {
namespace {

constexpr std::string_view kDrivePrefix = "c:\\orv\\";

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && EqualNoCase(text.substr(text.size() - tail.size()), tail);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string MatchFolderEntry(const std::string& folder, const std::string& name) {
  struct stat st;
  std::string exact = folder + "/" + name;
  if (::lstat(exact.c_str(), &st) == 0) return name;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return name;
  std::string found = name;
  while (dirent* entry = ::readdir(dir)) {
    if (EqualNoCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

bool IsSystemPath(std::string_view path) {
  return path.size() >= kDrivePrefix.size() && Lower(path[0]) == 'c' && path[1] == ':' &&
         IsSeparator(path[2]) && EqualNoCase(path.substr(3, 3), "orv") && IsSeparator(path[6]);
}

std::string MapPath(std::string_view path) {
  if (!IsSystemPath(path)) return std::string(path);
  std::vector<std::string> parts;
  std::string current;
  for (char c : path.substr(kDrivePrefix.size())) {
    if (IsSeparator(c)) {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  if (!parts.empty()) {
    std::string& last = parts.back();
    if (EndsWithNoCase(last, ".dll")) last = last.substr(0, last.size() - 4) + ".so";
    else if (EndsWithNoCase(last, ".exe")) last.resize(last.size() - 4);
  }
  // A system path never leaves the root: ".." stops at it.
  std::string root = RootFolder();
  if (root.empty()) return {};  // never the file system's root
  std::string mapped = root;
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (mapped.size() > root.size()) mapped.resize(mapped.rfind('/'));
      continue;
    }
    mapped += "/" + MatchFolderEntry(mapped, part);
  }
  return mapped;
}

std::string LastComponent(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string FolderOf(std::string_view path) {
  std::size_t cut = path.find_last_of("\\/");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

std::string FolderOrCurrent(std::string_view host) {
  std::string folder = FolderOf(host);
  return folder.empty() ? "." : folder;
}

}  // namespace platform
