#include "platform/diagnostic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/diagnostic_lines.h"

namespace {

// A capture hands the channel back as it found it, so captures nest.
TEST(Diagnostic, ACaptureEndsOnTheSinkItFound) {
  platform::DiagnosticLines outer;
  {
    platform::DiagnosticLines inner;
    platform::Diagnostic("inner");
    EXPECT_EQ(inner.lines, std::vector<std::string>{"inner"});
  }
  platform::Diagnostic("outer");
  EXPECT_EQ(outer.lines, std::vector<std::string>{"outer"});
}

TEST(Diagnostic, GoesToTheInstalledSinkOneLineEach) {
  std::vector<std::string> lines;
  auto sink = [](const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); };
  platform::SetDiagnosticSink(sink, &lines);
  platform::Diagnostic("first");
  platform::Diagnostic("two\nlines");
  platform::SetDiagnosticSink(nullptr, nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "two lines"}));
}

// Only a failure counts: a caller that compares the count before and after
// a call takes a warning or a note for what it is.
TEST(Diagnostic, OnlyFailuresAreCounted) {
  struct Case {
    void (*say)(std::string_view);
    unsigned long counted;
  } cases[] = {{platform::Diagnostic, 1}, {platform::Warning, 0}, {platform::Note, 0}};
  std::vector<std::string> lines;
  auto sink = [](const char* line, void* context) { static_cast<std::vector<std::string>*>(context)->push_back(line); };
  platform::SetDiagnosticSink(sink, &lines);
  for (const Case& c : cases) {
    unsigned long before = platform::FailuresReported();
    c.say("line");
    EXPECT_EQ(platform::FailuresReported() - before, c.counted);
  }
  platform::SetDiagnosticSink(nullptr, nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"line", "line", "line"})) << "each goes to the sink";
}

}  // namespace
