#include "ui/terminal/curses_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostic.h"

namespace {

void Collect(const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); }

TEST(HeldDiagnostics, LinesWaitWhileTheScreenIsUpAndThenReachTheSinkInstalledBefore) {
  std::vector<std::string> lines;
  platform::SetDiagnosticSink(&Collect, &lines);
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
  void* context = nullptr;
  EXPECT_EQ(platform::CurrentDiagnosticSink(&context), &Collect);
  EXPECT_EQ(context, &lines);
  platform::SetDiagnosticSink(nullptr, nullptr);
}

}  // namespace
