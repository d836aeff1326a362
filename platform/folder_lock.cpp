#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

struct Holder {
  int fd;
  int count;
  std::thread::id owner;
};

std::mutex g_mutex;
std::map<std::pair<unsigned long long, unsigned long long>, Holder> g_holders;

std::string Reason(int error) {
  switch (error) {
    case ENOENT: return "missing";
    case ENOTDIR: return "not a folder";
    case EACCES:
    case EPERM: return "permission denied";
    case ENOLCK: return "no locks available";
    case EOPNOTSUPP: return "locks not supported";
    default: return std::strerror(error);
  }
}

}  // namespace

FolderLock::FolderLock(const std::string& hostFolder, Wait wait) {
  int fd = ::open(hostFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    why_ = Reason(errno);
    return;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    why_ = Reason(errno);
    ::close(fd);
    return;
  }
  device_ = st.st_dev;
  inode_ = st.st_ino;
  {
    std::lock_guard<std::mutex> guard(g_mutex);
    auto it = g_holders.find({device_, inode_});
    if (it != g_holders.end() && it->second.owner == std::this_thread::get_id()) {
      ++it->second.count;
      ::close(fd);
      held_ = true;
      return;
    }
  }
  int how = LOCK_EX | (wait == Wait::kNo ? LOCK_NB : 0);
  int result;
  while ((result = ::flock(fd, how)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    busy_ = errno == EWOULDBLOCK;
    if (!busy_) why_ = Reason(errno);
    ::close(fd);
    return;
  }
  std::lock_guard<std::mutex> guard(g_mutex);
  g_holders[{device_, inode_}] = Holder{fd, 1, std::this_thread::get_id()};
  held_ = outermost_ = true;
}

FolderLock::~FolderLock() {
  if (!held_) return;
  std::lock_guard<std::mutex> guard(g_mutex);
  auto it = g_holders.find({device_, inode_});
  if (it == g_holders.end() || --it->second.count > 0) return;
  // Released while the table is locked, so that the next holder enters only
  // after this one has left it.
  ::close(it->second.fd);
  g_holders.erase(it);
}

}  // namespace platform
