#include "platform/library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/temp_root.h"

namespace {

TEST(Library, TellsCannotLoadFromExportMissing) {
  orvtest::TempRoot root;
  root.Write("Edit/Broken.so", "not a library");
  std::filesystem::create_directories(root / "Edit");
  std::filesystem::copy_file(std::string(ORV_BINARY_DIR) + "/testdata/platform_test_module.so", root / "Edit/Good.so");

  std::unique_ptr<platform::Library> lib;
  void* fn = nullptr;
  EXPECT_EQ(platform::LoadExport("C:\\ORV\\Edit\\Missing.dll", "TestAnswer", &lib, &fn),
            platform::Library::Status::CannotLoad);
  EXPECT_EQ(platform::LoadExport("C:\\ORV\\Edit\\Broken.dll", "TestAnswer", &lib, &fn),
            platform::Library::Status::CannotLoad);
  EXPECT_EQ(platform::LoadExport("C:\\ORV\\EDIT\\good.dll", "NoSuchExport", &lib, &fn),
            platform::Library::Status::ExportMissing);
  ASSERT_EQ(platform::LoadExport("C:\\ORV\\EDIT\\good.dll", "TestAnswer", &lib, &fn),
            platform::Library::Status::Loaded);
  EXPECT_EQ(reinterpret_cast<int (*)(int)>(fn)(41), 42);
  std::string why;
  EXPECT_EQ(platform::Library::Load("C:\\ORV\\Edit\\Missing.dll", &why), nullptr);
  EXPECT_FALSE(why.empty());
}

// Without a root every system path maps to "", and dlopen("") would hand
// back the running program itself: its own symbols would pass for exports.
TEST(Library, AnEmptyPathIsNoLibrary) {
  std::string why;
  EXPECT_EQ(platform::Library::Load("", &why), nullptr);
  EXPECT_NE(why.find("no ORV root"), std::string::npos) << why;
}

}  // namespace
