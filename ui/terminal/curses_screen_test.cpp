#include "ui/terminal/curses_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostic.h"
#include "platform/diagnostic_lines.h"

namespace {

// Handed on as they came: a warning held while the screen was up is no
// failure when it is handed on, and a failure is counted once.
TEST(HeldDiagnostics, LinesWaitWhileTheScreenIsUpAndThenReachTheSinkInstalledBefore) {
  platform::DiagnosticLines said;
  const std::vector<std::string>& lines = said.lines;
  unsigned long failures = platform::FailuresReported();
  {
    ui::terminal::HeldDiagnostics held;
    held.Hold();
    platform::Diagnostic("eins");
    platform::Warning("zwei");
    EXPECT_TRUE(lines.empty());
    held.Release();
    EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei"}));
    held.Hold();
    platform::Diagnostic("drei");
  }  // going away hands the rest on
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei", "drei"}));
  EXPECT_EQ(platform::FailuresReported() - failures, 2u) << "eins and drei";
  platform::Diagnostic("vier");  // the sink before is back
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei", "drei", "vier"}));
}

}  // namespace
