#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <utility>

#include "platform/paths.h"
#include "platform/write_temp.h"

namespace platform {
namespace {

bool StatOf(const std::string& host, struct stat* st) { return ::stat(host.c_str(), st) == 0; }

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The folders entered, where links to folders are followed.
using Entered = std::set<std::pair<dev_t, ino_t>>;

void FindInto(const std::string& folder, std::string_view pattern, bool recursive,
              std::vector<std::string>& out, Entered* entered = nullptr) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> subfolders;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string full = folder + "/" + name;
    struct stat st;
    if (!StatOf(full, &st)) continue;
    if (S_ISDIR(st.st_mode)) {
      // A link to a folder is not followed unless asked: it may lead out of
      // the folder searched, or round in a loop, which each folder entered
      // once stops.
      struct stat entry;
      if (entered != nullptr ? entered->insert({st.st_dev, st.st_ino}).second
                             : recursive && ::lstat(full.c_str(), &entry) == 0 && !S_ISLNK(entry.st_mode))
        subfolders.push_back(full);
    } else if (WildcardMatch(pattern, name)) {
      out.push_back(full);
    }
  }
  ::closedir(dir);
  for (const std::string& sub : subfolders) FindInto(sub, pattern, recursive, out, entered);
}

// A regular file opened for reading, with its status; -1 on failure. Opened
// without blocking, so that a FIFO or a device is refused, not waited on.
int OpenForReading(std::string_view path, struct stat* st) {
  std::string host = MapPath(path);
  int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The read of ReadOpenFile within the cap.
FileRead ReadUpTo(int fd, std::uintmax_t sizeAtOpen, FileKind kind) {
  FileRead read;
  const std::uintmax_t most = MostBytes(kind);
  // Read straight into the string, no more than the size at the open, so a
  // file that grows meanwhile cannot make the read endless. A file that
  // reports no size is read in growing steps to its end, up to one byte past
  // the cap.
  const bool sized = sizeAtOpen > 0;
  const std::size_t limit = static_cast<std::size_t>(sized ? sizeAtOpen : most + 1);
  std::string data(sized ? limit : std::min<std::size_t>(limit, std::size_t{1} << 16), '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == data.size()) {
      if (got == limit) break;
      data.resize(std::min(limit, data.size() * 2));
    }
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      read.why = "read error";
      return read;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > most) {
    read.why = MoreThanCap(kind);
    read.refused = true;
    return read;
  }
  data.resize(got);
  read.bytes = std::move(data);
  return read;
}

}  // namespace

bool Exists(std::string_view path) {
  struct stat st;
  return StatOf(MapPath(path), &st);
}

bool IsFolder(std::string_view path) {
  struct stat st;
  return StatOf(MapPath(path), &st) && S_ISDIR(st.st_mode);
}

