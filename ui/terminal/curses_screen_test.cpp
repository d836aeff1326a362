#include "ui/terminal/curses_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostic.h"

namespace {

void Collect(const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); }

// Handed on as they came: a warning held while the screen was up is no
// failure when it is handed on, and a failure is counted once.
TEST(HeldDiagnostics, LinesWaitWhileTheScreenIsUpAndThenReachTheSinkInstalledBefore) {
  std::vector<std::string> lines;
  platform::SetDiagnosticSink(&Collect, &lines);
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
  void* context = nullptr;
  EXPECT_EQ(platform::CurrentDiagnosticSink(&context), &Collect);
  EXPECT_EQ(context, &lines);
  platform::SetDiagnosticSink(nullptr, nullptr);
}

}  // namespace
