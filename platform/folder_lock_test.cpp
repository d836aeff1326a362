#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <thread>

#include "platform/cam_run_lock.h"
#include "platform/testing/process.h"
#include "platform/testing/temp_root.h"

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
  bool refused = false;
  std::thread([&] { refused = platform::CamRunLock().Refused(); }).join();
  EXPECT_TRUE(refused);
  EXPECT_FALSE(platform::CamRunLock().Refused()) << "the holder's thread shares it";
}

}  // namespace