std::optional<std::uintmax_t> FileSize(std::string_view path) {
  struct stat st;
  if (!StatOf(MapPath(path), &st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

FileRead ReadOpenFile(int fd, std::uintmax_t sizeAtOpen, FileKind kind) {
  FileRead read;
  const std::uintmax_t most = MostBytes(kind);
  if (sizeAtOpen > most) {
    read.why = TooLarge(sizeAtOpen, kind);
    read.refused = true;
    return read;
  }
  // Within its cap a file may still be more than the process can hold.
  try {
    return ReadUpTo(fd, sizeAtOpen, kind);
  } catch (const std::bad_alloc&) {
    read.why = (sizeAtOpen > 0 ? SizeText(sizeAtOpen) + ", " : "") + "more than there is memory for";
    read.refused = true;
    return read;
  }
}
FileRead ReadChecked(std::string_view path, FileKind kind, bool text) {
  struct stat st;
  int fd = OpenForReading(path, &st);
  if (fd < 0) return {std::nullopt, WhyUnreadable(path), false};
  FileRead read = ReadOpenFile(fd, static_cast<std::uintmax_t>(st.st_size), kind);
  ::close(fd);
  if (text && read.bytes) {
    if (std::string nul = NulByteAt(*read.bytes); !nul.empty()) return {std::nullopt, nul, true};
  }
  return read;
}

std::optional<std::string> ReadFile(std::string_view path, FileKind kind, std::string* why) {
  FileRead read = ReadChecked(path, kind);
  if (why != nullptr) *why = read.why;
  return std::move(read.bytes);
}

std::string NulByteAt(std::string_view bytes) {
  std::size_t nul = bytes.find('\0');
  return nul == std::string_view::npos ? "" : "NUL byte at offset " + std::to_string(nul);
}

std::optional<std::string> ReadTextBytes(std::string_view path, FileKind kind, std::string* why) {
  FileRead read = ReadChecked(path, kind, true);
  *why = read.why;
  return std::move(read.bytes);
}

std::optional<std::string> ReadAt(std::string_view path, std::uintmax_t offset, std::size_t size) {
  struct stat st;
  int fd = OpenForReading(path, &st);
  if (fd < 0) return std::nullopt;
  std::string data;
  std::uintmax_t fileSize = static_cast<std::uintmax_t>(st.st_size);
  if (offset < fileSize) {
    std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(size, fileSize - offset));
    data.resize(want);
    std::size_t got = 0;
    while (got < want) {
      ssize_t n = ::pread(fd, data.data() + got, want - got, static_cast<off_t>(offset + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    data.resize(got);
  }
  ::close(fd);
  return data;
}

namespace {
// The file a chain of symbolic links ends at (the path itself when it is no
// link); a dangling link gives the name it points to.
std::string FollowLinks(std::string host) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string target(PATH_MAX, '\0');
    ssize_t n = ::readlink(host.c_str(), target.data(), target.size());
    if (n <= 0) break;
    target.resize(static_cast<std::size_t>(n));
    std::string folder = FolderOf(host);
    host = target.front() == '/' || folder.empty() ? target : folder + "/" + target;
  }
  return host;
}

// As the read-only attribute on Windows: a file without write permission is
// not replaced, not even by the superuser.
bool MayWrite(const std::string& host, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & 0222) != 0;
  return ::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string WriteErrorText(int error) {
  switch (error) {
    case EFBIG: return "file too large";
    case ENOSPC:
    case EDQUOT: return "disk full";
    case EACCES:
    case EPERM: return "permission denied";
    default: return std::strerror(error);
  }
}

// A folder, device, FIFO or socket is never replaced by a file.
std::string KindRefused(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "a folder";
  return S_ISREG(st.st_mode) ? "" : "not a regular file";
}
}  // namespace

std::string NotARegularFile(std::string_view path) {
  struct stat st;
  return ::stat(FollowLinks(MapPath(path)).c_str(), &st) == 0 ? KindRefused(st) : "";
}

bool WriteFileWhole(std::string_view path, std::string_view bytes, std::string* why) {
  auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  // A link stays a link: the file it points to is the one replaced.
  std::string host = FollowLinks(MapPath(path));
  struct stat old;
  bool replacing = ::stat(host.c_str(), &old) == 0;
  if (replacing && !KindRefused(old).empty()) return fail(KindRefused(old));
  if (replacing && !MayWrite(host, old)) return fail("permission denied");
  std::string temp;
  int fd = CreateWriteTemp(FolderOrCurrent(host), &temp);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return fail("no such folder");
    if (errno == EACCES || errno == EPERM || errno == EROFS) return fail("folder not writable");
    return fail(WriteErrorText(errno));
  }
  bool ok = WriteAll(fd, bytes);
  int error = errno;
  // Keep the permissions of a file being replaced.
  if (ok && replacing) ::fchmod(fd, old.st_mode & 07777);
  // The temporary file stays held until it has its name: a CAM run that
  // starts meanwhile must not take it for a write that did not finish.
  int held = ::dup(fd);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), host.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlink(temp.c_str());
  if (held >= 0) ::close(held);
  if (ok) return true;
  return fail(WriteErrorText(error));
}

std::string WhyNotWritable(std::string_view path) {
  std::string host = FollowLinks(MapPath(path));
  struct stat st;
  if (::stat(host.c_str(), &st) == 0) {
    if (!KindRefused(st).empty()) return KindRefused(st);
    if (!MayWrite(host, st)) return "permission denied";
  }
  std::string folder = FolderOrCurrent(host);
  if (!IsFolder(folder)) return "no such folder";
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return "folder not writable";
  return "";
}

std::string WhyUnreadable(std::string_view path) {
  std::string host = MapPath(path);
  struct stat st;
  if (::stat(host.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? "missing" : std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd >= 0) {
    ::close(fd);
    return "read error";
  }
  return errno == EACCES ? "permission denied" : std::strerror(errno);
}

std::optional<std::string> WriteNewFileBeside(std::string_view path, std::string_view bytes) {
  std::string temp;
  int fd = CreateWriteTemp(FolderOrCurrent(MapPath(path)), &temp);
  if (fd < 0) return std::nullopt;
  bool ok = WriteAll(fd, bytes);
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

bool CopyFile(std::string_view from, std::string_view to, bool replace, FileKind kind) {
  if (!replace && Exists(to)) return false;
  std::optional<std::string> data = ReadFile(from, kind);
  if (!data) return false;
  return WriteFileWhole(to, *data);
}

bool MoveFile(std::string_view from, std::string_view to, bool replace) {
  std::string source = MapPath(from);
  std::string target = MapPath(to);
  struct stat st;
  if (!StatOf(source, &st)) return false;
  if (!replace && StatOf(target, &st)) return false;
  // Nor is a FIFO, socket or device (a link is replaced, not what it names).
  if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode) && !S_ISDIR(st.st_mode))
    return false;
  // A write-protected file is not replaced, as on Windows.
  if (replace && StatOf(target, &st) && !S_ISDIR(st.st_mode) && !MayWrite(target, st)) return false;
  if (::rename(source.c_str(), target.c_str()) == 0) return true;
  if (errno != EXDEV) return false;
  // Only program files and their MZK forms are moved.
  return CopyFile(from, to, replace, FileKind::kProgramFile) && ::unlink(source.c_str()) == 0;
}

bool DeleteFile(std::string_view path) {
  std::string host = MapPath(path);
  struct stat st;
  if (!StatOf(host, &st) || S_ISDIR(st.st_mode)) return false;
  return ::unlink(host.c_str()) == 0;
}

namespace {
std::optional<std::string> RealFolder(const std::string& host) {
  char* real = ::realpath(host.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string folder(real);
  std::free(real);
  return folder;
}
}  // namespace

bool LiesInRoot(std::string_view path) {
  std::optional<std::string> root = RealFolder(RootFolder());
  std::optional<std::string> folder = RealFolder(FolderOf(MapPath(path)));
  if (!root || !folder) return false;
  return *folder == *root || folder->compare(0, root->size() + 1, *root + "/") == 0;
}

bool CreateFolder(std::string_view path) {
  std::string host = MapPath(path);
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  if (::mkdir(host.c_str(), 0755) == 0) return true;
  struct stat st;
  return errno == EEXIST && StatOf(host, &st) && S_ISDIR(st.st_mode);
}

namespace {
// FindFiles, and with `throughLinks` FindFilesThroughLinks.
std::vector<std::string> Find(std::string_view folder, std::string_view pattern, bool recursive, bool throughLinks) {
  std::vector<std::string> out;
  std::string host = MapPath(folder);
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  Entered entered;
  if (struct stat st; throughLinks && StatOf(host, &st)) entered.insert({st.st_dev, st.st_ino});
  FindInto(host, pattern, recursive, out, throughLinks ? &entered : nullptr);
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> FindFiles(std::string_view folder, std::string_view pattern, bool recursive) {
  return Find(folder, pattern, recursive, false);
}

std::vector<std::string> FindFilesThroughLinks(std::string_view folder, std::string_view pattern) {
  return Find(folder, pattern, true, true);
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;  // as on Windows: names without a dot too
  // Iterative match with one backtrack point for the last '*'.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace platform
