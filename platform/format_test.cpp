#include "platform/format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatText, FillsOnlyPercentS) {
  struct Case {
    const char* text;
    std::string want;
  } cases[] = {
      {"Fehler: -> %s", "Fehler: -> A"},
      {"%s-Koordinate %s. Pkt", "A-Koordinate B. Pkt"},
      {"%s%s%s", "AB"},
      {"%n %d %x %%", "%n %d %x %%"},
      {"100%", "100%"},
      {"%", "%"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::FormatText(c.text, {"A", "B"}), c.want) << c.text;
}

}  // namespace
