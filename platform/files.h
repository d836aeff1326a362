// File operations. Every path may be a system path ("C:\ORV\...") or a host
// path; both are mapped with MapPath.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_caps.h"

namespace platform {

bool Exists(std::string_view path);
bool IsFolder(std::string_view path);
std::optional<std::uintmax_t> FileSize(std::string_view path);

// A whole-file read. Only a regular file is read (a link's target too): a
// folder, device, FIFO or socket is refused without waiting on it. A file
// larger than its kind may be is refused before a byte is read, and the read
// stops at the size the file had when opened, however it grows meanwhile.
struct FileRead {
  std::optional<std::string> bytes;
  // When nothing was read: WhyUnreadable's words, or the refusal ("30 GB,
  // more than the 1 GB a drawing may have", "NUL byte at offset 7").
  std::string why;
  // The file could be opened, but its size (or, for a text, a NUL byte)
  // refused it.
  bool refused = false;
};
// `text`: a reader that takes the bytes as text, which a NUL byte would end.
FileRead ReadChecked(std::string_view path, FileKind kind, bool text = false);
// The same on a file already open, as `fstat` gave its size (0: a file that
// reports none, as /proc does, read to its end or past its kind's cap).
FileRead ReadOpenFile(int fd, std::uintmax_t sizeAtOpen, FileKind kind);
// The bytes of ReadChecked, `why` set when nothing came; ReadTextBytes reads
// as a text.
std::optional<std::string> ReadFile(std::string_view path, FileKind kind, std::string* why = nullptr);
std::optional<std::string> ReadTextBytes(std::string_view path, FileKind kind, std::string* why);
// After a failed open: "missing", "a folder", "not a regular file",
// "permission denied" or the system's reason.
std::string WhyUnreadable(std::string_view path);
// "NUL byte at offset N" for the first NUL in `bytes`, "" when there is none:
// a text handed on as a C string would end there.
std::string NulByteAt(std::string_view bytes);
// Up to `size` bytes from `offset`; fewer where the file ends sooner, nothing
// when it cannot be opened.
std::optional<std::string> ReadAt(std::string_view path, std::uintmax_t offset, std::size_t size);

// Writes the whole file: the bytes go to a new file in the same folder, which
// is renamed over the target only when complete. A symbolic link is followed:
// the file it points to is replaced, in its own folder, keeping its
// permission bits. A file without write permission is refused, and so is a
// target that is no regular file (a device, FIFO or socket is never
// replaced). On failure the target is as it was, the new file is gone and
// `why` says in a few words what stood in the way ("permission denied",
// "folder not writable", "no such folder", "a folder", "not a regular file",
// "file too large", "disk full").
bool WriteFileWhole(std::string_view path, std::string_view bytes, std::string* why = nullptr);
// Why WriteFileWhole would refuse the path before writing a byte, in its
// words; "" when nothing stands in the way.
std::string WhyNotWritable(std::string_view path);
// "a folder" or "not a regular file" when the path (or a link's target) is
// there but is no regular file; "" otherwise.
std::string NotARegularFile(std::string_view path);
// For a caller that must do more before the new file takes its place: writes
// the bytes completely to a new file with a fresh name in the folder of
// `path`, and returns that file's host path (nothing on failure, and no file).
// The caller holds that folder (FolderLock) until the file has its name, so
// that the next CAM run does not take it for a write that did not finish.
std::optional<std::string> WriteNewFileBeside(std::string_view path, std::string_view bytes);

// A copy is read whole, as a file of `kind`.
bool CopyFile(std::string_view from, std::string_view to, bool replace, FileKind kind);
bool MoveFile(std::string_view from, std::string_view to, bool replace);
bool DeleteFile(std::string_view path);
// Whether the file's folder, with every link in it resolved, lies inside the
// ORV root (the root's own links resolved too).
bool LiesInRoot(std::string_view path);
// Creates one folder level; true when the folder exists afterwards.
bool CreateFolder(std::string_view path);

// Files in `folder` whose names match the wildcard (`*`, `?`) without regard to
// case; host paths, sorted. Recursive descends into subfolders, but not
// through a link to a folder.
std::vector<std::string> FindFiles(std::string_view folder, std::string_view pattern,
                                   bool recursive = false);
// The same, recursive, descending through links to folders too, each folder
// once: the files that paths below `folder` reach (a folder of the root may
// be a link to one elsewhere).
std::vector<std::string> FindFilesThroughLinks(std::string_view folder, std::string_view pattern);

// Wildcard match without regard to ASCII case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
