#include "platform/folder_lock.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/cam_run_lock.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

// The C library's flock, unless a test makes it fail: the failures a file
// system without locks gives cannot be had otherwise.
int g_flockFails = 0;
extern "C" __attribute__((visibility("default"))) int flock(int fd, int operation) noexcept {
  if (g_flockFails != 0) {
    errno = g_flockFails;
    return -1;
  }
  static auto real = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
  return real(fd, operation);
}

namespace {

using platform::FolderLock;

// Whether another program could take the folder at once (flock(1) of
// util-linux: 9 when it is held).
bool FreeForAnotherProcess(const std::string& folder) {
  return orvtest::RunCommand("flock -n -E 9 '" + folder + "' true").code == 0;
}

bool FreeForAnotherThread(const std::string& folder) {
  bool held = false;
  std::thread([&] { held = FolderLock(folder, FolderLock::Wait::kNo).Held(); }).join();
  return held;
}

// The holder's own thread takes the folder again (a library called from
// inside the run); every other thread and process is refused until the
// last of the holder's locks is gone.
TEST(FolderLock, OneHolderAtATimeSharedWithinItsThread) {
  orvtest::TempRoot root;
  root.Write("TMP/.keep", "");
  std::string folder = root / "TMP";
  {
    FolderLock run(folder, FolderLock::Wait::kNo);
    ASSERT_TRUE(run.Held());
    {
      FolderLock inner(folder, FolderLock::Wait::kNo);
      EXPECT_TRUE(inner.Held());
      EXPECT_FALSE(inner.Busy());
    }
    EXPECT_FALSE(FreeForAnotherThread(folder)) << "the inner lock's end does not free the folder";
    EXPECT_FALSE(FreeForAnotherProcess(folder));
    std::thread([&] { EXPECT_TRUE(FolderLock(folder, FolderLock::Wait::kNo).Busy()); }).join();
  }
  EXPECT_TRUE(FreeForAnotherThread(folder));
  EXPECT_TRUE(FreeForAnotherProcess(folder));
  FolderLock missing(root / "None", FolderLock::Wait::kNo);
  EXPECT_FALSE(missing.Held());
  EXPECT_FALSE(missing.Busy());
}

TEST(CamRunLock, ASecondRunInTheRootIsRefused) {
  orvtest::TempRoot root;
  {
    platform::CamRunLock noTmpFolder;
    EXPECT_FALSE(noTmpFolder.Refused());
  }
  root.Write("TMP/.keep", "");
  FolderLock otherRun(root / "TMP", FolderLock::Wait::kNo);
  ASSERT_TRUE(otherRun.Held());
  std::string why;
  std::thread([&] { why = platform::CamRunLock().Why(); }).join();
  EXPECT_EQ(why, platform::kCamRunInUse);
  EXPECT_FALSE(platform::CamRunLock().Refused()) << "the holder's thread shares it";
}

// A run that cannot take the lock for any other reason is refused as well,
// with that reason: one that went on unlocked could share its files with
// another run.
TEST(CamRunLock, ARunThatCannotLockTheFolderIsRefusedWithTheReason) {
  struct Case {
    int flockFails;
    const char* why;
  } cases[] = {
      {ENOLCK, "cannot lock C:\\ORV\\TMP: no locks available; nothing done"},
      {EOPNOTSUPP, "cannot lock C:\\ORV\\TMP: locks not supported; nothing done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    orvtest::TempRoot root;
    g_flockFails = c.flockFails;
    platform::CamRunLock run(platform::CamRunLock::Folder::kMade);
    g_flockFails = 0;
    EXPECT_TRUE(run.Refused());
    EXPECT_EQ(run.Why(), c.why);
  }
}

// What a user other than root meets: a TMP folder that may be written but
// not read cannot be locked, nor one that cannot be made.
TEST(CamRunLock, AFolderTheUserCannotOpenOrMakeIsRefused) {
  struct Case {
    const char* what;
    bool tmp;        // TMP there, write-only
    mode_t rootMode;
    const char* why;
  } cases[] = {
      {"write-only TMP", true, 0755, "cannot lock C:\\ORV\\TMP: permission denied; nothing done"},
      {"no TMP, the root not writable", false, 0555, "cannot lock C:\\ORV\\TMP: missing; nothing done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    orvtest::TempRoot root;
    if (c.tmp) {
      ASSERT_EQ(::mkdir((root / "TMP").c_str(), 0755), 0);
      ASSERT_EQ(::chmod((root / "TMP").c_str(), 0333), 0);
    }
    ASSERT_EQ(::chmod(root.path().c_str(), c.rootMode), 0);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    std::string whyNot;
    std::optional<int> code = orvtest::RunAsOtherUser(
        [&] {
          platform::CamRunLock run(platform::CamRunLock::Folder::kMade);
          std::string why = run.Why();
          return ::write(said[1], why.data(), why.size()) == static_cast<ssize_t>(why.size()) && run.Refused() ? 0 : 1;
        },
        {root.path()}, &whyNot);
    ::close(said[1]);
    char buffer[256];
    ssize_t n = ::read(said[0], buffer, sizeof buffer);
    ::close(said[0]);
    ::chmod(root.path().c_str(), 0700);
    if (!code) GTEST_SKIP() << whyNot;
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), c.why);
  }
}

}  // namespace
