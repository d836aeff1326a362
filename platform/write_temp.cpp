#include "platform/write_temp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"

namespace platform {
namespace {
constexpr std::string_view kPrefix = ".orv-", kSuffix = ".tmp";
constexpr std::size_t kHexDigits = 16;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
}  // namespace

bool IsWriteTempName(std::string_view name) {
  if (name.size() != kPrefix.size() + kHexDigits + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return false;
  for (char c : name.substr(kPrefix.size(), kHexDigits))
    if (!IsHexDigit(c)) return false;
  return true;
}

std::string NewWriteTempPath(const std::string& folder) {
  static std::mutex mutex;
  static std::mt19937_64 rng{std::random_device{}()};
  unsigned long long number;
  {
    std::lock_guard<std::mutex> guard(mutex);
    number = rng();
  }
  char digits[kHexDigits + 1];
  std::snprintf(digits, sizeof digits, "%0*llx", static_cast<int>(kHexDigits), number);
  return folder + "/" + std::string(kPrefix) + digits + std::string(kSuffix);
}

int CreateWriteTemp(const std::string& folder, std::string* created) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    *created = NewWriteTempPath(folder);
    int fd = ::open(created->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Taken by a cleaner between the open and the lock: it is gone, so
    // another name. (Where the file system has no locks, the cleaner
    // removes nothing.)
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      continue;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    return fd;
  }
  errno = EEXIST;
  return -1;
}

namespace {
// Removes `path` when it is a temporary file that nobody holds.
bool RemoveIfUnheld(const std::string& path) {
  struct stat named;
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool removed = false;
  struct stat opened;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
      opened.st_ino == named.st_ino)
    removed = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}
}  // namespace

std::vector<std::string> RemoveUnfinishedWrites(const std::string& folder) {
  std::map<std::string, std::vector<std::string>> byFolder;
  for (const std::string& path : FindFilesThroughLinks(folder, std::string(kPrefix) + "*" + std::string(kSuffix)))
    if (IsWriteTempName(LastComponent(path))) byFolder[FolderOf(path)].push_back(path);
  std::vector<std::string> removed;
  for (const auto& [where, paths] : byFolder) {
    // A conversion holds its folder while its new file waits to be renamed.
    FolderLock conversion(where, FolderLock::Wait::kNo);
    if (!conversion.Held()) continue;
    for (const std::string& path : paths)
      if (RemoveIfUnheld(path)) removed.push_back(path);
  }
  return removed;
}

}  // namespace platform
