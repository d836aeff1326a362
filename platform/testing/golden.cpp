#include "platform/testing/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/testing/temp_root.h"

namespace orvtest {

void ExpectGolden(const std::string& actual, const std::string& goldenPath) {
  EXPECT_EQ(actual, ReadBytes(goldenPath)) << goldenPath;
  if (std::getenv("ORV_WRITE_FIXTURES") != nullptr) {
    EXPECT_TRUE(platform::WriteFileWhole(goldenPath, actual)) << "cannot write " << goldenPath;
  }
}

}  // namespace orvtest
