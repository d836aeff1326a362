#include "ui/terminal/curses_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostic.h"
#include "platform/diagnostic_lines.h"

namespace {

TEST(HeldDiagnostics, LinesWaitWhileTheScreenIsUpAndThenReachTheSinkInstalledBefore) {
  platform::DiagnosticLines said;
  const std::vector<std::string>& lines = said.lines;
  {
    ui::terminal::HeldDiagnostics held;
    held.Hold();
    platform::Diagnostic("eins");
    platform::Diagnostic("zwei");
    EXPECT_TRUE(lines.empty());
    held.Release();
    EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei"}));
    held.Hold();
    platform::Diagnostic("drei");
  }  // going away hands the rest on
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei", "drei"}));
  platform::Diagnostic("vier");  // the sink before is back
  EXPECT_EQ(lines, (std::vector<std::string>{"eins", "zwei", "drei", "vier"}));
}

}  // namespace
