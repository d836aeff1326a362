#include "platform/config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/diagnostic_lines.h"
#include "platform/testing/temp_root.h"
#include "platform/texts.h"

namespace {

TEST(ReadConfig, ReadsTheCommonSection) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file
    std::string lang, spec;
  } cases[] = {
      {"missing file", nullptr, "DEU", "MM"},
      {"complete", "[Common]\r\nLang|ENG\r\nSpec|INCH\r\n[Ende]\r\n", "ENG", "INCH"},
      {"either order", "[Common]\r\nSpec|INCH\r\nLang|ENG\r\n[Ende]\r\n", "ENG", "INCH"},
      {"lone LF", "[Common]\nLang|ENG\n[Ende]\n", "ENG", "Y"},
      {"before section", "Lang|ENG\r\n[Common]\r\n[Ende]\r\n", "X", "Y"},
      {"after Ende", "[Common]\r\n[Ende]\r\nLang|ENG\r\n", "X", "Y"},
      {"empty value", "[Common]\r\nLang|\r\n[Ende]\r\n", "", "Y"},
      {"value with bar", "[Common]\r\nLang|A|B\r\n[Ende]\r\n", "A|B", "Y"},
      {"blank kept", "[Common]\r\nLang|DEU \r\n[Ende]\r\n", "DEU ", "Y"},
      {"key case", "[Common]\r\nlang|ENG\r\nLang |ENG\r\n[Ende]\r\n", "X", "Y"},
      {"last wins", "[Common]\r\nLang|ENG\r\nLang|DEU\r\n[Ende]\r\n", "DEU", "Y"},
      {"second section", "[Common]\r\n[Ende]\r\n[Common]\r\nSpec|INCH\r\n", "X", "INCH"},
      {"no bar", "[Common]\r\nLang ENG\r\n[Ende]\r\n", "X", "Y"},
      {"no end", "[Common]\r\nLang|ENG", "ENG", "Y"},
  };
  for (const Case& c : cases) {
    orvtest::TempRoot root;
    if (c.file != nullptr) root.Write("ORV.cfg", c.file);
    platform::Config config{"X", "Y"};
    platform::ReadConfig(config);
    EXPECT_EQ(config.lang, c.lang) << c.name;
    EXPECT_EQ(config.spec, c.spec) << c.name;
  }
}

// A configuration file that is there but cannot be read leaves the values as
// they were, not the defaults of a missing file.
TEST(ReadConfig, UnreadableFileKeepsValues) {
  const std::string text = "[Common]\r\nLang|ENG\r\nSpec|INCH\r\n[Ende]\r\n";
  struct Case {
    const char* name;
    bool needsPermissions;  // root reads a file without read permission
    void (*make)(orvtest::TempRoot& root, const std::string& text);
  } cases[] = {
      {"a folder of that name", false,
       [](orvtest::TempRoot& root, const std::string& text) { root.Write("ORV.cfg/ORV.cfg", text); }},
      {"no read permission", true,
       [](orvtest::TempRoot& root, const std::string& text) {
         root.Write("orv.CFG", text);
         ::chmod((root / "orv.CFG").c_str(), 0);
       }},
  };
  // The case that needs permissions comes last: a skip ends the test.
  for (const Case& c : cases) {
    if (c.needsPermissions && ::geteuid() == 0) GTEST_SKIP() << c.name << ": root reads a file without read permission";
    orvtest::TempRoot root;
    c.make(root, text);
    platform::Config config{"X", "Y"};
    platform::ReadConfig(config);
    EXPECT_EQ(config.lang, "X") << c.name;
    EXPECT_EQ(config.spec, "Y") << c.name;
  }
}

// A configuration or language file that is no regular file is not read (a
// device would never end, a FIFO never start), nor one that holds a NUL
// byte (its texts would end there): the values stay, the built-in texts are
// shown, and a line says why.
TEST(ReadConfig, AFileThatIsNoRegularFileIsRefusedWithAMessage) {
  struct Case {
    const char* name;
    void (*make)(orvtest::TempRoot& root);
    std::string why;
  } cases[] = {
      {"a device and a FIFO",
       [](orvtest::TempRoot& root) {
         ASSERT_EQ(::symlink("/dev/zero", (root / "ORV.cfg").c_str()), 0);
         root.Write("Common/.keep", "");
         ASSERT_EQ(::mkfifo((root / "Common/LangGerman.lng").c_str(), 0644), 0);
       },
       "not a regular file"},
      {"NUL bytes",
       [](orvtest::TempRoot& root) {
         root.Write("ORV.cfg", std::string("[Common]\r\nLang|DEU\r\nSpec|INCH\0\r\n[Ende]\r\n", 40));
         root.Write("Common/LangGerman.lng", std::string("1001\tTe\0xt\r\n", 12));
       },
       "NUL byte at offset "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orvtest::TempRoot root;
    c.make(root);
    platform::DiagnosticLines diagnostics;
    const std::vector<std::string>& said = diagnostics.lines;
    platform::Config config{"DEU", "Y"};
    platform::ReadConfig(config);
    const platform::BuiltinText builtins[] = {{1001, "eingebaut"}};
    platform::TextTable texts(1000, 5);
    platform::LoadLanguageTexts(config.lang, texts, 1001, 1001, builtins, 1);
    EXPECT_EQ(config.spec, "Y");
    EXPECT_EQ(texts(1001), "eingebaut");
    bool nul = c.why.starts_with("NUL");
    EXPECT_EQ(said, (std::vector<std::string>{
                        "cannot read the configuration file " + (root / "ORV.cfg") + ": " + c.why +
                            (nul ? "29" : "") + "; its values stay as they were",
                        "cannot read the language file " + (root / "Common/LangGerman.lng") + ": " + c.why +
                            (nul ? "7" : "") + "; the built-in texts are shown"}));
  }
}

}  // namespace
