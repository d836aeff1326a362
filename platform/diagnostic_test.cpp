#include "platform/diagnostic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Diagnostic, GoesToTheInstalledSinkOneLineEach) {
  std::vector<std::string> lines;
  auto sink = [](const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); };
  platform::SetDiagnosticSink(sink, &lines);
  platform::Diagnostic("first");
  platform::Diagnostic("two\nlines");
  platform::SetDiagnosticSink(nullptr, nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "two lines"}));
}

}  // namespace
