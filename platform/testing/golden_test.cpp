#include "platform/testing/golden.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/testing/temp_root.h"

namespace {

// A refresh shows the difference before it writes; without the switch the
// golden file stays.
TEST(ExpectGolden, ComparesBeforeItRewrites) {
  orvtest::TempRoot folder;
  const std::string golden = folder / "golden.txt";
  struct Case {
    const char* writeFixtures;  // nullptr: unset
    const char* actual;
    bool fails;
    const char* after;
  } cases[] = {
      {nullptr, "old", false, "old"},
      {nullptr, "new", true, "old"},
      {"1", "new", true, "new"},
      {"1", "old", false, "old"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actual);
    folder.Write("golden.txt", "old");
    orvtest::ScopedEnv write("ORV_WRITE_FIXTURES", c.writeFixtures);
    if (c.fails) EXPECT_NONFATAL_FAILURE(orvtest::ExpectGolden(c.actual, golden), "golden.txt");
    else orvtest::ExpectGolden(c.actual, golden);
    EXPECT_EQ(folder.Read("golden.txt"), c.after);
  }
}

}  // namespace
