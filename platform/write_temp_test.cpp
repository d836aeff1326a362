#include "platform/write_temp.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/testing/temp_root.h"

// The C library's rename, with what a test does just before it: the moment
// between a write's last byte and its new file taking the target's name.
std::function<void()> g_beforeRename;
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept {
  if (g_beforeRename) g_beforeRename();
  static auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Relative(const orvtest::TempRoot& root, std::vector<std::string> paths) {
  for (std::string& path : paths) path = fs::path(path).lexically_relative(root.path()).string();
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Only the temporary files that no writer holds are removed: not one whose
// writer lives, nor one in a folder that a conversion holds, nor a file or
// link that only looks like one. A folder that the root links to is the
// run's as the root's own (a write through the link left it), and a link
// back into the root leads round no loop.
TEST(RemoveUnfinishedWrites, RemovesOnlyTheFilesOfWritesThatDidNotFinish) {
  orvtest::TempRoot root, elsewhere;
  elsewhere.Write("mplus/.orv-2222222222222222.tmp", "left by a kill through the link");
  fs::create_directory_symlink(elsewhere / "mplus", root / "Mplus");
  fs::create_directory_symlink(root.path(), root / "Mplus/root");
  root.Write("Tplus/.orv-0123456789abcdef.tmp", "left by a kill");
  root.Write(".orv-fedcba9876543210.tmp", "left by a kill");
  root.Write("Tplus/.orv-0123456789abcdeg.tmp", "not hex");
  root.Write("Tplus/.orv-0123456789abcde.tmp", "15 digits");
  root.Write("Tplus/.orv-0123456789ABCDEF.tmp", "upper case");
  root.Write("Tplus/x.orv-0123456789abcdef.tmp", "another name");
  root.Write("Work/.orv-1111111111111111.tmp", "the folder is held");
  fs::create_symlink(root / "Tplus/x.orv-0123456789abcdef.tmp", root / "Tplus/.orv-3333333333333333.tmp");
  std::string held;
  int writer = platform::CreateWriteTemp(root / "Tplus", &held);
  ASSERT_GE(writer, 0);
  ASSERT_TRUE(platform::IsWriteTempName(fs::path(held).filename().string())) << held;

  std::promise<void> taken, done;
  std::thread conversion([&] {
    platform::FolderLock work(root / "Work", platform::FolderLock::Wait::kNo);
    taken.set_value();
    done.get_future().wait();
  });
  taken.get_future().wait();
  std::vector<std::string> removed = platform::RemoveUnfinishedWrites(root.path());
  done.set_value();
  conversion.join();
  EXPECT_EQ(Relative(root, removed), (std::vector<std::string>{".orv-fedcba9876543210.tmp",
                                                                "Mplus/.orv-2222222222222222.tmp",
                                                                "Tplus/.orv-0123456789abcdef.tmp"}));
  EXPECT_TRUE(fs::exists(held)) << "its writer lives";

  ::close(writer);
  EXPECT_EQ(Relative(root, platform::RemoveUnfinishedWrites(root.path())),
            (std::vector<std::string>{"Tplus/" + fs::path(held).filename().string(),
                                      "Work/.orv-1111111111111111.tmp"}));
  for (const char* kept : {"Tplus/.orv-0123456789abcdeg.tmp", "Tplus/.orv-0123456789abcde.tmp",
                           "Tplus/.orv-0123456789ABCDEF.tmp", "Tplus/x.orv-0123456789abcdef.tmp"})
    EXPECT_TRUE(root.Has(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(root / "Tplus/.orv-3333333333333333.tmp"));
}

// A whole-file write holds its new file until it has the target's name: a
// run that starts meanwhile leaves it alone.
TEST(RemoveUnfinishedWrites, LeavesAWriteAboutToRenameItsFile) {
  orvtest::TempRoot root;
  root.Write("Tplus/Welle.tba", "old");
  std::vector<std::string> removed;
  g_beforeRename = [&] { removed = platform::RemoveUnfinishedWrites(root.path()); };
  bool written = platform::WriteFileWhole(root / "Tplus/Welle.tba", "new");
  g_beforeRename = nullptr;
  EXPECT_TRUE(written);
  EXPECT_EQ(removed, std::vector<std::string>{});
  EXPECT_EQ(root.Read("Tplus/Welle.tba"), "new");
}

}  // namespace
