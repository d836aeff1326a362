#include "ui/file_answer.h"

#include <vector>

#include "platform/paths.h"

namespace ui {
namespace {

constexpr std::size_t kSystemRootLength = 7;  // "C:\ORV\"

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The last part of a name: "." and ".." there name a folder, not a file.
bool NamesAFolder(std::string_view name) {
  std::size_t cut = name.find_last_of("\\/");
  std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
  return last == "." || last == "..";
}

bool IsWholePath(std::string_view name) { return (!name.empty() && name[0] == '/') || platform::IsSystemPath(name); }

}  // namespace

std::string ResolveDialogPath(std::string_view folder, std::string_view name) {
  std::string whole = IsWholePath(name) || folder.empty() ? std::string(name) : std::string(folder) + "/" + std::string(name);
  bool system = platform::IsSystemPath(whole);
  std::size_t rootLength = system ? kSystemRootLength : (!whole.empty() && whole[0] == '/' ? 1 : 0);
  std::string root = whole.substr(0, rootLength);
  if (system) root.back() = '\\';
  std::vector<std::string> parts;
  std::size_t at = rootLength;
  while (at <= whole.size()) {
    std::size_t end = at;
    while (end < whole.size() && !IsSeparator(whole[end])) ++end;
    std::string part = whole.substr(at, end - at);
    if (part == "..") {
      // Above the root there is nothing; a relative name keeps what it cannot resolve.
      if (!parts.empty() && parts.back() != "..") parts.pop_back();
      else if (rootLength == 0) parts.push_back(part);
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string path = root;
  for (const std::string& part : parts) {
    if (path.size() > root.size()) path += system ? '\\' : '/';
    path += part;
  }
  return path;
}

std::optional<std::string> FileDialogAnswer(std::string_view folder, std::string_view name, std::string* why) {
  std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos || IsSeparator(name.back()) || NamesAFolder(name)) {
    *why = "no file name";
    return std::nullopt;
  }
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      *why = "a file name holds no control characters";
      return std::nullopt;
    }
  return ResolveDialogPath(folder, name);
}

}  // namespace ui
