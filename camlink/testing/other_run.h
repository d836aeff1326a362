// Another CAM run's hold on a root's TMP folder, as another process holds
// it: a lock on an open of the folder of its own, which the locks of this
// process's runs do not share.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

namespace camtest {

class OtherRun {
 public:
  explicit OtherRun(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    EXPECT_TRUE(fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) << folder;
  }
  ~OtherRun() {
    if (fd_ >= 0) ::close(fd_);
  }
  OtherRun(const OtherRun&) = delete;
  OtherRun& operator=(const OtherRun&) = delete;

 private:
  int fd_;
};

}  // namespace camtest
