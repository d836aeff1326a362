#include "ui/terminal/folder_listing.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"
#include "platform/paths.h"
#include "ui/file_answer.h"

namespace ui::terminal {

namespace {

constexpr std::size_t kSystemRootLength = 7;  // "C:\ORV\"

char SeparatorOf(std::string_view path) { return platform::IsSystemPath(path) ? '\\' : '/'; }

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; };
    return fold(x) < fold(y);
  });
}

bool Matches(std::string_view patterns, std::string_view name) {
  if (patterns.empty()) return true;
  while (true) {
    std::size_t semicolon = patterns.find(';');
    std::string_view pattern = patterns.substr(0, semicolon);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    // "*.*" takes names without a dot too, as on Windows.
    if (pattern == "*.*" || (!pattern.empty() && platform::WildcardMatch(pattern, name))) return true;
    if (semicolon == std::string_view::npos) return false;
    patterns.remove_prefix(semicolon + 1);
  }
}

}  // namespace

std::string FolderPath(std::string_view path) {
  std::string folder(path);
  if (folder.empty()) {
    std::error_code ec;
    folder = std::filesystem::current_path(ec).string();
    if (ec) folder.assign(1, '/');
  }
  char separator = SeparatorOf(folder);
  if (folder.back() != separator && folder.back() != '/') folder += separator;
  return folder;
}

std::string ParentFolder(std::string_view folder) {
  std::string f = FolderPath(folder);
  std::size_t root = platform::IsSystemPath(f) ? kSystemRootLength : 1;
  if (f.size() <= root) return f;
  std::size_t cut = f.find_last_of("\\/", f.size() - 2);
  if (cut == std::string::npos || cut + 1 < root) return f.substr(0, root);
  return f.substr(0, cut + 1);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  return ResolveDialogPath(FolderPath(folder), name);
}

std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view patterns) {
  std::vector<FolderEntry> folders, files;
  std::error_code ec;
  std::filesystem::directory_iterator it(platform::MapPath(FolderPath(folder)), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // A name holding a backslash would be taken as a path to another file.
    if (name.find('\\') != std::string::npos) continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) folders.push_back({name, true});
    else if (Matches(patterns, name)) files.push_back({name, false});
  }
  auto byName = [](const FolderEntry& a, const FolderEntry& b) { return LessNoCase(a.name, b.name); };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

}  // namespace ui::terminal
